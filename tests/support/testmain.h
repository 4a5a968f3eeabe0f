// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QTest>

#include <type_traits>

#ifdef QT_WIDGETS_LIB
#include <QApplication>
#endif

namespace TestMain {

// A layer that links the widgets runs its tests in a QApplication, as the program does; the
// settings store needs no window system and runs in a bare core application.
#ifdef QT_WIDGETS_LIB
using Application = QApplication;
#else
using Application = QCoreApplication;
#endif

template<typename SetUp>
void prepare(Application &app, SetUp setUp)
{
    if constexpr (std::is_invocable_v<SetUp, Application &>)
        setUp(app);
    else
        setUp();
}

inline void prepare(Application &)
{
}

} // namespace TestMain

// ZD_TEST_MAIN(TestClass[, setUp]): QTEST_MAIN in a fixed German locale. setUp prepares the
// application as the layer under test needs it: the screen model's toolkit (configureToolkit)
// or the program's own set-up (configureApplication).
#define ZD_TEST_MAIN(TestClass, ...)                                                                                   \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        TestMain::Application app(argc, argv);                                                                         \
        TestMain::prepare(app __VA_OPT__(, ) __VA_ARGS__);                                                             \
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));                                               \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
