// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loads every screen offscreen and writes, into OUTDIR, a PNG and a JSON layout dump of each;
// with --layouts, one table of every screen's caption and every control's rectangle instead,
// which the real-window tests read to find a control by its name.
//
//   zeigerdiplom-shots OUTDIR
//   zeigerdiplom-shots --layouts FILE
#include "app/startup.h"
#include "model/randomsource.h"
#include "settings/settingsstore.h"
#include "tools/layoutdump.h"
#include "tools/offscreenprogram.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QImage grabClient(Screen &screen)
{
    QApplication::processEvents();
    return screen.window()->grab().toImage();
}

} // namespace

int main(int argc, char *argv[])
{
    preferOffscreenPlatform();
    QApplication app(argc, argv);
    configureApplication(app);
    const QStringList args = app.arguments();

    SeededRandom random(1440);
    OffscreenProgram offscreen(random);
    Program &program = offscreen.program;
    program.vars().Schueler = QStringLiteral("Anna");

    const bool table = args.size() == 3 && args.at(1) == QLatin1String("--layouts");
    if (args.size() != 2 && !table) {
        std::fprintf(stderr, "usage: %1$s OUTDIR\n       %1$s --layouts FILE\n", qPrintable(args.at(0)));
        return 2;
    }
    QFile tableFile(table ? args.at(2) : QString());
    if (table && !tableFile.open(QIODevice::WriteOnly))
        return 1;
    const QDir out(table ? QString() : args.at(1));
    if (!table)
        QDir().mkpath(out.path());

    // Each screen is shown before the one before it goes, so the program never runs out of
    // loaded screens, which would end it.
    Screen *previous = nullptr;
    for (Screen *screen : program.screens()) {
        program.nav().show(*screen);
        if (previous)
            program.nav().unload(*previous);
        previous = screen;
        if (table) {
            tableFile.write(layoutTable(*screen).toUtf8());
            continue;
        }
        grabClient(*screen).save(out.filePath(screen->name() + QLatin1String(".png")));
        QFile json(out.filePath(screen->name() + QLatin1String(".json")));
        if (!json.open(QIODevice::WriteOnly))
            return 1;
        json.write(QJsonDocument(dumpLayout(*screen)).toJson());
        std::printf("%s\n", qPrintable(screen->name()));
    }
    return tableFile.error() == QFileDevice::NoError ? 0 : 1;
}
