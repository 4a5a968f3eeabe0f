// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/speech.h"

#include <QLibrary>
#include <QString>

#include <memory>

// The desktop's voice, loaded from the speech module the first time it is wanted. Where it
// cannot speak (no module, no speech library, no speech service, no German voice, a service
// that has died) it says why in one line on standard error, once, and is silent from then on:
// a child's program goes on without its voice rather than stop or put a box in its way.
class DesktopSpeech : public Speech
{
public:
    explicit DesktopSpeech(const QString &modulePath);
    ~DesktopSpeech() override;

    void say(const QString &text) override;
    void stop() override;
    void prepare() override;

    bool isSilent() const { return m_silent; }

private:
    void fail(const QString &why);

    QLibrary m_module;
    std::unique_ptr<Speech> m_voice;
    bool m_prepared = false;
    bool m_silent = false;
};
