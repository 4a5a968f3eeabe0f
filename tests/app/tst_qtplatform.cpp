// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/qtplatform.h"

#include <QTest>

// Tests two parts of QtPlatform: chosen(), which is given the whole environment as plain values,
// including whether each display answers, and Arguments, which builds the argument list that is
// handed on.
class TestQtPlatform : public QObject
{
    Q_OBJECT

private slots:
    void xcbWhereverAnXServerIsOffered_data();
    void xcbWhereverAnXServerIsOffered();
    void platformGoesRightAfterTheProgramsName();
    void withoutChoiceTheArgumentsStayAsTheyWere();
};

// Each row is one environment and its outcome. The columns are a platform already chosen, the
// DISPLAY and WAYLAND_DISPLAY names, whether an X server and a Wayland compositor answer, the
// platform chosen() must return, and part of the failure text. An empty expected platform means
// chosen() picks none.
void TestQtPlatform::xcbWhereverAnXServerIsOffered_data()
{
    QTest::addColumn<QByteArray>("qpaPlatform");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<bool>("xAnswers");
    QTest::addColumn<bool>("waylandAnswers");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("failure"); // what the one line says, empty when the program starts
    const QByteArray none;
    // An X server that answers wins; the next row shows it still wins when a Wayland compositor
    // answers too.
    QTest::newRow("X11 session") << none << QByteArray(":0") << none << true << false << QByteArray("xcb") << "";
    QTest::newRow("Wayland session with XWayland")
        << none << QByteArray(":0") << QByteArray("wayland-0") << true << true << QByteArray("xcb") << "";
    QTest::newRow("Wayland session without an X server")
        << none << none << QByteArray("wayland-0") << false << true << QByteArray("wayland") << "";
    // Qt's X11 platform aborts (SIGABRT) on a display that does not answer.
    QTest::newRow("dead display: X server gone, Wayland answers")
        << none << QByteArray(":5") << QByteArray("wayland-0") << false << true << QByteArray("wayland") << "";
    // When neither display answers, no platform is picked, and the failure names both variables
    // with their values.
    QTest::newRow("dead display: neither answers")
        << none << QByteArray(":5") << QByteArray("wayland-9") << false << false << none
        << "auf DISPLAY=:5 antwortet kein X-Server, und auf WAYLAND_DISPLAY=wayland-9 antwortet kein "
           "Wayland-Compositor";
    // With no WAYLAND_DISPLAY there is no Wayland name to quote, so the second half of the message
    // is shorter.
    QTest::newRow("dead display: X server gone, no Wayland named")
        << none << QByteArray(":5") << none << false << false << none
        << "auf DISPLAY=:5 antwortet kein X-Server, und kein Wayland-Compositor antwortet";
    // A platform chosen by hand leaves both platform and failure empty, even when neither display
    // answers, so chosen() adds nothing of its own.
    QTest::newRow("chosen by hand: wayland")
        << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland-0") << false << false << none << "";
    QTest::newRow("chosen by hand: offscreen")
        << QByteArray("offscreen") << QByteArray(":0") << none << false << false << none << "";
    // With nothing set at all, the failure names the unset DISPLAY instead of a display that does
    // not answer.
    QTest::newRow("no display at all") << none << none << none << false << false << none << "DISPLAY ist nicht gesetzt";
}

void TestQtPlatform::xcbWhereverAnXServerIsOffered()
{
    QFETCH(QByteArray, qpaPlatform);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(bool, xAnswers);
    QFETCH(bool, waylandAnswers);
    QFETCH(QByteArray, expected);
    QFETCH(QString, failure);
    // The answers of both displays come from the row's booleans rather than being found out here;
    // the last member is left empty.
    const QtPlatform::Choice choice = QtPlatform::chosen(
        {qpaPlatform, display, waylandDisplay, xAnswers, waylandAnswers, {}});
    QCOMPARE(choice.platform, expected);
    // An empty expected failure demands an empty one. Otherwise the row's text need only appear
    // within the message, which must also start with the fixed prefix and hold no line break.
    if (failure.isEmpty()) {
        QVERIFY(choice.failure.isEmpty());
    } else {
        // One line, in German, that says which display did not answer.
        QVERIFY2(choice.failure.contains(failure), qPrintable(choice.failure));
        QVERIFY(choice.failure.startsWith("zeigerdiplom: kein Bildschirm gefunden"));
        QVERIFY(!choice.failure.contains('\n'));
    }
}

void TestQtPlatform::platformGoesRightAfterTheProgramsName()
{
    char name[] = "zeigerdiplom";
    char style[] = "-style";
    char fusion[] = "fusion";
    char *argv[] = {name, style, fusion, nullptr};
    // Three arguments with "xcb" become five: the program's name, then "-platform xcb", then
    // "-style fusion" in its original order.
    QtPlatform::Arguments arguments(3, argv, "xcb");
    QCOMPARE(arguments.argc(), 5);
    const QList<QByteArray> expected{"zeigerdiplom", "-platform", "xcb", "-style", "fusion"};
    for (int i = 0; i < arguments.argc(); ++i)
        QCOMPARE(QByteArray(arguments.argv()[i]), expected.at(i));
    // The entry at argv()[argc()] must be null, as the argc/argv convention requires, so the new
    // list ends like the one given.
    QCOMPARE(arguments.argv()[5], nullptr);
}

void TestQtPlatform::withoutChoiceTheArgumentsStayAsTheyWere()
{
    char name[] = "zeigerdiplom";
    char *argv[] = {name, nullptr};
    // An empty platform adds nothing: argc stays 1 and the list still ends in null.
    QtPlatform::Arguments arguments(1, argv, {});
    QCOMPARE(arguments.argc(), 1);
    QCOMPARE(QByteArray(arguments.argv()[0]), "zeigerdiplom");
    QCOMPARE(arguments.argv()[1], nullptr);
}

QTEST_APPLESS_MAIN(TestQtPlatform)
#include "tst_qtplatform.moc"
