// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/design.h"
#include "model/widgets/mouseargs.h"

#include <functional>

class Control;
class QObject;

// Connects a handler to an event of a control. Which kinds raise which events is a fact of the
// kinds table (controlkinds.h): for an event its kind does not raise, a connect answers false,
// and the screen model refuses the handler.
namespace ControlEvents {

bool connectClick(const Control &control, QObject *context, std::function<void()> slot);
// MouseDown and MouseMove.
bool connectMouse(const Control &control, Event event, QObject *context, std::function<void(const MouseArgs &)> slot);
bool connectTimer(const Control &control, QObject *context, std::function<void()> slot);

} // namespace ControlEvents
