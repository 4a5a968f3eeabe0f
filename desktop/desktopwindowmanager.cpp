// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/desktopwindowmanager.h"

#include "desktop/windowhints.h"

// Passes each of the three window-manager requests straight to WindowHints: a minimisable window
// gets the come-back-when-minimised hint and any other is kept restored, while frame and focus
// requests go through unchanged.
void DesktopWindowManager::guardMinimise(QWidget *window, bool minimisable)
{
    if (minimisable)
        WindowHints::comeBackWhenMinimised(window);
    else
        WindowHints::keepRestored(window);
}

void DesktopWindowManager::declareFrame(QWidget *window, bool minimisable)
{
    WindowHints::apply(window, minimisable);
}

void DesktopWindowManager::takeFocus(QWidget *window)
{
    WindowHints::takeFocus(window);
}
