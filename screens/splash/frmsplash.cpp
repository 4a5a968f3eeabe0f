// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/splash/frmsplash.h"

#include "screens/appinfo.h"
#include "screens/splash/linkcontrols.h"
#include "screens/splash/velmstift.h"
#include "screens/start/frmstart.h"

using enum ControlKind;
using namespace DesignColors;

FrmSplash::FrmSplash(ProgramContext &program)
    : ProgramScreen(program, QStringLiteral("frmSplash"))
{
}

// Builds the credits as one caption: the class sentence ending in "des", then 38 blanks, "in
// Kooperation mit der", 44 blanks and a closing full stop. The link controls LinkVelm21 and
// LinkOrlingen1 are placed by fixed coordinates (left 600 and 4800), not by this text. Changing a
// word, a blank count or the label's font therefore moves the gaps out from under them.
QString FrmSplash::credits()
{
    return QStringLiteral("Programmiert im Rahmen eines Unterrichtsprojektes von Schülerinnen und Schülern der "
                          "Klasse GK07 des")
        + QString(38, QLatin1Char(' ')) + QStringLiteral("in Kooperation mit der") + QString(44, QLatin1Char(' '))
        + QStringLiteral(".  ");
}

// The styles and the layout are statics built on the first call and shared by every later call, so
// nothing in them may depend on this screen's state.
const ScreenDesign &FrmSplash::design() const
{
    // Everything lies in the frame, measured from its client area.
    static const Style inFrame = style().in("Frame1");
    // Headings draw black text with no background of their own, so the frame shows through behind
    // them.
    static const Style heading = inFrame.fore(Black).withTransparent();
    static const Style text = inFrame.fontFace("Arial", 9.75f);
    // keyPreview lets the form see key presses before its controls, which Form_KeyPress relies on.
    // The timer ticks after 60000 ms but starts disabled, so the minute only runs once Form_Load
    // enables it.
    static const ScreenDesign layout{
        .caption = QString(),
        .clientWidth = 9840,
        .clientHeight = 7125,
        .backColor = ActiveBorder,
        .frame = WindowFrame::FixedSingle,
        .keyPreview = true,
        .controls = {
            {"Frame1", Frame, NoIndex, "", {120, 120, 9615, 6855}, style().tab(0)},
            {"lblTitel", Label, NoIndex, "Titel", {2160, 240, 6855, 1095}, heading.centred().fontFace("Arial", 39.75f)},
            {"lblErklaerung", Label, NoIndex, "Erläuterungen", {1440, 1320, 6135, 1095},
             heading.centred().fontFace("Arial", 9.75f)},
            {"lblversion", Label, NoIndex, "Version", {2760, 2400, 3735, 495}, heading.centred().fontFace("Arial", 20.25f)},
            {"lblAutoren", Label, NoIndex, credits(), {240, 3000, 8775, 495}, heading.fontFace("Arial", 9.75f)},
            {"LinkVelm21", UserControl, NoIndex, "", {600, 3240, 2175, 255}, inFrame.made(LinkControls::LinkVelm2).tab(7)},
            {"LinkOrlingen1", UserControl, NoIndex, "", {4800, 3240, 2535, 255},
             inFrame.made(LinkControls::LinkOrlingen).tab(8)},
            {"lblVelm3", Label, NoIndex,
             "Die Autoren haben nach bestem Wissen und Gewissen programmiert, übernehmen aber keine Gewähr für "
             "eventuelle Fehler. Anregungen und Verbesserungsvorschläge bitte an:",
             {240, 3480, 9135, 615}, text},
            {"LinkVelm1", UserControl, NoIndex, "", {2880, 4080, 3855, 975}, inFrame.made(LinkControls::LinkVelm).tab(9)},
            {"lblVelm2", Label, NoIndex, "Label1", {2880, 5040, 3135, 855}, text},
            {"MailMarlow1", UserControl, NoIndex, "", {2880, 6360, 3735, 255}, inFrame.made(LinkControls::MailMarlow).tab(10)},
            {"Timer1", Timer, NoIndex, "", {}, style().every(60000).disabled()},
        },
    };
    return layout;
}

// The frame and the title, explanation, version, credits and address labels all lead to leave. The
// four link controls and lblVelm3 are not hooked here, so a click on a link opens its address and
// keeps the splash screen up.
void FrmSplash::connectHandlers()
{
    on("Timer1", Event::Timer, [this](const EventArgs &) { Timer1_Timer(); });
    onForm(Event::Click, [this](const EventArgs &) { Form_Click(); });
    onFormKeyPress([this](const QString &key) { Form_KeyPress(key); });
    on("Frame1", Event::Click, [this](const EventArgs &) { Frame1_Click(); });
    on("lblTitel", Event::Click, [this](const EventArgs &) { lblTitel_Click(); });
    on("lblErklaerung", Event::Click, [this](const EventArgs &) { lblErklaerung_Click(); });
    on("lblversion", Event::Click, [this](const EventArgs &) { lblversion_Click(); });
    on("lblAutoren", Event::Click, [this](const EventArgs &) { lblAutoren_Click(); });
    on("lblVelm2", Event::Click, [this](const EventArgs &) { lblVelm2_Click(); });
}

void FrmSplash::Form_Load()
{
    // The timer is enabled only here, so the 60-second wait counts from loading, not from
    // construction.
    ctl("Timer1").setEnabled(true);
    // Centred on the screen's width although they lie in the frame, so each sits 120 twips
    // right of the screen's centre line.
    ctl("lblTitel").setLeft((scaleWidth() - ctl("lblTitel").width()) / 2);
    ctl("lblErklaerung").setLeft((scaleWidth() - ctl("lblErklaerung").width()) / 2);
    ctl("LinkVelm1").setLeft((scaleWidth() - ctl("LinkVelm1").width()) / 2);
    // lblVelm2 and MailMarlow1 take LinkVelm1's new left edge, so the address block lines up under
    // the logo after the centring.
    ctl("lblVelm2").setLeft(ctl("LinkVelm1").left());
    ctl("lblversion").setLeft((scaleWidth() - ctl("lblversion").width()) / 2);
    ctl("MailMarlow1").setLeft(ctl("LinkVelm1").left());
    // The e-mail address sits right under the postal address.
    ctl("MailMarlow1").setTop(ctl("lblVelm2").top() + ctl("lblVelm2").height());
    // Street, town and contact go on three lines, split by carriage returns. The label is not
    // auto-sized, so this caption leaves its 855-twip height unchanged. The e-mail's top set just
    // above therefore stays 5040 + 855 = 5895.
    ctl("lblVelm2")
        .setCaption(Velmstift::Street + QLatin1Char('\r') + Velmstift::Town + QLatin1Char('\r')
                    + QStringLiteral("z. Hd. ") + Velmstift::Contact);
    ctl("lblTitel").setCaption(QString::fromLatin1(AppInfo::Title));
    ctl("lblErklaerung").setCaption(QStringLiteral("Ein Lernprogramm zum Umgang mit der Maus\r\r1. Schuljahr"));
    // With Major 1, Minor 2 and Revision 3, the chained arg calls fill %1 to %3 in turn and give
    // "Version 1.2.3".
    ctl("lblversion")
        .setCaption(QStringLiteral("Version %1.%2.%3").arg(AppInfo::Major).arg(AppInfo::Minor).arg(AppInfo::Revision));
}

// Shows the name screen, then stops the timer so that no later tick calls leave again, then
// unloads the splash screen.
void FrmSplash::leave()
{
    nav().show(program().frmStart());
    ctl("Timer1").setEnabled(false);
    nav().unload(*this);
}

void FrmSplash::Timer1_Timer()
{
    leave();
}

void FrmSplash::Form_Click()
{
    leave();
}

// Any key leaves; which key was pressed is ignored.
void FrmSplash::Form_KeyPress(const QString &)
{
    leave();
}

void FrmSplash::Frame1_Click()
{
    leave();
}

void FrmSplash::lblTitel_Click()
{
    leave();
}

void FrmSplash::lblErklaerung_Click()
{
    leave();
}

void FrmSplash::lblversion_Click()
{
    leave();
}

void FrmSplash::lblAutoren_Click()
{
    leave();
}

void FrmSplash::lblVelm2_Click()
{
    leave();
}
