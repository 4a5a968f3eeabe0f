// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/commondialog.h"

#include "model/control.h"
#include "model/navigator.h"

#include <cmath>

// Passes the common-dialog control's font and printer requests to the current Dialogs, each one
// run inside the navigator's whileWindowOpen, and moves a font choice between the control's font
// and text colour and the font dialog. The control is written to only when the dialog reports
// acceptance, so a cancel leaves it as it was.
bool ModalDialogs::chooseFont(FontChoice &choice, int flags, QWidget *parent)
{
    bool chosen = false;
    m_navigator.whileWindowOpen([&] { chosen = m_dialogs->chooseFont(choice, flags, parent); });
    return chosen;
}

bool ModalDialogs::choosePrinter(QPrinter &printer, QWidget *parent)
{
    bool chosen = false;
    m_navigator.whileWindowOpen([&] { chosen = m_dialogs->choosePrinter(printer, parent); });
    return chosen;
}

namespace CommonDialogs {

// The finiteness test comes first because every comparison with NaN is false; the bounds 1 and 999
// themselves are accepted.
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
