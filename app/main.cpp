// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"
#include "app/qtplatform.h"
#include "app/startup.h"
#include "desktop/desktopmessageboxes.h"
#include "model/randomsource.h"
#include "settings/settingsstore.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Without a desktop that answers, Qt would abort with advice to reinstall it; one plain line
    // says more.
    const QtPlatform::Session session = QtPlatform::Session::current();
    const QtPlatform::Choice platform = QtPlatform::chosen(session);
    if (!platform.failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", platform.failure.toLocal8Bit().constData());
        return 1;
    }
    QtPlatform::Arguments qtArguments(argc, argv, platform.platform);
    QApplication app(qtArguments.argc(), qtArguments.argv());
    configureApplication(app);

    DesktopMessageBoxes messageBoxes;
    SettingsStore settings;
    ClockRandom random;
    Program program(messageBoxes, settings, random);
    program.start();
    return app.exec();
}
