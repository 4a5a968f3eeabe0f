// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/start/frmstart.h"

#include "assets/assets.h"
#include "screens/hub/frmauswahl.h"
#include "screens/start/frmbedienung.h"

using enum ControlKind;
using namespace DesignColors;

FrmStart::FrmStart(ProgramContext &program)
    : ProgramScreen(program, QStringLiteral("frmStart"))
{
}

const ScreenDesign &FrmStart::design() const
{
    // Built on the first call and returned by reference on every later one, so each call shares
    // the same layout.
    static const ScreenDesign layout{
        .caption = QStringLiteral("Willkommen zum Zeigerdiplom!"),
        .clientWidth = 12015,
        .clientHeight = 8760,
        .backColor = Black,
        .frame = WindowFrame::FixedDialog,
        .icon = Assets::MouseIcon,
        .controls = {
            {"Label1", Label, NoIndex, "Gib bitte Deinen Namen an:", {1425, 600, 9405, 840},
             style().fore(White).withTransparent().centred().autoSized().fontFace("Arial", 36).bold()},
            {"Label2", Label, NoIndex, "Name : ", {2280, 3840, 2520, 825},
             style().fore(HighlightText).withTransparent().autoSized().fontFace("Arial", 36)},
            {"txtName", TextBox, NoIndex, "", {4680, 3840, 4575, 855},
             style().fore(Black).back(WindowBackground).fontFace("Arial", 27.75f).tab(2)},
            {"cmdStart", Button, NoIndex, "&Start", {9240, 7320, 2415, 975},
             style().fontFace("Arial", 26.25f).defaultButton().tab(3)},
            {"cmdBeenden", Button, NoIndex, "&Beenden", {240, 7320, 2415, 975},
             style().fontFace("Arial", 26.25f).cancelButton().tab(4)},
        },
        .reading = {Read::caption("Label1")},
    };
    return layout;
}

void FrmStart::connectHandlers()
{
    on("cmdStart", Event::Click, [this](const EventArgs &) { cmdStart_Click(); });
    on("cmdBeenden", Event::Click, [this](const EventArgs &) { cmdBeenden_Click(); });
}

void FrmStart::Form_Load()
{
    setWidth(12000);
    setHeight(9000);
    // The points, attempts and errors go back to zero each time this screen loads, so every child
    // starts with an empty score; the name is only replaced on Start.
    vars().resetScore();
}

void FrmStart::cmdStart_Click()
{
    // The name is taken as typed, blanks and all; an empty box gives an empty name.
    vars().Schueler = ctl("txtName").caption();
    // The name screen stays visible behind the instructions; once they are read it goes and
    // the hub opens.
    nav().showModal(program().frmBedienung(), [this] {
        // This runs only once the instructions are done, so the name screen is unloaded before the
        // hub is shown and never sits behind it.
        nav().unload(*this);
        nav().showModal(program().frmAuswahl());
    });
}

void FrmStart::cmdBeenden_Click()
{
    // The screen is unloaded first, so the thank-you message stands alone on the screen.
    nav().unload(*this);
    nav().message(QStringLiteral("Vielen Dank, dass Sie sich für das Produkt entschieden haben!"),
                  MsgIcon::Information);
}
