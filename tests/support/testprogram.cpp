// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/testprogram.h"

#include "screens/hub/frmauswahl.h"
#include "screens/splash/frmsplash.h"
#include "screens/start/frmbedienung.h"
#include "screens/start/frmstart.h"

#include <QPointer>
#include <QPrinter>
#include <QWindow>

// The store's home is configRoot or, when that is empty, a temporary folder, over m_systemDir as
// its only system root. The header declares the folders and m_seeded before settings and program,
// so they exist when these initialisers run.
TestProgram::TestProgram(RandomSource *random, const QString &configRoot)
    : settings(configRoot.isEmpty() ? m_configDir.path() : configRoot, {m_systemDir.path()})
    , program(boxes, settings, random ? *random : m_seeded)
{
    // Exits are appended to exits instead of ending the event loop, so a test can check each
    // status after the program asks to quit.
    program.nav().setExitHandler([this](int status) { exits.append(status); });
    program.setDialogs(dialogs);
    program.setAppPath(m_programDir.path());
    program.setHyperlink(links);
}

// Records the choice it was opened with before overwriting it with fontAnswer; with no answer it
// leaves the choice as it was and reports a cancel.
bool ScriptedDialogs::chooseFont(FontChoice &choice, int flags, QWidget *)
{
    fontOpenedWith.append(choice);
    fontFlags.append(flags);
    if (!fontAnswer)
        return false;
    choice = *fontAnswer;
    return true;
}

bool ScriptedDialogs::choosePrinter(QPrinter &printer, QWidget *)
{
    ++printerDialogs;
    // Runs before the answer is decided, as if from inside the open dialog.
    if (whilePrinterDialogOpen)
        whilePrinterDialogOpen();
    // An empty pdfFile means the dialog was cancelled.
    if (pdfFile.isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfFile);
    return true;
}

Screen &TestProgram::walk(Way from, Way to, const QString &name)
{
    Q_ASSERT(from < to);
    // Performs the step that leaves each place from "from" up to, but not including, "to". For
    // example, walk(Unstarted, NameScreen) starts the program and presses Space on the splash
    // screen.
    for (Way at = from; at != to; at = Way(int(at) + 1)) {
        switch (at) {
        case Way::Unstarted:
            program.start();
            break;
        case Way::Splash:
            Drive::key(program.frmSplash(), Qt::Key_Space);
            break;
        case Way::NameScreen:
            Drive::type(program.frmStart().ctl("txtName"), name);
            break;
        case Way::NameTyped:
            Drive::click(program.frmStart().ctl("cmdStart"));
            break;
        case Way::Instructions:
            Drive::click(program.frmBedienung().ctl("cmdGelesen"));
            break;
        // at stays below to, which is at most Hub, so this case never runs.
        case Way::Hub:
            break;
        }
    }
    // Picks the screen the destination stands on; Hub falls through to the hub screen below.
    switch (to) {
    case Way::Unstarted:
    case Way::Splash:
        return program.frmSplash();
    case Way::NameScreen:
    case Way::NameTyped:
        return program.frmStart();
    case Way::Instructions:
        return program.frmBedienung();
    case Way::Hub:
        break;
    }
    return program.frmAuswahl();
}

FrmAuswahl &TestProgram::reachHub(const QString &name)
{
    walk(Way::Unstarted, Way::Hub, name);
    return program.frmAuswahl();
}

void TestProgram::startPastSplash()
{
    // Stops on the name screen, so the empty name is never typed.
    walk(Way::Unstarted, Way::NameScreen, {});
}

bool RecordingHyperlink::navigateTo(const QString &target)
{
    targets.append(target);
    return opens;
}
