// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/controlevents.h"

#include "model/control.h"
#include "model/controlkinds.h"
#include "model/widgets/designevents.h"

namespace ControlEvents {

namespace {

// The widget's events, where the kinds table lets its kind raise the event at all.
DesignEvents *raising(const Control &control, Event event)
{
    // A kind whose facts list no such event answers null before any widget is looked up, so a Line
    // or a CommonDialog, which raise nothing, stop here.
    if (!ControlKinds::facts(control.kind()).raises.contains(event))
        return nullptr;
    // The assertion checks the pairing of the kinds table with the widgets; in a release build it
    // is compiled out, and a null would reach the connect.
    DesignEvents *events = DesignEvents::of(control.widget());
    Q_ASSERT_X(events, "ControlEvents", "a kind that raises mouse events has a widget that reports them");
    return events;
}

} // namespace

bool connectClick(const Control &control, QObject *context, std::function<void()> slot)
{
    // A false answer leaves nothing connected; a TextBox, for one, raises no Click and ends here.
    DesignEvents *events = raising(control, Event::Click);
    if (!events)
        return false;
    QObject::connect(events, &DesignEvents::click, context, slot);
    return true;
}

bool connectMouse(const Control &control, Event event, QObject *context, std::function<void(const MouseArgs &)> slot)
{
    DesignEvents *events = raising(control, event);
    if (!events)
        return false;
    // Click and Timer have their own connect functions, so a Button asked here for Click passes
    // the gate above and still answers false.
    switch (event) {
    case Event::MouseDown:
        QObject::connect(events, &DesignEvents::mouseDown, context, slot);
        return true;
    case Event::MouseMove:
        // Without mouse tracking, Qt sends move events only while a button is held.
        QObject::connect(events, &DesignEvents::mouseMove, context, slot);
        // Movements are reported with no button held too.
        control.widget()->setMouseTracking(true);
        return true;
    case Event::Click:
    case Event::Timer:
        return false;
    }
    // Reached only by a value outside the Event enumerators.
    return false;
}

bool connectTimer(const Control &control, QObject *context, std::function<void()> slot)
{
    // The timer's ticks come from its QTimer, not from widget events, so this checks the table
    // directly and does not look up DesignEvents.
    if (!ControlKinds::facts(control.kind()).raises.contains(Event::Timer))
        return false;
    QObject::connect(control.timer(), &QTimer::timeout, context, slot);
    return true;
}

} // namespace ControlEvents
