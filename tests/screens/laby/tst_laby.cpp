// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/assets.h"
#include "screens/hub/frmauswahl.h"
#include "screens/laby/frmlaby.h"
#include "screens/laby/maze.h"
#include "tests/support/testprogram.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// Tests the maze screen by driving it with pointer moves and clicks and reading back its controls,
// counters and message boxes. Each test gets a fresh TestProgram from init(), whose app path is a
// temporary directory holding copies of Face02.ico and Face04.ico, so tests can delete, break or
// replace the face files the screen loads. state() sorts the screen into one of five named states
// by comparing SpielLaeuft, the two faces' geometry and visibility, and the pointer picture
// against a table. The Area tables give an independent copy of the maze layout in twips, from
// which the wall and corridor tests pick their points.
const QString Warning = QStringLiteral("Beim Bewegen durch das Labyrinth bitte keine Maustasten drücken!");

// The way through the maze along the middle of the corridors and openings, in twips: out of the
// start button into corridor 1, through the one opening of divider 1, the upper openings of
// dividers 2 and 4, the top opening of divider 3, and down corridor 5 to the goal.
const QList<QPointF> WayToTheGoal{
    {700, 1000},   // on the start button
    {1807, 1000},  // corridor 1
    {1807, 5047},  // at the opening of divider 1
    {3967, 5047},  // corridor 2
    {3967, 3607},  // at the upper opening of divider 2
    {6127, 3607},  // corridor 3
    {6127, 847},   // at the top opening of divider 3
    {8287, 847},   // corridor 4
    {8287, 3487},  // at the upper opening of divider 4
    {10447, 3487}, // corridor 5
    {10447, 4447}, // at the goal opening
    {11100, 4447}, // on the goal
};

// A rectangle in twips that holds its left and top edges but not its right and bottom ones. For
// example, StartButton holds (0, 480) but not (1455, 1000), since its right() is 1455.
struct Area
{
    // Position and size in twips, in the same units the controls report through left(), top(),
    // width() and height().
    float left, top, width, height;
    float right() const { return left + width; }
    float bottom() const { return top + height; }
    bool contains(QPointF p) const { return p.x() >= left && p.x() < right() && p.y() >= top && p.y() < bottom(); }
};

// The wall pieces as the maze is designed, index by index.
const Area DesignedWalls[22] = {
    {0, 0, 1455, 495},        {0, 1560, 1455, 7215},    {1440, 8160, 735, 615},    {2160, 0, 1455, 4695},
    {2160, 5400, 1455, 3375}, {4320, 0, 1455, 3255},    {4320, 3960, 1455, 3495},  {3600, 8160, 2895, 615},
    {6480, 0, 1455, 495},     {6480, 1200, 1455, 4455}, {6480, 6360, 1455, 2415},  {8640, 0, 1455, 3135},
    {8640, 3840, 1455, 3735}, {10800, 0, 1215, 4095},   {10800, 4800, 1215, 3975}, {1440, 0, 735, 495},
    {3600, 0, 735, 495},      {5760, 0, 735, 495},      {7920, 0, 735, 495},       {10080, 0, 735, 495},
    {7920, 8160, 2895, 615},  {11760, 4080, 255, 855},
};

// What lies above the walls: the start button and the goal picture with its border.
const Area StartButton{0, 480, 1455, 1095};
// Overlaps wall pieces 13, 14 and 21: piece 13 ends at y 4095 and piece 14 begins at y 4800, both
// inside the goal's 4080 to 4890, and piece 21 begins at x 11760, inside its 10800 to 11820.
const Area Goal{10800, 4080, 1020, 810};
// The window's client area. At 15 twips per pixel it is 794 x 575 pixels, the size
// loadsAsDesigned() expects; pieces that reach beyond it, such as piece 13 up to x 12015, are cut
// off at its edge.
const Area Client{0, 0, 11910, 8625};

// Points one pixel inside each corner of the part of an area that shows, and its middle. Half a
// pixel from an edge, Qt 6.4 and 6.8 disagree on which side of it the pointer is.
QList<QPointF> cornersAndMiddle(const Area &a)
{
    // 15 twips is one pixel at the window's scale.
    const float inset = 15;
    const float left = a.left + inset, top = a.top + inset;
    // Clamping to Client keeps the points on the visible part. For piece 13 this gives left 10815,
    // top 15, right 11910 - 15 = 11895 and bottom 4095 - 15 = 4080.
    const float right = std::min(a.right(), Client.right()) - inset;
    const float bottom = std::min(a.bottom(), Client.bottom()) - inset;
    return {{left, top}, {right, top}, {left, bottom}, {right, bottom}, {(left + right) / 2, (top + bottom) / 2}};
}

} // namespace

// Test cases for the maze screen. Slots ending in _data feed rows to the slot of the same name
// without that suffix.
class TestLaby : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void loadsAsDesigned();
    void transitions_data();
    void transitions();
    void everyWallPieceEndsAnAttempt_data();
    void everyWallPieceEndsAnAttempt();
    void openingsAndCorridorsAreFree_data();
    void openingsAndCorridorsAreFree();
    void goalLiesAboveTheWallsItOverlaps_data();
    void goalLiesAboveTheWallsItOverlaps();
    void twoWallRunsAndAWinThroughTheHub();
    void pointerRunThroughTheCorridorsReachesTheGoal();
    void pointerRunIntoAWallCountsOnce();
    void pressOnStartDraggedIntoTheMazeWarns();
    void brokenFaceFilesGiveTheBuiltInFaces_data();
    void brokenFaceFilesGiveTheBuiltInFaces();
    void faceFilesAreReadAtEveryUse();
    void replacedFaceFileShowsAtItsNextUse_data();
    void replacedFaceFileShowsAtItsNextUse();
    void reopeningStartsReady_data();
    void reopeningStartsReady();
    void pointsStopAtTheLimit();

private:
    // Shows the program's maze screen modally through the test navigator and returns it for
    // driving.
    FrmLaby &openLaby();
    void step(FrmLaby &laby, const QString &what);
    QString state(FrmLaby &laby) const;
    QString face(const QString &file) const { return QDir(m_faces.path()).filePath(file); }
    void walk(FrmLaby &laby, QPointF from, QPointF to, const std::function<void()> &afterEachMove = {});

    // Rebuilt in init() and destroyed in cleanup(), so no counters, boxes or loaded screens carry
    // over from one test to the next.
    std::unique_ptr<TestProgram> t;
    // Lives as long as the test object, so its files outlive each TestProgram; init() restores
    // both face files before every test.
    QTemporaryDir m_faces;
};

void TestLaby::init()
{
    t = std::make_unique<TestProgram>();
    for (const char *file : {"Face02.ico", "Face04.ico"}) {
        // QFile::copy() refuses to overwrite, so a copy changed or deleted by the previous test is
        // removed first.
        QFile::remove(face(file));
        QVERIFY(QFile::copy(QStringLiteral(FACE_DIR "/%1").arg(file), face(file)));
    }
    // With the app path set here, the screen's pointer picture is the face file's path inside this
    // directory, as the rows in state() expect.
    t->program.setAppPath(m_faces.path());
}

void TestLaby::cleanup()
{
    t.reset();
}

FrmLaby &TestLaby::openLaby()
{
    FrmLaby &laby = t->program.frmLaby();
    t->nav().showModal(laby);
    return laby;
}

// One step of a case: "start" clicks the start button; "wall", "goal" and "bg" move over wall
// piece 9, the goal or the corridors, "+L" or "+R" with that button held; "btn+L@X,Y" moves over
// the start button at X, Y twips relative to it.
void TestLaby::step(FrmLaby &laby, const QString &what)
{
    // Example: "btn+L@1440,1095" splits into "btn+L" and "1440,1095", giving where "btn", held "L"
    // and the point (1440, 1095).
    const QStringList parts = what.split('@');
    const QString where = parts.first().section('+', 0, 0);
    // For a step with no "+", section() returns an empty string, so no button is held.
    const QString held = parts.first().section('+', 1);
    const Qt::MouseButtons buttons = held == "L" ? Qt::LeftButton : held == "R" ? Qt::RightButton : Qt::NoButton;
    // Position relative to the control, used when a step gives no "@".
    QPointF at(300, 300);
    if (parts.size() == 2)
        at = QPointF(parts[1].section(',', 0, 0).toFloat(), parts[1].section(',', 1).toFloat());
    // Steps other than "bg" address a control, so their point is relative to it; "bg" uses (1807,
    // 3000) on the window, which lies in corridor 1 between x 1455 and 2160.
    if (where == "start")
        Drive::click(laby.ctl("cmdStart"));
    else if (where == "wall")
        Drive::moveOver(laby.ctl("Label1", 9), at, buttons);
    else if (where == "goal")
        Drive::moveOver(laby.ctl("picZiel"), at, buttons);
    else if (where == "bg")
        Drive::moveOver(laby, QPointF(1807, 3000), buttons);
    else if (where == "btn")
        Drive::moveOver(laby.ctl("cmdStart"), at, buttons);
    else
        QFAIL(qPrintable("unknown step " + what));
}

// The screen's state by the rows of its state table, or what does not fit any of them.
QString TestLaby::state(FrmLaby &laby) const
{
    const Control &smiley = laby.ctl("imgSmiley");
    const Control &sad = laby.ctl("imgSad");
    // Both faces sit at (4560, 2760) in every state and are told apart only by their side length
    // and visibility.
    auto faceAt = [](const Control &c, float side, bool shown) {
        return c.visible() == shown && c.width() == side && c.height() == side && c.left() == 4560 && c.top() == 2760;
    };
    const QString pointer = laby.mousePointer().picture;
    struct Row
    {
        const char *name;
        qint16 spiel;
        float smileySide;
        bool smileyShown;
        float sadSide;
        bool sadShown;
        QString pointer;
    };
    // Running and Stopped differ only in SpielLaeuft, and Ready is the only row that has the
    // built-in smiley as its pointer and 480-twip faces.
    const Row rows[] = {
        {"Ready", 0, 480, false, 480, false, Assets::Smiley},
        {"Running", -1, 32, false, 32, false, face("Face02.ico")},
        {"Failed", 0, 32, false, 232, true, face("Face04.ico")},
        {"Won", 0, 182, true, 32, false, face("Face02.ico")},
        {"Stopped", 0, 32, false, 32, false, face("Face02.ico")},
    };
    // The first row whose every field matches gives the name.
    for (const Row &row : rows)
        if (laby.SpielLaeuft == row.spiel && faceAt(smiley, row.smileySide, row.smileyShown)
            && faceAt(sad, row.sadSide, row.sadShown) && pointer == row.pointer)
            return row.name;
    // When no row matches, the returned text lists the values found, so a failing comparison shows
    // why.
    return QStringLiteral("none: SpielLaeuft %1, smiley %2 %3x%4, sad %5 %6x%7, pointer %8")
        .arg(laby.SpielLaeuft)
        .arg(smiley.visible())
        .arg(smiley.width())
        .arg(smiley.height())
        .arg(sad.visible())
        .arg(sad.width())
        .arg(sad.height())
        .arg(pointer);
}

void TestLaby::loadsAsDesigned()
{
    FrmLaby &laby = openLaby();
    // 794 x 575 pixels is the 11910 x 8625 twip client area at 15 twips per pixel.
    QCOMPARE(laby.window()->size(), QSize(794, 575));
    QCOMPARE(laby.caption(), QStringLiteral("Das Labyrinth"));
    QCOMPARE(state(laby), QStringLiteral("Ready"));
    for (int i = 0; i < Maze::Pieces; ++i) {
        const Control &wall = laby.ctl("Label1", i);
        QCOMPARE(wall.left(), Maze::Walls[size_t(i)].left);
        QCOMPARE(wall.height(), Maze::Walls[size_t(i)].height);
        QCOMPARE(wall.widget()->palette().color(QPalette::Window), QColor(Qt::black));
        QVERIFY(wall.widget()->autoFillBackground());
    }
    // The goal takes its picture's 66 x 52 pixels and a pixel of border around them.
    QCOMPARE(laby.ctl("picZiel").widget()->geometry(), QRect(720, 272, 68, 54));
    // The start button's 480, 1455 and 1095 twips are 32, 97 and 73 pixels.
    QCOMPARE(laby.ctl("cmdStart").widget()->geometry(), QRect(0, 32, 97, 73));
    // The pieces on the right and bottom edge end at the window's edge.
    const QImage shot = laby.window()->grab().toImage();
    // The bottom-right pixel is black only if a wall reaches all the way to both window edges.
    QCOMPARE(shot.pixelColor(793, 574), QColor(Qt::black));
    // (120, 300) pixels is (1800, 4500) twips, inside corridor 1.
    QCOMPARE(shot.pixelColor(120, 300), QColor(Qt::white));
}

void TestLaby::transitions_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QList<int>>("counters"); // PunkteLaby, VersucheLaby, Fehler
    QTest::addColumn<int>("warnings");

    using L = QStringList;
    using C = QList<int>;
    // Each row lists the steps, the state expected afterwards, the three counters and how many
    // warning boxes were shown.
    QTest::newRow("start") << L{"start"} << "Running" << C{0, 0, 0} << 0;
    QTest::newRow("wall") << L{"start", "wall"} << "Failed" << C{0, 1, 1} << 0;
    QTest::newRow("goal") << L{"start", "goal"} << "Won" << C{50, 1, 0} << 0;
    QTest::newRow("held over the corridors") << L{"start", "bg+L"} << "Stopped" << C{0, 0, 0} << 1;
    QTest::newRow("right button held over the corridors") << L{"start", "bg+R"} << "Stopped" << C{0, 0, 0} << 1;
    QTest::newRow("held over a wall: no sad face") << L{"start", "wall+L"} << "Stopped" << C{0, 0, 0} << 1;
    QTest::newRow("held on the start button") << L{"start", "btn+L@1440,1095"} << "Running" << C{0, 0, 0} << 0;
    QTest::newRow("held beyond its right edge") << L{"start", "btn+L@1455,500"} << "Stopped" << C{0, 0, 0} << 1;
    QTest::newRow("held beyond its bottom edge") << L{"start", "btn+L@500,1110"} << "Stopped" << C{0, 0, 0} << 1;
    QTest::newRow("held left of and above it")
        << L{"start", "btn+L@-150,500", "btn+L@500,-150"} << "Running" << C{0, 0, 0} << 0;
    QTest::newRow("beyond it with no button held") << L{"start", "btn@3000,3000"} << "Running" << C{0, 0, 0} << 0;
    QTest::newRow("held over the goal") << L{"start", "goal+L"} << "Won" << C{50, 1, 0} << 0;
    QTest::newRow("second contact in the same attempt") << L{"start", "wall", "wall"} << "Failed" << C{0, 1, 1} << 0;
    QTest::newRow("goal after a wall") << L{"start", "wall", "goal"} << "Failed" << C{0, 1, 1} << 0;
    QTest::newRow("wall after the goal") << L{"start", "goal", "wall"} << "Won" << C{50, 1, 0} << 0;
    QTest::newRow("restart during an attempt") << L{"start", "start"} << "Running" << C{0, 0, 0} << 0;
    QTest::newRow("restart after a wall") << L{"start", "wall", "start"} << "Running" << C{0, 1, 1} << 0;
    // Each win adds 50 points and one attempt, so two wins give 100 and 2.
    QTest::newRow("restart after a win") << L{"start", "goal", "start", "goal"} << "Won" << C{100, 2, 0} << 0;
    QTest::newRow("before the first start") << L{"wall", "goal", "bg"} << "Ready" << C{0, 0, 0} << 0;
    // A held button warns even before the first start, once per step, and leaves the screen Ready.
    QTest::newRow("held before the first start") << L{"bg+L", "wall+L"} << "Ready" << C{0, 0, 0} << 2;
    QTest::newRow("held after a wall") << L{"start", "wall", "bg+L"} << "Failed" << C{0, 1, 1} << 1;
    QTest::newRow("held after a win") << L{"start", "goal", "wall+L"} << "Won" << C{50, 1, 0} << 1;
    // After the warning the run is stopped, so the later wall and goal steps change neither the
    // state nor the counters.
    QTest::newRow("wall after a warning") << L{"start", "bg+L", "wall", "goal"} << "Stopped" << C{0, 0, 0} << 1;
    QTest::newRow("still held after the warning") << L{"start", "bg+L", "bg+L", "bg+L"} << "Stopped" << C{0, 0, 0} << 3;
}

void TestLaby::transitions()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, after);
    QFETCH(QList<int>, counters);
    QFETCH(int, warnings);

    FrmLaby &laby = openLaby();
    for (const QString &s : steps)
        step(laby, s);
    QCOMPARE(state(laby), after);
    QCOMPARE((QList<int>{t->vars().PunkteLaby.value(), t->vars().VersucheLaby.value(), t->vars().Fehler.value()}),
             counters);
    QCOMPARE(t->boxes.shown.size(), warnings);
    // Every box shown must be the warning about mouse buttons, with no icon and the program's
    // title.
    for (const auto &box : t->boxes.shown) {
        QCOMPARE(box.text, Warning);
        QCOMPARE(box.icon, MsgIcon::None);
        QCOMPARE(box.title, QStringLiteral("Zeigerdiplom"));
    }
    // None of these sequences may make the program exit.
    QVERIFY(t->exits.isEmpty());
}

void TestLaby::everyWallPieceEndsAnAttempt_data()
{
    QTest::addColumn<int>("piece");
    // 22 matches the size of DesignedWalls.
    for (int i = 0; i < 22; ++i)
        QTest::addRow("piece %d", i) << i;
}

void TestLaby::everyWallPieceEndsAnAttempt()
{
    QFETCH(int, piece);
    const Area &designed = DesignedWalls[piece];
    FrmLaby &laby = openLaby();
    const Control &wall = laby.ctl("Label1", piece);
    // Checks the control against this file's own copy of the layout before points are picked from
    // that copy.
    QCOMPARE((QList<float>{wall.left(), wall.top(), wall.width(), wall.height()}),
             (QList<float>{designed.left, designed.top, designed.width, designed.height}));

    // Where another piece, the start button or the goal lies on the same spot, that spot would
    // not show this piece; its own spots are what the child meets of it.
    QList<QPointF> points;
    // Example for piece 0: (15, 480) and (1440, 480) lie in the start button and (1440, 15) lies
    // in piece 15, so only (15, 15) and the middle (727.5, 247.5) are kept.
    for (const QPointF &p : cornersAndMiddle(designed)) {
        bool ownSpot = !StartButton.contains(p) && !Goal.contains(p);
        for (int j = 0; j < 22; ++j)
            ownSpot = ownSpot && (j == piece || !DesignedWalls[j].contains(p));
        if (ownSpot)
            points << p;
    }
    // Every piece must keep at least one point of its own, or it would go untested.
    QVERIFY(!points.isEmpty());
    int contacts = 0;
    for (const QPointF &p : points) {
        // Each point gets a new attempt, so every contact must raise the attempts and errors by
        // exactly one more.
        step(laby, "start");
        Drive::pointerMove(laby, p);
        ++contacts;
        QVERIFY2(state(laby) == "Failed", qPrintable(QStringLiteral("at %1, %2").arg(p.x()).arg(p.y())));
        QCOMPARE(t->vars().VersucheLaby.value(), contacts);
        QCOMPARE(t->vars().Fehler.value(), contacts);
    }
}

void TestLaby::openingsAndCorridorsAreFree_data()
{
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");
    QTest::addColumn<float>("right");
    QTest::addColumn<float>("bottom");
    // Each row gives the free rectangle's edges; corridor 1, for example, runs from the right edge
    // of piece 1 at 1455 to the left edge of piece 3 at 2160.
    QTest::newRow("corridor 1") << 1455.0f << 495.0f << 2160.0f << 8160.0f;
    QTest::newRow("corridor 2") << 3615.0f << 495.0f << 4320.0f << 8160.0f;
    QTest::newRow("corridor 3") << 5775.0f << 495.0f << 6480.0f << 8160.0f;
    QTest::newRow("corridor 4") << 7935.0f << 495.0f << 8640.0f << 8160.0f;
    QTest::newRow("corridor 5") << 10095.0f << 495.0f << 10800.0f << 8160.0f;
    QTest::newRow("opening of divider 1") << 2160.0f << 4695.0f << 3615.0f << 5400.0f;
    QTest::newRow("upper opening of divider 2") << 4320.0f << 3255.0f << 5775.0f << 3960.0f;
    QTest::newRow("lower opening of divider 2") << 4320.0f << 7455.0f << 5775.0f << 8160.0f;
    QTest::newRow("top opening of divider 3") << 6480.0f << 495.0f << 7935.0f << 1200.0f;
    QTest::newRow("lower opening of divider 3") << 6480.0f << 5655.0f << 7935.0f << 6360.0f;
    QTest::newRow("upper opening of divider 4") << 8640.0f << 3135.0f << 10095.0f << 3840.0f;
    QTest::newRow("lower opening of divider 4, 585 high") << 8640.0f << 7575.0f << 10095.0f << 8160.0f;
}

void TestLaby::openingsAndCorridorsAreFree()
{
    QFETCH(float, left);
    QFETCH(float, top);
    QFETCH(float, right);
    QFETCH(float, bottom);
    FrmLaby &laby = openLaby();
    step(laby, "start");
    // Right and bottom are turned into width and height, and the one-pixel inset keeps the points
    // clear of the neighbouring walls.
    for (const QPointF &p : cornersAndMiddle({left, top, right - left, bottom - top})) {
        Drive::pointerMove(laby, p);
        QVERIFY2(state(laby) == "Running", qPrintable(QStringLiteral("at %1, %2").arg(p.x()).arg(p.y())));
    }
    // After visiting all five points no wall contact and no warning may have been counted.
    QCOMPARE(t->vars().Fehler.value(), 0);
    QVERIFY(t->boxes.shown.isEmpty());
}

void TestLaby::goalLiesAboveTheWallsItOverlaps_data()
{
    QTest::addColumn<QPointF>("at");
    // Each point lies inside both the goal and the named piece, so reaching it must count as a win
    // and not as a wall contact.
    QTest::newRow("over piece 13") << QPointF(11000, 4085);
    QTest::newRow("over piece 14") << QPointF(11000, 4860);
    QTest::newRow("over piece 21") << QPointF(11790, 4500);
}

void TestLaby::goalLiesAboveTheWallsItOverlaps()
{
    QFETCH(QPointF, at);
    FrmLaby &laby = openLaby();
    step(laby, "start");
    Drive::pointerMove(laby, at);
    QCOMPARE(state(laby), QStringLiteral("Won"));
    QCOMPARE(t->vars().Fehler.value(), 0);
}

void TestLaby::twoWallRunsAndAWinThroughTheHub()
{
    // The hub's labels show the counters accumulated over all visits to the maze.
    FrmAuswahl &hub = t->reachHub("Lea");
    for (const char *end : {"wall", "wall", "goal"}) {
        // Clicking the hub's maze picture loads the maze and unloads the hub; clicking the goal
        // picture afterwards returns to the hub.
        Drive::click(hub.ctl("imgLaby", 1));
        FrmLaby &laby = t->program.frmLaby();
        QVERIFY(laby.isLoaded());
        QVERIFY(!hub.isLoaded());
        step(laby, "start");
        step(laby, end);
        Drive::click(laby.ctl("picZiel"));
        QVERIFY(!laby.isLoaded());
        QVERIFY(hub.isLoaded());
    }
    // Two wall contacts and one win give 50 points, 3 attempts and 2 errors.
    QCOMPARE(hub.ctl("lblPunkte").caption(), QStringLiteral("50"));
    QCOMPARE(hub.ctl("lblVersuche").caption(), QStringLiteral("3"));
    QCOMPARE(hub.ctl("lblFehler").caption(), QStringLiteral("2"));
}

// Moves the pointer from one point to the next in steps of at most 4 pixels, so that it is
// reported several times inside every corridor and opening it passes.
void TestLaby::walk(FrmLaby &laby, QPointF from, QPointF to, const std::function<void()> &afterEachMove)
{
    // The longer axis sets the number of steps at 60 twips, or 4 pixels, each. From (700, 1000) to
    // (1807, 1000) that is ceil(1107 / 60) = 19 steps of about 58 twips; a zero-length way still
    // makes one move.
    const QPointF way = to - from;
    const int steps = std::max(1, int(std::ceil(std::max(std::abs(way.x()), std::abs(way.y())) / 60)));
    for (int i = 1; i <= steps; ++i) {
        // The last step lands exactly on the target, since i / steps reaches 1.
        Drive::pointerMove(laby, from + way * (double(i) / steps));
        if (afterEachMove)
            afterEachMove();
    }
}

void TestLaby::pointerRunThroughTheCorridorsReachesTheGoal()
{
    FrmLaby &laby = openLaby();
    // Moving there first, then pressing and releasing, clicks the start button with the pointer
    // already on it, as a real click would.
    Drive::pointerMove(laby, WayToTheGoal.first());
    Drive::pointerPress(laby, WayToTheGoal.first());
    Drive::pointerRelease(laby, WayToTheGoal.first());
    QCOMPARE(state(laby), QStringLiteral("Running"));
    // Every segment but the last must keep the run going after each single move; the last one is
    // walked without that check because reaching the goal ends the run.
    for (int i = 1; i < WayToTheGoal.size() - 1; ++i)
        walk(laby, WayToTheGoal[i - 1], WayToTheGoal[i], [&] { QCOMPARE(laby.SpielLaeuft, qint16(-1)); });
    walk(laby, WayToTheGoal[WayToTheGoal.size() - 2], WayToTheGoal.last());
    QCOMPARE(state(laby), QStringLiteral("Won"));
    // One win is worth 50 points.
    QCOMPARE(t->vars().PunkteLaby.value(), 50);
    QCOMPARE(t->vars().Fehler.value(), 0);
    QVERIFY(t->boxes.shown.isEmpty());
}

void TestLaby::pointerRunIntoAWallCountsOnce()
{
    FrmLaby &laby = openLaby();
    Drive::pointerPress(laby, WayToTheGoal.first());
    Drive::pointerRelease(laby, WayToTheGoal.first());
    // First into corridor 1 along the way to the goal.
    walk(laby, WayToTheGoal[0], WayToTheGoal[1]);
    // Right through divider 1 and on over corridor 2 and divider 2.
    walk(laby, WayToTheGoal[1], QPointF(5000, 1000));
    QCOMPARE(state(laby), QStringLiteral("Failed"));
    // However many moves touch walls, the attempt and the error are each counted once.
    QCOMPARE(t->vars().VersucheLaby.value(), 1);
    QCOMPARE(t->vars().Fehler.value(), 1);
}

void TestLaby::pressOnStartDraggedIntoTheMazeWarns()
{
    FrmLaby &laby = openLaby();
    // The button is pressed but not released, so the run has not been started.
    Drive::pointerPress(laby, {700, 1000});
    // Still on the button, then out of it upwards over a wall: the button holds the pointer.
    Drive::pointerMove(laby, {900, 1000}, Qt::LeftButton);
    // (900, 200) lies on wall piece 0 above the button's top edge at 480, yet no warning and no
    // error come of it.
    Drive::pointerMove(laby, {900, 200}, Qt::LeftButton);
    QVERIFY(t->boxes.shown.isEmpty());
    // Corridor 1, reached with the button still held, brings the one warning.
    Drive::pointerMove(laby, {1807, 1000}, Qt::LeftButton);
    QCOMPARE(t->boxes.shown.size(), 1);
    Drive::pointerRelease(laby, {1807, 1000});
    QCOMPARE(t->vars().Fehler.value(), 0);
}

void TestLaby::brokenFaceFilesGiveTheBuiltInFaces_data()
{
    QTest::addColumn<QByteArray>("face02");
    QTest::addColumn<QByteArray>("face04");
    // A null content removes the file, any other replaces it.
    QTest::newRow("Face02 missing") << QByteArray() << QByteArray("keep");
    // Each row gives the contents for Face02.ico and Face04.ico; "keep" leaves the copied file
    // alone, "cut" and "png" are made from the real file below.
    QTest::newRow("Face04 missing") << QByteArray("keep") << QByteArray();
    QTest::newRow("both garbage") << QByteArray("kein Bild") << QByteArray("\x00\x00\x01\x00\x02", 5);
    // An empty but non-null array writes a file of zero bytes, unlike the null array above, which
    // removes the file.
    QTest::newRow("Face02 empty") << QByteArray("") << QByteArray("keep");
    QTest::newRow("Face02 cut short") << QByteArray("cut") << QByteArray("keep");
    QTest::newRow("Face04 cut short") << QByteArray("keep") << QByteArray("cut");
    QTest::newRow("Face04 a PNG by that name") << QByteArray("keep") << QByteArray("png");
    QTest::newRow("Face02 a text by that name") << QByteArray("Hallo Welt\n") << QByteArray("keep");
    // One icon of 256 x 256 pixels whose data says it lies 200 MB further on.
    QTest::newRow("Face02 pointing past its end")
        << QByteArray("\x00\x00\x01\x00\x01\x00\x00\x00\x00\x00\x01\x00\x20\x00\x28\x00\x00\x00\x00\x00\x00\x0c", 22)
        << QByteArray("keep");
}

void TestLaby::brokenFaceFilesGiveTheBuiltInFaces()
{
    QFETCH(QByteArray, face02);
    QFETCH(QByteArray, face04);
    for (const auto &[file, content] : {std::pair{"Face02.ico", face02}, std::pair{"Face04.ico", face04}}) {
        if (content == "keep")
            continue;
        QByteArray bytes = content;
        QFile original(QStringLiteral(FACE_DIR "/%1").arg(file));
        QVERIFY(original.open(QIODevice::ReadOnly));
        if (content == "cut")
            bytes = original.readAll().chopped(100);
        if (content == "png") {
            QBuffer png;
            // The real icon re-encoded as PNG data but saved under the .ico name.
            QVERIFY(QImage::fromData(original.readAll(), "ICO").save(&png, "PNG"));
            bytes = png.data();
        }
        QFile::remove(face(file));
        // Only a null array leaves the file removed.
        if (!bytes.isNull()) {
            QFile f(face(file));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
    }
    // A face file that is missing or cannot be read as an icon is expected to fall back to the
    // built-in picture.
    const QString smiling = face02 == "keep" ? face("Face02.ico") : Assets::Smiley;
    const QString frowning = face04 == "keep" ? face("Face04.ico") : Assets::Frown;

    FrmLaby &laby = openLaby();
    step(laby, "start");
    QCOMPARE(laby.mousePointer().picture, smiling);
    // The wall contact shows Face04 both as the pointer and as the sad face.
    step(laby, "wall");
    QCOMPARE(laby.mousePointer().picture, frowning);
    QCOMPARE(laby.ctl("imgSad").picture(), frowning);
    QVERIFY(laby.ctl("imgSad").visible());
    step(laby, "start");
    step(laby, "goal");
    QCOMPARE(laby.mousePointer().picture, smiling);
    // 182 is the smiley's side in the Won state.
    QCOMPARE(laby.ctl("imgSmiley").width(), 182.0f);
    QCOMPARE((QList<int>{t->vars().PunkteLaby.value(), t->vars().VersucheLaby.value(), t->vars().Fehler.value()}),
             (QList<int>{50, 2, 1}));
    QVERIFY(t->boxes.shown.isEmpty());
    QVERIFY(t->exits.isEmpty());
}

void TestLaby::faceFilesAreReadAtEveryUse()
{
    FrmLaby &laby = openLaby();
    step(laby, "start");
    QCOMPARE(laby.mousePointer().picture, face("Face02.ico"));
    // A file that goes away between two attempts is missed at once, and found again once back.
    QVERIFY(QFile::rename(face("Face02.ico"), face("weg.ico")));
    step(laby, "start");
    // The next start already falls back to the built-in smiley.
    QCOMPARE(laby.mousePointer().picture, Assets::Smiley);
    QVERIFY(QFile::rename(face("weg.ico"), face("Face02.ico")));
    step(laby, "start");
    QCOMPARE(laby.mousePointer().picture, face("Face02.ico"));
}

namespace {

// A face of one colour all over, as a school might put its own beside the program.
void writeFace(const QString &path, QColor colour)
{
    // 32 x 32 pixels, filled with one colour so that any pixel of the shown picture identifies the
    // file.
    QImage face(32, 32, QImage::Format_ARGB32);
    face.fill(colour);
    // Removes the copied face first, so the path holds only the new picture.
    QFile::remove(path);
    QVERIFY(face.save(path, "ICO"));
}

QColor middleOf(const QPixmap &picture)
{
    const QImage image = picture.toImage();
    // For a 32 x 32 picture this is the pixel at (16, 16).
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

void TestLaby::replacedFaceFileShowsAtItsNextUse_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    // Face04.ico is the pointer and the sad face after a wall contact; Face02.ico the pointer
    // from the start click on, and again when the goal is reached.
    QTest::newRow("Face04.ico between two wall contacts")
        << "Face04.ico" << QStringList{"start", "wall"} << QStringList{"start", "wall"};
    // The file is replaced after the first steps and before the second, so the second set must
    // show the new colour.
    QTest::newRow("Face02.ico between the start click and the goal")
        << "Face02.ico" << QStringList{"start"} << QStringList{"goal"};
}

void TestLaby::replacedFaceFileShowsAtItsNextUse()
{
    QFETCH(QString, file);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    // Red is written before the screen opens, blue after the first steps.
    const QColor before(255, 0, 0), after(0, 0, 255);
    writeFace(face(file), before);
    FrmLaby &laby = openLaby();
    // The colour of the pointer and, where the file is the sad face's too, of that face.
    const auto shown = [&] {
        // The pointer's picture is read from the window's cursor pixmap, not from the path the
        // screen reports.
        QString colours = middleOf(laby.window()->cursor().pixmap()).name();
        if (file == "Face04.ico")
            colours += " " + middleOf(laby.ctl("imgSad").widget()->grab()).name();
        return colours;
    };
    const auto expected = [&](QColor colour) {
        // Gives one colour name per picture checked by shown(), twice for Face04.
        return file == "Face04.ico" ? colour.name() + " " + colour.name() : colour.name();
    };
    for (const QString &s : first)
        step(laby, s);
    QCOMPARE(shown(), expected(before));
    writeFace(face(file), after);
    for (const QString &s : second)
        step(laby, s);
    QCOMPARE(shown(), expected(after));
}

void TestLaby::reopeningStartsReady_data()
{
    QTest::addColumn<QStringList>("steps");
    // Each row leaves the maze in a different state before it is closed.
    QTest::newRow("left before a start") << QStringList{};
    QTest::newRow("left running") << QStringList{"start"};
    QTest::newRow("left after a wall") << QStringList{"start", "wall"};
    QTest::newRow("left after a win") << QStringList{"start", "goal"};
    QTest::newRow("left after a warning") << QStringList{"start", "bg+L"};
}

void TestLaby::reopeningStartsReady()
{
    QFETCH(QStringList, steps);
    FrmAuswahl &hub = t->reachHub("Lea");
    Drive::click(hub.ctl("imgLaby", 1));
    FrmLaby &laby = t->program.frmLaby();
    for (const QString &s : steps)
        step(laby, s);
    // Clicking the goal picture leaves the maze for the hub, and clicking the hub's maze picture
    // opens it again.
    Drive::click(laby.ctl("picZiel"));
    Drive::click(hub.ctl("imgLaby", 1));
    QVERIFY(laby.isLoaded());
    // Whatever happened before, the reopened screen must start from Ready.
    QCOMPARE(state(laby), QStringLiteral("Ready"));
}

void TestLaby::pointsStopAtTheLimit()
{
    // 32740 + 50 = 32790 is more than 32767, the largest qint16.
    t->vars().PunkteLaby = 32740;
    FrmLaby &laby = openLaby();
    step(laby, "start");
    step(laby, "goal");
    // The points stop at 32767 instead of overflowing, while the attempt is still counted.
    QCOMPARE(t->vars().PunkteLaby.value(), 32767);
    QCOMPARE(t->vars().VersucheLaby.value(), 1);
    // Reaching the limit must not make the program exit.
    QVERIFY(t->exits.isEmpty());
}

ZD_TEST_MAIN(TestLaby, configureApplication)
#include "tst_laby.moc"
