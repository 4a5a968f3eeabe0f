// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screens/programscreen.h"

// The teacher password prompt. Every way of closing it leaves its verdict in PasswortOK first.
class FrmPasswort : public ProgramScreen
{
public:
    explicit FrmPasswort(ProgramContext &program);
    const ScreenDesign &design() const override;

    void cmdOK_Click();
    void cmdAbbrechen_Click();
    void cmdChangePW_Click();

protected:
    void connectHandlers() override;
    void Form_FrameClose() override;
};
