// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Stores again and again what a teacher stores, until it is killed: "layout" the certificate's
// two layouts in turn, all eight keys in one store as "Speichern" does; "password" the two
// passwords in turn. Prints "ready" once the first store is done.
//
// killedwrite layout|password CONFIG_ROOT
#include "tests/settings/killedwrite.h"
#include "settings/settingsstore.h"

#include <QCoreApplication>

#include <cstdio>

using namespace KilledWrite;

namespace {

SettingsStore::Values layout(const QStringList &values)
{
    SettingsStore::Values layout;
    for (int i = 0; i < LayoutKeys.size(); ++i)
        layout.append({LayoutKeys[i], values[i]});
    return layout;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    SettingsStore store(QString::fromLocal8Bit(argv[2]));
    for (int round = 0;; ++round) {
        const bool second = round % 2 == 0;
        const bool stored = mode == QLatin1String("layout")
            ? store.WriteSettings("Zeigerdiplom", "Einstellungen", layout(second ? SecondLayout : FirstLayout))
            : store.WriteSetting("Zeigerdiplom", "Einstellungen", "Passwort", second ? SecondPassword : FirstPassword);
        if (!stored)
            return 1;
        if (round == 0) {
            std::puts("ready");
            std::fflush(stdout);
        }
    }
}
