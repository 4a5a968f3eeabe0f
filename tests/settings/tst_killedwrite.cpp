// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/settingsstore.h"
#include "tests/settings/killedwrite.h"
#include "tests/support/testmain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>

using namespace KilledWrite;

namespace {

const QString Section = QStringLiteral("Einstellungen/");

} // namespace

// A process killed while it stores: the settings file is whole afterwards, with the values
// before the store or after it, never some of each.
class TestKilledWrite : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void killedWhileStoring_data();
    void killedWhileStoring();
};

void TestKilledWrite::killedWhileStoring_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("the certificate's layout, eight keys at once") << "layout";
    QTest::newRow("the password alone") << "password";
}

void TestKilledWrite::killedWhileStoring()
{
    QFETCH(QString, mode);
    QTemporaryDir root;
    SettingsStore store(root.path());
    const QString path = store.filePath("Zeigerdiplom");
    // What was stored before: the first layout and a password.
    SettingsStore::Values before{{"Passwort", FirstPassword}};
    for (int i = 0; i < LayoutKeys.size(); ++i)
        before.append({LayoutKeys[i], FirstLayout[i]});
    QVERIFY(store.WriteSettings("Zeigerdiplom", "Einstellungen", before));

    QRandomGenerator random(20261211);
    const QString helper = QCoreApplication::applicationDirPath() + "/killedwrite";
    int seenNew = 0;
    for (int round = 0; round < 100; ++round) {
        QProcess writer;
        writer.start(helper, {mode, root.path()});
        QVERIFY(writer.waitForStarted());
        QVERIFY2(writer.waitForReadyRead(20000), qPrintable(writer.readAllStandardError()));
        QThread::usleep(random.bounded(20000u));
        ::kill(pid_t(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished());
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

        // Read from a copy: a settings object on the file itself may be served from memory.
        const QString copy = root.filePath(QStringLiteral("round%1.conf").arg(round));
        QVERIFY(QFile::copy(path, copy));
        QSettings file(copy, QSettings::IniFormat);
        QCOMPARE(file.status(), QSettings::NoError);
        QStringList layout;
        for (const QString &key : LayoutKeys)
            layout << file.value(Section + key).toString();
        const QString password = file.value(Section + "Passwort").toString();
        if (mode == "layout") {
            QVERIFY2(layout == FirstLayout || layout == SecondLayout, qPrintable(layout.join('|')));
            QCOMPARE(password, FirstPassword);
            seenNew += layout == SecondLayout;
        } else {
            QCOMPARE(layout, FirstLayout);
            QVERIFY2(password == FirstPassword || password == SecondPassword, qPrintable(password));
            seenNew += password == SecondPassword;
        }
        QFile::remove(copy);
    }
    // The kills fell before and after stores alike.
    QVERIFY(seenNew > 10 && seenNew < 90);
    // A store killed half-way may leave its new file behind; the next store clears it away.
    const QDir folder(QFileInfo(path).absolutePath());
    qInfo() << "files left beside the store:" << folder.entryList(QDir::Files | QDir::Hidden);
    QVERIFY(store.WriteSettings("Zeigerdiplom", "Einstellungen", before));
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name),
             QStringList({".Zeigerdiplom.conf.lock", "Zeigerdiplom.conf"}));
}

ZD_TEST_MAIN(TestKilledWrite)
#include "tst_killedwrite.moc"
