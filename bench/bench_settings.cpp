// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures the settings store as the screens use it: the hub's one read of the password, the
// certificate's eight reads of the layout (each read goes to the file, nothing is cached), and
// the two stores, a password change and "Speichern" with all eight layout values at once; and
// the reads of a classroom account, whose empty store leaves every key to the system file.
#include "bench/samples.h"
#include "settings/settingsstore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

const QString App = QStringLiteral("Zeigerdiplom");
const QString Section = QStringLiteral("Einstellungen");

const SettingsStore::Values Layout{
    {QStringLiteral("Urkunde0X"), QStringLiteral("4440")},
    {QStringLiteral("Urkunde0Y"), QStringLiteral("-300,5")},
    {QStringLiteral("Urkunde1X"), QStringLiteral("5160,25")},
    {QStringLiteral("Urkunde1Y"), QStringLiteral("5175")},
    {QStringLiteral("Schriftart0"), QStringLiteral("Times New Roman")},
    {QStringLiteral("Schriftart1"), QStringLiteral("Times New Roman")},
    {QStringLiteral("Schriftgr0"), QStringLiteral("26,25")},
    {QStringLiteral("Schriftgr1"), QStringLiteral("10,5")},
};

template<typename F>
std::vector<double> timed(int rounds, F &&step)
{
    std::vector<double> us;
    us.reserve(size_t(rounds));
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        step(i);
        us.push_back(double(timer.nsecsElapsed()) / 1e3);
    }
    return us;
}

void readLayout(const SettingsStore &store)
{
    for (const auto &[key, value] : Layout)
        store.ReadSetting(App, Section, key, QStringLiteral("10"));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTemporaryDir root;
    QTemporaryDir system;
    SettingsStore store(root.path(), {system.path()});
    store.setFailureReporter([](const QString &failure) { std::fprintf(stderr, "%s\n", qPrintable(failure)); });
    if (!store.WriteSettings(App, Section, Layout)
        || !store.WriteSetting(App, Section, QStringLiteral("Passwort"), QStringLiteral("Tafel 7")))
        return 1;

    printSamples("store_read_password_us", timed(2000, [&](int) {
                     store.ReadSetting(App, Section, QStringLiteral("Passwort"), QStringLiteral("731904"));
                 }));
    printSamples("store_read_layout_us", timed(2000, [&](int) { readLayout(store); }));
    printSamples("store_write_password_us", timed(300, [&](int i) {
                     store.WriteSetting(App, Section, QStringLiteral("Passwort"),
                                        i % 2 ? QStringLiteral("alt") : QStringLiteral("neu"));
                 }));
    printSamples("store_write_layout_us", timed(300, [&](int) { store.WriteSettings(App, Section, Layout); }));

    // The same file as the classroom's, beneath an account that stored nothing.
    SettingsStore classroom(root.filePath(QStringLiteral("kind")), {root.path()});
    printSamples("store_read_layout_system_us", timed(2000, [&](int) { readLayout(classroom); }));
    return 0;
}
