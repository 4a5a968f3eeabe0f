// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The desktop's voice, which reads a text aloud for a child who cannot read it yet. The
// desktop's speech service and the tests' recorder both stand in here; without one, nothing is
// read and nothing about reading costs anything.
class Speech
{
public:
    virtual ~Speech() = default;

    // Starts reading the text, in place of whatever is being read.
    virtual void say(const QString &text) = 0;
    // Silence, at once.
    virtual void stop() = 0;
    // Called once, after the first screen has been drawn: a voice that takes its time to start
    // does so then, never in front of a screen the child is waiting for.
    virtual void prepare() {}
};
