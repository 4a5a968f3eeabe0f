// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/numbertext.h"
#include "tests/support/testmain.h"

#include <QTest>

// Data-driven checks of NumberText::format and NumberText::parse: each _data slot fills a table,
// and the matching slot runs once per row with that row's columns.
class TestNumberText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void format_data();
    void format();
    void parse_data();
    void parse();
};

void TestNumberText::format_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");

    const QLocale de(QLocale::German, QLocale::Germany);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    // The number 4440 is written without a group separator in both locales, so a value never
    // contains a character the parser could mistake for a decimal separator.
    QTest::newRow("de whole, no grouping") << de << 4440.0f << "4440";
    QTest::newRow("de fraction, decimal comma") << de << 26.25f << "26,25";
    QTest::newRow("de negative") << de << -15.0f << "-15";
    // A trailing zero in the fraction is not written, so 10.5 becomes "10,5" rather than "10,50".
    QTest::newRow("de trailing zero dropped") << de << 10.5f << "10,5";
    // At most seven significant digits: 1234.5678 keeps 1,2,3,4,5,6,7 and rounds the following 8
    // up, giving 1234,568.
    QTest::newRow("de seven digits at most") << de << 1234.5678f << "1234,568";
    QTest::newRow("en whole, no grouping") << en << 4440.0f << "4440";
    QTest::newRow("en fraction, decimal point") << en << 26.25f << "26.25";
    QTest::newRow("en negative") << en << -15.0f << "-15";
    QTest::newRow("en trailing zero dropped") << en << 10.5f << "10.5";
    QTest::newRow("zero") << de << 0.0f << "0";
    // Locales whose own minus is not the plain hyphen still write the plain one.
    QTest::newRow("sv negative plain minus") << QLocale(QLocale::Swedish, QLocale::Sweden) << -2.5f << "-2,5";
}

void TestNumberText::format()
{
    QFETCH(QLocale, locale);
    QFETCH(float, value);
    QFETCH(QString, text);
    // The locale is passed in explicitly, so the result does not depend on the machine's default
    // locale.
    QCOMPARE(NumberText::format(value, locale), text);
}

void TestNumberText::parse_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<float>("value");

    const QLocale de(QLocale::German, QLocale::Germany);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("de 4440") << de << "4440" << true << 4440.0f;
    QTest::newRow("de 26,25") << de << "26,25" << true << 26.25f;
    QTest::newRow("de -15") << de << "-15" << true << -15.0f;
    QTest::newRow("de 10,5") << de << "10,5" << true << 10.5f;
    // Each locale also accepts the other locale's decimal separator, so a value written under
    // English reads back under German and the reverse.
    QTest::newRow("de reads a point written elsewhere") << de << "26.25" << true << 26.25f;
    // "1.234" is no grouped thousand here: the program never writes groups.
    QTest::newRow("de point is a decimal, not a group") << de << "1.234" << true << 1.234f;
    QTest::newRow("en 26.25") << en << "26.25" << true << 26.25f;
    QTest::newRow("en reads a comma written elsewhere") << en << "10,5" << true << 10.5f;
    QTest::newRow("en -15") << en << "-15" << true << -15.0f;
    // Failing rows carry 0.0f only to fill the column; parse() never compares it.
    QTest::newRow("de garbage") << de << "zehn" << false << 0.0f;
    QTest::newRow("en garbage") << en << "12abc" << false << 0.0f;
    QTest::newRow("de empty") << de << "" << false << 0.0f;
    QTest::newRow("en empty") << en << "" << false << 0.0f;
    // Two separators make the whole text fail rather than give a partial number.
    QTest::newRow("two separators") << de << "1,2,3" << false << 0.0f;
    // A position or size must be a finite number a float can hold.
    QTest::newRow("nan") << de << "nan" << false << 0.0f;
    QTest::newRow("infinite") << en << "inf" << false << 0.0f;
    QTest::newRow("negative infinite") << de << "-inf" << false << 0.0f;
    // The largest float is about 3.40e38, so 1e39 and 3.5e38 lie beyond it and fail, while 3.4e38
    // just below it converts.
    QTest::newRow("beyond float") << de << "1e39" << false << 0.0f;
    QTest::newRow("beyond float, other separator") << de << "3.5e38" << false << 0.0f;
    QTest::newRow("largest float") << en << "3.4e38" << true << 3.4e38f;
}

void TestNumberText::parse()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(bool, converts);
    QFETCH(float, value);
    // An empty optional means the text did not convert; the value is compared only when a
    // conversion is expected.
    const std::optional<float> parsed = NumberText::parse(text, locale);
    QCOMPARE(parsed.has_value(), converts);
    if (converts)
        QCOMPARE(*parsed, value);
}

ZD_TEST_MAIN(TestNumberText)
#include "tst_numbertext.moc"
