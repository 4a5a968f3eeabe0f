// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/saturatingint16.h"
#include "tests/support/testmain.h"

#include <QTest>

// A score never wraps round at the 16-bit limits, nor ends the program there.
class TestSaturatingInt16 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void changesStopAtTheLimits_data();
    void changesStopAtTheLimits();
    void sumsStopAtTheLimits_data();
    void sumsStopAtTheLimits();
};

void TestSaturatingInt16::changesStopAtTheLimits_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("result");
    QTest::newRow("ordinary") << 3 << 1 << 4;
    QTest::newRow("to the top") << 32766 << 1 << 32767;
    QTest::newRow("past the top") << 32767 << 1 << 32767;
    // 32760 + 30 would be 32790, so the result stops at 32767.
    QTest::newRow("points past the top") << 32760 << 30 << 32767;
    // Going below zero is ordinary; only the 16-bit bounds clamp.
    QTest::newRow("minus ten below zero") << 2 << -10 << -8;
    // -32768 - 10 would be -32778, so the result stays at -32768.
    QTest::newRow("past the bottom") << -32768 << -10 << -32768;
}

void TestSaturatingInt16::changesStopAtTheLimits()
{
    QFETCH(int, start);
    QFETCH(int, delta);
    QFETCH(int, result);
    SaturatingInt16 plus(start);
    plus += delta;
    QCOMPARE(plus.value(), result);
    SaturatingInt16 minus(start);
    // Subtracting the negated delta must clamp exactly as adding the delta does.
    minus -= -delta;
    QCOMPARE(minus.value(), result);
}

void TestSaturatingInt16::sumsStopAtTheLimits_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("sum");
    QTest::newRow("hub points") << 100 << 50 << 150;
    // 32767 + 50 would be 32817; a sum of two values clamps just as a change does.
    QTest::newRow("past the top") << 32767 << 50 << 32767;
    QTest::newRow("past the bottom") << -32768 << -1 << -32768;
}

void TestSaturatingInt16::sumsStopAtTheLimits()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, sum);
    QCOMPARE((SaturatingInt16(a) + SaturatingInt16(b)).value(), sum);
}

ZD_TEST_MAIN(TestSaturatingInt16)
#include "tst_saturatingint16.moc"
