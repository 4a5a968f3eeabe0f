// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/errors.h"
#include "tests/support/modelscreen.h"
#include "tests/support/modeltest.h"

#include <QAbstractButton>
#include <QTest>
#include <QThread>
#include <QTimer>

using enum ControlKind;

namespace {

// Three controls in the same design units as the other screens: a button at tab position 0 that
// tests wire through onGo, and two labels that both start as "design", so a test can tell which of
// them a load changed.
ScreenDesign oneButton(const QString &caption)
{
    return ScreenDesign{
        .caption = caption,
        .clientWidth = 3000,
        .clientHeight = 2000,
        .controls = {
            {"cmdGo", Button, NoIndex, "Go", {120, 120, 1200, 450}, style().tab(0)},
            {"lblA", Label, NoIndex, "design", {120, 900, 1200, 300}, style()},
            {"lblB", Label, NoIndex, "design", {120, 1300, 1200, 300}, style()},
        },
    };
}

// The same with a timer, which a test ticks by hand.
ScreenDesign oneButtonAndATimer(const QString &caption)
{
    ScreenDesign design = oneButton(caption);
    // Disabled, so it never ticks by itself during a test; a tick still reaches its handler when a
    // test invokes the timer's timeout, as inputBeneathAModalScreenIsDroppedAndTicksGoOn counts.
    design.controls.push_back({"tmrTick", Timer, NoIndex, "", {}, style().every(1000).disabled()});
    return design;
}

} // namespace

class TestNavigation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void modalShowBlocksTheOtherScreens();
    void stepsAfterAModalShowWaitForItsUnload();
    void closingTheWaitedOnScreenLetsTheWaiterGoOn();
    void tenThousandRoundTripsLeaveNoNestingBehind();
    void programEndsWhenNothingIsLoadedAndTheHandlerHasReturned();
    void frameCloseUnloadsAndEndsTheProgram();
    void guardedLoadFallsBackOnTheGenericMessage();
    void unguardedErrorIsReportedAndEndsWithFailure();
    void eventsOfAnUnloadedScreenReachNobody();
    void inputBeneathAModalScreenIsDroppedAndTicksGoOn_data();
    void inputBeneathAModalScreenIsDroppedAndTicksGoOn();
    void windowUnloadedUnderAMessageBoxOutlivesTheHandlerWaitingForIt();

private:
    void onGo(ModelScreen &screen, std::function<void()> handler);

    std::unique_ptr<RecordingMessageBoxes> m_boxes;
    std::unique_ptr<Navigator> m_nav;
    std::unique_ptr<ModelScreen> m_a;
    std::unique_ptr<ModelScreen> m_b;
    // Every status the navigator passed to its exit handler, in order; an empty list means the
    // program was never ended.
    QList<int> m_exits;
    // Markers pushed by handlers and continuations, compared as a whole to pin down the order in
    // which they ran.
    QStringList m_steps;
};

// A fresh navigator per test, whose exit handler records the status instead of ending the test
// process; the two screens are only built here, and each test wires and shows them as it needs.
void TestNavigation::init()
{
    m_boxes = std::make_unique<RecordingMessageBoxes>();
    m_nav = std::make_unique<Navigator>(*m_boxes);
    m_exits.clear();
    m_steps.clear();
    m_nav->setExitHandler([this](int status) { m_exits << status; });
    m_a = std::make_unique<ModelScreen>(*m_nav, "frmA", oneButton("A"));
    m_b = std::make_unique<ModelScreen>(*m_nav, "frmB", oneButton("B"));
}

// The screens go first because they were built on *m_nav; the message boxes stay until the next
// init replaces them.
void TestNavigation::cleanup()
{
    m_a.reset();
    m_b.reset();
    m_nav.reset();
}

void TestNavigation::onGo(ModelScreen &screen, std::function<void()> handler)
{
    // The handler is stored in the screen's wire hook, so each time the hook runs the click on
    // cmdGo is registered afresh with the same handler.
    screen.wire = [handler](ModelScreen &s) {
        s.on("cmdGo", Event::Click, [handler](const EventArgs &) { handler(); });
    };
}

void TestNavigation::modalShowBlocksTheOtherScreens()
{
    // A's handler opens B modally; A stays loaded and visible underneath without a modality of its
    // own.
    onGo(*m_a, [this] { m_nav->showModal(*m_b); });
    m_nav->show(*m_a);
    QCOMPARE(m_a->window()->windowModality(), Qt::NonModal);
    Drive::click(m_a->ctl("cmdGo"));
    QVERIFY(m_a->isLoaded() && m_a->window()->isVisible());
    QCOMPARE(m_b->window()->windowModality(), Qt::ApplicationModal);
    QCOMPARE(QApplication::activeModalWidget(), m_b->window());
}

void TestNavigation::stepsAfterAModalShowWaitForItsUnload()
{
    onGo(*m_a, [this] {
        m_steps << "A shows B";
        // showModal returns at once; the second lambda is what runs once B is gone, so A's
        // remaining lines run first.
        m_nav->showModal(*m_b, [this] { m_steps << "A goes on"; });
        m_steps << "A's handler returns";
    });
    onGo(*m_b, [this] {
        m_nav->unload(*m_b);
        m_steps << "B unloaded itself and runs on";
    });
    m_nav->show(*m_a);
    Drive::click(m_a->ctl("cmdGo"));
    QCOMPARE(m_steps, (QStringList{"A shows B", "A's handler returns"}));
    Drive::click(m_b->ctl("cmdGo"));
    // The continuation waits for B's own handler to return even though B unloaded itself before
    // that, so "A goes on" comes last.
    QCOMPARE(m_steps, (QStringList{"A shows B", "A's handler returns", "B unloaded itself and runs on", "A goes on"}));
}

void TestNavigation::closingTheWaitedOnScreenLetsTheWaiterGoOn()
{
    onGo(*m_a, [this] { m_nav->showModal(*m_b, [this] { m_steps << "A goes on"; }); });
    m_nav->show(*m_a);
    Drive::click(m_a->ctl("cmdGo"));
    // Closing B's frame counts as an unload, so the continuation runs; A is still loaded, so the
    // program does not end.
    m_b->window()->close();
    QVERIFY(!m_b->isLoaded());
    QCOMPARE(m_steps, QStringList{"A goes on"});
    QVERIFY(m_exits.isEmpty());
}

void TestNavigation::tenThousandRoundTripsLeaveNoNestingBehind()
{
    int deepestLoop = 0;
    // Each click unloads the screen it came from and shows the other modally; the event loop level
    // shows whether any show nested a loop.
    auto across = [this, &deepestLoop](ModelScreen &from, ModelScreen &to) {
        deepestLoop = std::max(deepestLoop, QThread::currentThread()->loopLevel());
        m_nav->unload(from);
        m_nav->showModal(to);
    };
    onGo(*m_a, [&] { across(*m_a, *m_b); });
    onGo(*m_b, [&] { across(*m_b, *m_a); });
    m_nav->show(*m_a);
    // A is shown before the loop; even trips go from A to B and odd trips back, so trips 1, 3, …
    // 9999 load A 5000 more times, 5001 in all, and A is the one loaded at the end.
    for (int trip = 0; trip < 10000; ++trip) {
        ModelScreen &current = m_a->isLoaded() ? *m_a : *m_b;
        Drive::click(current.ctl("cmdGo"));
        // Pending deferred deletions are run every 200 trips so they do not pile up across the
        // run.
        if (trip % 200 == 0)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QVERIFY(m_a->isLoaded());
    QCOMPARE(m_a->loads, 5001);
    QCOMPARE(m_nav->maxHandlerDepth(), 1);
    QCOMPARE(deepestLoop, 0);
    QCOMPARE(m_nav->handlerDepth(), 0);
    QVERIFY(m_exits.isEmpty());
}

void TestNavigation::programEndsWhenNothingIsLoadedAndTheHandlerHasReturned()
{
    // A unloads the only loaded screen and then shows a message, so nothing is loaded while the
    // box is open; the exit with status 0 must wait until this outer handler has returned.
    onGo(*m_a, [this] {
        m_nav->unload(*m_a);
        m_nav->message("Danke", MsgIcon::Information);
        m_steps << "after the message";
    });
    // Something else that happens while the box is open, with nothing loaded, must not end
    // the program under the box.
    m_boxes->whileOpen = [this] {
        m_nav->runHandler([this] { m_steps << "inside the box"; });
        QVERIFY(m_exits.isEmpty());
    };
    m_nav->show(*m_a);
    Drive::click(m_a->ctl("cmdGo"));
    // The inner handler ran while the box was open and the outer one went on after it; with no
    // title given, the box carries the program's name.
    QCOMPARE(m_steps, (QStringList{"inside the box", "after the message"}));
    QCOMPARE(m_boxes->shown.size(), 1);
    QCOMPARE(m_boxes->shown.first().title, "Zeigerdiplom");
    QCOMPARE(m_exits, QList<int>{0});
}

void TestNavigation::frameCloseUnloadsAndEndsTheProgram()
{
    m_nav->show(*m_a);
    // Closing the frame of the only loaded screen unloads it, and with nothing left loaded the
    // exit handler gets status 0.
    m_a->window()->close();
    QVERIFY(!m_a->isLoaded());
    QCOMPARE(m_exits, QList<int>{0});
}

void TestNavigation::guardedLoadFallsBackOnTheGenericMessage()
{
    // The caption is set outside the guard and a label's caption inside it before the throw; the
    // guard catches the error and the load carries on.
    m_a->load = [](ModelScreen &s) {
        s.setCaption("set before the guard");
        s.guarded([&] {
            s.ctl("lblA").setCaption("set");
            throw RuntimeError("kaputt");
        });
    };
    m_nav->show(*m_a);
    QCOMPARE(m_boxes->shown.size(), 1);
    QCOMPARE(m_boxes->shown.first().text, "Es ist ein Fehler aufgetreten!");
    QCOMPARE(m_boxes->shown.first().title, "Fehler!");
    QCOMPARE(m_boxes->shown.first().icon, MsgIcon::Critical);
    // Work done before the throw stays, lblB keeps its design caption, and the window is shown
    // without ending the program.
    QVERIFY(m_a->window()->isVisible());
    QCOMPARE(m_a->caption(), "set before the guard");
    QCOMPARE(m_a->ctl("lblA").caption(), "set");
    QCOMPARE(m_a->ctl("lblB").caption(), "design");
    QVERIFY(m_exits.isEmpty());
}

void TestNavigation::unguardedErrorIsReportedAndEndsWithFailure()
{
    // With no guard, the error is shown with its own text under the program's name, every screen
    // is unloaded and the exit status is 1.
    onGo(*m_a, [] { throw RuntimeError("Die Datei Face02.ico fehlt."); });
    m_nav->show(*m_a);
    Drive::click(m_a->ctl("cmdGo"));
    QCOMPARE(m_boxes->shown.size(), 1);
    QVERIFY(m_boxes->shown.first().text.contains("Die Datei Face02.ico fehlt."));
    QCOMPARE(m_boxes->shown.first().title, "Zeigerdiplom");
    QCOMPARE(m_boxes->shown.first().icon, MsgIcon::Critical);
    QCOMPARE(m_exits, QList<int>{1});
    QVERIFY(!m_nav->anyLoaded());
    // Nothing runs any more once the program is ending.
    bool ran = false;
    m_nav->runHandler([&] { ran = true; });
    QVERIFY(!ran);
}

void TestNavigation::eventsOfAnUnloadedScreenReachNobody()
{
    int clicks = 0;
    onGo(*m_a, [&] { ++clicks; });
    m_nav->show(*m_a);
    // B stays loaded so that unloading A does not leave nothing loaded and end the program.
    m_nav->show(*m_b);
    QPointer<QAbstractButton> stale = qobject_cast<QAbstractButton *>(m_a->ctl("cmdGo").widget());
    m_nav->unload(*m_a);
    // The button widget still exists after the unload, so the click is really delivered, yet it
    // reaches no handler.
    QVERIFY(stale);
    stale->click();
    QCOMPARE(clicks, 0);
}

void TestNavigation::inputBeneathAModalScreenIsDroppedAndTicksGoOn_data()
{
    QTest::addColumn<QString>("above");
    QTest::newRow("modal screen") << "modal screen";
    QTest::newRow("message box") << "message box";
    QTest::newRow("screen shown by the modal one") << "shown in turn";
}

// A click on the screen beneath, as Qt delivers an access key's click 100 ms after the key
// even when a modal window has opened meanwhile, does nothing; its timer ticks on.
void TestNavigation::inputBeneathAModalScreenIsDroppedAndTicksGoOn()
{
    QFETCH(QString, above);
    ModelScreen a(*m_nav, "frmBeneath", oneButtonAndATimer("beneath"));
    ModelScreen c(*m_nav, "frmInTurn", oneButton("in turn"));
    int clicks = 0;
    int ticks = 0;
    int inTurnClicks = 0;
    a.wire = [&](ModelScreen &s) {
        s.on("cmdGo", Event::Click, [&](const EventArgs &) { ++clicks; });
        s.on("tmrTick", Event::Timer, [&](const EventArgs &) { ++ticks; });
    };
    onGo(c, [&] { ++inTurnClicks; });
    m_nav->show(a);
    auto *button = qobject_cast<QAbstractButton *>(a.ctl("cmdGo").widget());
    QTimer *timer = a.ctl("tmrTick").timer();
    const auto clickAndTickBeneath = [&] {
        button->click();
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    };

    if (above == "message box") {
        // For the box, the click and tick happen while it is open, through the recording boxes'
        // whileOpen hook.
        m_boxes->whileOpen = clickAndTickBeneath;
        m_nav->message("Achtung");
    } else {
        m_nav->showModal(*m_b);
        if (above == "shown in turn") {
            // A screen that the modal one shows takes input beside it; the one beneath still
            // does not.
            m_nav->show(c);
            qobject_cast<QAbstractButton *>(c.ctl("cmdGo").widget())->click();
            QCOMPARE(inTurnClicks, 1);
        }
        clickAndTickBeneath();
    }
    // Whatever lay above, the click was dropped, the tick counted and the screen beneath stayed
    // loaded.
    QCOMPARE(clicks, 0);
    QCOMPARE(ticks, 1);
    QVERIFY(a.isLoaded());

    // Once the screen above has gone, the one beneath takes input again.
    if (m_b->isLoaded())
        m_nav->unload(*m_b);
    button->click();
    QCOMPARE(clicks, 1);
    QVERIFY(m_exits.isEmpty());
}

// The handler that opened the box is still on the stack inside the widget that raised its
// event; the unload (a timer's, say) must not delete that widget inside the box's own loop.
void TestNavigation::windowUnloadedUnderAMessageBoxOutlivesTheHandlerWaitingForIt()
{
    // A's click opens a box, and while it is open A's timer shows B and unloads A; B keeps
    // something loaded so the unload does not end the program.
    ModelScreen a(*m_nav, "frmA2", oneButtonAndATimer("A"));
    QPointer<QWidget> button;
    QPointer<QWidget> window;
    bool aliveAfterTheBox = false;
    a.wire = [&](ModelScreen &s) {
        s.on("cmdGo", Event::Click, [&](const EventArgs &) {
            m_nav->message("Nicht zu öffnen");
            // Checked after message returns, while the click handler is still running inside the
            // button's event.
            aliveAfterTheBox = bool(button);
        });
        s.on("tmrTick", Event::Timer, [&](const EventArgs &) {
            m_nav->show(*m_b);
            m_nav->unload(a);
        });
    };
    m_boxes->whileOpen = [&] {
        QVERIFY(QMetaObject::invokeMethod(a.ctl("tmrTick").timer(), "timeout"));
        Drive::settle();
    };
    m_nav->show(a);
    button = a.ctl("cmdGo").widget();
    window = a.window();
    Drive::click(a.ctl("cmdGo"));
    // The button outlived the box; only after settling again is A's window deleted.
    QVERIFY(aliveAfterTheBox);
    QVERIFY(!a.isLoaded());
    QVERIFY(m_b->isLoaded());
    Drive::settle();
    QVERIFY(!window);
    QVERIFY(m_exits.isEmpty());
}

ZD_TEST_MAIN(TestNavigation, configureToolkit)
#include "tst_navigation.moc"
