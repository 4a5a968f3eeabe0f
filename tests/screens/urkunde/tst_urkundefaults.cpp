// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/hub/frmauswahl.h"
#include "screens/urkunde/frmchangepw.h"
#include "screens/urkunde/frmpasswort.h"
#include "screens/urkunde/frmurkunde.h"
#include "settings/settingsfile.h"
#include "settings/storedkeys.h"
#include "settings/storedpassword.h"
#include "tests/support/ordinaryuser.h"
#include "tests/support/smalldisk.h"
#include "tests/support/testfiles.h"
#include "tests/support/testprogram.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace StoredKeys;

namespace {

const QByteArray Stored = "; von der Lehrerin\n[Einstellungen]\nPasswort=Tafel 7b\nUrkunde0X=4440\nSchriftgr0=12\n";

// Made from "Tafel 7b" by `mkpasswd -m yescrypt` (Debian's whois package) and `openssl passwd -6`.
const QString Yescrypt = QStringLiteral("$y$j9T$Ofh6RJn2JAHMgxyhmxZpr0$FjtR20V9CmTIfvonJPPGSPAepCpK9PFND2RK7GgsGf2");
const QString Sha512 = QStringLiteral(
    "$6$137MzUIOAZA7Nqap$QenRT.owTkTCbfzV1WwuonIBNHWPhCr9G8iGh268TNJVvMGWp0L508bEnV45KyVTl8EYIeE2pagIpS.6fzd6M1");
// The same from the empty password.
const QString EmptyYescrypt = QStringLiteral(
    "$y$j9T$kssIeOR4YKTVlN8suz9gV/$90iJSRZyXOZlqFxXooLmM25ojMaEfScon.iCa3rwjw7");

QStringList besideTheFile(const QString &path)
{
    return QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The program with the account's store below configRoot, and the files the classroom put there
// before the start; open() goes as far as the certificate, where the hub has read the password.
struct Classroom
{
    explicit Classroom(const QString &configRoot = {})
        : t(nullptr, configRoot)
    {
        t.vars().Schueler = QStringLiteral("Anna");
    }
    QString userFile() const { return t.settings.filePath(Application); }
    QString systemFile() const { return t.settings.systemFilePaths(Application).first(); }
    Classroom &open()
    {
        t.nav().show(t.program.frmAuswahl());
        Drive::click(t.program.frmAuswahl().ctl("cmdUrkunde"));
        return *this;
    }
    FrmUrkunde &urkunde() { return t.program.frmUrkunde(); }
    // Asks for edit mode with the typed text; whether it was granted.
    bool unlock(const QString &typed)
    {
        Drive::click(urkunde().ctl("cmdEdit"));
        Drive::type(t.program.frmPasswort().ctl("txtPasswort"), typed);
        Drive::click(t.program.frmPasswort().ctl("cmdOK"));
        return urkunde().EditierModus == -1;
    }
    void changePassword(const QString &old, const QString &fresh)
    {
        if (urkunde().EditierModus == -1)
            Drive::click(urkunde().ctl("cmdEdit"));
        Drive::click(urkunde().ctl("cmdEdit"));
        Drive::click(t.program.frmPasswort().ctl("cmdChangePW"));
        FrmChangePW &change = t.program.frmChangePW();
        Drive::type(change.ctl("txtAltesPW"), old);
        Drive::type(change.ctl("txtNeuesPW"), fresh);
        Drive::click(change.ctl("cmdÄndern"));
    }
    QStringList shown() const
    {
        QStringList texts;
        for (const auto &box : t.boxes.shown)
            texts << box.text;
        return texts;
    }
    TestProgram t;
};

} // namespace

// The certificate and its password screens over a store that fails them: a full disk, a
// classroom file nobody can read, a password kept as a hash. What each fault does to the
// store itself is the settings store's own test; here the teacher is told once, and the
// screens go on as designed.
class TestUrkundeFaults : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void fullDisk_data();
    void fullDisk();
    void unreadablePassword_data();
    void unreadablePassword();
    void hashedPassword_data();
    void hashedPassword();
    void changeKeepsAHashedPasswordHidden();

private:
    SmallDisk m_disk;
};

void TestUrkundeFaults::initTestCase()
{
    m_disk.mount();
}

void TestUrkundeFaults::fullDisk_data()
{
    QTest::addColumn<QString>("store");
    QTest::newRow("full disk: Speichern on the certificate") << "layout";
    QTest::newRow("full disk: a password change") << "password";
}

void TestUrkundeFaults::fullDisk()
{
    QFETCH(QString, store);
    const QString root = m_disk.path() + "/home-" + store;
    Classroom room(root);
    const QString path = room.userFile();
    TestFiles::write(path, Stored);
    room.open();
    m_disk.fillWith("filler-" + store);
    QVERIFY(room.unlock("Tafel 7b"));
    if (store == "layout") {
        room.urkunde().ctl("cmdLabel", 0).move(300, 600);
        Drive::click(room.urkunde().ctl("cmdSpeichern"));
        // The program goes on: still in edit mode.
        QCOMPARE(room.urkunde().EditierModus, -1);
    } else {
        room.changePassword("Tafel 7b", "Kreide");
        // In force at once, though the disk could not keep it.
        QCOMPARE(room.t.vars().PasswortAktuell, "Kreide");
    }
    QCOMPARE(room.shown().size(), 1);
    QVERIFY2(room.shown().first().contains("kein Platz mehr frei"), qPrintable(room.shown().first()));
    QCOMPARE(TestFiles::read(path), Stored);
    QCOMPARE(besideTheFile(path), QStringList({".Zeigerdiplom.conf.lock", "Zeigerdiplom.conf"}));
    QFile::remove(m_disk.path() + "/filler-" + store);
    QVERIFY(QDir(root).removeRecursively());
}

void TestUrkundeFaults::unreadablePassword_data()
{
    QTest::addColumn<QString>("where");  // "system" or "user": whose file cannot be read
    QTest::addColumn<bool>("userAbove"); // the user's readable file holds a password above it
    QTest::newRow("unreadable: the classroom file chmod 640 root:lehrer") << "system" << false;
    QTest::newRow("unreadable: the account's own file") << "user" << false;
    QTest::newRow("readable store above holds one") << "system" << true;
}

void TestUrkundeFaults::unreadablePassword()
{
    QFETCH(QString, where);
    QFETCH(bool, userAbove);
    Classroom room;
    const QString bad = where == "user" ? room.userFile() : room.systemFile();
    TestFiles::write(bad, "[Einstellungen]\nPasswort=Schule\nUrkunde0X=4440\n");
    QVERIFY(QFile::setPermissions(bad, QFile::ReadOwner | QFile::WriteOwner));
    ::chown(QFile::encodeName(bad).constData(), 4242, 4242);
    if (userAbove)
        TestFiles::write(room.userFile(), "[Einstellungen]\nPasswort=eigenes\n");

    OrdinaryUser user;
    room.open();
    if (userAbove) {
        QVERIFY(room.unlock("eigenes"));
        QVERIFY(room.shown().isEmpty());
        return;
    }
    // Neither the default every child can read nor the password the file may hold opens it;
    // the refusal says once why.
    QVERIFY(!room.unlock("731904"));
    QCOMPARE(room.shown().size(), 1);
    QVERIFY2(room.shown().first().contains("können nicht gelesen werden"), qPrintable(room.shown().first()));
    QVERIFY(!room.shown().first().contains("Passwort ist falsch"));
    QVERIFY(!room.unlock("Schule"));
    QVERIFY(!room.unlock(""));
    // The layout falls back to its defaults.
    QCOMPARE(room.urkunde().ctl("cmdLabel", 0).top(), 10.0f);
    // The change dialog works as designed: the master password sets a new one, in force at once.
    room.changePassword("731904", "neu");
    QCOMPARE(room.shown().last(), "Falsches Passwort!");
    room.changePassword("Klassenlehrer", "neu");
    QVERIFY(room.unlock("neu"));
    ::chmod(QFile::encodeName(bad).constData(), 0700);
}

void TestUrkundeFaults::hashedPassword_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("opens");
    QTest::newRow("hashed: yescrypt, its password") << Yescrypt << "Tafel 7b" << true;
    QTest::newRow("hashed: yescrypt, the hash text itself") << Yescrypt << Yescrypt << false;
    QTest::newRow("hashed: SHA-512, its password") << Sha512 << "Tafel 7b" << true;
    QTest::newRow("hashed: the empty password") << EmptyYescrypt << "" << true;
}

void TestUrkundeFaults::hashedPassword()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, opens);
    Classroom room;
    TestFiles::write(room.systemFile(), "[Einstellungen]\nPasswort=" + stored.toUtf8() + "\n");
    QCOMPARE(room.open().unlock(typed), opens);
    QCOMPARE(room.shown().size(), opens ? 0 : 1);
}

// Where the classroom keeps the password as a hash, a change at a pupil's account writes a hash
// too, into that account's store; a clear-text password stays clear text for older versions.
void TestUrkundeFaults::changeKeepsAHashedPasswordHidden()
{
    QTemporaryDir home;
    {
        Classroom room(home.path());
        TestFiles::write(room.systemFile(), "[Einstellungen]\nPasswort=" + Yescrypt.toUtf8() + "\n");
        room.open().changePassword("Tafel 7b", "Kreide 4");
        QVERIFY(room.shown().isEmpty());
        const QString written = *SettingsFile::find(TestFiles::read(room.userFile()), Section, "Passwort");
        QVERIFY2(written.startsWith("$y$") && StoredPassword::isHash(written), qPrintable(written));
        QVERIFY(room.unlock("Kreide 4"));
    }
    {
        // The next start reads the hash and opens with the new password only.
        Classroom again(home.path());
        QVERIFY(!again.open().unlock("Tafel 7b"));
        QVERIFY(again.unlock("Kreide 4"));
    }
    {
        Classroom plain;
        plain.open().changePassword("731904", "Kreide 4");
        QCOMPARE(SettingsFile::find(TestFiles::read(plain.userFile()), Section, "Passwort"), "Kreide 4");
    }
}

ZD_TEST_MAIN(TestUrkundeFaults, configureApplication)
#include "tst_urkundefaults.moc"
