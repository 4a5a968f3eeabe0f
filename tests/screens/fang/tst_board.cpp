// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/randomsource.h"
#include "screens/fang/board.h"
#include "tests/support/testprogram.h"

#include <QTest>

#include <cmath>

namespace {

// A level's client area in twips, used for every board here; 11910 / 15 = 794 and 8625 / 15 = 575,
// the pixel size the fang tests expect of a level window.
constexpr float ClientWidth = 11910;
constexpr float ClientHeight = 8625;

// Empty when the layout keeps every promise of a new board, else what it breaks.
QString brokenPromise(const Board::Layout &layout, float width, float height)
{
    // The rules are checked in a fixed order and the first one broken is returned with the button
    // it concerns, so a failing seed can be read off the message. The strip rule keeps each bottom
    // edge at most height - 1464: with height 8625 that is 7161, nine twips above the row's top of
    // 8625 - 1455 = 7170.
    for (int i = 1; i <= Board::Buttons; ++i) {
        const Board::Place p = layout[i];
        // A fraction left over from scaling a draw to the window fails here.
        if (p.left != std::floor(p.left) || p.top != std::floor(p.top))
            return QStringLiteral("button %1 is not on whole twips").arg(i);
        if (p.left < 0 || p.left + Board::side(i) > width)
            return QStringLiteral("button %1 leaves the window sideways").arg(i);
        // Top 0 is refused: every button keeps at least one twip below the top edge.
        if (p.top < 1)
            return QStringLiteral("button %1 touches the top").arg(i);
        if (p.top + Board::side(i) > height - 1464)
            return QStringLiteral("button %1 reaches into the row strip").arg(i);
        // Only the horizontal spans are compared, so two buttons at different heights still clash
        // if their columns meet; j < i checks each pair once.
        for (int j = 1; j < i; ++j)
            if (Board::spansOverlap(p.left, Board::side(i), layout[j].left, Board::side(j)))
                return QStringLiteral("buttons %1 and %2 share a column").arg(j).arg(i);
    }
    return {};
}

} // namespace

class TestBoard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void finishedRow_data();
    void finishedRow();
    void spansThatTouchDoNotOverlap();
    void everyBoardKeepsItsColumnsAndTheStripFree();
    void placesRoundHalvesToEven_data();
    void placesRoundHalvesToEven();
    void rejectedPlaceIsDrawnAgainWithNewNumbers();
    void retryBoundStillGivesAValidBoard();
    void deadEndStillGivesAValidBoard();
};

// The row's lefts follow rowLeft(k + 1) = rowLeft(k) + side(k) + gap from 45, with sides shrinking
// by 120 from 1455: for gap 5, 45 + 1455 + 5 = 1505, then 1505 + 1335 + 5 = 2845.
void TestBoard::finishedRow_data()
{
    QTest::addColumn<float>("gap");
    QTest::addColumn<QList<float>>("lefts");
    QTest::newRow("level 1, gap 5") << 5.0f << QList<float>{45, 1505, 2845, 4065, 5165, 6145, 7005, 7745, 8365, 8865};
    QTest::newRow("levels 2 to 5, gap 10")
        << 10.0f << QList<float>{45, 1510, 2855, 4080, 5185, 6170, 7035, 7780, 8405, 8910};
}

void TestBoard::finishedRow()
{
    QFETCH(float, gap);
    QFETCH(QList<float>, lefts);
    for (int k = 1; k <= Board::Buttons; ++k)
        QCOMPARE(Board::rowLeft(k, gap), lefts[k - 1]);
    QCOMPARE(Board::side(1), 1455.0f);
    QCOMPARE(Board::side(10), 375.0f);
    // The row's right end: 8865 + 375 = 9240 with gap 5, 8910 + 375 = 9285 with gap 10.
    QCOMPARE(Board::rowLeft(10, gap) + Board::side(10), gap == 5 ? 9240.0f : 9285.0f);
}

// Spans are half-open: [1455, 2790) starts where [0, 1455) ends and does not overlap it, one twip
// further left it does, and swapping the two spans gives the same answer.
void TestBoard::spansThatTouchDoNotOverlap()
{
    QVERIFY(!Board::spansOverlap(1455, 1335, 0, 1455));
    QVERIFY(Board::spansOverlap(1454, 1335, 0, 1455));
    QVERIFY(!Board::spansOverlap(0, 1455, 1455, 1335));
}

// Each seed gives a repeatable board, and the failure message names the seed so that one board can
// be rebuilt.
void TestBoard::everyBoardKeepsItsColumnsAndTheStripFree()
{
    for (quint32 seed = 1; seed <= 3000; ++seed) {
        SeededRandom random(seed);
        const Board::Layout layout = Board::scatter(ClientWidth, ClientHeight, random);
        const QString broken = brokenPromise(layout, ClientWidth, ClientHeight);
        if (!broken.isEmpty())
            QFAIL(qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(broken)));
    }
}

void TestBoard::placesRoundHalvesToEven_data()
{
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("height");
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");
    // (width - 1455) * 0.5 and (height - 1455 - 10 - 1455) * 0.5 + 1 land on halves. Rounding
    // down or up alike gets one of each pair wrong, so does rounding halves away from zero.
    QTest::newRow("Left 5227.5 goes up to 5228, Top 2853.5 up to 2854") << 11910.0f << 8625.0f << 5228.0f << 2854.0f;
    QTest::newRow("Left 5228.5 goes down to 5228, Top 2854.5 down to 2854")
        << 11912.0f << 8627.0f << 5228.0f << 2854.0f;
    QTest::newRow("Top 2855.5 goes up to 2856") << 11910.0f << 8629.0f << 5228.0f << 2856.0f;
    QTest::newRow("Top 2856.5 goes down to 2856") << 11910.0f << 8631.0f << 5228.0f << 2856.0f;
}

void TestBoard::placesRoundHalvesToEven()
{
    QFETCH(float, width);
    QFETCH(float, height);
    QFETCH(float, left);
    QFETCH(float, top);
    // One number for every draw, so button 1 takes 0.5 for both Left and Top; only its place is
    // checked.
    ScriptedRandom random({0.5f});
    const Board::Layout layout = Board::scatter(width, height, random);
    QCOMPARE(layout[1].left, left);
    QCOMPARE(layout[1].top, top);
}

void TestBoard::rejectedPlaceIsDrawnAgainWithNewNumbers()
{
    // Button 1 at Left 0; button 2 first drawn on top of it, then drawn again further right.
    // The remaining buttons take the last two numbers, over and over, until each fits.
    const float touching = 1455.0f / (ClientWidth - 1335);
    // Draws come in Left, Top pairs: 0, 0 puts button 1 at Left 0; 0, 0.3 puts button 2 onto it
    // and is rejected; touching, 0.7 follow. A Left draw is scaled by the width less the button's
    // side, so touching x (11910 - 1335) gives 1455.
    ScriptedRandom random({0.0f, 0.0f, 0.0f, 0.3f, touching, 0.7f});
    const Board::Layout layout = Board::scatter(ClientWidth, ClientHeight, random);
    QCOMPARE(layout[1].left, 0.0f);
    QCOMPARE(layout[2].left, 1455.0f); // touching button 1 is allowed
    // Top is the draw times the height left after the button, the 10-twip gap and the 1455-high
    // row, plus one, rounded to nearest with halves to even.
    QCOMPARE(layout[2].top, std::nearbyint((ClientHeight - 1455 - 10 - 1335) * 0.7 + 1));
    QVERIFY(brokenPromise(layout, ClientWidth, ClientHeight).isEmpty());
}

void TestBoard::retryBoundStillGivesAValidBoard()
{
    // Every draw is 0, so every button after the first is drawn onto button 1 for ever.
    ScriptedRandom random({0.0f});
    const Board::Layout layout = Board::scatter(ClientWidth, ClientHeight, random);
    QVERIFY2(brokenPromise(layout, ClientWidth, ClientHeight).isEmpty(),
             qPrintable(brokenPromise(layout, ClientWidth, ClientHeight)));
    // Each try costs two draws, a Left and a Top, so this caps the draws at MaxTries tries per
    // button, with some slack.
    QVERIFY(random.drawn() <= 2 * Board::MaxTries * Board::Buttons + 100);
}

void TestBoard::deadEndStillGivesAValidBoard()
{
    // Buttons 1 to 9 spread so that every gap left is narrower than button 10 (375 twips).
    std::vector<float> draws;
    // Buttons 1 to 9 add up to 8775 twips; with 313 before each, button 9 ends at 11592 and leaves
    // 318 at the right, so every gap is narrower than button 10.
    float left = 313;
    for (int i = 1; i <= 9; ++i) {
        // Dividing by the room left for the button makes the scaled Left come out at exactly left.
        draws.push_back(left / (ClientWidth - Board::side(i)));
        draws.push_back(0.5f);
        left += Board::side(i) + 313;
    }
    ScriptedRandom random(draws);
    const Board::Layout layout = Board::scatter(ClientWidth, ClientHeight, random);
    QVERIFY2(brokenPromise(layout, ClientWidth, ClientHeight).isEmpty(),
             qPrintable(brokenPromise(layout, ClientWidth, ClientHeight)));
}

ZD_TEST_MAIN(TestBoard, configureApplication)
#include "tst_board.moc"
