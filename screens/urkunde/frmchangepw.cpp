// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/urkunde/frmchangepw.h"

#include "assets/assets.h"
#include "settings/settingsstore.h"
#include "settings/storedkeys.h"
#include "settings/storedpassword.h"

using enum ControlKind;

FrmChangePW::FrmChangePW(ProgramContext &program)
    : ProgramScreen(program, QStringLiteral("frmChangePW"))
{
}

const ScreenDesign &FrmChangePW::design() const
{
    static const Style prompt = style().autoSized().fontFace("MS Sans Serif", 9.75f);
    static const ScreenDesign layout{
        .caption = QStringLiteral("Ändern des Passwortes"),
        .clientWidth = 3735,
        .clientHeight = 2775,
        .frame = WindowFrame::FixedSingle,
        .icon = Assets::MouseIcon,
        .controls = {
            {"lblText1", Label, 0, "Bitte geben Sie Ihr altes Passwort ein:", {120, 120, 3330, 240}, prompt},
            {"txtAltesPW", TextBox, NoIndex, "", {120, 480, 3495, 375}, style().password('*').tab(0)},
            {"lblText1", Label, 1, "Bitte geben Sie Ihr neues Passwort ein:", {120, 1200, 3450, 240}, prompt},
            {"txtNeuesPW", TextBox, NoIndex, "", {120, 1560, 3495, 375}, style().password('*').tab(1)},
            {"cmdÄndern", Button, NoIndex, "Ändern", {120, 2160, 1335, 495}, style().defaultButton().tab(2)},
            {"cmdAbbrechen", Button, NoIndex, "Abbrechen", {2280, 2160, 1335, 495},
             style().cancelButton().tab(3)},
        },
    };
    return layout;
}

void FrmChangePW::connectHandlers()
{
    on("cmdÄndern", Event::Click, [this](const EventArgs &) { cmdÄndern_Click(); });
    on("cmdAbbrechen", Event::Click, [this](const EventArgs &) { cmdAbbrechen_Click(); });
}

void FrmChangePW::cmdÄndern_Click()
{
    vars().Generalpasswort = QStringLiteral("Klassenlehrer");
    const QString old = ctl("txtAltesPW").caption();
    const bool isMaster = old == vars().Generalpasswort;
    // A password that could not be read is not known, so only the master password opens.
    const bool isCurrent = vars().passwordUnreadableIn.isEmpty()
        && StoredPassword::matches(old, vars().PasswortAktuell);
    if (isMaster || isCurrent) {
        // In force at once, even should the store fail to keep it. Where the password in force
        // came as a hash, the classroom keeps it from the children, and so does the new one;
        // a clear-text one stays clear text, as an older version of the program reads it.
        const QString typed = ctl("txtNeuesPW").caption();
        const bool keepHidden = StoredPassword::isHash(vars().PasswortAktuell);
        vars().PasswortAktuell = keepHidden ? StoredPassword::hashed(typed).value_or(typed) : typed;
        vars().passwordUnreadableIn.clear();
        program().settings().WriteSetting(StoredKeys::Application, StoredKeys::Section, StoredKeys::Passwort.name,
                                          vars().PasswortAktuell);
    } else {
        nav().message(QStringLiteral("Falsches Passwort!"), MsgIcon::None,
                      QStringLiteral("Bitte richtiges Passwort eingeben!"));
    }
    nav().unload(*this);
}

void FrmChangePW::cmdAbbrechen_Click()
{
    nav().unload(*this);
}
