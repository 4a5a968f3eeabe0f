#include "commondialog.h"

#include "control.h"
#include "fontdialog.h"
#include "systempaper.h"
#include "windowhints.h"

#include <QPrintDialog>
#include <QPrinter>

#include <cmath>

bool Dialogs::chooseFont(FontChoice &choice, int flags, QWidget *parent)
{
    FontDialog dialog(choice, flags, parent);
    WindowHints::withoutMinimise(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    choice = dialog.choice();
    return true;
}

// The name of the queue the printer prints to, empty for a file.
static QString queueOf(const QPrinter &printer)
{
    return printer.outputFormat() == QPrinter::NativeFormat ? printer.printerName() : QString();
}

bool Dialogs::choosePrinter(QPrinter &printer, QWidget *parent)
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

namespace CommonDialogs {

bool isUsableFontSize(float points)
{
    return std::isfinite(points) && points >= MinFontSize && points <= MaxFontSize;
}

FontChoice choice(const Control &dialog)
{
    return {dialog.font(), dialog.foreColor()};
}

bool ShowFont(Control &dialog, Dialogs &dialogs, QWidget *parent)
{
    FontChoice chosen = choice(dialog);
    if (!dialogs.chooseFont(chosen, dialog.flags(), parent))
        return false;
    dialog.setFont(chosen.font);
    dialog.setForeColor(chosen.color);
    return true;
}

bool ShowPrinter(Dialogs &dialogs, QPrinter &printer, QWidget *parent)
{
    // The dialog opens on the paper of the printer it opens with.
    printer.setPageSize(SystemPaper::paperFor(printer));
    return dialogs.choosePrinter(printer, parent);
}

} // namespace CommonDialogs
