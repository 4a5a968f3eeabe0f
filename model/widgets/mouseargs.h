// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>

class QMouseEvent;
class QWidget;

// The widgets behind the control kinds only paint and report events; what an event means is
// decided by the screen's handlers, which the screen model connects to their signals.

// Mouse events as the handlers receive them: the button (1 left, 2 right, 4 middle), the shift
// state (1 shift, 2 ctrl, 4 alt) and the position in pixels relative to the widget.
struct MouseArgs
{
    int button = 0;
    int shift = 0;
    QPointF position;
};

MouseArgs mouseArgs(const QMouseEvent *event, bool heldButtons);

// A click is the left button let go over the control it went down on.
bool isClick(const QMouseEvent *event, const QWidget *widget);
