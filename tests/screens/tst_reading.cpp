// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/fang/frmmaus.h"
#include "screens/fang/frmwinner.h"
#include "screens/hub/frmauswahl.h"
#include "screens/laby/frmlaby.h"
#include "screens/start/frmbedienung.h"
#include "screens/start/frmstart.h"
#include "screens/urkunde/frmurkunde.h"
#include "settings/storedkeys.h"
#include "tests/support/testfiles.h"
#include "tests/support/testprogram.h"

#include <QTest>

namespace {

const QString Instructions = QStringLiteral(
    "Eine kurze Einleitung. Hallo, Mia. So spielst du: Zum Spiel 1: Voze ziv Urared. Drücke nacheinander auf "
    "die Knöpfe von 1 bis 10. Am Ende jeden Levels erscheint ein Fenster, wo du entscheiden kannst, ob du ins "
    "nächste Level kommst oder aufhören willst. Es werden jeweils deine Punkte, deine Fehler und deine "
    "Versuche gezählt, so dass du erfahren kannst, wie gut du bist. Zum Spiel 2: Labyrinth. Versuche den "
    "Smiley mit der Maus durch das Labyrinth zu steuern, ohne die Wände zu berühren. Du musst zuerst auf den "
    "Startknopf drücken, um mit dem Spiel beginnen zu können. Solltest du in der Zwischenzeit eine der Wände "
    "berührt haben, klickst du einfach erneut auf den Startknopf und fängst von vorne an. Solltest du es "
    "geschafft haben, das Ziel zu erreichen, wird das Spiel angehalten. Beendet wird das Spiel mit einem "
    "Klick auf das Ziel- Symbol. Urkunden: Du kannst dir selbst Urkunden ausdrucken, auf denen deine "
    "Punktzahl steht. Um sie jedoch bearbeiten zu können, muss deine Lehrerin ein Passwort eingeben.");

} // namespace

// Checks what the program reads aloud through a recording speech object: which screens and message
// boxes are spoken and when, that leaving a screen stops its reading, what pointing at a control
// says, and how the settings files turn reading aloud on.
class TestReading : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Order matters: the program starts with reading aloud off, and the speech object is handed
    // over before the splash is passed, so the name screen's prompt is the first thing recorded.
    void init();
    // Undoes init in reverse order, so the program is gone before the speech object that was
    // handed to it.
    void cleanup();
    void nameScreenAndInstructionsAreReadWhenTheyOpen();
    void leavingTheInstructionsEarlyStopsTheirReading();
    void levelFinishedAndCertificateAreRead();
    void messageBoxesAreReadWhileTheyShow();
    void pointedControlsSayWhatAChildSees_data();
    void pointedControlsSayWhatAChildSees();
    void settingTurnsReadingAloudOn_data();
    void settingTurnsReadingAloudOn();

private:
    // Walks from the name screen to the hub as "Mia"; the cast relies on Way::Hub ending on the
    // hub screen.
    FrmAuswahl &reachHub();
    // Presses the number buttons 1 to 10 in order with the mouse; after the tenth the
    // level-finished screen is loaded.
    void finishLevel(FrmMaus &level);

    // Declared before the program, so even the implicit destruction order removes the program
    // first.
    std::unique_ptr<RecordingSpeech> m_speech;
    std::unique_ptr<TestProgram> t;
};

void TestReading::init()
{
    m_speech = std::make_unique<RecordingSpeech>();
    t = std::make_unique<TestProgram>();
    QVERIFY(!t->program.readsAloud());
    t->program.setSpeech(*m_speech);
    t->startPastSplash();
}

void TestReading::cleanup()
{
    t.reset();
    m_speech.reset();
}

FrmAuswahl &TestReading::reachHub()
{
    return static_cast<FrmAuswahl &>(t->walk(TestProgram::Way::NameScreen, TestProgram::Way::Hub, "Mia"));
}

void TestReading::finishLevel(FrmMaus &level)
{
    for (int number = 1; number <= 10; ++number)
        Drive::mouseDown(level.ctl("cmd1", number));
}

void TestReading::nameScreenAndInstructionsAreReadWhenTheyOpen()
{
    // Spoken while init passed the splash; nothing else was said before it.
    QCOMPARE(m_speech->texts(), QStringList{"Gib bitte Deinen Namen an:"});
    Drive::type(t->program.frmStart().ctl("txtName"), "Mia");
    Drive::click(t->program.frmStart().ctl("cmdStart"));
    QCOMPARE(m_speech->said.last(), "say: " + Instructions);
    // The password on the page is for the teacher, not for the children around the computer.
    QVERIFY(!m_speech->said.last().contains("731904"));
}

void TestReading::leavingTheInstructionsEarlyStopsTheirReading()
{
    reachHub();
    QVERIFY(t->program.frmAuswahl().isLoaded());
    // The index must be above 0 because the name screen's prompt came first.
    const int read = m_speech->said.indexOf("say: " + Instructions);
    QVERIFY(read > 0);
    // Gelesen adds exactly one "stop" after the instructions, and the hub itself says nothing.
    QCOMPARE(m_speech->said.mid(read + 1), QStringList{"stop"});
}

void TestReading::levelFinishedAndCertificateAreRead()
{
    FrmAuswahl &hub = reachHub();
    Drive::click(hub.ctl("imgFang", 0));
    finishLevel(t->program.frmMaus(1));
    QVERIFY(t->program.frmWinner().isLoaded());
    QCOMPARE(m_speech->said.last(), "say: Glückwunsch");
    // Ende on the level-finished screen stops its reading.
    Drive::click(t->program.frmWinner().ctl("cmdEnde"));
    QCOMPARE(m_speech->said.last(), "stop");

    // The certificate's 35 is the 10 points the finished level leaves plus the 25 set here.
    t->vars().PunkteLaby = 25;
    Drive::click(t->program.frmAuswahl().ctl("cmdUrkunde"));
    QVERIFY(t->program.frmUrkunde().isLoaded());
    QCOMPARE(m_speech->said.last(), "say: Urkunde. Mia hat den Zeigerdiplom mit 35 Punkten bestanden. Glückwunsch!");
    Drive::click(t->program.frmUrkunde().ctl("cmdBeenden"));
    QCOMPARE(m_speech->said.last(), "stop");
}

void TestReading::messageBoxesAreReadWhileTheyShow()
{
    FrmAuswahl &hub = reachHub();
    Drive::click(hub.ctl("imgLaby", 1));
    FrmLaby &laby = t->program.frmLaby();
    Drive::click(laby.ctl("cmdStart"));
    QString readWhileShown;
    // Runs while the box is open, so it catches what is being said then; once the box has gone,
    // the last entry is "stop".
    t->boxes.whileOpen = [&] { readWhileShown = m_speech->said.last(); };
    // Moving over the running maze with the left button held raises exactly one warning box.
    Drive::moveOver(laby, QPointF(1807, 3000), Qt::LeftButton);
    QCOMPARE(t->boxes.shown.size(), 1);
    QCOMPARE(readWhileShown, "say: Beim Bewegen durch das Labyrinth bitte keine Maustasten drücken!");
    QCOMPARE(m_speech->said.last(), "stop");
}

void TestReading::pointedControlsSayWhatAChildSees_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("name screen's Start") << "frmStart" << "cmdStart" << NoIndex << "Start";
    QTest::newRow("name screen's Beenden") << "frmStart" << "cmdBeenden" << NoIndex << "Beenden";
    // The name typed by reachHub.
    QTest::newRow("hub's name") << "frmAuswahl" << "lblSchüler" << NoIndex << "Mia";
    // Nothing has been played yet.
    QTest::newRow("hub's points") << "frmAuswahl" << "lblPunkte" << NoIndex << "0";
    QTest::newRow("hub's points caption") << "frmAuswahl" << "lblPunktestand" << NoIndex << "Punkte";
    QTest::newRow("hub's Urkunde") << "frmAuswahl" << "cmdUrkunde" << NoIndex << "Urkunde";
    QTest::newRow("hub's Ende") << "frmAuswahl" << "cmdEnde" << NoIndex << "Ende";
    QTest::newRow("hub's game tile") << "frmAuswahl" << "imgFang" << 0 << "Voze ziv Urared";
    QTest::newRow("hub's maze tile") << "frmAuswahl" << "imgLaby" << 1 << "Labyrinth";
    QTest::newRow("a number button") << "frmMaus1" << "cmd1" << 7 << "7";
    QTest::newRow("the maze's start button") << "frmLaby" << "cmdStart" << NoIndex << "Start";
    QTest::newRow("the maze's goal") << "frmLaby" << "picZiel" << NoIndex << "Ziel";
    QTest::newRow("the maze's walls") << "frmLaby" << "Label1" << 9 << "";
    // clang-format on
}

void TestReading::pointedControlsSayWhatAChildSees()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(QString, expected);
    // Every screen but the name screen is reached through the hub; the level and the maze open
    // from their tiles.
    if (screen != "frmStart") {
        FrmAuswahl &hub = reachHub();
        if (screen == "frmMaus1")
            Drive::click(hub.ctl("imgFang", 0));
        else if (screen == "frmLaby")
            Drive::click(hub.ctl("imgLaby", 1));
    }
    Screen *shown = t->program.screen(screen);
    QVERIFY(shown && shown->isLoaded());
    // Only what pointing causes is compared, not what was said on the way.
    const qsizetype before = m_speech->said.size();
    Drive::enter(shown->ctl(control, index));
    // The reader is told the pointer has rested, and only what follows is compared.
    t->nav().readAloud().rested();
    QCOMPARE(m_speech->said.mid(before), expected.isEmpty() ? QStringList() : QStringList{"say: " + expected});
}

void TestReading::settingTurnsReadingAloudOn_data()
{
    // Not text: bytes that are no UTF-8, a NUL in the middle, a key without its value.
    static const char Garbage[] = "\xff\xfe[Einst\0\nVorlesen";
    // The classroom file is the first system-wide settings path; the account file is the user's
    // own.
    QTest::addColumn<QByteArray>("classroom");
    QTest::addColumn<QByteArray>("account");
    QTest::addColumn<bool>("on");

    const QByteArray ja = "[Einstellungen]\nVorlesen=Ja\n";
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << false;
    QTest::newRow("the classroom's Ja") << ja << QByteArray() << true;
    QTest::newRow("an account's Ja") << QByteArray() << ja << true;
    // Blanks around the value and lower case still count as Ja.
    QTest::newRow("written by hand") << QByteArray() << QByteArray("[Einstellungen]\nVorlesen= ja \n") << true;
    // The account's value wins over the classroom's.
    QTest::newRow("an account's Nein over the classroom's Ja")
        << ja << QByteArray("[Einstellungen]\nVorlesen=Nein\n") << false;
    QTest::newRow("a value that means nothing")
        << QByteArray() << QByteArray("[Einstellungen]\nVorlesen=vielleicht\n") << false;
    // sizeof counts the whole array, so dropping one byte removes only the terminating NUL and
    // keeps the one in the middle.
    QTest::newRow("garbage") << QByteArray() << QByteArray::fromRawData(Garbage, sizeof Garbage - 1) << false;
}

void TestReading::settingTurnsReadingAloudOn()
{
    QFETCH(QByteArray, classroom);
    QFETCH(QByteArray, account);
    QFETCH(bool, on);
    if (!classroom.isNull())
        TestFiles::write(t->settings.systemFilePaths(StoredKeys::Application).first(), classroom);
    if (!account.isNull())
        TestFiles::write(t->settings.filePath(StoredKeys::Application), account);
    RecordingMessageBoxes boxes;
    SeededRandom random(1);
    // A fresh program over the same settings reads the files written just above; t's own program
    // was built before they existed.
    const Program program(boxes, t->settings, random);
    QCOMPARE(program.readsAloud(), on);
    // Even unreadable settings raise no message box.
    QCOMPARE(boxes.shown.size(), 0);
}

ZD_TEST_MAIN(TestReading, configureApplication)
#include "tst_reading.moc"
