// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/settingsstore.h"
#include "tests/support/testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

static const QString App = QStringLiteral("Zeigerdiplom");
static const QString Section = QStringLiteral("Einstellungen");

// Checks of SettingsStore reading and writing against a single user folder with no system folder:
// defaults, exact round trips, file permissions and failure reports.
class TestSettingsStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void missingKeyGivesItsDefaultAndWritesNothing();
    void storedTextsReadBackExactly_data();
    void storedTextsReadBackExactly();
    void keysKeepTheirOwnValues();
    void fileIsReadableByItsUserOnly();
    void failedWriteIsReportedAndReturnsFalse();
    void numberThatDoesNotConvertGivesTheDefault();
    void numberWrittenUnderTheOtherSeparatorReadsBack();
    void unreadableStoreGivesTheDefault();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsStore> m_store;
    // Collects each message the store passes to its failure reporter during one test.
    QStringList m_reported;
};

void TestSettingsStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_store = std::make_unique<SettingsStore>(m_dir->path());
    m_reported.clear();
    // The reporter is replaced in every init(), so each test counts only its own failures.
    m_store->setFailureReporter([this](const QString &failure) { m_reported << failure; });
}

void TestSettingsStore::missingKeyGivesItsDefaultAndWritesNothing()
{
    // Reading a key that was never written returns the given default.
    QCOMPARE(m_store->ReadSetting(App, Section, "Passwort", QStringLiteral("731904")), "731904");
    // A number default comes back in the number text form of the locale.
    QCOMPARE(m_store->ReadSetting(App, Section, "Schriftgr0", 10.5), "10,5");
    QCOMPARE(m_store->ReadNumber(App, Section, "Urkunde0X", 10), 10.0f);
    // None of the three reads created a file or folder.
    QVERIFY(QDir(m_dir->path()).isEmpty());
}

void TestSettingsStore::storedTextsReadBackExactly_data()
{
    QTest::addColumn<QString>("value");
    // An empty value is stored as written, not replaced by the default.
    QTest::newRow("empty password is not the default") << "";
    QTest::newRow("blanks and case kept") << " Geheim ";
    QTest::newRow("umlauts") << "Größe&Übung";
    QTest::newRow("ini syntax characters") << "a=b;c#d\\e";
}

void TestSettingsStore::storedTextsReadBackExactly()
{
    QFETCH(QString, value);
    QVERIFY(m_store->WriteSetting(App, Section, "Passwort", value));
    QCOMPARE(m_store->ReadSetting(App, Section, "Passwort", QStringLiteral("731904")), value);
    // A fresh store on the same folder sees it too: nothing lives only in memory.
    SettingsStore again(m_dir->path());
    QCOMPARE(again.ReadSetting(App, Section, "Passwort", QStringLiteral("731904")), value);
}

void TestSettingsStore::keysKeepTheirOwnValues()
{
    QVERIFY(m_store->WriteSetting(App, Section, "Urkunde0X", "-15"));
    QVERIFY(m_store->WriteSetting(App, Section, "Schriftart0", "Times New Roman"));
    // Overwriting Urkunde0X leaves Schriftart0 as it was, and a key never written still gives its
    // default.
    QVERIFY(m_store->WriteSetting(App, Section, "Urkunde0X", "4440"));
    QCOMPARE(m_store->ReadNumber(App, Section, "Urkunde0X", 10), 4440.0f);
    QCOMPARE(m_store->ReadSetting(App, Section, "Schriftart0", QStringLiteral("Arial")), "Times New Roman");
    QCOMPARE(m_store->ReadSetting(App, Section, "Schriftart1", QStringLiteral("Arial")), "Arial");
}

void TestSettingsStore::fileIsReadableByItsUserOnly()
{
    QVERIFY(m_store->WriteSetting(App, Section, "Passwort", "neu"));
    const QFileInfo file(m_store->filePath(App));
    QVERIFY(file.isFile());
    // The owner can read the file, and the mask below checks that no group or other bit is set.
    QVERIFY(file.permissions() & QFile::ReadOwner);
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(file.permissions() & others, QFile::Permissions());
    // The file lies in a subfolder named after the application, under the store's root.
    QCOMPARE(file.absolutePath(), m_dir->path() + "/Zeigerdiplom");
}

void TestSettingsStore::failedWriteIsReportedAndReturnsFalse()
{
    // A folder where the file should be makes every write fail, even for root.
    QVERIFY(QDir().mkpath(m_store->filePath(App)));
    // The write returns false and sends exactly one report, and that report names the key.
    QVERIFY(!m_store->WriteSetting(App, Section, "Passwort", "neu"));
    QCOMPARE(m_reported.size(), 1);
    QVERIFY(m_reported.first().contains("Passwort"));
    // After the failed write, the read still gives the default.
    QCOMPARE(m_store->ReadSetting(App, Section, "Passwort", QStringLiteral("731904")), "731904");
}

void TestSettingsStore::numberThatDoesNotConvertGivesTheDefault()
{
    QVERIFY(m_store->WriteSetting(App, Section, "Schriftgr0", "groß"));
    QVERIFY(m_store->WriteSetting(App, Section, "Schriftgr1", ""));
    // Neither non-numeric text nor an empty value converts, so both reads give the default 10.
    QCOMPARE(m_store->ReadNumber(App, Section, "Schriftgr0", 10), 10.0f);
    QCOMPARE(m_store->ReadNumber(App, Section, "Schriftgr1", 10), 10.0f);
}

void TestSettingsStore::numberWrittenUnderTheOtherSeparatorReadsBack()
{
    // A value stored with a decimal point reads back as 10.5, whatever separator the test's locale
    // uses.
    QVERIFY(m_store->WriteSetting(App, Section, "Schriftgr0", "10.5"));
    QCOMPARE(m_store->ReadNumber(App, Section, "Schriftgr0", 10), 10.5f);
}

void TestSettingsStore::unreadableStoreGivesTheDefault()
{
    // A folder in the file's place cannot be read as a file, and the read falls back to the
    // default.
    QVERIFY(QDir().mkpath(m_store->filePath(App)));
    QCOMPARE(m_store->ReadSetting(App, Section, "Passwort", QStringLiteral("731904")), "731904");
}

ZD_TEST_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
