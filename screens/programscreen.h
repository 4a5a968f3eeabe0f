// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/navigator.h"
#include "model/screen.h"
#include "screens/variablen.h"

#include <QString>

class Dialogs;
class RandomSource;
class SettingsStore;

class FrmSplash;
class FrmStart;
class FrmBedienung;
class FrmAuswahl;
class FrmMaus;
class FrmWinner;
class FrmLaby;
class FrmUrkunde;
class FrmPasswort;
class FrmChangePW;

// What a screen reaches beyond itself: the other screens by name, the shared variables and the
// services. The program's wiring (app/program.h) is what answers; the screens see only this.
class ProgramContext
{
public:
    virtual Navigator &nav() = 0;
    virtual Variablen &vars() = 0;
    virtual SettingsStore &settings() = 0;
    virtual RandomSource &random() = 0;
    // The font and printer dialogs.
    virtual Dialogs &dialogs() = 0;
    // The program's directory, where the files that lie beside the program are read from.
    virtual QString appPath() const = 0;

    virtual FrmSplash &frmSplash() = 0;
    virtual FrmStart &frmStart() = 0;
    virtual FrmBedienung &frmBedienung() = 0;
    virtual FrmAuswahl &frmAuswahl() = 0;
    // Level 1 to 5 of "Voze ziv Urared".
    virtual FrmMaus &frmMaus(int level) = 0;
    virtual FrmWinner &frmWinner() = 0;
    virtual FrmLaby &frmLaby() = 0;
    virtual FrmUrkunde &frmUrkunde() = 0;
    virtual FrmPasswort &frmPasswort() = 0;
    virtual FrmChangePW &frmChangePW() = 0;

protected:
    ~ProgramContext() = default;
};

// A screen of this program: it reaches the shared variables and the other screens.
class ProgramScreen : public Screen
{
public:
    ProgramScreen(ProgramContext &program, const QString &name)
        : Screen(program.nav(), name)
        , m_program(program)
    {
    }

protected:
    ProgramContext &program() const { return m_program; }
    Variablen &vars() const { return m_program.vars(); }

private:
    ProgramContext &m_program;
};
