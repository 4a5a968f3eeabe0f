// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/fang/board.h"
#include "screens/fang/frmmaus.h"
#include "screens/fang/frmwinner.h"
#include "screens/hub/frmauswahl.h"
#include "screens/laby/frmlaby.h"
#include "screens/start/frmstart.h"
#include "screens/urkunde/frmurkunde.h"
#include "tests/support/testprogram.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <malloc.h>

namespace {

// The way through the maze along the middle of the corridors and openings, in twips, from the
// start button to the goal.
const QList<QPointF> WayToTheGoal{
    {700, 1000}, {1807, 1000}, {1807, 5047}, {3967, 5047},  {3967, 3607},  {6127, 3607},
    {6127, 847}, {8287, 847},  {8287, 3487}, {10447, 3487}, {10447, 4447}, {11100, 4447},
};

// The resident memory of this process, in kB.
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

int clamp16(int v)
{
    return std::min(v, 32767);
}

// What the score must be after the navigations so far, counted without limits.
struct Expected
{
    int punkteLaby = 0;
    int punkteFang = 0;
    int versucheLaby = 0;
    int versucheFang = 0;
    int fehler = 0;
};

} // namespace

// A child going round the program for a long time: every round trip from the hub unloads and
// reloads screens, and nothing may pile up, neither memory nor windows nor waiting handlers.
class TestSoak : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void tenThousandRoundTrips();

private:
    enum class Trip { Laby, Fang, Urkunde, Ende };
    void roundTrip(Trip trip, bool wrongPress);
    void labyToTheGoal();
    void levelOne(bool wrongPress);
    void urkunde();
    void endeAndStart();
    void enterName();
    void checkHub(int navigation);
    void settle();

    std::unique_ptr<TestProgram> t;
    Expected m_expected;
    int m_names = 0;
};

void TestSoak::init()
{
    t = std::make_unique<TestProgram>();
}

void TestSoak::cleanup()
{
    t.reset();
}

// The event loop comes round between every two clicks of a child.
void TestSoak::settle()
{
    Drive::settle();
}

void TestSoak::labyToTheGoal()
{
    Drive::click(t->program.frmAuswahl().ctl("imgLaby", 1));
    FrmLaby &laby = t->program.frmLaby();
    QVERIFY(laby.isLoaded());
    QVERIFY(!t->program.frmAuswahl().isLoaded());
    Drive::pointerMove(laby, WayToTheGoal.first());
    Drive::click(laby.ctl("cmdStart"));
    QCOMPARE(laby.SpielLaeuft, qint16(-1));
    for (const QPointF &at : WayToTheGoal)
        Drive::pointerMove(laby, at);
    QCOMPARE(laby.SpielLaeuft, qint16(0));
    QVERIFY(laby.ctl("imgSmiley").visible());
    m_expected.punkteLaby += 50;
    m_expected.versucheLaby += 1;
    Drive::click(laby.ctl("picZiel"));
    QVERIFY(!laby.isLoaded());
}

void TestSoak::levelOne(bool wrongPress)
{
    Drive::click(t->program.frmAuswahl().ctl("imgFang", 0));
    FrmMaus &level = t->program.frmMaus(1);
    QVERIFY(level.isLoaded());
    if (wrongPress) {
        Drive::mouseDown(level.ctl("cmd1", Board::Buttons));
        m_expected.fehler += 1;
    }
    for (int k = 1; k <= Board::Buttons; ++k)
        Drive::mouseDown(level.ctl("cmd1", k));
    QVERIFY(!level.isLoaded());
    m_expected.punkteFang += 10;
    FrmWinner &winner = t->program.frmWinner();
    QVERIFY(winner.isLoaded());
    Drive::click(winner.ctl("cmdEnde"));
    m_expected.versucheFang += 1;
    QVERIFY(!winner.isLoaded());
}

void TestSoak::urkunde()
{
    Drive::click(t->program.frmAuswahl().ctl("cmdUrkunde"));
    FrmUrkunde &urkunde = t->program.frmUrkunde();
    QVERIFY(urkunde.isLoaded());
    QVERIFY(t->program.frmAuswahl().isLoaded());
    QCOMPARE(urkunde.ctl("cmdLabel", 1).caption(),
             QString::number(clamp16(m_expected.punkteFang + m_expected.punkteLaby)));
    Drive::click(urkunde.ctl("cmdBeenden"));
    QVERIFY(!urkunde.isLoaded());
}

void TestSoak::endeAndStart()
{
    Drive::click(t->program.frmAuswahl().ctl("cmdEnde"));
    QVERIFY(!t->program.frmAuswahl().isLoaded());
    m_expected = {};
    enterName();
}

void TestSoak::enterName()
{
    FrmStart &start = t->program.frmStart();
    QVERIFY(start.isLoaded());
    t->walk(TestProgram::Way::NameScreen, TestProgram::Way::Hub, QStringLiteral("Kind %1").arg(++m_names));
    QVERIFY(!start.isLoaded());
}

void TestSoak::roundTrip(Trip trip, bool wrongPress)
{
    switch (trip) {
    case Trip::Laby:
        labyToTheGoal();
        break;
    case Trip::Fang:
        levelOne(wrongPress);
        break;
    case Trip::Urkunde:
        urkunde();
        break;
    case Trip::Ende:
        endeAndStart();
        break;
    }
    settle();
}

void TestSoak::checkHub(int navigation)
{
    const Variablen &v = t->vars();
    const QString where = QStringLiteral("navigation %1").arg(navigation);
    QVERIFY2(t->program.frmAuswahl().isLoaded(), qPrintable(where));
    QCOMPARE(v.PunkteLaby.value(), clamp16(m_expected.punkteLaby));
    QCOMPARE(v.PunkteFang.value(), clamp16(m_expected.punkteFang));
    QCOMPARE(v.VersucheLaby.value(), clamp16(m_expected.versucheLaby));
    QCOMPARE(v.VersucheFang.value(), clamp16(m_expected.versucheFang));
    QCOMPARE(v.Fehler.value(), clamp16(m_expected.fehler));
    const FrmAuswahl &hub = t->program.frmAuswahl();
    QCOMPARE(hub.ctl("lblSchüler").caption(), QStringLiteral("Kind %1").arg(m_names));
    QCOMPARE(hub.ctl("lblPunkte").caption(),
             QString::number(clamp16(clamp16(m_expected.punkteFang) + clamp16(m_expected.punkteLaby))));
    QCOMPARE(hub.ctl("lblVersuche").caption(),
             QString::number(clamp16(m_expected.versucheFang + m_expected.versucheLaby)));
    QCOMPARE(hub.ctl("lblFehler").caption(), QString::number(clamp16(m_expected.fehler)));
    // No handler is left running or waiting between two clicks.
    QCOMPARE(t->nav().handlerDepth(), 0);
    QVERIFY2(t->boxes.shown.isEmpty(), qPrintable(where + ": " + t->boxes.shown.value(0).text));
    QVERIFY2(t->exits.isEmpty(), qPrintable(where));
}

void TestSoak::tenThousandRoundTrips()
{
    bool counted = false;
    const int wanted = qEnvironmentVariableIntValue("ZD_SOAK_NAVIGATIONS", &counted);
    const int Navigations = counted ? wanted : 10000;
    constexpr int WarmUp = 500;
    // For a stretch the child never presses "Ende": the labyrinth's points pass the 16-bit limit.
    constexpr int LongSessionFrom = 4000;
    constexpr int LongSessionTo = 7000;

    QElapsedTimer clock;
    clock.start();
    t->startPastSplash();
    enterName();
    settle();
    checkHub(0);
    if (QTest::currentTestFailed())
        return;

    long warmKb = 0;
    long peakKb = 0;
    const int widgetsAtStart = QApplication::allWidgets().size();
    int widgetsAfterWarmUp = 0;
    for (int n = 1; n <= Navigations; ++n) {
        Trip trip = Trip(n % 4);
        if (trip == Trip::Ende && n >= LongSessionFrom && n < LongSessionTo)
            trip = Trip::Laby;
        roundTrip(trip, n % 8 == 1);
        if (QTest::currentTestFailed()) {
            qWarning("failed at navigation %d", n);
            return;
        }
        checkHub(n);
        if (QTest::currentTestFailed())
            return;
        // The long session reached the limit and stays there.
        if (n == LongSessionTo - 1)
            QCOMPARE(t->program.frmAuswahl().ctl("lblPunkte").caption(), QString::number(SaturatingInt16::Max));
        if (n == WarmUp) {
            warmKb = residentKb();
            widgetsAfterWarmUp = QApplication::allWidgets().size();
        }
        if (n % 500 == 0 && qEnvironmentVariableIsSet("ZD_SOAK_TRACE"))
            qInfo("%d: rss %ld heap in use %zu", n, residentKb(), mallinfo2().uordblks);
        if (n >= WarmUp)
            peakKb = std::max(peakKb, residentKb());
    }
    const long endKb = residentKb();
    const qint64 ms = clock.elapsed();

    qInfo("%d navigations in %lld ms; VmRSS after warm-up %ld kB, at the end %ld kB (%+ld kB), "
          "peak %ld kB; widgets %d at the start, %d after warm-up, %d at the end; "
          "deepest handler nesting %d, deepest message nesting %d",
          Navigations, ms, warmKb, endKb, endKb - warmKb, peakKb, widgetsAtStart, widgetsAfterWarmUp,
          int(QApplication::allWidgets().size()), t->nav().maxHandlerDepth(), t->nav().maxMessageDepth());

#ifndef __SANITIZE_ADDRESS__
    QVERIFY2(endKb - warmKb < 1024, qPrintable(QStringLiteral("grew %1 kB").arg(endKb - warmKb)));
#else
    // AddressSanitizer keeps freed blocks in quarantine, so resident memory grows by design
    // there; its leak check at the end of the run takes the place of this bound.
#endif
    // The same screens are loaded as after the warm-up, so the same widgets exist.
    QCOMPARE(QApplication::allWidgets().size(), widgetsAfterWarmUp);
    // A modal show does not nest: the deepest a click goes is its handler and the one it
    // hands over to; no message box was ever shown.
    QVERIFY2(t->nav().maxHandlerDepth() <= 2, qPrintable(QString::number(t->nav().maxHandlerDepth())));
    QCOMPARE(t->nav().maxMessageDepth(), 0);

    // Only the hub is left: one screen window, and it is the only visible top-level widget.
    QList<QWidget *> visible;
    int screenWindows = 0;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            visible.append(w);
        if (qobject_cast<ScreenWindow *>(w))
            ++screenWindows;
    }
    QCOMPARE(screenWindows, 1);
    QCOMPARE(visible.size(), 1);
    QCOMPARE(visible.first(), static_cast<QWidget *>(t->program.frmAuswahl().window()));
    for (Screen *screen : t->program.screens())
        QCOMPARE(screen->isLoaded(), screen == &t->program.frmAuswahl());
}

ZD_TEST_MAIN(TestSoak, configureApplication)
#include "tst_soak.moc"
