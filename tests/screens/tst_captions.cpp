// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/designtext.h"
#include "model/widgets/designlabel.h"
#include "tests/support/testprogram.h"

#include <QTest>

// Every fixed text of the program's screens, word for word, blank for blank, as the screens show
// them once loaded: titles, labels and buttons, with their access keys.
class TestCaptions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // One TestProgram serves every row, built once here without being started. A screen loaded by
    // an earlier row is therefore checked as it stands.
    void initTestCase();
    void cleanupTestCase();
    void fixedTexts_data();
    void fixedTexts();
    void everyWrappedLabelOfTheProgramShowsAllItsLines();

private:
    // Shared program for fixedTexts. everyWrappedLabelOfTheProgramShowsAllItsLines builds its own
    // instead.
    std::unique_ptr<TestProgram> t;
};

namespace {

// The credits: two runs of blanks for the two school names that lie over them, and a full stop
// with two blanks at the end.
const QString Credits = QStringLiteral("Programmiert im Rahmen eines Unterrichtsprojektes von Schülerinnen und "
                                       "Schülern der Klasse GK07 des")
    + QString(38, QLatin1Char(' ')) + QStringLiteral("in Kooperation mit der") + QString(44, QLatin1Char(' '))
    + QStringLiteral(".  ");

} // namespace

void TestCaptions::initTestCase()
{
    t = std::make_unique<TestProgram>();
}

void TestCaptions::cleanupTestCase()
{
    t.reset();
}

void TestCaptions::fixedTexts_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control"); // empty for the window's title
    // Index of the control within its control array, or -1 for a control without one.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    // Names each row as screen, control and, for index 0 or more, the index in brackets, e.g.
    // "frmBedienung Label2(2)". The title rows get an empty control name.
    const auto row = [](const char *screen, const char *control, int index, const QString &text) {
        QTest::addRow("%s %s%s", screen, control, index < 0 ? "" : qPrintable(QStringLiteral("(%1)").arg(index)))
            << QString::fromUtf8(screen) << QString::fromUtf8(control) << index << text;
    };
    row("frmStart", "", -1, "Willkommen zum Zeigerdiplom!");
    row("frmStart", "Label1", -1, "Gib bitte Deinen Namen an:");
    row("frmStart", "Label2", -1, "Name : ");
    row("frmStart", "cmdStart", -1, "&Start");
    row("frmStart", "cmdBeenden", -1, "&Beenden");
    row("frmBedienung", "", -1, "Spielanleitung");
    row("frmBedienung", "Label1", -1, "Eine kurze Einleitung");
    row("frmBedienung", "lblHallo", -1, "Hallo, ");
    row("frmBedienung", "lbl3", -1, ". So spielst du:");
    row("frmBedienung", "lblKnöpfe", 0, "Zum Spiel 1: Voze ziv Urared");
    row("frmBedienung", "Label2", 0, "Drücke nacheinander auf die Knöpfe von 1 bis 10.");
    // Rows need not follow index order; each finds its control by both name and index.
    row("frmBedienung", "Label2", 2,
        "Am Ende jeden Levels erscheint ein Fenster, wo du entscheiden kannst, ob du ins nächste Level kommst oder "
        "aufhören willst.");
    row("frmBedienung", "Label2", 1,
        "Es werden jeweils deine Punkte, deine Fehler und deine Versuche gezählt, so dass du erfahren kannst, wie gut "
        "du bist.");
    row("frmBedienung", "lblKnöpfe", 1, "Zum Spiel 2: Labyrinth");
    row("frmBedienung", "Label2", 3,
        "Versuche den Smiley mit der Maus durch das Labyrinth zu steuern, ohne die Wände zu berühren.");
    row("frmBedienung", "Label2", 4,
        "Du musst zuerst auf den Startknopf drücken, um mit dem Spiel beginnen zu können.");
    row("frmBedienung", "Label2", 6,
        "Solltest du in der Zwischenzeit eine der Wände berührt haben, klickst du einfach erneut auf den Startknopf "
        "und fängst von vorne an.");
    row("frmBedienung", "Label2", 5,
        "Solltest du es geschafft haben, das Ziel zu erreichen, wird das Spiel angehalten.");
    row("frmBedienung", "Label2", 9, "Beendet wird das Spiel mit einem Klick auf das Ziel- Symbol.");
    row("frmBedienung", "lblKnöpfe", 2, "Urkunden:");
    row("frmBedienung", "Label2", 7, "Du kannst dir selbst Urkunden ausdrucken, auf denen deine Punktzahl steht.");
    row("frmBedienung", "Label2", 8, "Um sie jedoch bearbeiten zu können, muss deine Lehrerin ein Passwort eingeben.");
    row("frmBedienung", "Label3", -1, "Hinweise für den Lehrer:");
    row("frmBedienung", "Label4", -1,
        "Das Passwort zum Bearbeiten der Urkunden wird beim ersten Start des Programmes auf \"731904\" gesetzt.");
    row("frmBedienung", "cmdGelesen", -1, "&Gelesen");
    // The blanks in this title are compared exactly, one for one.
    row("frmAuswahl", "", -1, "S P I E L     A U S W A H L");
    row("frmAuswahl", "lblPunktestand", -1, "Punkte");
    row("frmAuswahl", "lblVersuchsanzeige", -1, "Versuche");
    row("frmAuswahl", "cmdUrkunde", -1, "Urkunde");
    row("frmAuswahl", "lblFehleranzeige", -1, "Fehler");
    row("frmAuswahl", "cmdEnde", -1, "Ende");
    row("frmPasswort", "", -1, "Passworteingabe:");
    row("frmPasswort", "lblPasswort", -1, "Bitte geben Sie das Passwort zur Urkundenänderung ein:");
    row("frmPasswort", "cmdOK", -1, "OK");
    row("frmPasswort", "cmdChangePW", -1, "Ändern");
    row("frmPasswort", "cmdAbbrechen", -1, "Abbrechen");
    row("frmChangePW", "", -1, "Ändern des Passwortes");
    row("frmChangePW", "lblText1", 0, "Bitte geben Sie Ihr altes Passwort ein:");
    row("frmChangePW", "lblText1", 1, "Bitte geben Sie Ihr neues Passwort ein:");
    row("frmChangePW", "cmdÄndern", -1, "Ändern");
    row("frmChangePW", "cmdAbbrechen", -1, "Abbrechen");
    row("frmUrkunde", "", -1, "Zeigerdiplom Urkunde");
    row("frmUrkunde", "cmdEdit", -1, "&Editieren");
    row("frmUrkunde", "cmdSchrift", -1, "&Schrift ändern");
    row("frmUrkunde", "cmdDrucken", -1, "&Drucken");
    row("frmUrkunde", "cmdSpeichern", -1, "S&peichern");
    row("frmUrkunde", "cmdBeenden", -1, "&Beenden");
    row("frmWinner", "", -1, "Glückwunsch");
    row("frmWinner", "cmdEnde", -1, "Ende");
    row("frmWinner", "cmdWeiter", -1, "Weiter");
    row("frmLaby", "", -1, "Das Labyrinth");
    row("frmSplash", "lblTitel", -1, "Zeigerdiplom");
    row("frmSplash", "lblErklaerung", -1, "Ein Lernprogramm zum Umgang mit der Maus\r\r1. Schuljahr");
    // The credits with their runs of blanks. The splash test measures the link positions against
    // these same runs.
    row("frmSplash", "lblAutoren", -1, Credits);
    row("frmSplash", "lblVelm3", -1,
        "Die Autoren haben nach bestem Wissen und Gewissen programmiert, übernehmen aber keine Gewähr für "
        "eventuelle Fehler. Anregungen und Verbesserungsvorschläge bitte an:");
}

void TestCaptions::fixedTexts()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(QString, text);
    // Null for an unknown screen name, which the verify turns into a failed row.
    Screen *shown = t->program.screen(screen);
    QVERIFY(shown);
    // Only a screen not yet loaded is shown, so a screen left loaded by an earlier row is read as
    // it stands.
    if (!shown->isLoaded())
        t->nav().show(*shown);
    QVERIFY(shown->isLoaded());
    if (control.isEmpty()) {
        QCOMPARE(shown->window()->windowTitle(), text);
    } else {
        // Looked up by name and index. Index -1 finds a control that is not part of an array.
        const Control *found = shown->findControl(control, index);
        QVERIFY(found);
        QCOMPARE(found->caption(), text);
    }
    // Showing a screen must neither raise a message box nor end the program.
    QVERIFY(t->boxes.shown.isEmpty());
    QVERIFY(t->exits.isEmpty());
}

void TestCaptions::everyWrappedLabelOfTheProgramShowsAllItsLines()
{
    // Each wrapped label breaks into as many lines as its design height shows: the last line's
    // baseline lies inside the label. Multi-line captions are listed with their line counts.
    const QMap<QString, int> multiLine{
        {"frmBedienung.Label2(2)", 2}, {"frmBedienung.Label2(1)", 2},  {"frmBedienung.Label2(6)", 2},
        {"frmBedienung.Label4", 3},    {"frmSplash.lblErklaerung", 3}, {"frmSplash.lblAutoren", 2},
        {"frmSplash.lblVelm3", 2},     {"frmSplash.lblVelm2", 3},      {"frmPasswort.lblPasswort", 2},
    };
    // Local program, shadowing the member t, so the walk through all screens starts from its own
    // fresh state.
    TestProgram t;
    t.vars().Schueler = "Anna";
    Screen *previous = nullptr;
    int checked = 0;
    for (Screen *screen : t.program.screens()) {
        // Each screen is shown before the previous one is unloaded, so two screens are loaded at
        // once during each step.
        t.nav().show(*screen);
        if (previous)
            t.nav().unload(*previous);
        previous = screen;
        for (const auto &c : screen->controls()) {
            auto *label = qobject_cast<DesignLabel *>(c->widget());
            // Only word-wrapped design labels with a non-empty caption are checked.
            if (!label || !label->wordWrap() || c->caption().isEmpty())
                continue;
            // Key in the form multiLine uses, e.g. "frmBedienung.Label2(2)". A control with
            // NoIndex gets no bracket.
            const QString name = screen->name() + "." + c->name()
                + (c->index() == NoIndex ? QString() : QString("(%1)").arg(c->index()));
            const DesignText text(label->font());
            const int lines = int(label->lines().size());
            // A line's top plus the font's ascent is its baseline. For a three-line label,
            // lineTop(2) plus the ascent must not pass the label's height.
            QVERIFY2(text.lineTop(lines - 1) + QFontMetrics(label->font()).ascent() <= label->height(),
                     qPrintable(name));
            // A label absent from multiLine must wrap into exactly one line.
            QVERIFY2(lines == multiLine.value(name, 1), qPrintable(QString("%1 has %2 lines").arg(name).arg(lines)));
            ++checked;
        }
    }
    // Fails if the walk checks 20 labels or fewer, e.g. should word-wrapped labels stop being
    // found.
    QVERIFY(checked > 20);
}

ZD_TEST_MAIN(TestCaptions, configureApplication)
#include "tst_captions.moc"
