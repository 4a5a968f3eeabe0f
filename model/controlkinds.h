// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/design.h"

#include <initializer_list>

// What each control kind is, in one place. facts() answers in one switch that names every kind
// and has no default, so a kind added to ControlKind makes the compiler point here.
namespace ControlKinds {

// Events, written as a list: {Event::Click, Event::MouseMove}.
class EventSet
{
public:
    constexpr EventSet(std::initializer_list<Event> events = {})
    {
        for (Event event : events)
            m_bits |= bit(event);
    }
    constexpr bool contains(Event event) const { return m_bits & bit(event); }

private:
    static constexpr unsigned bit(Event event) { return 1u << unsigned(event); }
    unsigned m_bits = 0;
};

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
    // The events a handler can be connected to; the screen model refuses one for any other.
    EventSet raises = {};
    // Shows its caption, which is read aloud when the pointer rests on it. A text box's text
    // never is: it may be a password.
    bool showsCaption = false;
};

Facts facts(ControlKind kind);

// The kind's name as the designs write it, for messages about a control.
QString name(ControlKind kind);

} // namespace ControlKinds
