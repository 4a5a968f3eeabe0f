#include "app/qtplatform.h"

#include <QTest>

class TestQtPlatform : public QObject
{
    Q_OBJECT

private slots:
    void xcbWhereverAnXServerIsOffered_data();
    void xcbWhereverAnXServerIsOffered();
    void platformGoesRightAfterTheProgramsName();
    void withoutChoiceTheArgumentsStayAsTheyWere();
};

void TestQtPlatform::xcbWhereverAnXServerIsOffered_data()
{
    QTest::addColumn<QByteArray>("qpaPlatform");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("X11 session") << QByteArray() << QByteArray(":0") << QByteArray() << QByteArray("xcb");
    QTest::newRow("Wayland session with XWayland") << QByteArray() << QByteArray(":0") << QByteArray("wayland-0")
                                                   << QByteArray("xcb");
    QTest::newRow("Wayland session without an X server") << QByteArray() << QByteArray() << QByteArray("wayland-0")
                                                         << QByteArray();
    QTest::newRow("chosen by hand: wayland") << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland-0")
                                             << QByteArray();
    QTest::newRow("chosen by hand: offscreen") << QByteArray("offscreen") << QByteArray(":0") << QByteArray()
                                               << QByteArray();
    QTest::newRow("no display at all") << QByteArray() << QByteArray() << QByteArray() << QByteArray();
}

void TestQtPlatform::xcbWhereverAnXServerIsOffered()
{
    QFETCH(QByteArray, qpaPlatform);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, expected);
    QCOMPARE(QtPlatform::chosen({qpaPlatform, display, waylandDisplay}), expected);
}

void TestQtPlatform::platformGoesRightAfterTheProgramsName()
{
    char name[] = "zeigerdiplom";
    char style[] = "-style";
    char fusion[] = "fusion";
    char *argv[] = {name, style, fusion, nullptr};
    QtPlatform::Arguments arguments(3, argv, "xcb");
    QCOMPARE(arguments.argc(), 5);
    const QList<QByteArray> expected{"zeigerdiplom", "-platform", "xcb", "-style", "fusion"};
    for (int i = 0; i < arguments.argc(); ++i)
        QCOMPARE(QByteArray(arguments.argv()[i]), expected.at(i));
    QCOMPARE(arguments.argv()[5], nullptr);
}

void TestQtPlatform::withoutChoiceTheArgumentsStayAsTheyWere()
{
    char name[] = "zeigerdiplom";
    char *argv[] = {name, nullptr};
    QtPlatform::Arguments arguments(1, argv, {});
    QCOMPARE(arguments.argc(), 1);
    QCOMPARE(QByteArray(arguments.argv()[0]), "zeigerdiplom");
    QCOMPARE(arguments.argv()[1], nullptr);
}

QTEST_APPLESS_MAIN(TestQtPlatform)
#include "tst_qtplatform.moc"
