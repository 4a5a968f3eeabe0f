// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/desktopwindowmanager.h"
#include "desktop/windowhints.h"
#include "tests/support/modelscreen.h"
#include "tests/support/modeltest.h"

#include <QTest>
#include <QTimer>

using enum ControlKind;

namespace {

ScreenDesign formDesign()
{
    return ScreenDesign{
        .caption = QStringLiteral("Probe"),
        .clientWidth = 6000,
        .clientHeight = 4500,
        .controls = {
            {"cmdOK", Button, NoIndex, "&OK", {2400, 3600, 1200, 450}, style().defaultButton().tab(3)},
        },
    };
}

} // namespace

// The desktop's answer to a screen's frame: the window types a manager goes by, and a screen
// that does not stay minimised where a child could not bring it back.
class TestWindowManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void minimisedScreenComesBackUnlessItHasAMinimiseBox_data();
    void minimisedScreenComesBackUnlessItHasAMinimiseBox();
    void openboxGetsAWindowTypeWithoutMinimise_data();
    void openboxGetsAWindowTypeWithoutMinimise();

private:
    std::unique_ptr<RecordingMessageBoxes> m_boxes;
    std::unique_ptr<Navigator> m_nav;
    DesktopWindowManager m_windowManager;
};

void TestWindowManager::init()
{
    m_boxes = std::make_unique<RecordingMessageBoxes>();
    m_nav = std::make_unique<Navigator>(*m_boxes);
    m_nav->setExitHandler([](int) {});
    m_nav->setWindowManager(&m_windowManager);
}

void TestWindowManager::cleanup()
{
    m_nav.reset();
    m_boxes.reset();
}

void TestWindowManager::minimisedScreenComesBackUnlessItHasAMinimiseBox_data()
{
    QTest::addColumn<bool>("minimisable");
    QTest::newRow("no minimise box: back at once") << false;
    QTest::newRow("minimise box: back after a while") << true;
}

void TestWindowManager::minimisedScreenComesBackUnlessItHasAMinimiseBox()
{
    QFETCH(bool, minimisable);
    ScreenDesign design = formDesign();
    design.minMaxButtons = minimisable;
    ModelScreen screen(*m_nav, "frmMinimise", design);
    m_nav->show(screen);
    // As the window manager reports it when a window list or a key minimised the window.
    screen.window()->setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(bool(screen.window()->windowState() & Qt::WindowMinimized), minimisable);
    QVERIFY(screen.window()->isVisible());
    if (!minimisable)
        return;

    // Where there is no task bar to bring it back from, it comes back by itself soon.
    auto *restore = screen.window()->findChild<QTimer *>("restoreMinimised");
    QVERIFY(restore && restore->isActive());
    QVERIFY(restore->interval() > 0 && restore->interval() <= 10000);
    QVERIFY(QMetaObject::invokeMethod(restore, "timeout"));
    QVERIFY(!(screen.window()->windowState() & Qt::WindowMinimized));
    QVERIFY(screen.window()->isVisible());

    // Brought back from a task bar before the time is up, it is left alone.
    screen.window()->setWindowState(Qt::WindowMinimized);
    QVERIFY(restore->isActive());
    screen.window()->setWindowState(Qt::WindowNoState);
    QVERIFY(!restore->isActive());
}

void TestWindowManager::openboxGetsAWindowTypeWithoutMinimise_data()
{
    QTest::addColumn<QString>("windowManager");
    QTest::addColumn<bool>("minimisable");
    QTest::addColumn<QStringList>("types");
    const QStringList toolbar{"TOOLBAR", "NORMAL"};
    QTest::newRow("openbox, no minimise box") << "Openbox" << false << toolbar;
    QTest::newRow("openbox, minimise box") << "Openbox" << true << QStringList();
    // KWin keeps the close box of a utility window and offers it no minimising.
    QTest::newRow("kwin, no minimise box") << "KWin" << false << QStringList{"UTILITY", "NORMAL"};
    QTest::newRow("kwin, minimise box") << "KWin" << true << QStringList();
    // The others honour the Motif hints that Qt sets, and a toolbar there may lose its frame.
    QTest::newRow("icewm") << "IceWM" << false << QStringList();
    QTest::newRow("marco") << "Metacity (Marco)" << false << QStringList();
    QTest::newRow("xfwm4") << "Xfwm4" << false << QStringList();
    QTest::newRow("no window manager") << "" << false << QStringList();
}

void TestWindowManager::openboxGetsAWindowTypeWithoutMinimise()
{
    QFETCH(QString, windowManager);
    QFETCH(bool, minimisable);
    QFETCH(QStringList, types);
    QCOMPARE(WindowHints::windowTypes(windowManager, minimisable), types);
}

ZD_TEST_MAIN(TestWindowManager, configureToolkit)
#include "tst_windowmanager.moc"
