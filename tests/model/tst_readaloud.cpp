// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/readaloud.h"
#include "tests/support/modelscreen.h"
#include "tests/support/modeltest.h"

#include <QTest>

using enum ControlKind;

namespace {

// Builds the one screen every reading case runs on. The reading list is what is said when the
// screen opens, and the pointing list changes what a pointed-at control says. lblWand is element 0
// of a control array and lblZwei holds a carriage return. The button captions carry access keys,
// one of them with a doubled ampersand that stands for a literal one.
ScreenDesign readingDesign(std::vector<Spoken> reading = {}, std::vector<Pointed> pointing = {})
{
    return ScreenDesign{
        .caption = QStringLiteral("Glückwunsch"),
        .clientWidth = 6000,
        .clientHeight = 4500,
        .controls = {
            {"lblHallo", Label, NoIndex, "Hallo, ", {120, 120, 900, 300}, style().autoSized()},
            {"lblName", Label, NoIndex, "", {1020, 120, 900, 300}, style().autoSized()},
            {"lblRest", Label, NoIndex, ". So spielst du:", {1920, 120, 1500, 300}, style().autoSized()},
            {"lblZwei", Label, NoIndex, "Zweite\rZeile", {120, 600, 1500, 600}, style()},
            {"lblWand", Label, 0, "Label1", {120, 1320, 300, 300}, style()},
            {"txtPasswort", TextBox, NoIndex, "", {120, 1800, 2000, 375}, style().password('*').tab(1)},
            {"cmdStart", Button, NoIndex, "&Start", {2400, 3600, 1200, 450}, style().tab(2)},
            {"cmdUndZwar", Button, NoIndex, "&Laden && Speichern", {3720, 3600, 1200, 450}, style().tab(3)},
            {"imgBild", Image, NoIndex, "", {4000, 120, 900, 900}, style()},
        },
        .reading = std::move(reading),
        .pointing = std::move(pointing),
    };
}

} // namespace

class TestReadAloud : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void openingTextJoinsThePiecesAsTheyStand_data();
    void openingTextJoinsThePiecesAsTheyStand();
    void openingScreenReadsAndClosingStopsIt();
    void newScreenOrBoxTakesOver();
    void closingAScreenNotBeingReadLeavesTheReadingAlone();
    void restingPointerReadsWhatTheControlShows_data();
    void restingPointerReadsWhatTheControlShows();
    void pointerThatLeavesOrPressesReadsNothing();
    void screenBeneathAModalOneReadsNothingPointedAt();
    void withoutAVoiceNothingIsWatched();
    void voiceIsPreparedOnceAfterTheFirstPaint();

private:
    ModelScreen &makeScreen(const QString &name, ScreenDesign design);

    std::unique_ptr<RecordingMessageBoxes> m_boxes;
    std::unique_ptr<RecordingSpeech> m_speech;
    std::unique_ptr<Navigator> m_nav;
    std::vector<std::unique_ptr<ModelScreen>> m_screens;
};

void TestReadAloud::init()
{
    m_boxes = std::make_unique<RecordingMessageBoxes>();
    m_speech = std::make_unique<RecordingSpeech>();
    m_nav = std::make_unique<Navigator>(*m_boxes);
    // The exit status is ignored, so unloading the last screen of a test goes on quietly.
    m_nav->setExitHandler([](int) {});
    // The tests read this recorder's said list, whose entries here are "say: " plus the text,
    // "stop" or "prepare", and its texts list of what was spoken.
    m_nav->setSpeech(m_speech.get());
}

void TestReadAloud::cleanup()
{
    // The screens were built on *m_nav, so they are destroyed before it.
    m_screens.clear();
    m_nav.reset();
    Drive::settle();
}

ModelScreen &TestReadAloud::makeScreen(const QString &name, ScreenDesign design)
{
    // Each screen sits behind its own pointer, so the reference returned stays valid as the vector
    // grows.
    m_screens.push_back(std::make_unique<ModelScreen>(*m_nav, name, std::move(design)));
    return *m_screens.back();
}

void TestReadAloud::openingTextJoinsThePiecesAsTheyStand_data()
{
    QTest::addColumn<std::vector<Spoken>>("reading");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    // The name and the rest follow the greeting directly, with no stop or blank put between them.
    const std::vector<Spoken> greeting{Read::caption("lblHallo"), Read::caption("lblName").directly(),
                                       Read::caption("lblRest").directly()};
    // clang-format off
    QTest::newRow("the name within the greeting") << greeting << "Mia" << "Hallo, Mia. So spielst du:";
    // With an empty name, the comma and blank that ended "Hallo, " go too, so the stop of ". So
    // spielst du:" follows the word at once.
    QTest::newRow("no name leaves no gap") << greeting << "" << "Hallo. So spielst du:";
    // Plain pieces are joined as sentences with ". ", but a piece ending in a colon is followed by
    // a blank only, and the last piece gets no stop.
    QTest::newRow("sentences get their stop")
        << std::vector<Spoken>{Read::words("Eine kurze Einleitung"), Read::words("Zum Spiel 1: Voze ziv Urared"),
                               Read::words("Urkunden:"), Read::words("Ende")}
        << "" << "Eine kurze Einleitung. Zum Spiel 1: Voze ziv Urared. Urkunden: Ende";
    // afterBlank joins with a single blank and no stop, while the caption after "Urkunde" still
    // gets one: "Urkunde. Mia hat ...".
    QTest::newRow("words and captions after a blank")
        << std::vector<Spoken>{Read::words("Urkunde"), Read::caption("lblName"),
                               Read::words("hat den Zeigerdiplom mit").afterBlank(), Read::words("35").afterBlank(),
                               Read::words("Punkten bestanden. Glückwunsch!").afterBlank()}
        << "Mia" << "Urkunde. Mia hat den Zeigerdiplom mit 35 Punkten bestanden. Glückwunsch!";
    // A single ampersand marks the access key and is dropped; a doubled one is read as one
    // ampersand.
    QTest::newRow("access keys are not spoken")
        << std::vector<Spoken>{Read::caption("cmdStart"), Read::caption("cmdUndZwar")} << ""
        << "Start. Laden & Speichern";
    // The carriage return becomes a blank, and no stop is added inside the caption.
    QTest::newRow("a caption's lines are one sentence")
        << std::vector<Spoken>{Read::caption("lblZwei")} << "" << "Zweite Zeile";
    QTest::newRow("the title") << std::vector<Spoken>{Read::title()} << "" << "Glückwunsch";
    // lblFehlt is not in the design, so it adds neither text nor a stop, and the title alone is
    // read.
    QTest::newRow("a control not loaded says nothing")
        << std::vector<Spoken>{Read::caption("lblFehlt"), Read::title()} << "" << "Glückwunsch";
    // clang-format on
}

void TestReadAloud::openingTextJoinsThePiecesAsTheyStand()
{
    QFETCH(std::vector<Spoken>, reading);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    ModelScreen &screen = makeScreen("frmLesen", readingDesign(reading));
    // load runs while show opens the screen, so the name is in place before the opening text is
    // made.
    screen.load = [&](ModelScreen &s) { s.ctl("lblName").setCaption(name); };
    m_nav->show(screen);
    // The text openingText builds is the one spoken, and it is spoken once, when the screen was
    // shown.
    QCOMPARE(ReadAloud::openingText(screen), expected);
    QCOMPARE(m_speech->texts(), QStringList{expected});
}

void TestReadAloud::openingScreenReadsAndClosingStopsIt()
{
    ModelScreen &screen = makeScreen("frmLesen", readingDesign({Read::title()}));
    m_nav->showModal(screen);
    // A modal screen is read on opening just as a plain one is.
    QCOMPARE(m_speech->said, QStringList{"say: Glückwunsch"});
    // Shown again while loaded, it does not start over.
    m_nav->show(screen);
    QCOMPARE(m_speech->said.size(), 1);
    // Unloading the screen that is being read stops the voice.
    m_nav->unload(screen);
    QCOMPARE(m_speech->said, (QStringList{"say: Glückwunsch", "stop"}));
}

void TestReadAloud::newScreenOrBoxTakesOver()
{
    ModelScreen &below = makeScreen("frmUnten", readingDesign({Read::title()}));
    ModelScreen &silent = makeScreen("frmStill", readingDesign());
    m_nav->show(below);
    // A screen with nothing to say still ends what was being read.
    m_nav->showModal(silent);
    QCOMPARE(m_speech->said, (QStringList{"say: Glückwunsch", "stop"}));
    // whileOpen runs while the box is up, so it checks that the message is spoken before the box
    // closes.
    m_boxes->whileOpen = [&] { QCOMPARE(m_speech->said.last(), QStringLiteral("say: Bitte keine Maustasten!")); };
    m_nav->message(QStringLiteral("Bitte keine Maustasten!"));
    // Once the box is closed its reading is stopped; mid(2) skips the two entries left by the
    // screens.
    QCOMPARE(m_speech->said.mid(2), (QStringList{"say: Bitte keine Maustasten!", "stop"}));
}

void TestReadAloud::closingAScreenNotBeingReadLeavesTheReadingAlone()
{
    ModelScreen &below = makeScreen("frmUnten", readingDesign());
    ModelScreen &above = makeScreen("frmOben", readingDesign({Read::title()}));
    m_nav->show(below);
    m_nav->showModal(above);
    // below never spoke, so unloading it adds no stop to the reading of the screen above.
    m_nav->unload(below);
    QCOMPARE(m_speech->said, QStringList{"say: Glückwunsch"});
}

void TestReadAloud::restingPointerReadsWhatTheControlShows_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");

    // The access-key ampersand of "&Start" is not spoken.
    QTest::newRow("a button, without its access key") << "cmdStart" << NoIndex << "Start";
    // The trailing blank of "Hallo, " is not read.
    QTest::newRow("a label") << "lblHallo" << NoIndex << "Hallo,";
    // The pointing list gives imgBild words of its own, though its caption is empty.
    QTest::newRow("a picture with words of its own") << "imgBild" << NoIndex << "Labyrinth";
    // lblWand is element 0 of its array, and the pointing list marks it silent.
    QTest::newRow("a control kept silent") << "lblWand" << 0 << "";
    // An empty caption leaves the spoken texts empty.
    QTest::newRow("a label with nothing on it") << "lblName" << NoIndex << "";
}

void TestReadAloud::restingPointerReadsWhatTheControlShows()
{
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(QString, expected);
    ModelScreen &screen = makeScreen("frmLesen",
                                     readingDesign({}, {Read::says("imgBild", "Labyrinth"), Read::silent("lblWand")}));
    m_nav->show(screen);
    // Entering the control begins the rest, and rested() is called directly to end it.
    Drive::enter(screen.ctl(control, index));
    m_nav->readAloud().rested();
    // An empty expectation means no text at all was spoken.
    QCOMPARE(m_speech->texts(), expected.isEmpty() ? QStringList() : QStringList{expected});
    // Leaving and coming back reads it again.
    Drive::leave(screen.ctl(control, index));
    Drive::enter(screen.ctl(control, index));
    m_nav->readAloud().rested();
    // The count covers both readings, so a control that speaks is heard twice.
    QCOMPARE(m_speech->texts().size(), expected.isEmpty() ? 0 : 2);
}

void TestReadAloud::pointerThatLeavesOrPressesReadsNothing()
{
    ModelScreen &screen = makeScreen("frmLesen", readingDesign());
    m_nav->show(screen);
    Control &start = screen.ctl("cmdStart");
    Drive::enter(start);
    // Entering alone is enough to begin resting, and leaving ends it.
    QVERIFY(m_nav->readAloud().isResting());
    Drive::leave(start);
    QVERIFY(!m_nav->readAloud().isResting());

    Drive::enter(start);
    // Pressing the button ends the rest, so the rested() call that follows has nothing to read.
    QTest::mousePress(start.widget(), Qt::LeftButton);
    QVERIFY(!m_nav->readAloud().isResting());
    m_nav->readAloud().rested();
    QTest::mouseRelease(start.widget(), Qt::LeftButton);

    // A password typed stays unspoken, wherever the pointer rests.
    Drive::type(screen.ctl("txtPasswort"), QStringLiteral("731904"));
    // Entering the password box starts no rest at all, so nothing waits to read what was typed.
    Drive::enter(screen.ctl("txtPasswort"));
    QVERIFY(!m_nav->readAloud().isResting());

    // A disabled control starts no reading either.
    screen.ctl("cmdStart").setEnabled(false);
    Drive::enter(start);
    m_nav->readAloud().rested();
    // Nothing was said in the whole test: this screen has no opening reading, and none of the
    // pointings above spoke.
    QCOMPARE(m_speech->said, QStringList());
}

void TestReadAloud::screenBeneathAModalOneReadsNothingPointedAt()
{
    ModelScreen &below = makeScreen("frmUnten", readingDesign());
    ModelScreen &above = makeScreen("frmOben", readingDesign());
    m_nav->show(below);
    m_nav->showModal(above);
    // below lies under a modal screen, so resting on its button reads nothing.
    Drive::enter(below.ctl("cmdStart"));
    m_nav->readAloud().rested();
    QCOMPARE(m_speech->texts(), QStringList());

    // A caption read from a screen stops when that screen closes.
    Drive::enter(above.ctl("cmdStart"));
    m_nav->readAloud().rested();
    m_nav->unload(above);
    // Unloading the screen whose caption was read ends that reading with a stop.
    QCOMPARE(m_speech->said.mid(m_speech->said.size() - 2), (QStringList{"say: Start", "stop"}));
}

void TestReadAloud::withoutAVoiceNothingIsWatched()
{
    // With no speech set, neither the screens, the pointer nor the message reach the recorder.
    m_nav->setSpeech(nullptr);
    ModelScreen &screen = makeScreen("frmLesen", readingDesign({Read::title()}));
    m_nav->show(screen);
    Drive::enter(screen.ctl("cmdStart"));
    // Without a voice, not even the resting is tracked.
    QVERIFY(!m_nav->readAloud().isResting());
    m_nav->message(QStringLiteral("Text"));
    m_nav->unload(screen);
    QCOMPARE(m_speech->said, QStringList());
}

void TestReadAloud::voiceIsPreparedOnceAfterTheFirstPaint()
{
    ModelScreen &first = makeScreen("frmErste", readingDesign());
    ModelScreen &second = makeScreen("frmZweite", readingDesign({Read::title()}));
    m_nav->show(first);
    // Right after show nothing is prepared yet; QTRY_VERIFY lets events run until the first paint
    // has led to it.
    QVERIFY(!m_speech->said.contains("prepare"));
    QTRY_VERIFY(m_speech->said.contains("prepare"));
    m_nav->show(second);
    m_nav->unload(first);
    QCoreApplication::processEvents();
    // Showing another screen and unloading the first does not prepare the voice again.
    QCOMPARE(m_speech->said.count("prepare"), 1);
}

ZD_TEST_MAIN(TestReadAloud, configureToolkit)
#include "tst_readaloud.moc"
