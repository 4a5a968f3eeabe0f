// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/numbertext.h"
#include "settings/settingsfile.h"
#include "settings/settingsstore.h"
#include "tests/support/testprogram.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One running instance of the program (the helper beside the test) on the given folders.
class Instance
{
public:
    Instance(const QString &root, const QString &system, const QStringList &extra = {})
    {
        m_process.start(QCoreApplication::applicationDirPath() + "/sharedstore", QStringList{root, system} + extra);
    }
    ~Instance()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished();
    }
    void send(const QString &command)
    {
        m_process.write((command + "\n").toUtf8());
        m_process.waitForBytesWritten();
    }
    // The answer to the command sent; boxes shown on the way are kept in boxes.
    QString answer(int timeoutMs = 20000)
    {
        for (;;) {
            while (!m_process.canReadLine()) {
                if (!m_process.waitForReadyRead(timeoutMs))
                    return "<no answer: " + QString::fromLocal8Bit(m_process.readAllStandardError()) + ">";
            }
            const QString line = QString::fromUtf8(m_process.readLine()).chopped(1);
            if (!line.startsWith("box "))
                return line;
            boxes << line.mid(4);
        }
    }
    QString ask(const QString &command)
    {
        send(command);
        return answer();
    }
    bool running() const { return m_process.state() == QProcess::Running; }
    QStringList boxes;

private:
    QProcess m_process;
};

// The layout numbered k as the helper stores it: every value follows from k.
QStringList layoutValues(int k)
{
    auto number = [](double v) { return NumberText::format(float(v)); };
    return {number(k),
            number(k + 0.5),
            number(k + 1),
            number(k + 1.5),
            k % 2 ? "Times New Roman" : "Arial",
            k % 2 ? "Times New Roman" : "Arial",
            number(8 + k % 20),
            number(8 + k % 20)};
}

const QStringList LayoutKeys{"Urkunde0X",   "Urkunde0Y",   "Urkunde1X",  "Urkunde1Y",
                             "Schriftart0", "Schriftart1", "Schriftgr0", "Schriftgr1"};

// The layout one snapshot of the file holds: its number, or -1 where the values are of no one
// layout, or the file is not whole.
int layoutIn(const QByteArray &bytes)
{
    QStringList values;
    for (const QString &key : LayoutKeys)
        values << SettingsFile::find(bytes, "Einstellungen", key).value_or("<missing>");
    const int k = values.first().toInt();
    return values == layoutValues(k) ? k : -1;
}

QByteArray snapshot(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString shownLayout(int k, const QString &password)
{
    const QStringList v = layoutValues(k);
    QStringList shown{"shown", password};
    for (const QString &position : v.mid(0, 4))
        shown << QString::number(*NumberText::parse(position));
    shown << v[4] << QString::number(*NumberText::parse(v[6])) << QString::number(*NumberText::parse(v[7]));
    return shown.join('|');
}

} // namespace

// Two running instances of the program under one account, as on two PCs that share a network
// home, and an account whose configuration folder cannot be written.
class TestSharedAccount : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void eachSeesTheOthersStoreAtItsNextRead();
    void interleavedStoresLeaveOneWholeFileAndTheLastWins_data();
    void interleavedStoresLeaveOneWholeFileAndTheLastWins();
    void readOnlyConfigurationFolder();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
    QString m_system;
    QString m_path;
};

void TestSharedAccount::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_root = m_dir->filePath("home");
    m_system = m_dir->filePath("system");
    m_path = SettingsStore(m_root, {}).filePath("Zeigerdiplom");
}

void TestSharedAccount::eachSeesTheOthersStoreAtItsNextRead()
{
    Instance a(m_root, m_system);
    Instance b(m_root, m_system);
    QCOMPARE(a.ask("layout 3"), "stored");
    QCOMPARE(b.ask("load"), shownLayout(3, "731904"));
    QCOMPARE(b.ask("password Tafel 7"), "stored");
    QCOMPARE(a.ask("load"), shownLayout(3, "Tafel 7"));
    QCOMPARE(b.ask("layout 8"), "stored");
    QCOMPARE(a.ask("load"), shownLayout(8, "Tafel 7"));
    QVERIFY(a.boxes.isEmpty() && b.boxes.isEmpty());
}

void TestSharedAccount::interleavedStoresLeaveOneWholeFileAndTheLastWins_data()
{
    QTest::addColumn<QString>("second"); // what the second instance stores meanwhile
    QTest::newRow("both store the layout") << "layout";
    QTest::newRow("one the layout, one the password") << "password";
}

void TestSharedAccount::interleavedStoresLeaveOneWholeFileAndTheLastWins()
{
    QFETCH(QString, second);
    Instance a(m_root, m_system);
    Instance b(m_root, m_system);
    QCOMPARE(a.ask("layout 1"), "stored");
    a.send("loop layout 1000 3");
    b.send(QString("loop %1 5000 3").arg(second));
    // Whatever moment one looks at it, the file holds one instance's layout, whole.
    int snapshots = 0;
    QSet<int> seen;
    QElapsedTimer watching;
    watching.start();
    while (watching.elapsed() < 2500) {
        const QByteArray bytes = snapshot(m_path);
        const int k = layoutIn(bytes);
        QVERIFY2(k >= 0, bytes.constData());
        seen.insert(k);
        ++snapshots;
    }
    // The snapshots saw the stores of both instances come and go.
    QVERIFY2(seen.size() > 20, qPrintable(QString::number(seen.size())));
    const QStringList doneA = a.answer().split(' ');
    const QStringList doneB = b.answer().split(' ');
    QCOMPARE(doneA.value(0), "done");
    QCOMPARE(doneB.value(0), "done");
    QVERIFY(a.boxes.isEmpty() && b.boxes.isEmpty());
    qInfo() << "stores:" << doneA[1] << "and" << doneB[1] << "; longest store" << doneA[3] << "ms and" << doneB[3]
            << "ms;" << snapshots << "snapshots";
    // Neither waited out the other's lock: a busy machine makes a store slower, but only a lock
    // left held would make one wait that long.
    QVERIFY(doneA[1].toInt() > 20 && doneB[1].toInt() > 20);
    QVERIFY(doneA[3].toInt() < SettingsStore::LockWaitMs && doneB[3].toInt() < SettingsStore::LockWaitMs);

    const QByteArray last = snapshot(m_path);
    const int lastA = doneA[2].toInt();
    const int lastB = doneB[2].toInt();
    if (second == "layout") {
        QVERIFY(layoutIn(last) == lastA || layoutIn(last) == lastB);
    } else {
        // Stored one after the other, neither drops what the other stored.
        QCOMPARE(layoutIn(last), lastA);
        QCOMPARE(SettingsFile::find(last, "Einstellungen", "Passwort"), QString("P%1").arg(lastB));
    }
    // Nothing but the file and the stores' lock file, no half-written copies.
    QCOMPARE(QDir(QFileInfo(m_path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{".Zeigerdiplom.conf.lock", "Zeigerdiplom.conf"}));
}

void TestSharedAccount::readOnlyConfigurationFolder()
{
    const QByteArray own = "[Einstellungen]\nPasswort=Lehrer\nUrkunde0X=4440\n";
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(own);
        QDir().mkpath(m_system + "/Zeigerdiplom");
        QFile system(m_system + "/Zeigerdiplom/Zeigerdiplom.conf");
        QVERIFY(system.open(QIODevice::WriteOnly));
        system.write("[Einstellungen]\nPasswort=Schule\nUrkunde0Y=300\nSchriftgr0=26,25\n");
    }
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner;
    QVERIFY(QFile::setPermissions(QFileInfo(m_path).absolutePath(), readOnly));
    QVERIFY(QFile::setPermissions(m_root, readOnly));
    {
        Instance kiosk(m_root, m_system, {"kiosk"});
        // The user's values and the system's beneath them.
        const QStringList shown = kiosk.ask("load").split('|');
        QCOMPARE(shown.mid(0, 4), (QStringList{"shown", "Lehrer", "4440", "300"}));
        QCOMPARE(shown.value(7), "26.25");
        QVERIFY(kiosk.boxes.isEmpty());
        // Each store says in one message that it was not stored, and the program goes on.
        QCOMPARE(kiosk.ask("layout 5"), "stored");
        QCOMPARE(kiosk.boxes.size(), 1);
        QVERIFY2(kiosk.boxes[0].contains("konnten nicht") && kiosk.boxes[0].contains("schreibgeschützt"),
                 qPrintable(kiosk.boxes[0]));
        QCOMPARE(kiosk.ask("password neu"), "stored");
        QCOMPARE(kiosk.boxes.size(), 2);
        QVERIFY(kiosk.boxes[1].contains("\"Passwort\" konnte nicht"));
        QCOMPARE(kiosk.ask("load").split('|').mid(0, 3), (QStringList{"shown", "Lehrer", "4440"}));
        QVERIFY(kiosk.running());
    }
    QVERIFY(QFile::setPermissions(m_root, readOnly | QFile::WriteOwner));
    QVERIFY(QFile::setPermissions(QFileInfo(m_path).absolutePath(), readOnly | QFile::WriteOwner));
    QCOMPARE(snapshot(m_path), own);
}

ZD_TEST_MAIN(TestSharedAccount, configureApplication)
#include "tst_sharedaccount.moc"
