// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screens/programscreen.h"

// The instructions: greets the child by name and explains both games and the certificate.
class FrmBedienung : public ProgramScreen
{
public:
    explicit FrmBedienung(ProgramContext &program);
    const ScreenDesign &design() const override;

    void cmdGelesen_Click();

protected:
    void connectHandlers() override;
    void Form_Load() override;
};
