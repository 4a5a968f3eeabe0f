// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target for what the settings store reads back: whatever bytes the store's file or
// the system-wide file holds, every key reads as a text and every number as a finite float or
// its default; every number text parses back to the value it was written from; every password
// a teacher can type comes back exactly as typed; storing one key into whatever a file holds
// gives that key the stored value and leaves every other key's value as it was.
//
// The first byte chooses the case, the rest is its input.
#include "settings/numbertext.h"
#include "settings/settingsfile.h"
#include "settings/settingsstore.h"
#include "settings/storedkeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

const QString App = QStringLiteral("Zeigerdiplom");
const QString Section = QStringLiteral("Einstellungen");
const QStringList NumberKeys = {
    QStringLiteral("Urkunde0X"), QStringLiteral("Urkunde0Y"),  QStringLiteral("Urkunde1X"),
    QStringLiteral("Urkunde1Y"), QStringLiteral("Schriftgr0"), QStringLiteral("Schriftgr1"),
};
const QStringList TextKeys = {
    QStringLiteral("Passwort"),
    QStringLiteral("Schriftart0"),
    QStringLiteral("Schriftart1"),
};

void check(bool holds)
{
    if (!holds)
        std::abort();
}

struct Fixture
{
    Fixture()
    {
        static int argc = 1;
        static char name[] = "fuzz_settings";
        static char *argv[] = {name, nullptr};
        app = new QCoreApplication(argc, argv);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    QCoreApplication *app;
    QTemporaryDir dir;
    QTemporaryDir system;
    SettingsStore store{dir.path(), {system.path()}};
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void readWhateverTheFileHolds(const QByteArray &bytes, bool system)
{
    Fixture &f = fixture();
    QFile::remove(f.store.filePath(App));
    QFile::remove(f.store.systemFilePaths(App).first());
    const QString path = system ? f.store.systemFilePaths(App).first() : f.store.filePath(App);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    for (const QString &key : NumberKeys)
        check(std::isfinite(f.store.ReadNumber(App, Section, key, 10)));
    for (const QString &key : TextKeys)
        f.store.ReadSetting(App, Section, key, QStringLiteral("731904"));
}

void numbersReadBack(const QString &text)
{
    for (const QLocale &locale :
         {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        const std::optional<float> value = NumberText::parse(text, locale);
        if (!value)
            continue;
        check(std::isfinite(*value));
        const std::optional<float> again = NumberText::parse(NumberText::format(*value, locale), locale);
        check(again.has_value());
        // Seven significant digits are what the store keeps.
        check(std::fabs(*again - *value) <= std::fabs(*value) * 1e-6f);
    }
}

void passwordReadsBackAsTyped(const QString &password)
{
    Fixture &f = fixture();
    QFile::remove(f.store.filePath(App));
    check(f.store.WriteSetting(App, Section, QStringLiteral("Passwort"), password));
    check(f.store.ReadSetting(App, Section, QStringLiteral("Passwort"), QStringLiteral("731904")) == password);
}

void storingOneKeyKeepsTheOthers(const QByteArray &input)
{
    if (input.size() < 2)
        return;
    const QString key = StoredKeys::Names[uchar(input[0]) % StoredKeys::Names.size()];
    const QByteArray bytes = input.mid(1);
    std::vector<std::optional<QString>> before;
    for (const QString &name : StoredKeys::Names)
        before.push_back(SettingsFile::find(bytes, Section, name));
    const QString value = QStringLiteral(" neu,;\"\\x41 @");
    SettingsFile file(bytes);
    file.setValue(Section, key, value);
    const QByteArray after = file.bytes();
    for (size_t i = 0; i < StoredKeys::Names.size(); ++i) {
        const std::optional<QString> now = SettingsFile::find(after, Section, StoredKeys::Names[i]);
        check(StoredKeys::Names[i] == key ? now == value : now == before[i]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    switch (data[0] % 5) {
    case 0:
        readWhateverTheFileHolds(bytes, false);
        break;
    case 3:
        readWhateverTheFileHolds(bytes, true);
        break;
    case 4:
        storingOneKeyKeepsTheOthers(bytes);
        break;
    case 1:
        numbersReadBack(QString::fromUtf8(bytes));
        break;
    case 2:
        // What a text box can hold: no NUL, valid characters.
        passwordReadsBackAsTyped(QString::fromUtf8(bytes).remove(QChar(0)));
        break;
    }
    return 0;
}
