// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screens/programscreen.h"

// The name screen: where each child begins and where the program ends.
class FrmStart : public ProgramScreen
{
public:
    explicit FrmStart(ProgramContext &program);
    const ScreenDesign &design() const override;

    void cmdStart_Click();
    void cmdBeenden_Click();

protected:
    void connectHandlers() override;
    void Form_Load() override;
};
