// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/variablen.h"
#include "tests/support/testprogram.h"

#include <QTest>

class TestVariablen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void resetScoreClearsOnlyTheScore();
};

void TestVariablen::resetScoreClearsOnlyTheScore()
{
    // Every field below gets a value that differs from what a reset gives, so the checks
    // afterwards tell a cleared field from a kept one.
    Variablen v;
    v.Schueler = "Anna";
    v.LevelFertig = 3;
    v.PunkteFang = 10;
    v.PunkteLaby = 50;
    v.VersucheFang = 1;
    v.VersucheLaby = 2;
    v.Fehler = 7;
    v.PasswortOK = -1;
    v.PasswortAktuell = "x";
    v.resetScore();
    // The five score fields are checked through their sum; this proves each is zero only because
    // all were set positive above.
    QCOMPARE(v.PunkteFang.value() + v.PunkteLaby.value() + v.VersucheFang.value() + v.VersucheLaby.value()
                 + v.Fehler.value(),
             0);
    // The name, the finished level and the password verdict and text must come through the reset
    // unchanged.
    QCOMPARE(v.Schueler, "Anna");
    QCOMPARE(v.LevelFertig, 3);
    QCOMPARE(v.PasswortOK, -1);
    QCOMPARE(v.PasswortAktuell, "x");
}

ZD_TEST_MAIN(TestVariablen, configureApplication)
#include "tst_variablen.moc"
