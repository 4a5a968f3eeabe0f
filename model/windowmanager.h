// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// What a screen asks of the desktop's window manager: a frame with only the boxes the design
// gives it, and a screen that does not stay minimised where a child could not bring it back.
// The desktop's services answer it in the manager's own terms (on X11, window types and
// properties); the screen model knows nothing of those, and without a desktop nothing is asked.
class WindowManager
{
public:
    virtual ~WindowManager() = default;

    // Once, when a screen's window is made.
    virtual void guardMinimise(QWidget *window, bool minimisable) = 0;
    // When the native window exists and before it is first shown: managers read a window's
    // type when it is mapped.
    virtual void declareFrame(QWidget *window, bool minimisable) = 0;
    // Gives the keyboard focus to a window whose polite request for it the manager dropped.
    virtual void takeFocus(QWidget *window) = 0;
};
