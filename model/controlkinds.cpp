// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/controlkinds.h"

namespace ControlKinds {

// Fields a case leaves out keep the defaults of Facts: not windowed, not focusable, ButtonText on
// ButtonFace, no font, no events and no shown caption. A Line, for one, changes only its fore
// colour.
Facts facts(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Button:
        return {.windowed = true,
                .focusable = true,
                .takesFont = true,
                .raises = {Event::Click, Event::MouseDown, Event::MouseMove},
                .showsCaption = true};
    case ControlKind::Label:
        return {.takesFont = true, .raises = {Event::Click, Event::MouseMove}, .showsCaption = true};
    // A text box raises no events, so each ControlEvents connect refuses a handler for it; it
    // takes the window colours rather than the button colours.
    case ControlKind::TextBox:
        return {.windowed = true,
                .focusable = true,
                .clickFocusWithoutTabStop = true,
                .foreColor = DesignColors::WindowText,
                .backColor = DesignColors::WindowBackground,
                .takesFont = true};
    case ControlKind::Image:
        return {.takesFont = true, .raises = {Event::Click, Event::MouseMove}};
    case ControlKind::PictureBox:
        return {.windowed = true, .takesFont = true, .raises = {Event::Click, Event::MouseMove}};
    case ControlKind::Line:
        return {.foreColor = DesignColors::WindowText};
    // A timer changes only its events; its single event comes through connectTimer.
    case ControlKind::Timer:
        return {.raises = {Event::Timer}};
    case ControlKind::Frame:
        return {.windowed = true, .takesFont = true, .raises = {Event::Click, Event::MouseMove}};
    case ControlKind::CommonDialog:
        // No widget: its font is the setting its font dialog opens with.
        return {.takesFont = true};
    // Its raises stays empty, so every ControlEvents connect answers false for it, and takesFont
    // stays false.
    case ControlKind::UserControl:
        // It handles its own clicks.
        return {.windowed = true, .focusable = true};
    }
    // Only a value outside the enumerators gets past the switch; the return after it gives the
    // function a value on that path.
    Q_UNREACHABLE();
    return {};
}

// The names follow the designs' spelling, not the enumerators: Button reports "CommandButton".
QString name(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Button:
        return QStringLiteral("CommandButton");
    case ControlKind::Label:
        return QStringLiteral("Label");
    case ControlKind::TextBox:
        return QStringLiteral("TextBox");
    case ControlKind::Image:
        return QStringLiteral("Image");
    case ControlKind::PictureBox:
        return QStringLiteral("PictureBox");
    case ControlKind::Line:
        return QStringLiteral("Line");
    case ControlKind::Timer:
        return QStringLiteral("Timer");
    case ControlKind::Frame:
        return QStringLiteral("Frame");
    case ControlKind::CommonDialog:
        return QStringLiteral("CommonDialog");
    case ControlKind::UserControl:
        return QStringLiteral("UserControl");
    }
    Q_UNREACHABLE();
    return {};
}

} // namespace ControlKinds
