// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/settingsfile.h"
#include "settings/settingsstore.h"
#include "tests/support/testfiles.h"
#include "tests/support/testmain.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// App and Section name the file and the INI section that every read and write below uses.
static const QString App = QStringLiteral("Zeigerdiplom");
static const QString Section = QStringLiteral("Einstellungen");
// Passed as the default of a read, this marker comes back only when no line sets the key, which
// tells a missing key apart from an empty value.
static const QString Unset = QStringLiteral("<Vorgabe>");

// The store's files as a teacher or an administrator writes them by hand, and as the store
// writes them itself.
class TestSettingsFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void handWrittenFileReadsAsWritten_data();
    void handWrittenFileReadsAsWritten();
    void ownWritesReadBackExactly_data();
    void ownWritesReadBackExactly();
    void storeChangesOnlyTheLinesOfItsKeys();
    void outsideEditIsSeenAtTheNextRead();

private:
    // init() runs before each test function and replaces both members, so every test starts with
    // fresh, empty folders.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsStore> m_store;
};

void TestSettingsFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The store reads the user's file under "home" first and falls back to the file under the
    // single "system" folder.
    m_store = std::make_unique<SettingsStore>(m_dir->filePath("home"), QStringList{m_dir->filePath("system")});
}

void TestSettingsFile::handWrittenFileReadsAsWritten_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected"); // Unset: the key reads as its default

    // Each row's file starts with this section line, so the rest of the row is the part under
    // test.
    const QByteArray s = "[Einstellungen]\n";
    // clang-format off
    QTest::newRow("German decimal comma") << s + "Schriftgr0=10,5\n" << "Schriftgr0" << "10,5";
    QTest::newRow("comma in a password") << s + "Passwort=a,b\n" << "Passwort" << "a,b";
    QTest::newRow("negative with comma") << s + "Urkunde0Y=-15,5\n" << "Urkunde0Y" << "-15,5";
    QTest::newRow("quoted as the store wrote it") << s + "Schriftgr0=\"10,5\"\n" << "Schriftgr0" << "10,5";
    QTest::newRow("quoted keeps its blanks") << s + "Passwort=\"  Tafel 7 \"\n" << "Passwort" << "  Tafel 7 ";
    QTest::newRow("escapes inside quotes")
        << s + "Passwort=\"a\\\"b\\\\c\\td\\x41\\101\"\n" << "Passwort" << "a\"b\\c\tdAA";
    // An escape the reader does not know keeps its backslash, so the Windows path survives
    // quoting.
    QTest::newRow("unknown escape in quotes is itself") << s + "Schriftart0=\"C:\\Schriften\"\n" << "Schriftart0"
                                                       << "C:\\Schriften";
    // Blanks around the key, the = and the value are trimmed; the next row shows that blanks
    // inside a value are kept.
    QTest::newRow("blanks around key, = and value") << s + "  Passwort \t=   Tafel 7  \t\n" << "Passwort" << "Tafel 7";
    QTest::newRow("blanks inside kept") << s + "Schriftart0=Times  New Roman\n" << "Schriftart0" << "Times  New Roman";
    // A ; or # inside a value is part of the value; only a line that starts with one, after
    // blanks, is a comment (see "comment lines").
    QTest::newRow("semicolon inside a value") << s + "Passwort=ab;cd ; ef\n" << "Passwort" << "ab;cd ; ef";
    QTest::newRow("hash inside a value") << s + "Passwort=#1\n" << "Passwort" << "#1";
    QTest::newRow("equals inside a value") << s + "Passwort=a=b\n" << "Passwort" << "a=b";
    QTest::newRow("backslash is itself") << s + "Passwort=C:\\Lehrer\\neu\n" << "Passwort" << "C:\\Lehrer\\neu";
    // Without quotes, a doubled backslash reads as one, while a single backslash before another
    // letter stays itself, as the row above shows.
    QTest::newRow("doubled backslash as the store wrote it") << s + "Passwort=a\\\\b\n" << "Passwort" << "a\\b";
    QTest::newRow("quotes inside an unquoted value") << s + "Schriftart0=Comic \"Sans\"\n" << "Schriftart0"
                                                    << "Comic \"Sans\"";
    // A quote that is never closed is read as a literal character.
    QTest::newRow("opening quote only") << s + "Passwort=\"abc\n" << "Passwort" << "\"abc";
    QTest::newRow("umlauts in UTF-8") << s + "Schriftart0=Größe Übung ß\n" << "Schriftart0" << "Größe Übung ß";
    // These bytes are not valid UTF-8, and the reader still returns the Latin-1 text.
    QTest::newRow("umlauts in Latin-1") << s + "Schriftart0=Gr\xf6\xdf" "e\n" << "Schriftart0" << "Größe";
    QTest::newRow("CRLF line ends") << QByteArray("[Einstellungen]\r\nPasswort=abc\r\nUrkunde0X=5\r\n") << "Passwort"
                                    << "abc";
    QTest::newRow("CR line ends") << QByteArray("[Einstellungen]\rPasswort=abc\rUrkunde0X=5\r") << "Urkunde0X" << "5";
    QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + s + "Passwort=abc\n" << "Passwort" << "abc";
    QTest::newRow("no line end at the end") << s + "Passwort=abc" << "Passwort" << "abc";
    QTest::newRow("comment lines") << s + "; Passwort=alt\n   # Passwort=alt2\n" << "Passwort" << Unset;
    // The last line for a key wins, and the row "other letter case" below shows that key names
    // match regardless of letter case.
    QTest::newRow("key given twice: the last line") << s + "Passwort=erst\nPasswort=zweit\n" << "Passwort" << "zweit";
    // The [Andere] line in between does not leak its Passwort into the section; the second
    // [Einstellungen] block only adds Urkunde0X.
    QTest::newRow("section given twice") << s + "Passwort=a\n[Andere]\nPasswort=b\n" + s + "Urkunde0X=7\n"
                                         << "Passwort" << "a";
    QTest::newRow("other letter case") << QByteArray("[einstellungen]\nPASSWORT=abc\n") << "Passwort" << "abc";
    QTest::newRow("blanks in the section line") << QByteArray("  [ Einstellungen ]  \nPasswort=abc\n") << "Passwort"
                                                << "abc";
    // A line without = sets nothing, even when it starts with the key's name.
    QTest::newRow("line without =") << s + "Passwort\nPasswort abc\n" << "Passwort" << Unset;
    QTest::newRow("empty value is the empty text") << s + "Passwort=\n" << "Passwort" << "";
    QTest::newRow("quoted empty value") << s + "Passwort=\"\"\n" << "Passwort" << "";
    // "@@" at the start reads as a single "@"; ownWritesReadBackExactly checks that a value
    // written with a leading @ comes back unchanged.
    QTest::newRow("@@ as the store wrote an @") << s + "Passwort=@@dmin\n" << "Passwort" << "@dmin";
    // A key above every section line belongs to no section, so it does not count.
    QTest::newRow("no section") << QByteArray("Passwort=abc\n") << "Passwort" << Unset;
    QTest::newRow("another section only") << QByteArray("[Andere]\nPasswort=abc\n") << "Passwort" << Unset;
    // clang-format on
}

void TestSettingsFile::handWrittenFileReadsAsWritten()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    // The user's file, then the same text as the system-wide file beneath an empty user store.
    for (bool system : {false, true}) {
        // Rebuilds the folders so the user file from the first pass cannot hide the system file in
        // the second.
        init();
        TestFiles::write(system ? m_store->systemFilePaths(App).first() : m_store->filePath(App), content);
        QCOMPARE(m_store->ReadSetting(App, Section, key, Unset), expected);
    }
    // For the decimal-comma rows, ReadNumber also turns the stored "10,5" into 10.5.
    if (key.startsWith("Schriftgr") && expected == "10,5")
        QCOMPARE(m_store->ReadNumber(App, Section, key, 10), 10.5f);
}

void TestSettingsFile::ownWritesReadBackExactly_data()
{
    QTest::addColumn<QString>("value");
    // clang-format off
    QTest::newRow("empty") << "";
    QTest::newRow("German decimal comma") << "10,5";
    QTest::newRow("blanks at the ends") << "  Geheim ";
    QTest::newRow("a blank only") << " ";
    QTest::newRow("ini syntax characters") << "a=b;c#d\\e,f";
    QTest::newRow("quotes") << "\"zitiert\"";
    QTest::newRow("starts with @") << "@dmin";
    QTest::newRow("starts with @@") << "@@x";
    QTest::newRow("umlauts and beyond the BMP") << "Größe&Übung 😀";
    // Includes a NUL character, and a "2" and an "f" kept as separate literals so they are not
    // read as more hex digits.
    QTest::newRow("control characters") << QString("Tab\there\nline\r\a\x01" "2\x7f" "f") + QChar(0) + "7";
    QTest::newRow("ends in a backslash") << "ab\\";
    QTest::newRow("looks like an escape") << "\\x41\\101\\t";
    QTest::newRow("brackets") << "[Einstellungen]";
    // clang-format on
}

void TestSettingsFile::ownWritesReadBackExactly()
{
    QFETCH(QString, value);
    // Two keys written in the same section give three lines: the section line and one line per
    // key.
    QVERIFY(m_store->WriteSetting(App, Section, "Passwort", value));
    QVERIFY(m_store->WriteSetting(App, Section, "Schriftart0", value));
    QCOMPARE(m_store->ReadSetting(App, Section, "Passwort", Unset), value);
    QCOMPARE(m_store->ReadSetting(App, Section, "Schriftart0", Unset), value);
    const QByteArray bytes = TestFiles::read(m_store->filePath(App));
    // Three newlines means no value spilled onto a line of its own, so a value's \n and \r must
    // have been escaped.
    QCOMPARE(bytes.count('\n'), 3);
    // Qt's own INI reader reads the file the same, so a store QSettings wrote and one the store
    // wrote stay interchangeable; from a copy, since Qt keeps what it read of a path.
    const QString copy = m_dir->filePath("copy.conf");
    TestFiles::write(copy, bytes);
    QCOMPARE(QSettings(copy, QSettings::IniFormat).value("Einstellungen/Passwort").toString(), value);
    // Copied unchanged to the system folder, it reads the same for an account without a store.
    TestFiles::write(m_store->systemFilePaths(App).first(), bytes);
    // With the user's file gone, the read must come from the system copy.
    QVERIFY(QFile::remove(m_store->filePath(App)));
    QCOMPARE(m_store->ReadSetting(App, Section, "Passwort", Unset), value);
}

void TestSettingsFile::storeChangesOnlyTheLinesOfItsKeys()
{
    // Has a byte-order mark, CRLF endings, comments, a lower-case section and key, the same key
    // twice in different case, a line without =, and non-UTF-8 bytes in another section.
    const QByteArray before = "\xEF\xBB\xBF; Eingerichtet von Hand\r\n"
                              "[Andere]\r\n"
                              "Passwort=fremd\r\n"
                              "\r\n"
                              "[einstellungen]\r\n"
                              "# die Schrift\r\n"
                              "schriftart0 = Arial ; Kommentar?\r\n"
                              "Passwort=erst\r\n"
                              "PASSWORT=zweit\r\n"
                              "Zeile ohne Gleichheitszeichen\r\n"
                              "\r\n"
                              "[Sonstiges]\r\n"
                              "Wert=\xff\xfe\r\n";
    TestFiles::write(m_store->filePath(App), before);
    // Three keys in one call: two already present and one new.
    QVERIFY(
        m_store->WriteSettings(App, Section, {{"Passwort", "neu"}, {"Urkunde0X", "10,5"}, {"Schriftart0", "Arial"}}));
    // Everything outside the section's key lines keeps its bytes and its CRLF. "schriftart0 =
    // Arial ; Kommentar?" held the value "Arial ; Kommentar?", so it is rewritten with the key's
    // given name. The two Passwort lines become one, and the comma value is written quoted.
    const QByteArray after = "\xEF\xBB\xBF; Eingerichtet von Hand\r\n"
                             "[Andere]\r\n"
                             "Passwort=fremd\r\n"
                             "\r\n"
                             "[einstellungen]\r\n"
                             "# die Schrift\r\n"
                             "Schriftart0=Arial\r\n"
                             "Passwort=neu\r\n"
                             "Urkunde0X=\"10,5\"\r\n"
                             "Zeile ohne Gleichheitszeichen\r\n"
                             "\r\n"
                             "[Sonstiges]\r\n"
                             "Wert=\xff\xfe\r\n";
    QCOMPARE(TestFiles::read(m_store->filePath(App)), after);

    // A file without the section gets it at its end, after a blank line.
    init();
    TestFiles::write(m_store->filePath(App), "; nur ein Kommentar");
    QVERIFY(m_store->WriteSetting(App, Section, "Passwort", "neu"));
    // The file had no final line end: one is added, then a blank line, and the new lines end in
    // \n.
    QCOMPARE(TestFiles::read(m_store->filePath(App)), "; nur ein Kommentar\n\n[Einstellungen]\nPasswort=neu\n");
}

void TestSettingsFile::outsideEditIsSeenAtTheNextRead()
{
    const QString path = m_store->filePath(App);
    QVERIFY(m_store->WriteSetting(App, Section, "Passwort", "aaaa"));
    QCOMPARE(m_store->ReadSetting(App, Section, "Passwort", Unset), "aaaa");
    // Kept so that each edit below can put the same modification time back.
    const QDateTime written = QFileInfo(path).lastModified();
    // The same size, and the same modification time to the nanosecond: nothing but the
    // content tells the two apart.
    for (const QByteArray &edit :
         {QByteArray("[Einstellungen]\nPasswort=bbbb\n"), QByteArray("[Einstellungen]\nPasswort=cccc\n")}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Each edit has the same length as the file the store wrote, so the size does not change
        // either.
        QCOMPARE(file.size(), edit.size());
        file.write(edit);
        QVERIFY(file.flush());
        // Setting the time back means neither size nor time reveals the edit; the read must still
        // return the new value.
        QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
        file.close();
        QCOMPARE(QFileInfo(path).lastModified(), written);
        // Offset 25 is 16 bytes of "[Einstellungen]\n" plus 9 of "Passwort=", so mid(25, 4) is the
        // four letters of the value.
        QCOMPARE(m_store->ReadSetting(App, Section, "Passwort", Unset), QString::fromLatin1(edit.mid(25, 4)));
    }
}

ZD_TEST_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
