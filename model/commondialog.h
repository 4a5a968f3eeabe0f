// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/design.h"

class Control;
class Navigator;
class QPrinter;
class QWidget;

// What the font dialog shows and returns: face, size in points (fractions allowed), the styles
// and the text colour.
struct FontChoice
{
    FontSpec font;
    DesignColor color = DesignColors::Black;
};

// The dialogs a common-dialog control opens. The program shows the desktop's; tests put a
// scripted stand-in here through Program.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // Shows the font dialog preset with choice and returns the user's choice in it; false when
    // the user cancels, choice unchanged then.
    virtual bool chooseFont(FontChoice &choice, int flags, QWidget *parent) = 0;
    // Shows the printer dialog for the print that follows; false when the user cancels.
    virtual bool choosePrinter(QPrinter &printer, QWidget *parent) = 0;
};

// The dialogs as the screens open them: while one is open it takes every input of the program,
// as a message box does, so that a click queued beneath it cannot unload the screen whose
// handler waits for the dialog.
class ModalDialogs : public Dialogs
{
public:
    ModalDialogs(Navigator &navigator, Dialogs &dialogs)
        : m_navigator(navigator)
        , m_dialogs(&dialogs)
    {
    }

    void setDialogs(Dialogs &dialogs) { m_dialogs = &dialogs; }

    bool chooseFont(FontChoice &choice, int flags, QWidget *parent) override;
    bool choosePrinter(QPrinter &printer, QWidget *parent) override;

private:
    Navigator &m_navigator;
    Dialogs *m_dialogs;
};

// The common-dialog control: its Flags, its font settings (FontName, FontSize, FontBold, ...)
// in the control's font and its Color in the control's text colour, all kept while its screen
// stays loaded.
namespace CommonDialogs {

// The standard flags of the font-selection dialog.
inline constexpr int ScreenFonts = 0x1;
inline constexpr int PrinterFonts = 0x2;
inline constexpr int Effects = 0x100;

// Font sizes the dialog accepts, in points.
inline constexpr float MinFontSize = 1;
inline constexpr float MaxFontSize = 999;
bool isUsableFontSize(float points);

// ShowFont and ShowPrinter keep the names the design gives the common dialog's methods, as the
// settings store keeps ReadSetting and WriteSetting; everything else in the model is camelCase.

// Opens the font dialog with the control's own settings and keeps the choice in them. Returns
// false, with nothing changed, when the user cancels.
bool ShowFont(Control &dialog, Dialogs &dialogs, QWidget *parent);
FontChoice choice(const Control &dialog);

// Opens the printer dialog for the print that follows, on the paper the printer was set up with;
// false when the user cancels.
bool ShowPrinter(Dialogs &dialogs, QPrinter &printer, QWidget *parent);

} // namespace CommonDialogs
