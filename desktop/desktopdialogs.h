// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/commondialog.h"

// The font dialog of the program's own and the desktop's printer dialog, in German.
class DesktopDialogs : public Dialogs
{
public:
    bool chooseFont(FontChoice &choice, int flags, QWidget *parent) override;
    bool choosePrinter(QPrinter &printer, QWidget *parent) override;
};
