// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/design.h"

// What each control kind is, in one place. facts() answers in one switch that names every kind
// and has no default, so a kind added to ControlKind makes the compiler point here.
namespace ControlKinds {

struct Facts
{
    // A windowed control lies above the labels, images and lines painted on its container.
    bool windowed = false;
    // Takes the keyboard focus while its TabStop is on.
    bool focusable = false;
    // With its TabStop off it still takes the focus from a click (a text box to type in).
    bool clickFocusWithoutTabStop = false;
    DesignColor foreColor = DesignColors::ButtonText;
    DesignColor backColor = DesignColors::ButtonFace;
    // Its Font applies to its widget; a user control's contents carry their own fonts.
    bool takesFont = false;
    // Shows its caption, which is read aloud when the pointer rests on it. A text box's text
    // never is: it may be a password.
    bool showsCaption = false;
};

Facts facts(ControlKind kind);

// The kind's name as the designs write it, for messages about a control.
QString name(ControlKind kind);

} // namespace ControlKinds
