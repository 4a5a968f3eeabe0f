// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/design.h"
#include "model/widgets/mouseargs.h"

#include <functional>

class Control;
class QObject;

// Which signal of a control's widget raises which event. Each event is one switch that names
// every kind and has no default: a kind that cannot raise the event answers false, and the
// screen model refuses to connect a handler to it.
namespace ControlEvents {

bool connectClick(const Control &control, QObject *context, std::function<void()> slot);
// MouseDown and MouseMove.
bool connectMouse(const Control &control, Event event, QObject *context,
                  std::function<void(const MouseArgs &)> slot);
bool connectTimer(const Control &control, QObject *context, std::function<void()> slot);

} // namespace ControlEvents
