// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/messageboxes.h"

// The message box as the desktop draws it: its own icons and its own "OK" button.
class DesktopMessageBoxes : public MessageBoxes
{
public:
    void show(const QString &text, MsgIcon icon, const QString &title) override;
};
