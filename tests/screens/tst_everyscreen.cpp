// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/testprogram.h"

#include <QSet>
#include <QTest>

// Every screen of the program, as the navigator knows them: each is listed once under its own
// name, and each loads with every handler it connects finding its control and its event.
class TestEveryScreen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyScreenListedOnce();
    void everyScreenConnectsItsHandlers_data();
    void everyScreenConnectsItsHandlers();
};

void TestEveryScreen::everyScreenListedOnce()
{
    TestProgram t;
    QSet<QString> names;
    for (Screen *screen : t.program.screens())
        names.insert(screen->name());
    QCOMPARE(names.size(), int(t.program.screens().size()));
    QCOMPARE(
        names,
        (QSet<QString>{"frmSplash", "frmStart", "frmBedienung", "frmAuswahl", "frmMaus1", "frmMaus2", "frmMaus3",
                       "frmMaus4", "frmMaus5", "frmWinner", "frmLaby", "frmUrkunde", "frmPasswort", "frmChangePW"}));
}

void TestEveryScreen::everyScreenConnectsItsHandlers_data()
{
    QTest::addColumn<QString>("screen");
    TestProgram t;
    for (Screen *screen : t.program.screens())
        QTest::newRow(qPrintable(screen->name())) << screen->name();
}

void TestEveryScreen::everyScreenConnectsItsHandlers()
{
    QFETCH(QString, screen);
    TestProgram t;
    Screen *shown = t.program.screen(screen);
    QVERIFY(shown);
    t.nav().show(*shown);
    Drive::settle();
    for (const auto &box : t.boxes.shown)
        QVERIFY2(!box.text.startsWith("Laufzeitfehler"), qPrintable(box.text));
    QVERIFY(shown->isLoaded());
    QVERIFY(t.exits.isEmpty());
    t.nav().unload(*shown);
    Drive::settle();
}

ZD_TEST_MAIN(TestEveryScreen, configureApplication)

#include "tst_everyscreen.moc"
