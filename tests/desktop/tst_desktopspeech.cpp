// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/desktopspeech.h"
#include "tests/support/testmain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <cstdio>
#include <functional>

namespace {

// What the steps write to standard error.
QString standardErrorOf(const std::function<void()> &steps)
{
    // The captured text goes to a file in a temporary directory. The file is read before the
    // directory is removed on return.
    QTemporaryDir dir;
    const QString path = dir.filePath("stderr");
    // Flushing first keeps anything already buffered for standard error out of the captured file.
    std::fflush(stderr);
    // The original standard error descriptor is duplicated so it can be put back after freopen
    // redirects stderr to the file.
    const int saved = dup(STDERR_FILENO);
    if (!std::freopen(qPrintable(path), "w", stderr))
        return QStringLiteral("standard error could not be caught");
    steps();
    std::fflush(stderr);
    // dup2 restores the saved descriptor on STDERR_FILENO; the spare copy is then closed.
    dup2(saved, STDERR_FILENO);
    close(saved);
    QFile caught(path);
    return caught.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(caught.readAll()) : QString();
}

} // namespace

class TestDesktopSpeech : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void voiceThatCannotSpeakSaysSoOnceAndGoesSilent_data();
    void voiceThatCannotSpeakSaysSoOnceAndGoesSilent();
};

void TestDesktopSpeech::voiceThatCannotSpeakSaysSoOnceAndGoesSilent_data()
{
    QTest::addColumn<QString>("module");
    // The three rows are a path with no file, a file that is not a loadable module, and the real
    // module with no speech service to reach.
    QTest::newRow("no speech module") << "/nonexistent/zeigerdiplom-speech.so";
    QTest::newRow("a file that is no module") << QString(QFINDTESTDATA("tst_desktopspeech.cpp"));
    // The module itself, where the speech library cannot start a speech service.
    QTest::newRow("no speech service") << QStringLiteral(SPEECH_MODULE);
}

void TestDesktopSpeech::voiceThatCannotSpeakSaysSoOnceAndGoesSilent()
{
    QFETCH(QString, module);
    QTemporaryDir runtime;
    // The runtime directory and the speech address point at a socket that does not exist, and the
    // start command is /bin/false. No speech service can therefore be reached or started.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qputenv("SPEECHD_ADDRESS", ("unix_socket:" + runtime.filePath("none.sock")).toLocal8Bit());
    qputenv("SPEECHD_CMD", "/bin/false");
    bool silent = false;
    const QString said = standardErrorOf([&] {
        DesktopSpeech speech(module);
        speech.prepare();
        speech.say(QStringLiteral("Gib bitte Deinen Namen an:"));
        speech.stop();
        speech.say(QStringLiteral("Glückwunsch"));
        silent = speech.isSilent();
    });
    QVERIFY(silent);
    // Two say() calls and a stop() must print exactly one line: the failure is reported once, and
    // the voice stays silent afterwards.
    QCOMPARE(said.count('\n'), 1);
    QVERIFY2(said.startsWith("Zeigerdiplom liest nicht vor: "), qPrintable(said));
}

ZD_TEST_MAIN(TestDesktopSpeech)
#include "tst_desktopspeech.moc"
