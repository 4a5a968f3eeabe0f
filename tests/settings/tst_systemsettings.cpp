// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/numbertext.h"
#include "settings/settingsstore.h"
#include "settings/storedkeys.h"
#include "tests/support/ordinaryuser.h"
#include "tests/support/testfiles.h"
#include "tests/support/testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace StoredKeys;

namespace {

// Reads Passwort with the default StoredKeys gives it, so a key no file gives reads as that
// default.
QString password(const SettingsStore &store)
{
    return store.ReadSetting(Application, Section, Passwort.name, Passwort.defaultValue);
}

} // namespace

// The system-wide settings beneath the user's: one file an administrator puts in the XDG
// configuration folders for every account, which each user's own store overrides key by key.
class TestSystemSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void eachKeyFromTheFirstFileThatGivesIt();
    void badSystemFileGivesNoKey_data();
    void badSystemFileGivesNoKey();
    void storesGoToTheUsersFileOnly();
    void packagedFileGivesItsLayoutAndCommentedOutTheBareDefaults();
    void systemFoldersFromTheEnvironment_data();
    void systemFoldersFromTheEnvironment();

private:
    // A new temporary folder for each test, made in init(); it holds the home and both system
    // roots, so nothing one test writes is seen by the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsStore> m_store;
    QString m_user;
    // The two system files in the order the store searches them: m_first under the "site" root,
    // m_second under "xdg". A key that m_first gives hides the same key in m_second.
    QString m_first;
    QString m_second;
};

// Runs before each test function, so each test starts with a new store over empty folders.
void TestSystemSettings::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The home folder holds the user's file; the list gives the system roots in search order,
    // "site" before "xdg".
    m_store = std::make_unique<SettingsStore>(m_dir->filePath("home"),
                                              QStringList{m_dir->filePath("site"), m_dir->filePath("xdg")});
    m_user = m_store->filePath(Application);
    // at(1) needs at least two entries, one for each root, and both calls must give them in the
    // same order.
    m_first = m_store->systemFilePaths(Application).at(0);
    m_second = m_store->systemFilePaths(Application).at(1);
    // Fixes the path's shape (root, the application's folder, its file name), so the tests below
    // write where the store reads.
    QCOMPARE(m_first, m_dir->filePath("site/Zeigerdiplom/Zeigerdiplom.conf"));
}

// Three layers at once: Schriftart0 comes from the user (Verdana, not Comic Sans MS), Schriftgr0
// from m_first (12,5, hiding m_second's 30), Urkunde0X only from m_second (4440), and Schriftart1
// from no file, so its default Arial.
void TestSystemSettings::eachKeyFromTheFirstFileThatGivesIt()
{
    TestFiles::write(m_user, "[Einstellungen]\nSchriftart0=Verdana\nPasswort=\n");
    TestFiles::write(m_first, "[Einstellungen]\nSchriftart0=Comic Sans MS\nSchriftgr0=12,5\n");
    TestFiles::write(m_second, "[Einstellungen]\nPasswort=Schule\nSchriftgr0=30\nUrkunde0X=4440\n");
    QCOMPARE(m_store->ReadSetting(Application, Section, "Schriftart0", "Arial"), "Verdana");
    // The user's empty password is a password, not a gap for the system's to fill.
    QCOMPARE(password(*m_store), "");
    // The 12,5 in the file reads as 12.5: the comma is taken as the decimal separator.
    QCOMPARE(m_store->ReadNumber(Application, Section, "Schriftgr0", 10), 12.5f);
    QCOMPARE(m_store->ReadNumber(Application, Section, "Urkunde0X", 10), 4440.0f);
    QCOMPARE(m_store->ReadSetting(Application, Section, "Schriftart1", "Arial"), "Arial");
    // Without the user's file the system's password holds.
    QVERIFY(QFile::remove(m_user));
    QCOMPARE(password(*m_store), "Schule");
}

void TestSystemSettings::badSystemFileGivesNoKey_data()
{
    // Each row names one way m_first can be bad; the test body builds that shape before reading.
    QTest::addColumn<QString>("shape");
    QTest::newRow("missing") << "missing";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("unreadable") << "unreadable";
    QTest::newRow("over the size bound") << "huge";
    QTest::newRow("garbage") << "garbage";
    QTest::newRow("empty") << "empty";
}

void TestSystemSettings::badSystemFileGivesNoKey()
{
    QFETCH(QString, shape);
    const QByteArray settings = "[Einstellungen]\nPasswort=Schule\nUrkunde0X=4440\n";
    // "missing" matches no branch, so nothing is written at m_first. A folder stands at the file's
    // path: the path exists but is no file.
    if (shape == "folder") {
        QVERIFY(QDir().mkpath(m_first));
    } else if (shape == "unreadable") {
        TestFiles::write(m_first, settings);
        // With no permission bits set, the file is unreadable only under OrdinaryUser below, which
        // lowers the capabilities that let root read past them.
        QVERIFY(QFile::setPermissions(m_first, {}));
    } else if (shape == "huge") {
        QByteArray bytes = settings;
        // The loop runs while size <= MaxFileBytes, so it ends one line past the bound; the valid
        // settings at the start must still be ignored.
        while (bytes.size() <= SettingsStore::MaxFileBytes)
            bytes += "; viel zu lang\n";
        TestFiles::write(m_first, bytes);
    } else if (shape == "garbage") {
        QByteArray bytes;
        // 4000 bytes in a fixed pattern, not text the store can parse as settings.
        for (int i = 0; i < 4000; ++i)
            bytes += char((i * 7919) % 256);
        TestFiles::write(m_first, bytes);
    } else if (shape == "empty") {
        // A file that exists but is empty gives no key.
        TestFiles::write(m_first, {});
    }
    // m_second gives only Passwort, so Urkunde0X has no system source and must read as its
    // default, which the check expects to be 10.
    TestFiles::write(m_second, "[Einstellungen]\nPasswort=zweit\n");
    // Lowered capabilities last to the end of the function, so the unreadable row fails to open,
    // and the reads and the write below run under them.
    OrdinaryUser user;
    // Each key reads as if the bad file were not there: from the next folder, else its default.
    QCOMPARE(password(*m_store), "zweit");
    QCOMPARE(m_store->ReadNumber(Application, Section, Urkunde0X.name, Urkunde0X.defaultValue), 10.0f);
    // The write must succeed despite the bad system file, and the read after it shows that the
    // user's value now hides m_second's.
    QVERIFY(m_store->WriteSetting(Application, Section, Passwort.name, "neu"));
    QCOMPARE(password(*m_store), "neu");
}

void TestSystemSettings::storesGoToTheUsersFileOnly()
{
    const QByteArray system = "; vom Administrator\n[Einstellungen]\nPasswort=Schule\nSchriftgr0=12\n";
    TestFiles::write(m_first, system);
    // Read-only bits; the check after the write compares the file's bytes, comment line included,
    // with what was put there.
    QVERIFY(QFile::setPermissions(m_first, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // Both keys go to the user's file in the order given; the value with a comma is quoted on
    // disk, as the expected text shows, and reads back as 26.25.
    QVERIFY(m_store->WriteSettings(Application, Section, {{"Schriftgr0", "26,25"}, {"Schriftart0", "Verdana"}}));
    QCOMPARE(TestFiles::read(m_first), system);
    QCOMPARE(TestFiles::read(m_user), "[Einstellungen]\nSchriftgr0=\"26,25\"\nSchriftart0=Verdana\n");
    QCOMPARE(m_store->ReadNumber(Application, Section, "Schriftgr0", 10), 26.25f);
    // Passwort was never written, so it still comes from the system file: the user's file
    // overrides only the keys it holds.
    QCOMPARE(password(*m_store), "Schule");
}

// The package's file gives a whole layout and keeps the password built in; a ";" before each
// layout line, as its comments say, brings back the bare defaults, and a line taken in counts.
void TestSystemSettings::packagedFileGivesItsLayoutAndCommentedOutTheBareDefaults()
{
    // The test runs on the shipped file's real bytes.
    const QByteArray packaged = TestFiles::read(PACKAGED_CONF);
    QVERIFY(packaged.contains("\n[Einstellungen]\n"));
    TestFiles::write(m_first, packaged);
    // The packaged file must not give Passwort, so the read falls through to the "<Vorgabe>"
    // marker passed as the default.
    QCOMPARE(m_store->ReadSetting(Application, Section, Passwort.name, "<Vorgabe>"), "<Vorgabe>");
    QVERIFY(packaged.contains("\n;Passwort=731904\n"));
    QByteArray bare = packaged;
    // For each key but Passwort: the file must give a value, a number unless it is a font name,
    // and exactly one uncommented line, which is then commented out in bare.
    for (const QString &key : Names) {
        if (key == Passwort.name)
            continue;
        const QString value = m_store->ReadSetting(Application, Section, key, "<Vorgabe>");
        QVERIFY2(value != "<Vorgabe>", qPrintable(key));
        if (!key.startsWith("Schriftart"))
            QVERIFY2(NumberText::parse(value).has_value(), qPrintable(key + "=" + value));
        const QByteArray line = "\n" + key.toUtf8() + "=";
        // The leading newline and the trailing "=" make the match whole-key only; a count of one
        // keeps the replace from touching a second line.
        QVERIFY2(bare.count(line) == 1, qPrintable(key));
        bare.replace(line, "\n;" + key.toUtf8() + "=");
    }
    // The edges the layout places its texts by lie among those lines, and go with them.
    for (const TextKey &key : {Urkunde0Ausrichtung, Urkunde1Ausrichtung}) {
        const QByteArray line = "\n" + key.name.toUtf8() + "=";
        QVERIFY2(bare.count(line) == 1, qPrintable(key.name));
        QVERIFY(bare.indexOf(line) > bare.indexOf("\n;Urkunde0X=")
                && bare.indexOf(line) < bare.indexOf("\n;Schriftgr1="));
        bare.replace(line, "\n;" + key.name.toUtf8() + "=");
    }
    TestFiles::write(m_first, bare);
    // With every layout line commented out, every key in Names reads as the marker, Passwort
    // included.
    for (const QString &key : Names)
        QCOMPARE(m_store->ReadSetting(Application, Section, key, "<Vorgabe>"), "<Vorgabe>");

    // Passwort is taken in with a value that holds a space. Schriftgr1's line is taken in with
    // 12,5, and its old value is pushed onto a new line that starts with ";".
    bare.replace("\n;Passwort=731904", "\nPasswort=Schule 4b");
    bare.replace("\n;Schriftgr1=", "\nSchriftgr1=12,5\n;");
    TestFiles::write(m_first, bare);
    QCOMPARE(password(*m_store), "Schule 4b");
    QCOMPARE(m_store->ReadNumber(Application, Section, Schriftgr1.name, 10), 12.5f);
}

void TestSystemSettings::systemFoldersFromTheEnvironment_data()
{
    QTest::addColumn<QByteArray>("variable"); // "<unset>" unsets it
    QTest::addColumn<QStringList>("roots");
    // /etc/xdg is what the rows expect whenever the variable names no usable folder: unset, empty,
    // or only relative entries.
    const QStringList etc{"/etc/xdg"};
    QTest::newRow("unset") << QByteArray("<unset>") << etc;
    QTest::newRow("empty") << QByteArray("") << etc;
    QTest::newRow("two folders in order")
        << QByteArray("/srv/schule:/etc/xdg") << QStringList{"/srv/schule", "/etc/xdg"};
    // Empty entries and the relative one are dropped, and the trailing slash is taken off
    // /srv/schule, which leaves one absolute root.
    QTest::newRow("empty and relative entries dropped")
        << QByteArray("::relativ:/srv/schule/:") << QStringList{"/srv/schule"};
    QTest::newRow("only relative ones") << QByteArray("relativ:auch") << etc;
}

void TestSystemSettings::systemFoldersFromTheEnvironment()
{
    QFETCH(QByteArray, variable);
    QFETCH(QStringList, roots);
    // The saved value is written back before the comparison, since a failing QCOMPARE returns at
    // once and would skip it.
    const QByteArray saved = qgetenv("XDG_CONFIG_DIRS");
    if (variable == "<unset>")
        qunsetenv("XDG_CONFIG_DIRS");
    else
        qputenv("XDG_CONFIG_DIRS", variable);
    // The result must follow the value set just above, so defaultSystemRoots reads the variable
    // when it is called.
    const QStringList found = SettingsStore::defaultSystemRoots();
    qputenv("XDG_CONFIG_DIRS", saved);
    QCOMPARE(found, roots);
}

ZD_TEST_MAIN(TestSystemSettings)
#include "tst_systemsettings.moc"
