// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/fang/frmwinner.h"

#include "assets/assets.h"
#include "screens/fang/frmmaus.h"
#include "screens/hub/frmauswahl.h"

using enum ControlKind;

FrmWinner::FrmWinner(ProgramContext &program)
    : ProgramScreen(program, QStringLiteral("frmWinner"))
{
}

const ScreenDesign &FrmWinner::design() const
{
    // Built once on the first call and shared by every call after; cmdWeiter comes first in the
    // tab order.
    static const ScreenDesign layout{
        .caption = QStringLiteral("Glückwunsch"),
        .clientWidth = 9600,
        .clientHeight = 7065,
        .backColor = 0x00C0FFC0,
        .frame = WindowFrame::FixedSingle,
        .minMaxButtons = true,
        .icon = Assets::MouseIcon,
        .controls = {
            {"imgSmiley1", Image, NoIndex, "", {3000, 720, 3720, 3360}, style().pic(Assets::Smiley).stretched()},
            {"cmdEnde", Button, NoIndex, "Ende", {1920, 5160, 2535, 975},
             style().fontFace("Arial", 24).bold().cancelButton().tab(1)},
            {"cmdWeiter", Button, NoIndex, "Weiter", {5280, 5160, 2535, 975},
             style().fontFace("Arial", 24).bold().defaultButton().tab(0)},
        },
        .reading = {Read::title()},
    };
    return layout;
}

void FrmWinner::connectHandlers()
{
    on("cmdWeiter", Event::Click, [this](const EventArgs &) { cmdWeiter_Click(); });
    on("cmdEnde", Event::Click, [this](const EventArgs &) { cmdEnde_Click(); });
}

void FrmWinner::cmdWeiter_Click()
{
    // Either button counts the finished level as one more attempt before the dialog unloads.
    vars().VersucheFang += 1;
    // fangLevels() has five rows, so LevelFertig 2 opens level 3, while LevelFertig 5, or 0,
    // brings the hub back.
    nav().unload(*this);
    // After the last level the hub comes back; there is no sixth level.
    if (vars().LevelFertig >= 1 && vars().LevelFertig < fangLevels().size())
        nav().show(program().frmMaus(vars().LevelFertig + 1));
    else
        nav().show(program().frmAuswahl());
}

void FrmWinner::cmdEnde_Click()
{
    vars().VersucheFang += 1;
    nav().unload(*this);
    // Ende shows the hub modally; the hub reached through Weiter after level 5 is shown without
    // modality.
    nav().showModal(program().frmAuswahl());
}
