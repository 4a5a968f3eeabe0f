// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/errors.h"
#include "screens/fang/board.h"
#include "screens/fang/frmmaus.h"
#include "screens/fang/frmwinner.h"
#include "screens/hub/frmauswahl.h"
#include "screens/start/frmstart.h"
#include "tests/support/testprogram.h"

#include <QTest>
#include <QTimer>

namespace {

// A random source that fails, as a broken platform would, in the middle of a level's set-up.
class FailingRandom : public RandomSource
{
public:
    // Seeding does nothing, and the very first draw throws, so a level's set-up fails at its first
    // draw.
    void seedFromClock() override {}
    float next() override { throw RuntimeError("Zufallszahlen nicht verfügbar"); }
};

// Hands out the placement's numbers until the clock seeds it a second time, the steps' numbers
// from then on, and keeps a log of seedings and draws.
class SeedingRandom : public RandomSource
{
public:
    SeedingRandom(std::vector<float> placement, std::vector<float> steps)
        : m_placement(std::move(placement))
        , m_steps(std::move(steps))
    {
    }
    // Each seeding gets its own log entry; the second one switches next() over to the step
    // numbers.
    void seedFromClock() override
    {
        ++m_seedings;
        log << "seed";
    }
    float next() override
    {
        // Draws made before any seeding and after the first one both come from the placement list.
        const std::vector<float> &from = m_seedings < 2 ? m_placement : m_steps;
        size_t &at = m_seedings < 2 ? m_placementAt : m_stepsAt;
        // Each list is read round and round, so a one-number list gives that number for every
        // draw.
        const float value = from[at++ % from.size()];
        // Draws in a row share one log entry: after a seed a "draw" entry is appended and its
        // count is raised with each draw, so twenty draws in a row leave "draw 20".
        if (log.isEmpty() || !log.last().startsWith("draw"))
            log << "draw";
        // For a fresh "draw" the second word is empty and toInt gives 0, so the entry becomes
        // "draw 1".
        log.last() = QStringLiteral("draw %1").arg(log.last().section(' ', 1).toInt() + 1);
        return value;
    }
    QStringList log;

private:
    std::vector<float> m_placement;
    std::vector<float> m_steps;
    size_t m_placementAt = 0;
    size_t m_stepsAt = 0;
    int m_seedings = 0;
};

// Numbers that lay the ten buttons out side by side, 20 twips apart, at the first try: a Left
// and a Top for each.
std::vector<float> sideBySidePlacement()
{
    // Button 1 lands at Left 20, button 2 at 20 + 1455 + 20 = 1495, and so on; button 10 ends at
    // 10 x 20 + 9150 = 9350, well inside 11910. No column meets another, so each button is
    // accepted at its first try, 20 draws in all.
    std::vector<float> draws;
    float left = 20;
    for (int i = 1; i <= Board::Buttons; ++i) {
        // The 0.4 lifts the scaled product a little above the whole twip, so it still rounds to
        // left if float error moves it slightly either way.
        draws.push_back((left + 0.4f) / (11910 - Board::side(i)));
        // A Top draw of 0.5 puts the button half-way down the free height.
        draws.push_back(0.5f);
        left += Board::side(i) + 20;
    }
    return draws;
}

// (k + offset) / 20 for k = 0, 1, ...: the k-th number drawn after the second seeding. The
// offset keeps 2S x r - S half-way between two whole numbers, away from float rounding.
QList<float> twentieths(int count, float offset = 0.5f)
{
    // twentieths(10) gives 0.025, 0.075, ..., 0.475; with level 3's 100r - 50 the first two give
    // -47.5 and -42.5, rounded down to -48 and -43.
    QList<float> draws;
    for (int k = 0; k < count; ++k)
        draws.push_back((float(k) + offset) / 20);
    return draws;
}

} // namespace

class TestFang : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A fresh program is made before each test and each data row, so no screen or score carries
    // over.
    void init();
    void cleanup();
    void pressRule_data();
    void pressRule();
    void keysDoNothingOnNumberButtons();
    void levelsDifferAsTheirTableRowsSay_data();
    void levelsDifferAsTheirTableRowsSay();
    void stepsAreDrawnFromTheLevelsRange_data();
    void stepsAreDrawnFromTheLevelsRange();
    void stepsAreDrawnAfterTheSecondSeeding_data();
    void stepsAreDrawnAfterTheSecondSeeding();
    void tick_data();
    void tick();
    void subPixelStepsAddUpOnScreen();
    void timerStopsWithTheScreen();
    void levelOneWithTwoWrongPressesAndEnde();
    void fullPassWithoutMistakes();
    void winnerKeys_data();
    void winnerKeys();
    void pointsStopAtTheLimitInsteadOfEndingTheProgram();
    void closingALevelCountsOnlyItsPresses();
    void failedSetUpStillOpensTheLevel();

private:
    // Shows a level modally through navigation, without going through the hub.
    FrmMaus &openLevel(int level);
    // Presses the buttons from..to with one mouse-down each; the default of all ten finishes a
    // fresh level.
    void pressInOrder(FrmMaus &level, int from = 1, int to = Board::Buttons);

    // Reset in cleanup, so each test's program is torn down before the next test starts.
    std::unique_ptr<TestProgram> t;
};

void TestFang::init()
{
    t = std::make_unique<TestProgram>();
}

void TestFang::cleanup()
{
    t.reset();
}

FrmMaus &TestFang::openLevel(int level)
{
    FrmMaus &screen = t->program.frmMaus(level);
    t->nav().showModal(screen);
    return screen;
}

void TestFang::pressInOrder(FrmMaus &level, int from, int to)
{
    for (int k = from; k <= to; ++k)
        Drive::mouseDown(level.ctl("cmd1", k));
}

// Fehler rises with each press on an enabled button, right or wrong, whatever the mouse button;
// the tag counts the buttons in the row, and inRow lists them.
void TestFang::pressRule_data()
{
    // A press is a button number with L, R or M for the mouse button; "bg" is the background.
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<int>("fehler");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QList<int>>("inRow");
    QTest::newRow("right order") << QStringList{"1L", "2L", "3L"} << 3 << "3" << QList<int>{1, 2, 3};
    QTest::newRow("2 before 1 counts and moves nothing") << QStringList{"2L"} << 1 << "0" << QList<int>{};
    QTest::newRow("1 is still accepted after a wrong press") << QStringList{"2L", "1L"} << 2 << "1" << QList<int>{1};
    QTest::newRow("right button counts as a press") << QStringList{"1R"} << 1 << "1" << QList<int>{1};
    QTest::newRow("middle button counts as a press") << QStringList{"1M", "2R"} << 2 << "2" << QList<int>{1, 2};
    QTest::newRow("a button in the row gets no event") << QStringList{"1L", "1L", "1R"} << 1 << "1" << QList<int>{1};
    QTest::newRow("the background is no press") << QStringList{"bg", "bg"} << 0 << "0" << QList<int>{};
    QTest::newRow("wrong presses between right ones")
        << QStringList{"1L", "5L", "10R", "2L"} << 4 << "2" << QList<int>{1, 2};
}

void TestFang::pressRule()
{
    QFETCH(QStringList, presses);
    QFETCH(int, fehler);
    QFETCH(QString, tag);
    QFETCH(QList<int>, inRow);

    FrmMaus &level = openLevel(1);
    for (const QString &press : presses) {
        if (press == "bg") {
            // x = 2 pixels lies left of the row's first button at Left 45 twips, three pixels in,
            // so this click hits no button.
            QTest::mouseClick(level.window(), Qt::LeftButton, {}, QPoint(2, level.window()->height() - 2));
            continue;
        }
        const Qt::MouseButton button = press.endsWith('R') ? Qt::RightButton
            : press.endsWith('M')                          ? Qt::MiddleButton
                                                           : Qt::LeftButton;
        // chopped(1) drops the mouse-button letter and leaves the button number.
        Drive::mouseDown(level.ctl("cmd1", press.chopped(1).toInt()), button);
    }
    QCOMPARE(t->vars().Fehler.value(), fehler);
    QCOMPARE(level.tag(), tag);
    for (int k = 1; k <= Board::Buttons; ++k) {
        Control &button = level.ctl("cmd1", k);
        // A button in the row is disabled, which is why a second press on it does not count.
        QCOMPARE(button.enabled(), !inRow.contains(k));
        if (inRow.contains(k)) {
            // Level 1 lays out the row with a gap of 5; every button in the row shares the top
            // scaleHeight - 1455, set by button 1's height.
            QCOMPARE(button.left(), Board::rowLeft(k, 5));
            QCOMPARE(button.top(), level.scaleHeight() - 1455);
        }
    }
}

void TestFang::keysDoNothingOnNumberButtons()
{
    FrmMaus &level = openLevel(1);
    // A number button takes no focus, so Space, Return, Tab or a digit neither count as a press
    // nor move a button.
    QCOMPARE(level.ctl("cmd1", 1).widget()->focusPolicy(), Qt::NoFocus);
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Tab, Qt::Key_1})
        Drive::key(level, key);
    QCOMPARE(t->vars().Fehler.value(), 0);
    QCOMPARE(level.tag(), "0");
}

void TestFang::levelsDifferAsTheirTableRowsSay_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<quint32>("background");
    QTest::addColumn<quint32>("face");
    QTest::addColumn<float>("secondInRow");
    QTest::addColumn<int>("points");
    // Points per level rise from 10 by 5 to 30, adding up to 100 over a full pass; the second row
    // button's Left is 45 + 1455 plus the gap, 5 on level 1 and 10 above it.
    QTest::newRow("1") << 1 << "Übung1" << quint32(0x00800000) << quint32(0x00FF0000) << 1505.0f << 10;
    QTest::newRow("2") << 2 << "Übung2" << quint32(0x00008000) << quint32(0x0000FF00) << 1510.0f << 15;
    QTest::newRow("3") << 3 << "Übung3" << quint32(0x00000080) << quint32(0x000080FF) << 1510.0f << 20;
    QTest::newRow("4") << 4 << "Übung4" << quint32(0x00008080) << quint32(0x0000FFFF) << 1510.0f << 25;
    QTest::newRow("5") << 5 << "" << quint32(0x00800080) << quint32(0x00FF00FF) << 1510.0f << 30;
}

void TestFang::levelsDifferAsTheirTableRowsSay()
{
    QFETCH(int, number);
    QFETCH(QString, caption);
    QFETCH(quint32, background);
    QFETCH(quint32, face);
    QFETCH(float, secondInRow);
    QFETCH(int, points);

    FrmMaus &level = openLevel(number);
    QCOMPARE(level.caption(), caption);
    QCOMPARE(level.backColor(), background);
    QCOMPARE(level.window()->size(), QSize(794, 575));
    QCOMPARE(level.tag(), "0");
    for (int i = 1; i <= Board::Buttons; ++i) {
        QCOMPARE(level.ctl("cmd1", i).caption(), QString::number(i));
        QCOMPARE(level.ctl("cmd1", i).backColor(), face);
        // Button 10, 375 twips square, gets the small font; the others get 24 points.
        QCOMPARE(level.ctl("cmd1", i).font().size, i == 10 ? 9.75f : 24.0f);
    }
    Control *timer = level.findControl("tmrTimer");
    // Level 1 has no timer, so its buttons stand still; levels 2 to 5 tick every 10 ms on a
    // precise timer.
    QCOMPARE(timer != nullptr, number > 1);
    if (timer) {
        QCOMPARE(timer->timer()->interval(), 10);
        QCOMPARE(timer->timer()->timerType(), Qt::PreciseTimer);
        QVERIFY(timer->timer()->isActive());
    }
    pressInOrder(level, 1, 2);
    QCOMPARE(level.ctl("cmd1", 2).left(), secondInRow);

    // Pressing 3 to 10 completes the row: the level unloads, its points are added, LevelFertig
    // records its number and the winner dialog opens modal. Fehler is back to 0 because finishing
    // takes the ten right presses off again.
    pressInOrder(level, 3);
    QVERIFY(!level.isLoaded());
    QCOMPARE(t->vars().PunkteFang.value(), points);
    QCOMPARE(t->vars().Fehler.value(), 0);
    QCOMPARE(int(t->vars().LevelFertig), number);
    QVERIFY(t->program.frmWinner().isLoaded());
    QCOMPARE(t->program.frmWinner().window()->windowModality(), Qt::ApplicationModal);
}

void TestFang::stepsAreDrawnFromTheLevelsRange_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("stepX");
    QTest::addColumn<int>("stepY");
    // The largest float below 1.
    const float almostOne = 0.99999994f;
    // A step spreads the draw r over -S to S - 1 and rounds down: level 2 with S = 8 gives 16 x 0
    // - 8 = -8, and 16 x 0.99999994 - 8, just under 8, goes down to 7. Level 3 moves only
    // vertically with S = 50, level 4 both ways with 50, and level 5 both ways with 100.
    QTest::newRow("level 2 lowest") << 2 << 0.0f << -8 << 0;
    QTest::newRow("level 2 highest") << 2 << almostOne << 7 << 0;
    QTest::newRow("level 2 middle is 0") << 2 << 0.5f << 0 << 0;
    QTest::newRow("level 3 moves only up and down") << 3 << 0.0f << 0 << -50;
    QTest::newRow("level 4 highest") << 4 << almostOne << 49 << 49;
    QTest::newRow("level 5 lowest") << 5 << 0.0f << -100 << -100;
    QTest::newRow("level 5 highest") << 5 << almostOne << 99 << 99;
}

void TestFang::stepsAreDrawnFromTheLevelsRange()
{
    QFETCH(int, number);
    QFETCH(float, r);
    QFETCH(int, stepX);
    QFETCH(int, stepY);
    // The same number for every draw puts all buttons on one column; the placement's bound
    // takes care of that, and the steps all come out alike.
    ScriptedRandom random({r});
    TestProgram scripted(&random);
    FrmMaus &level = scripted.program.frmMaus(number);
    scripted.nav().showModal(level);
    QCOMPARE(int(level.TempoMax), fangLevel(number).tempoMax);
    for (int i = 1; i <= Board::Buttons; ++i) {
        QCOMPARE(int(level.TempoX[i]), stepX);
        QCOMPARE(int(level.TempoY[i]), stepY);
    }
}

void TestFang::stepsAreDrawnAfterTheSecondSeeding_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QList<int>>("stepsX");
    QTest::addColumn<QList<int>>("stepsY");
    QTest::addColumn<QString>("log");
    using S = QList<int>;
    // Ten zero steps, for the axis a level does not move along.
    const S none(10, 0);
    // 16 x 0.3 - 8 = -3.2, rounded down.
    QTest::newRow("level 2: 0.3 gives -4, not -3")
        << 2 << QList<float>{0.3f} << S(10, -4) << none << "seed, draw 20, seed, draw 10";
    QTest::newRow("level 2: rounded down, one draw a button")
        << 2 << twentieths(10) << S{-8, -7, -6, -6, -5, -4, -3, -2, -2, -1} << none << "seed, draw 20, seed, draw 10";
    QTest::newRow("level 3: vertical steps only")
        << 3 << twentieths(10) << none << S{-48, -43, -38, -33, -28, -23, -18, -13, -8, -3}
        << "seed, draw 20, seed, draw 10";
    // Each button draws its horizontal step, then its vertical one, before the next button.
    QTest::newRow("level 4: horizontal before vertical for each button")
        << 4 << twentieths(20) << S{-48, -38, -28, -18, -8, 2, 12, 22, 32, 42}
        << S{-43, -33, -23, -13, -3, 7, 17, 27, 37, 47} << "seed, draw 20, seed, draw 20";
    QTest::newRow("level 5: horizontal before vertical for each button")
        << 5 << twentieths(20, 0.25f) << S{-98, -78, -58, -38, -18, 2, 22, 42, 62, 82}
        << S{-88, -68, -48, -28, -8, 12, 32, 52, 72, 92} << "seed, draw 20, seed, draw 20";
}

void TestFang::stepsAreDrawnAfterTheSecondSeeding()
{
    QFETCH(int, number);
    QFETCH(QList<float>, draws);
    QFETCH(QList<int>, stepsX);
    QFETCH(QList<int>, stepsY);
    QFETCH(QString, log);

    // The expected logs read: one seeding for the placement, 20 draws (a Left and a Top per
    // button), a second seeding, then one draw per button for each axis the level moves on, so 10
    // draws on levels 2 and 3 and 20 on levels 4 and 5.
    SeedingRandom random(sideBySidePlacement(), {draws.begin(), draws.end()});
    TestProgram scripted(&random);
    FrmMaus &level = scripted.program.frmMaus(number);
    scripted.nav().showModal(level);
    QCOMPARE(random.log.join(", "), log);
    QList<int> x, y;
    for (int i = 1; i <= Board::Buttons; ++i) {
        x << level.TempoX[i];
        y << level.TempoY[i];
    }
    QCOMPARE(x, stepsX);
    QCOMPARE(y, stepsY);
    // Button 2 at 20 + 1455 + 20 shows that the placement list, not the step list, decided where
    // the buttons stand.
    QCOMPARE(level.ctl("cmd1", 2).left(), 20 + 1455 + 20.0f);
}

// Each tick first checks the button's current place and reverses the step if Left or Top is below
// 0, if the right edge has reached the client width, or if Top has reached height - side - 1560;
// only then does the button move. So Left 3 with a step of -8 first moves to -5, and only at -5
// turns to +8 and comes back to 3.
void TestFang::tick_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");
    QTest::addColumn<int>("stepX");
    QTest::addColumn<int>("stepY");
    QTest::addColumn<QList<float>>("lefts");
    QTest::addColumn<QList<float>>("tops");

    QTest::newRow("level 2: -8 at Left 3 goes to -5 and back to 3")
        << 2 << 1 << false << 3.0f << 2000.0f << -8 << 0 << QList<float>{-5, 3, 11} << QList<float>{2000, 2000, 2000};
    // Started at 10455, its right edge already sits on 11910, so the first tick turns the step to
    // -5 before moving.
    QTest::newRow("level 2: turns when its right edge reaches the client edge")
        << 2 << 1 << false << 11910.0f - 1455 << 2000.0f << 5 << 0 << QList<float>{10450, 10445, 10440}
        << QList<float>{2000, 2000, 2000};
    // The row's top 7170 lies below the lower bound, so the step turns at every tick.
    QTest::newRow("level 3: a finished button with +20 alternates")
        << 3 << 1 << true << 45.0f << 7170.0f << 0 << 20 << QList<float>{45, 45, 45, 45}
        << QList<float>{7150, 7170, 7150, 7170};
    // Button 1 is 1455 high; with a client height of 8625 its bottom edge turns at 7065, 1560
    // above the client's bottom edge, so its top turns once it has reached 5610.
    QTest::newRow("level 3: a scattered button moving down turns 1560 above the bottom")
        << 3 << 1 << false << 3000.0f << 5590.0f << 0 << 20 << QList<float>{3000, 3000, 3000}
        << QList<float>{5610, 5590, 5570};
    QTest::newRow("level 4: a step of 0 never moves")
        << 4 << 1 << false << 3000.0f << 3000.0f << 0 << 0 << QList<float>{3000, 3000, 3000}
        << QList<float>{3000, 3000, 3000};
    // Top 40 is not below 0, so -100 takes it to -60; there the step turns and it comes back to
    // 40. Left 4000 keeps going at +99.
    QTest::newRow("level 5: moves both ways, turning at the top")
        << 5 << 1 << false << 4000.0f << 40.0f << 99 << -100 << QList<float>{4099, 4198} << QList<float>{-60, 40};
    // A row button at Top 7170 lies past the lower bound 5610, so its vertical step flips every
    // tick, 7160 then 7170, while the horizontal step carries it on from 45.
    QTest::newRow("level 4: a finished button slides and shakes")
        << 4 << 1 << true << 45.0f << 7170.0f << 30 << 10 << QList<float>{75, 105} << QList<float>{7160, 7170};
    // The bounds are "< 0": a button exactly on the edge goes on past it before it turns.
    QTest::newRow("level 2: at Left exactly 0 a step of -8 moves on to -8 first")
        << 2 << 1 << false << 0.0f << 2000.0f << -8 << 0 << QList<float>{-8, 0, 8} << QList<float>{2000, 2000, 2000};
    QTest::newRow("level 3: at Top exactly 0 a step of -20 moves on to -20 first")
        << 3 << 1 << false << 3000.0f << 0.0f << 0 << -20 << QList<float>{3000, 3000, 3000} << QList<float>{-20, 0, 20};
    // Button 10 is 375 twips square: it turns at Left 11910 - 375 and Top 8625 - 375 - 1560.
    QTest::newRow("level 4: button 10 turns at bounds of its own size")
        << 4 << 10 << false << 11530.0f << 6680.0f << 5 << 10 << QList<float>{11535, 11530, 11525}
        << QList<float>{6690, 6680, 6670};
}

void TestFang::tick()
{
    QFETCH(int, number);
    QFETCH(int, index);
    QFETCH(bool, finished);
    QFETCH(float, left);
    QFETCH(float, top);
    QFETCH(int, stepX);
    QFETCH(int, stepY);
    QFETCH(QList<float>, lefts);
    QFETCH(QList<float>, tops);

    FrmMaus &level = openLevel(number);
    // Pressing button 1 first puts it into the row and disables it, for the rows marked finished.
    if (finished)
        Drive::mouseDown(level.ctl("cmd1", 1));
    Control &button = level.ctl("cmd1", index);
    // The place and steps are set by hand after the level opens, replacing what it drew.
    button.move(left, top);
    level.TempoX[index] = qint16(stepX);
    level.TempoY[index] = qint16(stepY);
    for (int i = 0; i < lefts.size(); ++i) {
        level.tmrTimer_Timer();
        QCOMPARE(button.left(), lefts[i]);
        QCOMPARE(button.top(), tops[i]);
    }
    // Moving on the timer does not enable a finished button again.
    QCOMPARE(button.enabled(), !finished);
}

// Left is kept in twips as a float: five steps of 3 add up to 15 twips, one pixel at 15 twips a
// pixel, while each single step is only a fifth of a pixel.
void TestFang::subPixelStepsAddUpOnScreen()
{
    FrmMaus &level = openLevel(2);
    Control &button = level.ctl("cmd1", 3);
    button.setLeft(3000);
    level.TempoX[3] = 3;
    const int startPixel = button.widget()->x();
    for (int i = 0; i < 5; ++i)
        level.tmrTimer_Timer();
    QCOMPARE(button.left(), 3015.0f);
    QCOMPARE(button.widget()->x(), startPixel + 1);
}

void TestFang::timerStopsWithTheScreen()
{
    FrmMaus &level = openLevel(5);
    // A guarded pointer, since the timer may be deleted along with the screen; either way it must
    // not be running once the level has ended.
    QPointer<QTimer> timer = level.ctl("tmrTimer").timer();
    QVERIFY(timer->isActive());
    pressInOrder(level);
    QVERIFY(!level.isLoaded());
    QVERIFY(!timer || !timer->isActive());
}

void TestFang::levelOneWithTwoWrongPressesAndEnde()
{
    // reachHub enters with a player name and returns the hub; clicking the first image opens level
    // 1 modal and unloads the hub.
    FrmAuswahl &hub = t->reachHub("Anna");
    Drive::click(hub.ctl("imgFang", 0));
    QVERIFY(!hub.isLoaded());
    FrmMaus &level = t->program.frmMaus(1);
    QVERIFY(level.isLoaded());
    QCOMPARE(level.window()->windowModality(), Qt::ApplicationModal);

    // The presses are 4 (wrong), 1 to 5, 9 (wrong), 6 to 10: twelve in all, and the two wrong ones
    // stay in Fehler once the ten right ones are taken off.
    Drive::mouseDown(level.ctl("cmd1", 4));
    pressInOrder(level, 1, 5);
    Drive::mouseDown(level.ctl("cmd1", 9));
    pressInOrder(level, 6);
    FrmWinner &winner = t->program.frmWinner();
    QVERIFY(winner.isLoaded());
    QCOMPARE(winner.window()->windowTitle(), "Glückwunsch");

    Drive::click(winner.ctl("cmdEnde"));
    QVERIFY(!winner.isLoaded());
    QVERIFY(hub.isLoaded());
    QCOMPARE(hub.window()->windowModality(), Qt::ApplicationModal);
    // Level 1 is worth 10 points, and closing the winner dialog counts one attempt.
    QCOMPARE(hub.ctl("lblPunkte").caption(), "10");
    QCOMPARE(hub.ctl("lblVersuche").caption(), "1");
    QCOMPARE(hub.ctl("lblFehler").caption(), "2");
    QVERIFY(t->exits.isEmpty());
}

void TestFang::fullPassWithoutMistakes()
{
    FrmAuswahl &hub = t->reachHub("Ben");
    Drive::click(hub.ctl("imgFang", 0));
    for (int n = 1; n <= 5; ++n) {
        FrmMaus &level = t->program.frmMaus(n);
        QVERIFY2(level.isLoaded(), qPrintable(QString::number(n)));
        // Between levels the next one is shown modeless, as the dialog leaves it.
        QCOMPARE(level.window()->windowModality(), n == 1 ? Qt::ApplicationModal : Qt::NonModal);
        // Twenty ticks move the buttons on levels 2 to 5 before they are pressed; level 1 has no
        // timer.
        for (int tick = 0; tick < 20; ++tick)
            if (n > 1)
                level.tmrTimer_Timer();
        pressInOrder(level);
        QVERIFY(!level.isLoaded());
        QCOMPARE(int(t->vars().LevelFertig), n);
        Drive::key(t->program.frmWinner(), Qt::Key_Return); // "Weiter"
    }
    QVERIFY(hub.isLoaded());
    QCOMPARE(hub.window()->windowModality(), Qt::NonModal);
    // 10 + 15 + 20 + 25 + 30 points, one attempt for each winner dialog closed, and no wrong
    // press.
    QCOMPARE(hub.ctl("lblPunkte").caption(), "100");
    QCOMPARE(hub.ctl("lblVersuche").caption(), "5");
    QCOMPARE(hub.ctl("lblFehler").caption(), "0");

    // The hub shown modeless works as after a modal show: the game starts again at level 1.
    Drive::click(hub.ctl("imgFang", 0));
    QVERIFY(t->program.frmMaus(1).isLoaded());
    pressInOrder(t->program.frmMaus(1));
    Drive::key(t->program.frmWinner(), Qt::Key_Escape); // "Ende"
    // The second run of level 1 adds its 10 points to the 100.
    QCOMPARE(hub.ctl("lblPunkte").caption(), "110");
    Drive::click(hub.ctl("cmdEnde"));
    // Ende on the hub goes back to the start screen, and the program keeps running.
    QVERIFY(t->program.frmStart().isLoaded());
    QVERIFY(t->exits.isEmpty());
}

void TestFang::winnerKeys_data()
{
    QTest::addColumn<int>("finished");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("next");
    QTest::addColumn<bool>("modal");
    // Return acts on Weiter, which opens the next level modeless, or the hub after level 5; Esc
    // acts on Ende, which opens the hub modal.
    QTest::newRow("Enter after level 1 opens level 2") << 1 << int(Qt::Key_Return) << "frmMaus2" << false;
    QTest::newRow("Enter after level 3 opens level 4") << 3 << int(Qt::Key_Return) << "frmMaus4" << false;
    QTest::newRow("Esc after level 3 opens the hub") << 3 << int(Qt::Key_Escape) << "frmAuswahl" << true;
    QTest::newRow("Enter after level 5 opens the hub") << 5 << int(Qt::Key_Return) << "frmAuswahl" << false;
}

void TestFang::winnerKeys()
{
    QFETCH(int, finished);
    QFETCH(int, key);
    QFETCH(QString, next);
    QFETCH(bool, modal);

    // LevelFertig is set by hand, as if that level had just been finished.
    t->vars().LevelFertig = quint8(finished);
    FrmWinner &winner = t->program.frmWinner();
    t->nav().showModal(winner);
    // Weiter has the focus when the dialog opens, so Return acts on it.
    QCOMPARE(Drive::focused(winner), winner.ctl("cmdWeiter").widget());
    Drive::key(winner, Qt::Key(key));
    QVERIFY(!winner.isLoaded());
    QCOMPARE(t->vars().VersucheFang.value(), 1);
    Screen *shown = t->program.screen(next);
    QVERIFY(shown->isLoaded());
    QCOMPARE(shown->window()->windowModality(), modal ? Qt::ApplicationModal : Qt::NonModal);
    // A level opened from the dialog starts with an empty row.
    if (auto *level = dynamic_cast<FrmMaus *>(shown))
        QCOMPARE(level->tag(), "0");
}

void TestFang::pointsStopAtTheLimitInsteadOfEndingTheProgram()
{
    // Both scores start near the limit 32767: PunkteFang 32760 + 10 stops at 32767 rather than
    // wrapping, and Fehler, already at 32767, cannot rise with the ten presses, so taking the ten
    // right presses off leaves 32757.
    t->vars().PunkteFang = 32760;
    t->vars().Fehler = 32767;
    FrmMaus &level = openLevel(1);
    pressInOrder(level);
    QCOMPARE(t->vars().PunkteFang.value(), 32767);
    QCOMPARE(t->vars().Fehler.value(), 32757);
    QVERIFY(t->program.frmWinner().isLoaded());
    // No exit was requested: reaching the limit does not end the program.
    QVERIFY(t->exits.isEmpty());
}

void TestFang::closingALevelCountsOnlyItsPresses()
{
    // Three right presses and one wrong one, then the window is closed before the row is done.
    FrmMaus &level = openLevel(2);
    pressInOrder(level, 1, 3);
    Drive::mouseDown(level.ctl("cmd1", 8));
    level.window()->close();
    QVERIFY(!level.isLoaded());
    // All four presses stay in Fehler, since only finishing a level takes the right ones off, and
    // no points are given.
    QCOMPARE(t->vars().Fehler.value(), 4);
    QCOMPARE(t->vars().PunkteFang.value(), 0);
    QVERIFY(!t->program.frmWinner().isLoaded());
    // Nothing else is loaded, so the program ends, without a thank-you.
    QCOMPARE(t->exits, QList<int>{0});
    QVERIFY(t->boxes.shown.isEmpty());
}

void TestFang::failedSetUpStillOpensTheLevel()
{
    // Every draw throws, so the level's set-up fails at its first draw.
    FailingRandom failing;
    TestProgram broken(&failing);
    FrmMaus &level = broken.program.frmMaus(2);
    broken.nav().showModal(level);
    // Exactly one critical error box is shown, and the level stays open and visible instead of
    // closing.
    QCOMPARE(broken.boxes.shown.size(), 1);
    QCOMPARE(broken.boxes.shown.first().text, "Es ist ein Fehler aufgetreten!");
    QCOMPARE(broken.boxes.shown.first().title, "Fehler!");
    QCOMPARE(broken.boxes.shown.first().icon, MsgIcon::Critical);
    QVERIFY(level.isLoaded() && level.window()->isVisible());
    // The steps before the guard ran; the buttons keep their stored places.
    QCOMPARE(level.tag(), "0");
    QCOMPARE(level.window()->size(), QSize(794, 575));
    // The button keeps its stored caption instead of its number, and button 2 keeps its stored
    // Left of 1455.
    QCOMPARE(level.ctl("cmd1", 1).caption(), "Knopf");
    QCOMPARE(level.ctl("cmd1", 2).left(), 1455.0f);
    QVERIFY(broken.exits.isEmpty());
}

ZD_TEST_MAIN(TestFang, configureApplication)
#include "tst_fang.moc"
