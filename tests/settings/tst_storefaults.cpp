// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/settingsfile.h"
#include "settings/settingsstore.h"
#include "settings/storedkeys.h"
#include "settings/storedpassword.h"
#include "tests/support/ordinaryuser.h"
#include "tests/support/smalldisk.h"
#include "tests/support/testfiles.h"
#include "tests/support/testmain.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

using namespace StoredKeys;
using Step = SettingsStore::WriteStep;

namespace {

const QByteArray Stored = "; von der Lehrerin\n[Einstellungen]\nPasswort=Tafel 7b\nUrkunde0X=4440\nSchriftgr0=12\n";

// Made by the standard tools from "Tafel 7b": `mkpasswd -m yescrypt` (Debian's whois package)
// and `openssl passwd -6`.
const QString Yescrypt = QStringLiteral("$y$j9T$Ofh6RJn2JAHMgxyhmxZpr0$FjtR20V9CmTIfvonJPPGSPAepCpK9PFND2RK7GgsGf2");
const QString Sha512 = QStringLiteral(
    "$6$137MzUIOAZA7Nqap$QenRT.owTkTCbfzV1WwuonIBNHWPhCr9G8iGh268TNJVvMGWp0L508bEnV45KyVTl8EYIeE2pagIpS.6fzd6M1");
// The same from the empty password, which is a password too.
const QString EmptyYescrypt = QStringLiteral(
    "$y$j9T$kssIeOR4YKTVlN8suz9gV/$90iJSRZyXOZlqFxXooLmM25ojMaEfScon.iCa3rwjw7");

// What lies in the folder beside the file, hidden files too: a store leaves the file and its
// lock, never a half-written new file.
QStringList besideTheFile(const QString &path)
{
    return QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

// The faults a teacher's store and the password's read must survive, one row for each, named
// after the fault it guards: a full disk or quota, a disk failing at any step of a store,
// unreadable, linked, read-only and careless files and folders, and a password kept as a hash.
class TestStoreFaults : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void fullDisk_data();
    void fullDisk();
    void faultAtEachStepOfAStore_data();
    void faultAtEachStepOfAStore();
    void plantedOrCarelessFiles_data();
    void plantedOrCarelessFiles();
    void unreadablePassword_data();
    void unreadablePassword();
    void hashedPassword_data();
    void hashedPassword();
    void freshHashOpensWithItsPasswordOnly();

private:
    SmallDisk m_disk;
};

void TestStoreFaults::initTestCase()
{
    m_disk.mount();
}

void TestStoreFaults::fullDisk_data()
{
    QTest::addColumn<QString>("store");
    // Qt 6.4's QSaveFile reported such a store as done and left the file empty: the password
    // was back to the one every child can read.
    QTest::newRow("full disk: the certificate's layout") << "layout";
    QTest::newRow("full disk: a password") << "password";
}

void TestStoreFaults::fullDisk()
{
    QFETCH(QString, store);
    const QString root = m_disk.path() + "/home-" + store;
    SettingsStore settings(root, {});
    QStringList reported;
    settings.setFailureReporter([&](const QString &failure) { reported << failure; });
    const QString path = settings.filePath(Application);
    TestFiles::write(path, Stored);
    m_disk.fillWith("filler-" + store);
    const SettingsStore::Values values = store == "layout"
        ? SettingsStore::Values{{Urkunde0X.name, "600"}, {Urkunde0Y.name, "300"}, {Schriftgr0.name, "26,25"}}
        : SettingsStore::Values{{Passwort.name, "Kreide"}};
    QVERIFY(!settings.WriteSettings(Application, Section, values));
    QCOMPARE(reported.size(), 1);
    QVERIFY2(reported.first().contains("kein Platz mehr frei"), qPrintable(reported.first()));
    QCOMPARE(TestFiles::read(path), Stored);
    QCOMPARE(besideTheFile(path), QStringList({".Zeigerdiplom.conf.lock", "Zeigerdiplom.conf"}));
    QFile::remove(m_disk.path() + "/filler-" + store);
    QVERIFY(QDir(root).removeRecursively());
}

void TestStoreFaults::faultAtEachStepOfAStore_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("said");
    QTest::newRow("no new file: quota of files used up")
        << int(Step::CreateTemporary) << EDQUOT << "kein Platz mehr frei";
    QTest::newRow("write: disk full") << int(Step::Write) << ENOSPC << "kein Platz mehr frei";
    QTest::newRow("write: disk error") << int(Step::Write) << EIO << "einen Fehler gemeldet";
    // Network homes and quotas may refuse the data only when it is flushed, or at close.
    QTest::newRow("fsync: quota exceeded") << int(Step::Flush) << EDQUOT << "kein Platz mehr frei";
    QTest::newRow("fsync: disk error") << int(Step::Flush) << EIO << "einen Fehler gemeldet";
    QTest::newRow("close: network home gone") << int(Step::Close) << EIO << "einen Fehler gemeldet";
    QTest::newRow("rename: disk read-only") << int(Step::Rename) << EROFS << "schreibgeschützt";
    QTest::newRow("fsync of the folder: disk error") << int(Step::FlushFolder) << EIO << "einen Fehler gemeldet";
}

void TestStoreFaults::faultAtEachStepOfAStore()
{
    QFETCH(int, step);
    QFETCH(int, error);
    QFETCH(QString, said);
    QTemporaryDir root;
    SettingsStore store(root.path(), {});
    QStringList reported;
    store.setFailureReporter([&](const QString &failure) { reported << failure; });
    const QString path = store.filePath(Application);
    TestFiles::write(path, Stored);
    QVERIFY(
        QFile::setPermissions(QFileInfo(path).absolutePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    SettingsStore::failNextStoreAt(Step(step), error);
    QVERIFY(!store.WriteSettings(Application, Section, {{"Urkunde0X", "15"}, {"Schriftgr0", "26,25"}}));
    QCOMPARE(reported.size(), 1);
    QVERIFY2(reported.first().contains(said), qPrintable(reported.first()));
    QVERIFY2(!reported.first().contains(QRegularExpression("[(][A-Z][a-z]+ ")), qPrintable(reported.first()));
    const QByteArray after = TestFiles::read(path);
    if (Step(step) == Step::FlushFolder) {
        // Renamed already: the new file is whole, only not known to be on the disk.
        QCOMPARE(SettingsFile::find(after, Section, "Schriftgr0"), "26,25");
    } else {
        QCOMPARE(after, Stored);
    }
    QCOMPARE(besideTheFile(path), QStringList({".Zeigerdiplom.conf.lock", "Zeigerdiplom.conf"}));
    // The next store, with nothing failing, goes through.
    QVERIFY(store.WriteSettings(Application, Section, {{"Urkunde0X", "15"}}));
    QCOMPARE(SettingsFile::find(TestFiles::read(path), Section, "Urkunde0X"), "15");
}

void TestStoreFaults::plantedOrCarelessFiles_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("said");
    // clang-format off
    QTest::newRow("linked: the file a link to the child's own file") << "file link" << "Verknüpfung";
    QTest::newRow("linked: the lock a link to the child's own file") << "lock link" << "Sperrdatei";
    QTest::newRow("linked: the folder a link to the child's own folder") << "folder link" << "Verknüpfung";
    QTest::newRow("careless: a folder everyone can write (0777)") << "folder 0777" << "andere";
    QTest::newRow("careless: a folder of another account") << "folder of another" << "gehört nicht";
    // The message named the folder write-protected and added Qt's English detail.
    QTest::newRow("read-only file in a writable folder") << "file 0444" << "Zeigerdiplom.conf ist schreibgeschützt.";
    // clang-format on
}

void TestStoreFaults::plantedOrCarelessFiles()
{
    QFETCH(QString, shape);
    QFETCH(QString, said);
    QTemporaryDir root;
    SettingsStore store(root.path(), {});
    QStringList reported;
    store.setFailureReporter([&](const QString &failure) { reported << failure; });
    const QString path = store.filePath(Application);
    const QString folder = QFileInfo(path).absolutePath();
    // The child's own file and folder, which a link planted by another account points at.
    const QString own = root.filePath("eigenes/aufsatz.txt");
    const QByteArray ownText = "Mein Aufsatz\n";
    TestFiles::write(own, ownText);
    QVERIFY(QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    if (shape == "file link") {
        QVERIFY(QFile::link(own, path));
    } else if (shape == "lock link") {
        TestFiles::write(path, Stored);
        QVERIFY(QFile::link(root.filePath("eigenes/neu.txt"), folder + "/.Zeigerdiplom.conf.lock"));
    } else if (shape == "folder link") {
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(QFile::link(root.filePath("eigenes"), folder));
    } else if (shape == "folder 0777") {
        TestFiles::write(path, Stored);
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
    } else if (shape == "folder of another") {
        TestFiles::write(path, Stored);
        QVERIFY(::chown(QFile::encodeName(folder).constData(), 4242, 4242) == 0);
    } else if (shape == "file 0444") {
        TestFiles::write(path, Stored);
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    const QByteArray before = shape.contains("link") && shape != "lock link" ? QByteArray() : TestFiles::read(path);
    {
        OrdinaryUser user;
        QVERIFY(!store.WriteSettings(Application, Section, {{"Urkunde0X", "15"}}));
    }
    QCOMPARE(reported.size(), 1);
    QVERIFY2(reported.first().contains(said), qPrintable(reported.first()));
    QVERIFY2(!reported.first().contains(QRegularExpression("[(][A-Z][a-z]+ ")), qPrintable(reported.first()));
    // Nothing outside the settings folder changed: the child's file keeps its text and mode,
    // and nothing new appeared beside it.
    QCOMPARE(TestFiles::read(own), ownText);
    struct stat ownInfo = {};
    QVERIFY(::stat(QFile::encodeName(own).constData(), &ownInfo) == 0);
    QCOMPARE(ownInfo.st_mode & 07777, 0644u);
    QCOMPARE(QDir(root.filePath("eigenes")).entryList(QDir::Files | QDir::Hidden), QStringList{"aufsatz.txt"});
    if (!before.isEmpty())
        QCOMPARE(TestFiles::read(path), before);
    ::chmod(QFile::encodeName(path).constData(), 0600);
}

void TestStoreFaults::unreadablePassword_data()
{
    QTest::addColumn<QString>("where"); // "system" or "user": whose file is bad
    QTest::addColumn<QString>("shape");
    QTest::addColumn<bool>("userAbove"); // the user's readable file holds a password above it
    // clang-format off
    QTest::newRow("unreadable: the classroom file chmod 640 root:lehrer") << "system" << "no permission" << false;
    QTest::newRow("unreadable: the account's own file") << "user" << "no permission" << false;
    QTest::newRow("unreadable: over the size bound") << "system" << "huge" << false;
    QTest::newRow("unreadable: a folder in the file's place") << "system" << "folder" << false;
    QTest::newRow("unreadable: a pipe in the file's place") << "system" << "pipe" << false;
    QTest::newRow("readable store above holds one") << "system" << "no permission" << true;
    // clang-format on
}

// A password that may stand in a file nobody can read is no missing password: the read names
// that file, so that the certificate can refuse every password rather than take the default.
void TestStoreFaults::unreadablePassword()
{
    QFETCH(QString, where);
    QFETCH(QString, shape);
    QFETCH(bool, userAbove);
    QTemporaryDir home;
    QTemporaryDir classroom;
    SettingsStore store(home.path(), {classroom.path()});
    const QString bad = where == "user" ? store.filePath(Application) : store.systemFilePaths(Application).first();
    if (shape == "folder") {
        QVERIFY(QDir().mkpath(bad));
    } else if (shape == "pipe") {
        QDir().mkpath(QFileInfo(bad).absolutePath());
        QVERIFY(::mkfifo(QFile::encodeName(bad).constData(), 0644) == 0);
    } else if (shape == "huge") {
        QByteArray bytes = "[Einstellungen]\nPasswort=Schule\n";
        while (bytes.size() <= SettingsStore::MaxFileBytes)
            bytes += "; viel zu lang\n";
        TestFiles::write(bad, bytes);
    } else {
        TestFiles::write(bad, "[Einstellungen]\nPasswort=Schule\nUrkunde0X=4440\n");
        QVERIFY(QFile::setPermissions(bad, QFile::ReadOwner | QFile::WriteOwner));
        ::chown(QFile::encodeName(bad).constData(), 4242, 4242);
    }
    if (userAbove)
        TestFiles::write(store.filePath(Application), "[Einstellungen]\nPasswort=eigenes\n");

    OrdinaryUser user;
    const SettingsStore::Lookup password = store.lookUp(Application, Section, Passwort.name);
    if (userAbove) {
        QCOMPARE(password.value.value_or("<none>"), "eigenes");
        QVERIFY(password.unreadableFile.isEmpty());
        return;
    }
    // Neither the default every child can read nor the password the file may hold.
    QVERIFY(!password.value);
    QCOMPARE(password.unreadableFile, bad);
    // The layout falls back to its defaults.
    QCOMPARE(store.ReadNumber(Application, Section, Urkunde0X.name, Urkunde0X.defaultValue), 10.0f);
    ::chmod(QFile::encodeName(bad).constData(), 0700);
}

void TestStoreFaults::hashedPassword_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("opens");
    // clang-format off
    QTest::newRow("hashed: yescrypt, its password") << Yescrypt << "Tafel 7b" << true;
    QTest::newRow("hashed: yescrypt, the hash text itself") << Yescrypt << Yescrypt << false;
    QTest::newRow("hashed: yescrypt, another case") << Yescrypt << "tafel 7b" << false;
    QTest::newRow("hashed: SHA-512, its password") << Sha512 << "Tafel 7b" << true;
    QTest::newRow("hashed: SHA-512, the hash text itself") << Sha512 << Sha512 << false;
    QTest::newRow("hashed: SHA-512, a blank more") << Sha512 << "Tafel 7b " << false;
    QTest::newRow("hashed: the empty password") << EmptyYescrypt << "" << true;
    QTest::newRow("hashed: the empty password, the hash text") << EmptyYescrypt << EmptyYescrypt << false;
    // A damaged hash opens nothing rather than everything.
    QTest::newRow("hashed: cut short") << Sha512.left(40) << "Tafel 7b" << false;
    QTest::newRow("clear text that starts with $") << "$6$Tafel" << "$6$Tafel" << true;
    QTest::newRow("clear text of an old hash form") << "$1$abc$def" << "$1$abc$def" << true;
    // clang-format on
}

// The password as the classroom file keeps it, read back whole and checked against what the
// teacher types.
void TestStoreFaults::hashedPassword()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, opens);
    QTemporaryDir home;
    QTemporaryDir classroom;
    SettingsStore store(home.path(), {classroom.path()});
    TestFiles::write(store.systemFilePaths(Application).first(), "[Einstellungen]\nPasswort=" + stored.toUtf8() + "\n");
    const QString read = store.ReadSetting(Application, Section, Passwort.name, Passwort.defaultValue);
    QCOMPARE(read, stored);
    QCOMPARE(StoredPassword::matches(typed, read), opens);
}

// A password changed where the classroom keeps a hash is stored as a hash of its own: one with a
// fresh salt, which opens with that password alone.
void TestStoreFaults::freshHashOpensWithItsPasswordOnly()
{
    const std::optional<QString> hash = StoredPassword::hashed("Kreide 4");
    QVERIFY(hash);
    QVERIFY2(hash->startsWith("$y$") && StoredPassword::isHash(*hash), qPrintable(*hash));
    QVERIFY(StoredPassword::matches("Kreide 4", *hash));
    QVERIFY(!StoredPassword::matches("Tafel 7b", *hash));
    QVERIFY(!StoredPassword::matches(*hash, *hash));
    QVERIFY(StoredPassword::hashed("Kreide 4") != hash);
}

ZD_TEST_MAIN(TestStoreFaults)
#include "tst_storefaults.moc"
