// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/urkunde/frmpasswort.h"

#include "assets/assets.h"
#include "screens/urkunde/frmchangepw.h"
#include "settings/storedpassword.h"

using enum ControlKind;

FrmPasswort::FrmPasswort(ProgramContext &program)
    : ProgramScreen(program, QStringLiteral("frmPasswort"))
{
}

const ScreenDesign &FrmPasswort::design() const
{
    // The tab order runs text, OK, Abbrechen and then Ändern, although Ändern sits between the
    // other two buttons.
    static const ScreenDesign layout{
        .caption = QStringLiteral("Passworteingabe:"),
        .clientWidth = 3975,
        .clientHeight = 1770,
        .frame = WindowFrame::FixedSingle,
        .icon = Assets::MouseIcon,
        .controls = {
            {"lblPasswort", Label, NoIndex, "Bitte geben Sie das Passwort zur Urkundenänderung ein:",
             {120, 120, 3735, 495}, style().centred().fontFace("MS Sans Serif", 9.75f).bold()},
            {"txtPasswort", TextBox, NoIndex, "", {120, 840, 3735, 375}, style().password('*').tab(0)},
            {"cmdOK", Button, NoIndex, "OK", {120, 1320, 1095, 375}, style().defaultButton().tab(1)},
            {"cmdChangePW", Button, NoIndex, "Ändern", {1440, 1320, 1095, 375}, style().tab(3)},
            {"cmdAbbrechen", Button, NoIndex, "Abbrechen", {2760, 1320, 1095, 375},
             style().cancelButton().tab(2)},
        },
    };
    return layout;
}

void FrmPasswort::connectHandlers()
{
    on("cmdOK", Event::Click, [this](const EventArgs &) { cmdOK_Click(); });
    on("cmdAbbrechen", Event::Click, [this](const EventArgs &) { cmdAbbrechen_Click(); });
    on("cmdChangePW", Event::Click, [this](const EventArgs &) { cmdChangePW_Click(); });
}

void FrmPasswort::cmdOK_Click()
{
    // Exactly the same text: case and blanks count, and the empty text is a password too.
    if (!vars().passwordUnreadableIn.isEmpty()) {
        // While the settings file could not be read, every typed text is refused, and the message
        // names that file through %1.
        nav().message(QStringLiteral("Die Einstellungen der Lehrkraft können nicht gelesen werden, darum kann "
                                     "kein Passwort die Urkunde freigeben. Bitte wenden Sie sich an die "
                                     "Betreuung der Computer (Datei %1).")
                          .arg(vars().passwordUnreadableIn));
        vars().PasswortOK = 0;
    } else if (StoredPassword::matches(ctl("txtPasswort").caption(), vars().PasswortAktuell)) {
        // -1 is the one value the certificate screen takes as a granted prompt; everything else
        // counts as a refusal.
        vars().PasswortOK = -1;
    } else {
        nav().message(QStringLiteral("Passwort ist falsch!"));
        vars().PasswortOK = 0;
    }
    // The verdict is already set before the unload, so whatever waits on this prompt reads the
    // answer to this attempt.
    nav().unload(*this);
}

void FrmPasswort::cmdAbbrechen_Click()
{
    vars().PasswortOK = 0;
    nav().unload(*this);
}

void FrmPasswort::Form_FrameClose()
{
    // Closing by the window frame counts as a refusal, so a -1 left from an earlier prompt cannot
    // open edit mode.
    vars().PasswortOK = 0;
}

void FrmPasswort::cmdChangePW_Click()
{
    // The prompt ends refused; after a change the teacher asks for edit mode again.
    vars().PasswortOK = 0;
    // Unloading comes before the change dialog opens, so the password screen is gone while the new
    // password is typed.
    nav().unload(*this);
    nav().showModal(program().frmChangePW());
}
