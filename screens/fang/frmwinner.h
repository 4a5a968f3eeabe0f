// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screens/programscreen.h"

// The dialog after every level: on to the next level, or back to the hub.
class FrmWinner : public ProgramScreen
{
public:
    explicit FrmWinner(ProgramContext &program);
    const ScreenDesign &design() const override;

    void cmdWeiter_Click();
    void cmdEnde_Click();

protected:
    void connectHandlers() override;
};
