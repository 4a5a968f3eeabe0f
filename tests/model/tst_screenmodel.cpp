// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/fonts.h"
#include "model/windowmanager.h"
#include "tests/support/modelscreen.h"
#include "tests/support/modeltest.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using enum ControlKind;

namespace {

// Gives a default and a cancel button, and a button with the lowest tab index but no tab stop.
// lblOver is placed on the top-left corner of cmdOK, so focus, keys and stacking can all be
// checked.
ScreenDesign formDesign()
{
    return ScreenDesign{
        .caption = QStringLiteral("Probe"),
        .clientWidth = 6000,
        .clientHeight = 4500,
        .controls = {
            {"lblText", Label, NoIndex, "Design", {120, 120, 1500, 300}, style().autoSized()},
            {"lblWrap", Label, NoIndex, "ein langer Text, der umbricht", {120, 600, 900, 600}, style()},
            {"txtName", TextBox, NoIndex, "", {120, 1320, 2000, 375}, style().tab(2)},
            {"cmdOK", Button, NoIndex, "&OK", {2400, 3600, 1200, 450}, style().defaultButton().tab(3)},
            {"cmdAbbrechen", Button, NoIndex, "&Abbrechen", {3720, 3600, 1200, 450}, style().cancelButton().tab(4)},
            {"cmdNoTab", Button, NoIndex, "x", {120, 3600, 450, 450}, style().noTabStop().tab(0)},
            {"cmdOther", Button, NoIndex, "&Weiter", {600, 3600, 1200, 450}, style().tab(5)},
            // Declared after the button it overlaps, yet drawn beneath it.
            {"lblOver", Label, NoIndex, "über", {2400, 3600, 600, 450}, style()},
        },
    };
}

} // namespace

class TestScreenModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void fractionalTwipsAddUpToWholePixels();
    void outerSizeGivesTheNominalClientArea();
    void designSizeScreensKeepTheirClientArea();
    void unloadDiscardsControlsButKeepsScreenVariables();
    void focusStartsAtTheLowestTabIndex();
    void enterAndEscapePressTheRightButton_data();
    void enterAndEscapePressTheRightButton();
    void accessKeyPressesItsButton();
    void autoSizedLabelFollowsItsCaption();
    void wrappingLabelKeepsItsSize();
    void windowedControlsLieAboveLabels();
    void systemColoursFollowThePalette_data();
    void systemColoursFollowThePalette();
    void designFontMapsOntoMetricCompatibleFaces_data();
    void designFontMapsOntoMetricCompatibleFaces();
    void handlerThatCouldNeverRunFailsTheLoad_data();
    void handlerThatCouldNeverRunFailsTheLoad();
    void screenTellsTheWindowManagerItsBoxes_data();
    void screenTellsTheWindowManagerItsBoxes();
    void windowLargerThanTheDesktopKeepsItsCornerOnIt_data();
    void windowLargerThanTheDesktopKeepsItsCornerOnIt();

private:
    std::unique_ptr<RecordingMessageBoxes> m_boxes;
    QList<int> m_exits;
    std::unique_ptr<Navigator> m_nav;
    std::unique_ptr<ModelScreen> m_form;
    QStringList m_clicked;
};

void TestScreenModel::init()
{
    m_boxes = std::make_unique<RecordingMessageBoxes>();
    m_nav = std::make_unique<Navigator>(*m_boxes);
    m_exits.clear();
    // Every exit status asked for is kept, so a test can check whether the program would have
    // ended and with what status.
    m_nav->setExitHandler([this](int status) { m_exits << status; });
    m_form = std::make_unique<ModelScreen>(*m_nav, "frmProbe", formDesign());
    m_clicked.clear();
    // wire records the name of each of the four buttons when it is clicked.
    m_form->wire = [this](ModelScreen &s) {
        for (const char *name : {"cmdOK", "cmdAbbrechen", "cmdOther", "cmdNoTab"})
            s.on(name, Event::Click, [this, name](const EventArgs &) { m_clicked << name; });
    };
}

void TestScreenModel::cleanup()
{
    // The screen was built on *m_nav, so it is torn down first.
    m_form.reset();
    m_nav.reset();
}

void TestScreenModel::handlerThatCouldNeverRunFailsTheLoad_data()
{
    // An empty control stands for the screen itself.
    QTest::addColumn<QString>("control");
    QTest::addColumn<Event>("event");
    QTest::addColumn<QString>("report");
    // "cmdOk" differs from the design's "cmdOK" only in case, and is reported as not found.
    QTest::newRow("misspelt name") << "cmdOk" << Event::Click << "frmProbe hat kein Steuerelement cmdOk.";
    // Each report names the control, its kind and the event it cannot raise; a button's kind is
    // given as CommandButton.
    QTest::newRow("text box click") << "txtName" << Event::Click
                                    << "txtName (TextBox) von frmProbe löst kein Click aus.";
    QTest::newRow("label mouse-down") << "lblText" << Event::MouseDown
                                      << "lblText (Label) von frmProbe löst kein MouseDown aus.";
    QTest::newRow("button timer") << "cmdOK" << Event::Timer
                                  << "cmdOK (CommandButton) von frmProbe löst kein Timer aus.";
    // With an empty control the report speaks of Form_ events instead.
    QTest::newRow("screen mouse-down") << "" << Event::MouseDown << "frmProbe löst kein Form_MouseDown aus.";
    QTest::newRow("screen timer") << "" << Event::Timer << "frmProbe löst kein Form_Timer aus.";
}

void TestScreenModel::handlerThatCouldNeverRunFailsTheLoad()
{
    QFETCH(QString, control);
    QFETCH(Event, event);
    QFETCH(QString, report);
    bool connectedAfter = false;
    // This wiring replaces the one from init and connects only the one bad handler.
    m_form->wire = [&](ModelScreen &s) {
        if (control.isEmpty())
            s.onForm(event, [](const EventArgs &) {});
        else
            s.on(control, event, [](const EventArgs &) {});
        // Reached only if the bad connection lets the wiring go on.
        connectedAfter = true;
    };
    m_nav->show(*m_form);
    QVERIFY(!connectedAfter);
    // The load is not counted, one message box shows the report at the end of its text, and exit
    // status 1 is asked for.
    QCOMPARE(m_form->loads, 0);
    QCOMPARE(m_boxes->shown.size(), 1);
    QVERIFY2(m_boxes->shown.first().text.endsWith(report), qPrintable(m_boxes->shown.first().text));
    QCOMPARE(m_exits, QList<int>{1});
}

void TestScreenModel::fractionalTwipsAddUpToWholePixels()
{
    m_nav->show(*m_form);
    Control &button = m_form->ctl("cmdOK");
    // The button starts at 0, so the ten steps of 3 twips end at 30.
    button.setLeft(0);
    QList<int> pixels;
    for (int tick = 1; tick <= 10; ++tick) {
        button.setLeft(button.left() + 3);
        // The pixel position rounds to the nearest pixel: 9 twips is 0.6 pixel and shows as 1, and
        // 24 twips is 1.6 pixels and shows as 2.
        pixels << button.widget()->x();
    }
    // The twips stay as set, as floats, so small steps are not lost to pixel rounding.
    QCOMPARE(button.left(), 30.0f);
    // 3 twips a tick is a fifth of a pixel: the button moves on screen every fifth tick.
    QCOMPARE(pixels, (QList<int>{0, 0, 1, 1, 1, 1, 1, 2, 2, 2}));
}

void TestScreenModel::outerSizeGivesTheNominalClientArea()
{
    m_form->load = [](ModelScreen &s) {
        // The width and height set here are outer sizes, with frame and title included.
        s.setWidth(12000);
        s.setHeight(9000);
    };
    m_nav->show(*m_form);
    // 90 twips of width and 375 of height go to the frame, leaving 11910 x 8625 twips inside.
    QCOMPARE(m_form->scaleWidth(), 11910.0f);
    QCOMPARE(m_form->scaleHeight(), 8625.0f);
    QCOMPARE(m_form->width(), 12000.0f);
    // At 15 twips a pixel, the client area is 794 x 575 pixels.
    QCOMPARE(m_form->window()->size(), QSize(794, 575));
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(m_form->window()->minimumSize(), m_form->window()->maximumSize());
}

void TestScreenModel::designSizeScreensKeepTheirClientArea()
{
    m_nav->show(*m_form);
    // A screen not resized in load keeps its design client area: 6000 x 4500 twips is 400 x 300
    // pixels.
    QCOMPARE(m_form->scaleWidth(), 6000.0f);
    QCOMPARE(m_form->window()->size(), QSize(400, 300));
    QCOMPARE(m_form->window()->windowTitle(), "Probe");
}

void TestScreenModel::unloadDiscardsControlsButKeepsScreenVariables()
{
    // Another loaded screen keeps the program from ending when the probe unloads.
    ModelScreen other(*m_nav, "frmOther", formDesign());
    m_nav->show(other);
    m_nav->show(*m_form);
    m_form->ctl("lblText").setCaption("zur Laufzeit");
    // A fractional left and a disabled state are changed too, to see that a reload brings back the
    // design's whole values.
    m_form->ctl("cmdOK").setLeft(17.5f);
    m_form->ctl("cmdOK").setEnabled(false);
    m_form->setTag("7");
    // perScreenCounter belongs to the screen object rather than to any control.
    m_form->perScreenCounter = 5;
    m_nav->show(*m_form); // showing a loaded screen does not load it again
    QCOMPARE(m_form->loads, 1);

    m_nav->unload(*m_form);
    QVERIFY(!m_form->isLoaded());
    // Unloading removes the controls themselves, not only the window.
    QVERIFY(!m_form->findControl("cmdOK"));
    m_nav->show(*m_form);

    QCOMPARE(m_form->loads, 2);
    // The reload takes captions, positions and enabled state from the design again and clears the
    // tag, but the counter keeps its 5.
    QCOMPARE(m_form->ctl("lblText").caption(), "Design");
    QCOMPARE(m_form->ctl("cmdOK").left(), 2400.0f);
    QVERIFY(m_form->ctl("cmdOK").enabled());
    QCOMPARE(m_form->tag(), "");
    QCOMPARE(m_form->perScreenCounter, 5);
}

void TestScreenModel::focusStartsAtTheLowestTabIndex()
{
    m_nav->show(*m_form);
    // cmdNoTab has the lowest index but no tab stop.
    QCOMPARE(Drive::focused(*m_form), m_form->ctl("txtName").widget());
    // Tab follows ascending tab index: txtName 2, cmdOK 3, then cmdAbbrechen 4.
    Drive::key(*m_form, Qt::Key_Tab);
    QCOMPARE(Drive::focused(*m_form), m_form->ctl("cmdOK").widget());
    Drive::key(*m_form, Qt::Key_Tab);
    QCOMPARE(Drive::focused(*m_form), m_form->ctl("cmdAbbrechen").widget());
    // Neither a button without a tab stop nor a label can take the focus.
    QCOMPARE(m_form->ctl("cmdNoTab").widget()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(m_form->ctl("lblText").widget()->focusPolicy(), Qt::NoFocus);
}

void TestScreenModel::enterAndEscapePressTheRightButton_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("pressed");
    // Enter presses the default button unless the focus is on another button.
    QTest::newRow("Enter in the text box presses Default") << "txtName" << int(Qt::Key_Return) << "cmdOK";
    QTest::newRow("keypad Enter too") << "txtName" << int(Qt::Key_Enter) << "cmdOK";
    // Escape presses the cancel button wherever the focus is.
    QTest::newRow("Esc in the text box presses Cancel") << "txtName" << int(Qt::Key_Escape) << "cmdAbbrechen";
    QTest::newRow("Enter on another button presses that one") << "cmdOther" << int(Qt::Key_Return) << "cmdOther";
    QTest::newRow("Esc on another button presses Cancel") << "cmdOther" << int(Qt::Key_Escape) << "cmdAbbrechen";
    // Space presses the focused button.
    QTest::newRow("Space presses the focused button") << "cmdAbbrechen" << int(Qt::Key_Space) << "cmdAbbrechen";
}

void TestScreenModel::enterAndEscapePressTheRightButton()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, pressed);
    m_nav->show(*m_form);
    m_form->ctl(focus).widget()->setFocus();
    Drive::key(*m_form, Qt::Key(key));
    // Exactly one click is recorded, and it comes from the expected button.
    QCOMPARE(m_clicked, QStringList{pressed});
}

void TestScreenModel::accessKeyPressesItsButton()
{
    m_nav->show(*m_form);
    // Access keys belong to the active window.
    QVERIFY(QTest::qWaitForWindowActive(m_form->window()));
    // Alt+W matches the W of "&Weiter", which is cmdOther's caption.
    Drive::key(*m_form, Qt::Key_W, Qt::AltModifier);
    // The button shows itself pressed for a moment before it clicks.
    QTRY_COMPARE(m_clicked, QStringList{"cmdOther"});
}

void TestScreenModel::autoSizedLabelFollowsItsCaption()
{
    m_nav->show(*m_form);
    Control &label = m_form->ctl("lblText");
    // The width and the height of one line are taken before the caption changes.
    const float oneLine = label.height();
    const float shortWidth = label.width();
    label.setCaption("ein viel längerer Text");
    QVERIFY(label.width() > shortWidth);
    // The label grows to the right, and its left edge stays where it was.
    QCOMPARE(label.left(), 120.0f);
    QCOMPARE(label.height(), oneLine);
    label.setCaption(QStringLiteral("zwei\rZeilen"));
    // A carriage return starts a second line, so the height nearly doubles.
    QVERIFY(label.height() > oneLine * 1.8f);
    label.setCaption("");
    // An empty caption shrinks the width to 0, in twips and in pixels alike.
    QCOMPARE(label.width(), 0.0f);
    QCOMPARE(label.widget()->width(), Twips::toPixels(label.width()));
}

void TestScreenModel::wrappingLabelKeepsItsSize()
{
    m_nav->show(*m_form);
    Control &label = m_form->ctl("lblWrap");
    label.setCaption("noch ein viel längerer Text, der umbrechen muss, weil er nicht passt");
    // Without autoSized, the label keeps its design size and wraps the text inside it.
    QCOMPARE(label.width(), 900.0f);
    QCOMPARE(label.height(), 600.0f);
    QVERIFY(static_cast<QLabel *>(label.widget())->wordWrap());
}

void TestScreenModel::windowedControlsLieAboveLabels()
{
    m_nav->show(*m_form);
    // lblOver and cmdOK share the top-left corner 2400, 3600, so a point 5 pixels in lies inside
    // both.
    const QPoint inBoth = m_form->ctl("cmdOK").widget()->geometry().topLeft() + QPoint(5, 5);
    // The button, though declared first, is the widget found there.
    QCOMPARE(m_form->window()->childAt(inBoth), m_form->ctl("cmdOK").widget());
}

void TestScreenModel::systemColoursFollowThePalette_data()
{
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QColor>("colour");
    const QPalette palette = QApplication::palette();
    // Plain values hold red in the lowest byte, then green, then blue: 0x00C0C000 is red 0, green
    // 192, blue 192, and 0x00000080 is red 128.
    QTest::newRow("teal is red 0, green 192, blue 192") << quint32(0x00C0C000) << QColor(0, 192, 192);
    QTest::newRow("maroon") << quint32(0x00000080) << QColor(128, 0, 0);
    // The rows whose value has the top bit set expect a colour from the running application
    // palette.
    QTest::newRow("button face") << quint32(0x8000000F) << palette.color(QPalette::Button);
    QTest::newRow("button text") << quint32(0x80000012) << palette.color(QPalette::ButtonText);
    QTest::newRow("window background") << quint32(0x80000005) << palette.color(QPalette::Base);
    QTest::newRow("window text") << quint32(0x80000008) << palette.color(QPalette::Text);
    QTest::newRow("highlighted text") << quint32(0x8000000E) << palette.color(QPalette::HighlightedText);
}

void TestScreenModel::systemColoursFollowThePalette()
{
    QFETCH(quint32, value);
    QFETCH(QColor, colour);
    QCOMPARE(toQColor(value), colour);
}

void TestScreenModel::designFontMapsOntoMetricCompatibleFaces_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("installed");
    // clang-format off
    QTest::newRow("MS Sans Serif") << "MS Sans Serif" << "Liberation Sans";
    QTest::newRow("Arial") << "Arial" << "Liberation Sans";
    QTest::newRow("Times New Roman") << "Times New Roman" << "Liberation Serif";
    // clang-format on
}

void TestScreenModel::designFontMapsOntoMetricCompatibleFaces()
{
    QFETCH(QString, face);
    QFETCH(QString, installed);
    // A design font is given by face and size. QFontInfo reports the family actually matched, so
    // the mapped faces must be installed for the test to pass.
    FontSpec spec;
    spec.face = face;
    spec.size = 8.25f;
    QCOMPARE(QFontInfo(toQFont(spec)).family(), installed);
}

ZD_TEST_MAIN(TestScreenModel, configureToolkit)
void TestScreenModel::screenTellsTheWindowManagerItsBoxes_data()
{
    QTest::addColumn<bool>("minimisable");
    // The screen's minMaxButtons setting is passed to both calls as the minimisable flag.
    QTest::newRow("no minimise box") << false;
    QTest::newRow("minimise box") << true;
}

void TestScreenModel::screenTellsTheWindowManagerItsBoxes()
{
    // What the screen asks, in order; the desktop's services decide how to tell the manager.
    struct RecordingWindowManager : WindowManager
    {
        // The guard and frame calls are recorded as text, in the order they come, while takeFocus
        // is ignored.
        void guardMinimise(QWidget *window, bool minimisable) override
        {
            asked << QStringLiteral("guard %1 %2").arg(window->objectName()).arg(minimisable);
        }
        void takeFocus(QWidget *) override {}
        void declareFrame(QWidget *window, bool minimisable) override
        {
            // Managers read the frame's hints when the window is mapped: it must exist, unshown.
            QVERIFY(window->testAttribute(Qt::WA_WState_Created));
            QVERIFY(!window->isVisible());
            asked << QStringLiteral("frame %1 %2").arg(window->objectName()).arg(minimisable);
        }
        QStringList asked;
    } windowManager;
    QFETCH(bool, minimisable);
    ScreenDesign design = formDesign();
    design.minMaxButtons = minimisable;
    ModelScreen screen(*m_nav, "frmMinimise", design);
    // The recorder is set after the screen is built but before it is shown.
    m_nav->setWindowManager(&windowManager);
    m_nav->show(screen);
    // Showing the screen a second time while it is loaded must not ask the manager again.
    m_nav->show(screen);
    const QStringList once{QStringLiteral("guard frmMinimise %1").arg(minimisable),
                           QStringLiteral("frame frmMinimise %1").arg(minimisable)};
    // Guard comes before frame, and each comes only once.
    QCOMPARE(windowManager.asked, once);
    m_nav->unload(screen);
    // windowManager is local to this test, so the screen is unloaded and the recorder taken off
    // the navigator before it goes out of scope.
    m_nav->setWindowManager(nullptr);
}

void TestScreenModel::windowLargerThanTheDesktopKeepsItsCornerOnIt_data()
{
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("at");
    // A window that fits is centred: (1280 - 800) / 2 = 240 and (1024 - 600) / 2 = 212.
    QTest::newRow("fits") << QRect(0, 0, 1280, 1024) << QSize(800, 600) << QPoint(240, 212);
    // Centring is within the desktop rectangle, so y = 30 + (994 - 600) / 2 = 227.
    QTest::newRow("panel on top") << QRect(0, 30, 1280, 994) << QSize(800, 600) << QPoint(240, 227);
    // 1280 x 1024 at scale 2 is a desktop of 640 x 512.
    QTest::newRow("too large") << QRect(0, 0, 640, 512) << QSize(800, 600) << QPoint(0, 0);
    // In any dimension where the window is larger than the desktop, it takes the desktop's edge,
    // which puts the "too large" row at 0, 0. Here only the height is too large, so x is still
    // centred at (1024 - 800) / 2 = 112 and y stays at 20.
    QTest::newRow("too tall only") << QRect(0, 20, 1024, 500) << QSize(800, 600) << QPoint(112, 20);
}

void TestScreenModel::windowLargerThanTheDesktopKeepsItsCornerOnIt()
{
    QFETCH(QRect, desktop);
    QFETCH(QSize, window);
    QFETCH(QPoint, at);
    // centredOn returns the window's top-left corner.
    QCOMPARE(centredOn(desktop, window), at);
}

#include "tst_screenmodel.moc"
