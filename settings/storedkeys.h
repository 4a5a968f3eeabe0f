// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>

// Every value the program keeps between runs, each declared once with what it reads as while
// nothing is stored. Numbers are kept in the number text form (numbertext.h).
namespace StoredKeys {

inline const QString Application = QStringLiteral("Zeigerdiplom");
inline const QString Section = QStringLiteral("Einstellungen");

struct TextKey
{
    QString name;
    QString defaultValue;
};

struct NumberKey
{
    QString name;
    double defaultValue;
};

// The score's Top has no fixed default: with nothing stored the score sits 10 twips under the
// name's box, as tall as the name is when the certificate reads this key.
struct ScoreTopKey
{
    QString name;
    double defaultBelow(double nameHeight) const { return 10.0 + nameHeight + 10.0; }
};

inline const TextKey Passwort{QStringLiteral("Passwort"), QStringLiteral("731904")};

// The letters do not name the axis: a key ending in X holds a text's Top, one ending in Y its
// Left, both in twips.
inline const NumberKey Urkunde0X{QStringLiteral("Urkunde0X"), 10};
inline const NumberKey Urkunde0Y{QStringLiteral("Urkunde0Y"), 10};
inline const ScoreTopKey Urkunde1X{QStringLiteral("Urkunde1X")};
inline const NumberKey Urkunde1Y{QStringLiteral("Urkunde1Y"), 10};
inline const TextKey Schriftart0{QStringLiteral("Schriftart0"), QStringLiteral("Arial")};
inline const TextKey Schriftart1{QStringLiteral("Schriftart1"), QStringLiteral("Arial")};
// Points.
inline const NumberKey Schriftgr0{QStringLiteral("Schriftgr0"), 10};
inline const NumberKey Schriftgr1{QStringLiteral("Schriftgr1"), 10};

// Which edge of a text its Left key places: "Links" (the default, and what "Speichern" stores),
// "Mitte" or "Rechts", so that a classroom layout can centre any name. Only an administrator
// writes these, and one counts only beside its Left in the same file: a Left that a teacher
// stored over the classroom's stays a left edge.
inline const TextKey Urkunde0Ausrichtung{QStringLiteral("Urkunde0Ausrichtung"), QStringLiteral("Links")};
inline const TextKey Urkunde1Ausrichtung{QStringLiteral("Urkunde1Ausrichtung"), QStringLiteral("Links")};

// Whether the program reads aloud: "Ja" turns it on, anything else leaves it off, so that a
// room without headphones stays quiet. An administrator sets it for every account.
inline const TextKey Vorlesen{QStringLiteral("Vorlesen"), QStringLiteral("Nein")};
inline bool readsAloud(const QString &value)
{
    return value.trimmed().compare(QStringLiteral("Ja"), Qt::CaseInsensitive) == 0;
}

// All nine, the password first, then the layout in the order the certificate reads it.
inline const std::array<QString, 9> Names{
    Passwort.name,    Urkunde0X.name,   Urkunde0Y.name,  Urkunde1X.name,  Urkunde1Y.name,
    Schriftart0.name, Schriftart1.name, Schriftgr0.name, Schriftgr1.name,
};

} // namespace StoredKeys
