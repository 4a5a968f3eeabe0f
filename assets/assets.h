// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The program's own drawings, built in as resources.
namespace Assets {
inline const QString MouseIcon = QStringLiteral(":/assets/mouse.svg");
inline const QString HubMouseIcon = QStringLiteral(":/assets/mouse-hub.svg");
inline const QString Smiley = QStringLiteral(":/assets/smiley.svg");
inline const QString Frown = QStringLiteral(":/assets/frown.svg");
inline const QString StartPicture = QStringLiteral(":/assets/start.svg");
inline const QString GoalPicture = QStringLiteral(":/assets/ziel.svg");
inline const QString VelmstiftLogo = QStringLiteral(":/assets/logo-velmstift.svg");
// The pointing hand over links; its fingertip, the hot spot, is at x 12, y 1.
inline const QString Glove = QStringLiteral(":/assets/glove.svg");
// Made at build time from the real first level of "Voze ziv Urared".
inline const QString FangTile = QStringLiteral(":/tiles/tile-fang.png");
// The certificate's picture, drawn at build time from its SVG source; the same file lies
// beside the program, where a school may replace it.
inline const QString Urkunde = QStringLiteral(":/urkunde/Urkunde.bmp");
// The drawing it is made from; a printer draws the built-in picture from this.
inline const QString UrkundeDrawing = QStringLiteral(":/assets/urkunde.svg");
// The SHA-256 of that picture in hex and its size, recorded by the build: the file beside the
// program with this digest is the one the package ships, and a printer draws it from the
// drawing too.
inline const QString UrkundeDigest = QStringLiteral(":/urkunde/Urkunde.bmp.sha256");
// Made at build time from the real labyrinth.
inline const QString LabyTile = QStringLiteral(":/tiles/tile-laby.png");
} // namespace Assets
