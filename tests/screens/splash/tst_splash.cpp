// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/desktophyperlink.h"
#include "model/designtext.h"
#include "model/usercontrol.h"
#include "model/widgets/designlabel.h"
#include "model/widgets/screenwindow.h"
#include "screens/splash/frmsplash.h"
#include "screens/splash/linkcontrols.h"
#include "screens/start/frmstart.h"
#include "tests/support/testprogram.h"

#include <QEventLoop>
#include <QPointer>
#include <QTest>
#include <QTimer>

// Qt Test case for the splash screen. Each test function, and each data row, runs on a freshly
// started program: init builds a new TestProgram before it and cleanup destroys it afterwards, so
// no screen, timer or recorded box carries over.
class TestSplash : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void opensFirstAndUntitled();
    void leaving_data();
    void leaving();
    void linkTargetsAndTooltips_data();
    void linkTargetsAndTooltips();
    void timerKeepsCountingAfterALinkClick();
    void linkThatNothingCanOpenIsReportedAndTheScreenStays();
    void minuteEndingUnderTheLinksMessageLeavesSoundly_data();
    void minuteEndingUnderTheLinksMessageLeavesSoundly();
    void captionsAtLoad();
    void centringOnTheScreensWidth();
    void creditsWrapAfterTheClassAndLeaveGapsForTheLinks();
    void creditsDrawnInsideTheLabel();

private:
    // Shortcut to the program's splash screen. It is only valid between init and cleanup, while t
    // holds a program.
    FrmSplash &splash() { return t->program.frmSplash(); }
    void act(const QString &action);
    void clickMiddle(const QString &control);

    // Owned harness whose program, recorded message boxes, opened link targets and exit codes are
    // what the tests read.
    std::unique_ptr<TestProgram> t;
};

void TestSplash::init()
{
    t = std::make_unique<TestProgram>();
    // Starting the program loads the splash screen, so every test begins with it shown, Timer1
    // running and a link focused.
    t->program.start();
}

void TestSplash::cleanup()
{
    // Destroying the whole program here keeps a screen left open or a timer left running by one
    // test from reaching the next.
    t.reset();
}

void TestSplash::opensFirstAndUntitled()
{
    QVERIFY(splash().isLoaded());
    QVERIFY(!t->program.frmStart().isLoaded());
    ScreenWindow *window = splash().window();
    QCOMPARE(window->windowTitle().trimmed(), "");
    QCOMPARE(window->size(), QSize(656, 475));
    QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(window->palette().color(QPalette::Window), toQColor(DesignColors::ActiveBorder));
    // Every control but the frame lies in the frame.
    for (const auto &c : splash().controls())
        if (c->widget() && c->name() != "Frame1")
            QCOMPARE(c->widget()->parentWidget(), splash().ctl("Frame1").widget());
    // Timer1 is the splash screen's minute: its interval is 60000 ms, and its firing is one of the
    // ways the screen leaves (see leaving_data).
    QTimer *timer = splash().ctl("Timer1").timer();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 60000);
    // The lowest tab index among the links has the focus.
    QCOMPARE(Drive::focused(splash()), splash().ctl("LinkVelm21").widget());
}

// A click in the middle of a control lands on whatever part of it lies there, as a pointer's does.
void TestSplash::clickMiddle(const QString &control)
{
    QWidget *widget = splash().ctl(control).widget();
    const QPoint middle = widget->rect().center();
    // childAt returns the deepest visible child under the point, so a link that holds a label
    // receives the click on that label. When nothing but the widget itself lies there it returns
    // null, and the widget is clicked instead.
    QWidget *part = widget->childAt(middle);
    if (!part)
        part = widget;
    // The middle is in the outer widget's coordinates and must be mapped into the part's own
    // before the part is clicked.
    QTest::mouseClick(part, Qt::LeftButton, {}, part->mapFrom(widget, middle));
}

// "timer" lets Timer1 fire; "click NAME" clicks a control's middle; "frame" an empty spot of
// the frame; "screen" the screen outside the frame; "key K" presses a key.
void TestSplash::act(const QString &action)
{
    // Splitting on a blank leaves the control or key name in parts[1]. Actions made of one word
    // only read parts[0].
    const QStringList parts = action.split(' ');
    if (parts[0] == "timer") {
        // Invoking the timeout signal fires Timer1 at once instead of waiting out the minute. The
        // verify fails if the timer object is gone.
        QVERIFY(QMetaObject::invokeMethod(splash().ctl("Timer1").timer(), "timeout"));
    } else if (parts[0] == "click") {
        clickMiddle(parts[1]);
    } else if (parts[0] == "frame") {
        QWidget *frame = splash().ctl("Frame1").widget();
        const QPoint empty(20, 440);
        // Makes the row fail, rather than silently click a control, if any child lies at (20,
        // 440).
        QCOMPARE(frame->childAt(empty), nullptr);
        QTest::mouseClick(frame, Qt::LeftButton, {}, empty);
    } else if (parts[0] == "screen") {
        QTest::mouseClick(splash().window(), Qt::LeftButton, {}, QPoint(3, 3));
    } else if (parts[0] == "key") {
        const QMap<QString, Qt::Key> keys{{"Enter", Qt::Key_Return}, {"Esc", Qt::Key_Escape}, {"Space", Qt::Key_Space},
                                          {"A", Qt::Key_A},          {"Tab", Qt::Key_Tab},    {"Left", Qt::Key_Left}};
        // A name missing from the map yields a default-constructed Qt::Key, which is zero, rather
        // than failing.
        Drive::key(splash(), keys.value(parts[1]));
    }
}

void TestSplash::leaving_data()
{
    QTest::addColumn<QString>("action");
    // Whether the action should make the splash screen leave, unloading it and loading the start
    // screen.
    QTest::addColumn<bool>("leaves");
    QTest::newRow("Timer1 after 60 seconds") << "timer" << true;
    QTest::newRow("title") << "click lblTitel" << true;
    QTest::newRow("explanation") << "click lblErklaerung" << true;
    QTest::newRow("version") << "click lblversion" << true;
    QTest::newRow("credits") << "click lblAutoren" << true;
    QTest::newRow("address") << "click lblVelm2" << true;
    QTest::newRow("empty spot of the frame") << "frame" << true;
    QTest::newRow("screen outside the frame") << "screen" << true;
    QTest::newRow("Enter") << "key Enter" << true;
    QTest::newRow("Esc") << "key Esc" << true;
    QTest::newRow("Space") << "key Space" << true;
    QTest::newRow("a letter with the focus on a link") << "key A" << true;
    // Keys that produce no character keep the screen open, while a letter, Enter, Esc and Space
    // leave it.
    QTest::newRow("Tab produces no character") << "key Tab" << false;
    QTest::newRow("an arrow produces no character") << "key Left" << false;
    // Clicks on the disclaimer and on the link controls open nothing else and keep the splash
    // screen.
    QTest::newRow("disclaimer") << "click lblVelm3" << false;
    QTest::newRow("logo") << "click LinkVelm1" << false;
    QTest::newRow("Velmstifts") << "click LinkVelm21" << false;
    QTest::newRow("Orlingen") << "click LinkOrlingen1" << false;
    QTest::newRow("e-mail address") << "click MailMarlow1" << false;
}

void TestSplash::leaving()
{
    QFETCH(QString, action);
    QFETCH(bool, leaves);
    // Guarded because the timer belongs to the splash screen and may be deleted when it leaves;
    // the check below accepts either a deleted or a stopped timer.
    QPointer<QTimer> timer = splash().ctl("Timer1").timer();
    // Precondition for the key rows: the focus starts on a link control.
    QVERIFY(qobject_cast<UserControl *>(Drive::focused(splash())));

    act(action);

    // Leaving means both things at once: the splash screen is unloaded and the start screen
    // loaded.
    QCOMPARE(!splash().isLoaded(), leaves);
    QCOMPARE(t->program.frmStart().isLoaded(), leaves);
    if (leaves) {
        QVERIFY(!timer || !timer->isActive());
        QCOMPARE(t->program.frmStart().window()->windowModality(), Qt::NonModal);
        QCOMPARE(t->program.frmStart().window()->windowTitle(), "Willkommen zum Zeigerdiplom!");
    } else {
        QVERIFY(timer->isActive());
    }
    // No row may show a message box or end the program, whether the screen leaves or not.
    QVERIFY(t->boxes.shown.isEmpty());
    QVERIFY(t->exits.isEmpty());
}

void TestSplash::linkTargetsAndTooltips_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("toolTip");
    // Name of the link's child that must carry the hand cursor; empty means the link control
    // itself.
    QTest::addColumn<QString>("handOn");
    // clang-format off
    QTest::newRow("logo") << "LinkVelm1" << "www.velmstift.example" << "www.velmstift.example" << "imgLogo";
    QTest::newRow("Velmstifts") << "LinkVelm21" << "www.velmstift.example" << "www.velmstift.example" << "Label1";
    QTest::newRow("Orlingen") << "LinkOrlingen1" << "www.orlingen.example" << "www.orlingen.example" << "";
    QTest::newRow("mail: a blank in the tooltip, none in the target")
        << "MailMarlow1" << "mailto:marlow@velmstift.example" << "mailto: marlow@velmstift.example" << "Label1";
    // clang-format on
}

void TestSplash::linkTargetsAndTooltips()
{
    QFETCH(QString, control);
    QFETCH(QString, target);
    QFETCH(QString, toolTip);
    QFETCH(QString, handOn);
    auto *link = static_cast<LinkControl *>(splash().ctl(control).widget());
    clickMiddle(control);
    // The harness records every target a click tries to open. Exactly one entry means the click
    // opened its one target once.
    QCOMPARE(t->links.targets, QStringList{target});
    QCOMPARE(link->toolTip(), toolTip);
    QWidget *hand = handOn.isEmpty() ? link : link->ctl(handOn).widget();
    // The hand cursor is a 32×32 bitmap with its hot spot at (12, 1), on whichever widget the row
    // names.
    QCOMPARE(hand->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(hand->cursor().hotSpot(), QPoint(12, 1));
    QCOMPARE(hand->cursor().pixmap().size(), QSize(32, 32));
    // The web targets are bare host names, which the desktop is given as web addresses.
    if (target.startsWith("www."))
        QCOMPARE(DesktopHyperlink::urlFor(target), QUrl("https://" + target));
    else
        QCOMPARE(DesktopHyperlink::urlFor(target), QUrl(target));
}

void TestSplash::timerKeepsCountingAfterALinkClick()
{
    QTimer *timer = splash().ctl("Timer1").timer();
    // After 20 ms the remaining time lies measurably below the full minute, so a restart caused by
    // the click would show up as a larger value.
    QTest::qSleep(20);
    const int before = timer->remainingTime();
    clickMiddle("LinkVelm1");
    QVERIFY(timer->isActive());
    QVERIFY(timer->remainingTime() <= before);
    // remainingTime is -1 for a stopped timer. Staying above 50000 shows the timer neither stopped
    // nor jumped ahead.
    QVERIFY(timer->remainingTime() > 50000);
}

void TestSplash::linkThatNothingCanOpenIsReportedAndTheScreenStays()
{
    // With opens false, the harness reports that nothing could open the target, and the splash
    // screen answers with exactly one message box.
    t->links.opens = false;
    clickMiddle("MailMarlow1");
    QCOMPARE(t->boxes.shown.size(), 1);
    QVERIFY(t->boxes.shown.first().text.contains("mailto:marlow@velmstift.example"));
    QCOMPARE(t->boxes.shown.first().title, "Zeigerdiplom");
    QVERIFY(splash().isLoaded());
    QVERIFY(splash().ctl("Timer1").timer()->isActive());
    QVERIFY(t->exits.isEmpty());
    // And the splash screen still leaves as before.
    act("timer");
    QVERIFY(t->program.frmStart().isLoaded());
}

void TestSplash::minuteEndingUnderTheLinksMessageLeavesSoundly_data()
{
    QTest::addColumn<QString>("link");
    QTest::newRow("a label inside the link") << "MailMarlow1";
    QTest::newRow("the link control itself") << "LinkOrlingen1";
}

// The box waits in a loop of its own inside the link's mouse-release handler. When Timer1's
// minute ends in there, the splash screen leaves and the loop runs the deferred deletions; the
// link and its label must still be there when the box returns into their handler.
void TestSplash::minuteEndingUnderTheLinksMessageLeavesSoundly()
{
    QFETCH(QString, link);
    t->links.opens = false;
    QPointer<QTimer> timer = splash().ctl("Timer1").timer();
    QPointer<QWidget> linkWidget = splash().ctl(link).widget();
    QPointer<QWidget> window = splash().window();
    bool linkAliveAfterTheBox = false;
    // The harness runs whileOpen while the box is open. From there, Timer1 fires inside the box's
    // own event loop, as it would while the box waits.
    t->boxes.whileOpen = [&] {
        QEventLoop loop;
        // The first zero-time shot fires the timeout from inside the nested loop. The second quits
        // the loop only after the events posted by leaving have had a turn.
        QTimer::singleShot(0, &loop, [&] {
            QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
        });
        loop.exec();
        Drive::settle();
        QVERIFY(!splash().isLoaded());
        QVERIFY(t->program.frmStart().isLoaded());
        // Read while still inside the box. A link deleted by the deferred deletions would have
        // turned this guarded pointer null.
        linkAliveAfterTheBox = bool(linkWidget);
    };
    clickMiddle(link);
    // Cleared because the callback captures this function's locals by reference and must not run
    // after they are gone.
    t->boxes.whileOpen = {};

    QCOMPARE(t->boxes.shown.size(), 1);
    QVERIFY(linkAliveAfterTheBox);
    QVERIFY(!splash().isLoaded());
    FrmStart &start = t->program.frmStart();
    QVERIFY(start.isLoaded() && start.window()->isVisible());
    QVERIFY(t->exits.isEmpty());
    Drive::settle();
    // Once the box has returned and events have settled, the splash window has been deleted.
    QVERIFY(!window);
    // The name screen works as ever.
    Drive::key(start, Qt::Key_Escape);
    // Escape on the start screen ends the program with exit code 0, recorded once.
    QCOMPARE(t->exits, QList<int>{0});
}

void TestSplash::captionsAtLoad()
{
    QCOMPARE(splash().ctl("lblTitel").caption(), "Zeigerdiplom");
    // A carriage return separates lines in captions. Two in a row give an empty middle line, so
    // this caption has three lines.
    QCOMPARE(splash().ctl("lblErklaerung").caption(), "Ein Lernprogramm zum Umgang mit der Maus\r\r1. Schuljahr");
    QCOMPARE(splash().ctl("lblversion").caption(), "Version 1.0.7");
    const QStringList address = splash().ctl("lblVelm2").caption().split('\r');
    QCOMPARE(address.size(), 3);
    QVERIFY(address[2].startsWith("z. Hd. "));
    // The label's lines must equal the three carriage-return-separated parts of its caption, one
    // for one.
    QCOMPARE(static_cast<DesignLabel *>(splash().ctl("lblVelm2").widget())->lines(), address);
}

void TestSplash::centringOnTheScreensWidth()
{
    // Positions are compared as exact floats in design units, so rounding a centred position to a
    // whole unit would fail these rows.
    QCOMPARE(splash().ctl("lblTitel").left(), 1492.5f);
    QCOMPARE(splash().ctl("lblErklaerung").left(), 1852.5f);
    QCOMPARE(splash().ctl("LinkVelm1").left(), 2992.5f);
    QCOMPARE(splash().ctl("lblVelm2").left(), 2992.5f);
    QCOMPARE(splash().ctl("lblversion").left(), 3052.5f);
    QCOMPARE(splash().ctl("MailMarlow1").left(), 2992.5f);
    QCOMPARE(splash().ctl("MailMarlow1").top(), 5895.0f);
}

void TestSplash::creditsWrapAfterTheClassAndLeaveGapsForTheLinks()
{
    auto *credits = static_cast<DesignLabel *>(splash().ctl("lblAutoren").widget());
    const QStringList lines = credits->lines();
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].endsWith("Klasse GK07"));
    QVERIFY(lines[1].startsWith("des "));

    // Each link lies wholly over its run of blanks on the second line, and on that line.
    const DesignText text(credits->font());
    // lineTop(1) is the second line's top within the label. Adding the label's y puts it in the
    // frame coordinates the links share.
    const int lineTop = credits->y() + text.lineTop(1);
    // Span, in frame x, from the end of `before` on the second line through `blanks` blanks,
    // measured with the label's own font.
    const auto gap = [&](const QString &before, int blanks) {
        const int from = credits->x() + text.width(lines[1].left(lines[1].indexOf(before) + before.size()));
        return std::pair{from, from + text.width(QString(blanks, ' '))};
    };
    // 38 and 44 are the lengths of the two runs of blanks in the credits caption.
    const auto first = gap("des", 38);
    const auto second = gap("in Kooperation mit der", 44);
    for (const auto &[name, span] : {std::pair{"LinkVelm21", first}, std::pair{"LinkOrlingen1", second}}) {
        const QRect link = splash().ctl(name).widget()->geometry();
        // QRect::right() is left + width - 1, so the strict comparison lets a link end on the last
        // pixel of its gap.
        QVERIFY2(link.left() >= span.first && link.right() < span.second, name);
        // One pixel of tolerance between the link's top and the line's top.
        QVERIFY2(std::abs(link.top() - lineTop) <= 1, name);
    }
}

void TestSplash::creditsDrawnInsideTheLabel()
{
    QWidget *credits = splash().ctl("lblAutoren").widget();
    const QImage image = credits->grab().toImage();
    // The first line's ink reaches where the whole-pixel widths put its end (580 pixels), and
    // no further than the label's 585.
    int rightmost = -1;
    // Rows 0 to 14 cover only the first line. Any pixel whose grey value is below 128 counts as
    // ink.
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                rightmost = std::max(rightmost, x);
    QCOMPARE(image.width(), 585);
    QVERIFY2(rightmost >= 575 && rightmost < 582, qPrintable(QString::number(rightmost)));
}

ZD_TEST_MAIN(TestSplash, configureApplication)
#include "tst_splash.moc"
