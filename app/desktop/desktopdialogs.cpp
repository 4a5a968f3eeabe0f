/*
 * Shows the desktop's font and printer dialogs modally, each without a minimise button, and
 * returns whether the user accepted. The font dialog starts from a copy of the choice, and the
 * choice is written back only on acceptance. The printer dialog works on the printer it is given.
 */
#include "desktopdialogs.h"

#include "fontdialog.h"

#include "app/model/windowhints.h"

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

bool DesktopDialogs::choosePrinter(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    // One page, nothing to select from.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    WindowHints::withoutMinimise(&dialog);
    return dialog.exec() == QDialog::Accepted;
}
