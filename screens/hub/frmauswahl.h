// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screens/programscreen.h"

// The hub: the child's name, the score board, the two game tiles and the certificate.
class FrmAuswahl : public ProgramScreen
{
public:
    explicit FrmAuswahl(ProgramContext &program);
    const ScreenDesign &design() const override;

    void imgFang_Click(int Index);
    void imgLaby_Click(int Index);
    void cmdUrkunde_Click();
    void cmdEnde_Click();

protected:
    void connectHandlers() override;
    void Form_Load() override;
};
