// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/desktopdialogs.h"

#include "desktop/fontdialog.h"
#include "desktop/systempaper.h"

#include "desktop/windowhints.h"

#include <QPrintDialog>
#include <QPrinter>

bool DesktopDialogs::chooseFont(FontChoice &choice, int flags, QWidget *parent)
{
    FontDialog dialog(choice, flags, parent);
    WindowHints::withoutMinimise(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    choice = dialog.choice();
    return true;
}

namespace {

// The name of the queue the printer prints to, empty for a file.
QString queueOf(const QPrinter &printer)
{
    return printer.outputFormat() == QPrinter::NativeFormat ? printer.printerName() : QString();
}

} // namespace

bool DesktopDialogs::choosePrinter(QPrinter &printer, QWidget *parent)
{
    const QString queue = queueOf(printer);
    const QPageSize paper = printer.pageLayout().pageSize();
    QPrintDialog dialog(&printer, parent);
    // One page, nothing to select from.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    WindowHints::withoutMinimise(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Another queue chosen in the dialog keeps the paper that the first one gave unless its own
    // default paper takes over; a paper the user picked stays.
    if (queueOf(printer) != queue && printer.pageLayout().pageSize().isEquivalentTo(paper))
        printer.setPageSize(SystemPaper::paperFor(printer));
    return true;
}
