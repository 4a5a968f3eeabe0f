/*
 * Links a control to the dialogs service. The control's font and fore colour go into the font
 * dialog, and only an accepted choice is written back. Printer requests pass straight through. A
 * size that is not finite, or lies outside MinFontSize to MaxFontSize, is unusable.
 */
#include "commondialog.h"

#include "control.h"

#include <cmath>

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
    return dialogs.choosePrinter(printer, parent);
}

} // namespace CommonDialogs
