// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/testprogram.h"

#include "screens/splash/frmsplash.h"

#include <QPointer>
#include <QPrinter>
#include <QWindow>

TestProgram::TestProgram(RandomSource *random, const QString &configRoot)
    : settings(configRoot.isEmpty() ? m_configDir.path() : configRoot, {m_systemDir.path()})
    , program(boxes, settings, random ? *random : m_seeded)
{
    program.nav().setExitHandler([this](int status) { exits.append(status); });
    program.setDialogs(dialogs);
    program.setAppPath(m_programDir.path());
    program.setHyperlink(links);
}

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
    if (whilePrinterDialogOpen)
        whilePrinterDialogOpen();
    if (pdfFile.isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfFile);
    return true;
}

void TestProgram::startPastSplash()
{
    program.start();
    Drive::key(program.frmSplash(), Qt::Key_Space);
}

bool RecordingHyperlink::navigateTo(const QString &target)
{
    targets.append(target);
    return opens;
}
