// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/desktopspeech.h"

#include "desktop/speechmodule.h"

#include <cstdio>

DesktopSpeech::DesktopSpeech(const QString &modulePath)
    : m_module(modulePath)
{
}

// The module stays loaded until the program ends: the voice's engine may still have work
// queued on the event loop.
DesktopSpeech::~DesktopSpeech() = default;

void DesktopSpeech::prepare()
{
    if (m_prepared)
        return;
    m_prepared = true;
    if (!m_module.load()) {
        fail(m_module.errorString());
        return;
    }
    const auto make = reinterpret_cast<SpeechModule::MakeVoice>(m_module.resolve(SpeechModule::MakeVoiceSymbol));
    if (!make) {
        fail(m_module.errorString());
        return;
    }
    const SpeechModule::Failed failed = [this](const QString &why) { fail(why); };
    m_voice.reset(make(&failed));
}

void DesktopSpeech::say(const QString &text)
{
    prepare();
    if (!m_silent && m_voice)
        m_voice->say(text);
}

void DesktopSpeech::stop()
{
    if (!m_silent && m_voice)
        m_voice->stop();
}

void DesktopSpeech::fail(const QString &why)
{
    if (m_silent)
        return;
    m_silent = true;
    std::fprintf(stderr, "Zeigerdiplom liest nicht vor: %s\n", qPrintable(why));
    std::fflush(stderr);
}
