// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

// The values the store killed while storing keeps: the certificate's layout as the file holds
// it, in two versions that the helper stores in turn, and the two passwords it changes between.
namespace KilledWrite {

inline const QStringList LayoutKeys{"Urkunde0X",   "Urkunde0Y",   "Urkunde1X",  "Urkunde1Y",
                                    "Schriftart0", "Schriftart1", "Schriftgr0", "Schriftgr1"};
inline const QStringList FirstLayout{"10", "10", "1100", "10", "Arial", "Arial", "10", "10"};
inline const QStringList SecondLayout{"4440",  "-300,5", "5160,25", "5175", "Times New Roman", "Times New Roman",
                                      "26,25", "26,25"};
inline const QString FirstPassword = QStringLiteral("alt");
inline const QString SecondPassword = QStringLiteral("neu");

} // namespace KilledWrite
