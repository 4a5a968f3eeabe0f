// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/speech.h"

#include <QString>

#include <functional>

// The speech module (zeigerdiplom-speech.so beside the program) holds the desktop's voice, and
// with it the only link to Qt's speech library, so that a program that does not read aloud
// never loads that library. It exports one function that makes the voice; the voice reports
// why it cannot speak through the function it is given, and whoever holds it asks nothing of it
// from then on (DesktopSpeech keeps it silent).
namespace SpeechModule {

using Failed = std::function<void(const QString &why)>;
using MakeVoice = Speech *(*)(const Failed *failed);

inline constexpr char FileName[] = "zeigerdiplom-speech.so";
inline constexpr char MakeVoiceSymbol[] = "zeigerdiplom_make_voice";

} // namespace SpeechModule
