// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/windowmanager.h"

// The screens' frames and minimise guard, told to the running window manager through the
// window hints it honours.
class DesktopWindowManager : public WindowManager
{
public:
    void guardMinimise(QWidget *window, bool minimisable) override;
    void declareFrame(QWidget *window, bool minimisable) override;
    void takeFocus(QWidget *window) override;
};
