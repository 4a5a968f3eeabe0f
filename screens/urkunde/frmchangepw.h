// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screens/programscreen.h"

// The password change: the old password or the master password, then the new one, which is in
// force at once and stored.
class FrmChangePW : public ProgramScreen
{
public:
    explicit FrmChangePW(ProgramContext &program);
    const ScreenDesign &design() const override;

    void cmdÄndern_Click();
    void cmdAbbrechen_Click();

protected:
    void connectHandlers() override;
};
