// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/widgets/mouseargs.h"

#include <QMouseEvent>
#include <QWidget>

MouseArgs mouseArgs(const QMouseEvent *event, bool heldButtons)
{
    // With heldButtons every button down during the event counts, as for moves; otherwise only the
    // button that changed: left held while right is pressed gives 3 or 2.
    const Qt::MouseButtons buttons = heldButtons ? event->buttons() : Qt::MouseButtons(event->button());
    MouseArgs args;
    if (buttons & Qt::LeftButton)
        args.button |= 1;
    if (buttons & Qt::RightButton)
        args.button |= 2;
    if (buttons & Qt::MiddleButton)
        args.button |= 4;
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (mods & Qt::ShiftModifier)
        args.shift |= 1;
    if (mods & Qt::ControlModifier)
        args.shift |= 2;
    if (mods & Qt::AltModifier)
        args.shift |= 4;
    args.position = event->position();
    return args;
}

bool isClick(const QMouseEvent *event, const QWidget *widget)
{
    // The position is relative to the widget, so a release outside its rect is no click.
    return event->button() == Qt::LeftButton && widget->rect().contains(event->position().toPoint());
}
