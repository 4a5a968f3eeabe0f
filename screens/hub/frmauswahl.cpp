// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/hub/frmauswahl.h"

#include "assets/assets.h"
#include "model/oneline.h"
#include "model/pictures.h"
#include "screens/fang/frmmaus.h"
#include "screens/laby/frmlaby.h"
#include "screens/start/frmstart.h"
#include "screens/urkunde/frmurkunde.h"
#include "settings/settingsstore.h"
#include "settings/storedkeys.h"

using enum ControlKind;
using namespace DesignColors;

namespace {
// Shared by the window background and, through label, the back colour of every label, so the
// labels blend into the form.
constexpr DesignColor Teal = 0x00C0C000;
}

FrmAuswahl::FrmAuswahl(ProgramContext &program)
    : ProgramScreen(program, QStringLiteral("frmAuswahl"))
{
}

const ScreenDesign &FrmAuswahl::design() const
{
    static const Style label = style().back(Teal);
    // number and caption start from label and so keep its teal back; number adds centring and the
    // large bold Arial for the three counters, each given its own fore colour below.
    static const Style number = label.centred().fontFace("Arial", 26.25f).bold();
    static const Style caption = label.fontFace("Times New Roman", 24).bold();
    static const Style rule = style().fore(WindowText).width(5);
    // Lines with one name and indexes 0 and 1 are two segments of one control array. Line2 at y
    // 960 and Line3 at y 1920, with the uprights at x 5880 and 8760, fence the area from x 5880 to
    // 12000 into four boxes: Urkunde sits in the lower left one, the error count in the lower
    // right. Picture availability is checked once, when this static is built; a missing tile gets
    // an empty source and shows only its border.
    static const ScreenDesign layout{
        .caption = QStringLiteral("S P I E L     A U S W A H L"),
        .clientWidth = 11985,
        .clientHeight = 8670,
        .backColor = Teal,
        .frame = WindowFrame::FixedSingle,
        .icon = Assets::HubMouseIcon,
        .controls = {
            {"Image1", Image, NoIndex, "", {0, 120, 720, 720}, style().pic(Assets::Smiley).stretched()},
            {"lblSchüler", Label, NoIndex, "", {720, 240, 5085, 600}, label.fontFace("Arial", 24).bold()},
            {"lblPunkte", Label, NoIndex, "", {6120, 240, 855, 495}, number.fore(Green)},
            {"lblPunktestand", Label, NoIndex, "Punkte", {7080, 240, 1455, 495}, caption},
            {"lblVersuche", Label, NoIndex, "", {9000, 240, 855, 495}, number.fore(Blue)},
            {"lblVersuchsanzeige", Label, NoIndex, "Versuche", {9840, 240, 1935, 495}, caption},
            {"cmdUrkunde", Button, NoIndex, "Urkunde", {6000, 1080, 2655, 735},
             style().face(Yellow).fontFace("MS Sans Serif", 24).tab(7)},
            {"lblFehler", Label, NoIndex, "", {9000, 1200, 855, 495}, number.fore(Red)},
            {"lblFehleranzeige", Label, NoIndex, "Fehler", {9840, 1200, 1935, 495}, caption},
            lineSpec("Line2", NoIndex, 0, 960, 12000, 960, rule),
            lineSpec("lneLinie1", 0, 5880, 0, 5880, 960, rule),
            lineSpec("lneLinie1", 1, 5880, 960, 5880, 1920, rule),
            lineSpec("Line1", 0, 8760, 0, 8760, 960, rule),
            lineSpec("Line1", 1, 8760, 960, 8760, 1920, rule),
            lineSpec("Line3", 0, 12000, 1920, 8760, 1920, rule),
            lineSpec("Line3", 1, 8760, 1920, 5880, 1920, rule),
            {"imgFang", Image, 0, "", {840, 2400, 4860, 4800},
             style().pic(Pictures::isAvailable(Assets::FangTile) ? Assets::FangTile : QString()).stretched().bordered()},
            {"imgLaby", Image, 1, "", {6240, 2400, 4905, 4785},
             style().pic(Pictures::isAvailable(Assets::LabyTile) ? Assets::LabyTile : QString()).stretched().bordered()},
            {"cmdEnde", Button, NoIndex, "Ende", {5280, 7680, 1455, 735},
             style().face(Red).fontFace("MS Sans Serif", 18).tab(8)},
        },
        // The tiles show their games as pictures; pointed at, they say the games' names.
        .pointing = {Read::says("imgFang", QStringLiteral("Voze ziv Urared")),
                     Read::says("imgLaby", QStringLiteral("Labyrinth"))},
    };
    return layout;
}

void FrmAuswahl::connectHandlers()
{
    on("imgFang", Event::Click, [this](const EventArgs &e) { imgFang_Click(e.index); });
    on("imgLaby", Event::Click, [this](const EventArgs &e) { imgLaby_Click(e.index); });
    on("cmdUrkunde", Event::Click, [this](const EventArgs &) { cmdUrkunde_Click(); });
    on("cmdEnde", Event::Click, [this](const EventArgs &) { cmdEnde_Click(); });
}

void FrmAuswahl::Form_Load()
{
    setWidth(12000);
    setHeight(9000);
    ctl("lblSchüler").setCaption(oneLine(vars().Schueler));
    // Points and attempts add both games' totals: 25 in PunkteFang and 10 in PunkteLaby show 35;
    // errors show Fehler alone.
    ctl("lblPunkte").setCaption(QString::number((vars().PunkteFang + vars().PunkteLaby).value()));
    ctl("lblVersuche").setCaption(QString::number((vars().VersucheFang + vars().VersucheLaby).value()));
    ctl("lblFehler").setCaption(QString::number(vars().Fehler.value()));
    // The password is read anew on every load of the hub. Without a stored value the key's default
    // takes its place and the lookup's unreadableFile is kept; with one, passwordUnreadableIn is
    // emptied so an earlier failure is not carried on.
    const SettingsStore::Lookup password = program().settings().lookUp(StoredKeys::Application, StoredKeys::Section,
                                                                       StoredKeys::Passwort.name);
    vars().PasswortAktuell = password.value.value_or(StoredKeys::Passwort.defaultValue);
    vars().passwordUnreadableIn = password.value ? QString() : password.unreadableFile;
}

void FrmAuswahl::imgFang_Click(int)
{
    // The hub unloads before level 1 opens; FrmWinner shows it again after level 5 or on Ende.
    nav().unload(*this);
    nav().showModal(program().frmMaus(1));
}

void FrmAuswahl::imgLaby_Click(int)
{
    nav().unload(*this);
    nav().showModal(program().frmLaby());
}

void FrmAuswahl::cmdUrkunde_Click()
{
    // The hub stays loaded under the certificate and is active again when it closes.
    nav().showModal(program().frmUrkunde());
}

void FrmAuswahl::cmdEnde_Click()
{
    // Ende goes back to the start screen, shown without modality, after the hub is gone.
    nav().unload(*this);
    nav().show(program().frmStart());
}
