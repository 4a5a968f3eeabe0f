#include "screens/hub/frmauswahl.h"
#include "screens/urkunde/frmchangepw.h"
#include "screens/urkunde/frmpasswort.h"
#include "screens/urkunde/frmurkunde.h"
#include "settings/settingsfile.h"
#include "settings/settingsstore.h"
#include "settings/storedkeys.h"
#include "settings/storedpassword.h"
#include "tests/support/ordinaryuser.h"
#include "tests/support/testfiles.h"
#include "tests/support/testprogram.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace StoredKeys;
using Step = SettingsStore::WriteStep;

namespace {

const QByteArray Stored = "; von der Lehrerin\n[Einstellungen]\nPasswort=Tafel 7b\nUrkunde0X=4440\nSchriftgr0=12\n";

// Made by the standard tools from "Tafel 7b": `mkpasswd -m yescrypt` (Debian's whois package)
// and `openssl passwd -6`.
const QString Yescrypt = QStringLiteral("$y$j9T$Ofh6RJn2JAHMgxyhmxZpr0$FjtR20V9CmTIfvonJPPGSPAepCpK9PFND2RK7GgsGf2");
const QString Sha512 = QStringLiteral("$6$137MzUIOAZA7Nqap$QenRT.owTkTCbfzV1WwuonIBNHWPhCr9G8iGh268TNJVvMGWp0L508bEnV45KyVTl8EYIeE2pagIpS.6fzd6M1");
// The same from the empty password, which is a password too.
const QString EmptyYescrypt = QStringLiteral("$y$j9T$kssIeOR4YKTVlN8suz9gV/$90iJSRZyXOZlqFxXooLmM25ojMaEfScon.iCa3rwjw7");

// What lies in the folder beside the file, hidden files too: a store leaves the file and its
// lock, never a half-written new file.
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

// The faults a teacher's store and the password's read must survive, one row for each, named
// after the fault it guards: a full disk or quota, a disk failing at any step of a store,
// unreadable, linked, read-only and careless files and folders, and a password kept as a hash.
class TestStoreFaults : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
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
    void changeKeepsAHashedPasswordHidden();

private:
    QTemporaryDir m_mountPoint;
    bool m_mounted = false;
};

// A small tmpfs, as a school's quota leaves a home, in a mount namespace of this test's own, so
// that nobody else sees it and it goes with the test.
void TestStoreFaults::initTestCase()
{
    if (::geteuid() != 0)
        QSKIP("a full disk needs a tmpfs of the test's own, which only root can mount");
    QVERIFY2(::unshare(CLONE_NEWNS) == 0, strerror(errno));
    QVERIFY2(::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0, strerror(errno));
    QVERIFY2(::mount("zeigerdiplom-voll", QFile::encodeName(m_mountPoint.path()).constData(), "tmpfs", 0,
                     "size=64k,mode=0700")
                 == 0,
             strerror(errno));
    m_mounted = true;
}

void TestStoreFaults::cleanupTestCase()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(m_mountPoint.path()).constData(), MNT_DETACH);
}

void TestStoreFaults::fullDisk_data()
{
    QTest::addColumn<QString>("store");
    // Qt 6.4's QSaveFile reported such a store as done and left the file empty: the password
    // was back to the one every child can read.
    QTest::newRow("full disk: Speichern on the certificate") << "layout";
    QTest::newRow("full disk: a password change") << "password";
}

void TestStoreFaults::fullDisk()
{
    QFETCH(QString, store);
    const QString root = m_mountPoint.path() + "/home-" + store;
    Classroom room(root);
    const QString path = room.userFile();
    TestFiles::write(path, Stored);
    room.open();
    // The rest of the disk filled up, as a pupil's downloads fill a quota.
    {
        QFile filler(m_mountPoint.path() + "/filler-" + store);
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(1024, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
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
    QFile::remove(m_mountPoint.path() + "/filler-" + store);
    QVERIFY(QDir(root).removeRecursively());
}

void TestStoreFaults::faultAtEachStepOfAStore_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("said");
    QTest::newRow("no new file: quota of files used up") << int(Step::CreateTemporary) << EDQUOT << "kein Platz mehr frei";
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
    QVERIFY(QFile::setPermissions(QFileInfo(path).absolutePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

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
    QTest::newRow("linked: the file a link to the child's own file") << "file link" << "Verknüpfung";
    QTest::newRow("linked: the lock a link to the child's own file") << "lock link" << "Sperrdatei";
    QTest::newRow("linked: the folder a link to the child's own folder") << "folder link" << "Verknüpfung";
    QTest::newRow("careless: a folder everyone can write (0777)") << "folder 0777" << "andere";
    QTest::newRow("careless: a folder of another account") << "folder of another" << "gehört nicht";
    // The message named the folder write-protected and added Qt's English detail.
    QTest::newRow("read-only file in a writable folder") << "file 0444" << "Zeigerdiplom.conf ist schreibgeschützt.";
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
    struct stat ownInfo{};
    QVERIFY(::stat(QFile::encodeName(own).constData(), &ownInfo) == 0);
    QCOMPARE(ownInfo.st_mode & 07777, 0644u);
    QCOMPARE(QDir(root.filePath("eigenes")).entryList(QDir::Files | QDir::Hidden), QStringList{"aufsatz.txt"});
    if (!before.isEmpty())
        QCOMPARE(TestFiles::read(path), before);
    ::chmod(QFile::encodeName(path).constData(), 0600);
}

void TestStoreFaults::unreadablePassword_data()
{
    QTest::addColumn<QString>("where");    // "system" or "user": whose file is bad
    QTest::addColumn<QString>("shape");
    QTest::addColumn<bool>("userAbove");   // the user's readable file holds a password above it
    QTest::newRow("unreadable: the classroom file chmod 640 root:lehrer") << "system" << "no permission" << false;
    QTest::newRow("unreadable: the account's own file") << "user" << "no permission" << false;
    QTest::newRow("unreadable: over the size bound") << "system" << "huge" << false;
    QTest::newRow("unreadable: a folder in the file's place") << "system" << "folder" << false;
    QTest::newRow("unreadable: a pipe in the file's place") << "system" << "pipe" << false;
    QTest::newRow("readable store above holds one") << "system" << "no permission" << true;
}

void TestStoreFaults::unreadablePassword()
{
    QFETCH(QString, where);
    QFETCH(QString, shape);
    QFETCH(bool, userAbove);
    Classroom room;
    const QString bad = where == "user" ? room.userFile() : room.systemFile();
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
    chmod(QFile::encodeName(bad).constData(), 0700);
}

void TestStoreFaults::hashedPassword_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("opens");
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
}

void TestStoreFaults::hashedPassword()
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
void TestStoreFaults::changeKeepsAHashedPasswordHidden()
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
        QCOMPARE(SettingsFile::find(TestFiles::read(plain.userFile()), Section, "Passwort"),
                 "Kreide 4");
    }
}

ZD_TEST_MAIN(TestStoreFaults, configureApplication)
#include "tst_storefaults.moc"
