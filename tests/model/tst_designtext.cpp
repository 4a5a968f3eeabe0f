// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/designtext.h"
#include "model/fonts.h"
#include "model/widgets/designlabel.h"
#include "tests/support/modeltest.h"

#include <QTest>

namespace {

QFont arial(float points, bool bold = false)
{
    FontSpec spec{QStringLiteral("Arial"), points};
    spec.bold = bold;
    return toQFont(spec);
}

} // namespace

class TestDesignText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void glyphsAdvanceByWholePixels();
    void wrapping_data();
    void wrapping();
    void aWordTooWideStaysWholeAndIsSetCloser();
};

void TestDesignText::glyphsAdvanceByWholePixels()
{
    const DesignText text(arial(9.75f));
    // Qt's own layout makes this 588.2 pixels and wraps it a word early in the 585 of the
    // splash screen's credits.
    const QString firstLine = QStringLiteral("Programmiert im Rahmen eines Unterrichtsprojektes von Schülerinnen und "
                                             "Schülern der Klasse GK07");
    QCOMPARE(text.width(firstLine), 580);
    // "s" is 6.5 pixels wide at 13 pixels: halves go to the even pixel.
    QCOMPARE(text.width("s"), 6);
    QCOMPARE(text.width(QString(38, ' ')), 38 * 4);
    QCOMPARE(text.width(""), 0);
}

void TestDesignText::wrapping_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("lines");
    // Widths at Arial 9.75 pt: "eins" 23, "zwei" 25, a blank 4.
    QTest::newRow("fits") << "eins zwei" << 60 << QStringList{"eins zwei"};
    QTest::newRow("exactly fits") << "eins zwei" << 52 << QStringList{"eins zwei"};
    QTest::newRow("one pixel short breaks at the blank") << "eins zwei" << 51 << QStringList{"eins", "zwei"};
    QTest::newRow("a run of blanks vanishes at the break") << "eins      zwei" << 40 << QStringList{"eins", "zwei"};
    QTest::newRow("blanks inside a line stay") << "eins   zwei" << 60 << QStringList{"eins   zwei"};
    QTest::newRow("trailing blanks hang over the edge") << "eins zwei   " << 52 << QStringList{"eins zwei   "};
    QTest::newRow("line feeds and an empty line") << "eins\n\nzwei" << 200 << QStringList{"eins", "", "zwei"};
    QTest::newRow("no wrapping without a width") << "eins zwei" << -1 << QStringList{"eins zwei"};
    QTest::newRow("a word wider than the line stands alone")
        << "ab Unterrichtsprojektes cd" << 40 << QStringList{"ab", "Unterrichtsprojektes", "cd"};
    QTest::newRow("a hyphen is no place to break")
        << "Hohenstein-Überlingen" << 60 << QStringList{"Hohenstein-Überlingen"};
}

void TestDesignText::wrapping()
{
    QFETCH(QString, caption);
    QFETCH(int, width);
    QFETCH(QStringList, lines);
    const DesignText text(arial(9.75f));
    QCOMPARE(text.width("eins zwei"), 52);
    QCOMPARE(text.wrap(caption, width), lines);
}

void TestDesignText::aWordTooWideStaysWholeAndIsSetCloser()
{
    // The hub's "Punkte" in Times New Roman 24 pt bold is two pixels wider than its label by
    // whole-pixel widths; it keeps one line and is set closer to show whole.
    FontSpec spec{QStringLiteral("Times New Roman"), 24};
    spec.bold = true;
    const DesignText text(toQFont(spec));
    QCOMPARE(text.wrap("Punkte", 97), QStringList{"Punkte"});
    QVERIFY(text.width("Punkte") > 97);
    QCOMPARE(text.width("Punkte", 97), 97);
    // At most one pixel per glyph: a word far too wide is clipped rather than crushed.
    QCOMPARE(text.width("Punkte", 50), text.width("Punkte") - 6);
}

ZD_TEST_MAIN(TestDesignText, configureToolkit)
#include "tst_designtext.moc"
