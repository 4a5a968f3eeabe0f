// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

// Colours as the designs write them: &H00BBGGRR&, red in the low byte. A value with the high bit
// set names an entry of the desktop's system colour table and follows the desktop palette.
using DesignColor = quint32;

namespace DesignColors {

inline constexpr DesignColor Black = 0x00000000;
inline constexpr DesignColor White = 0x00FFFFFF;
inline constexpr DesignColor Red = 0x000000FF;
inline constexpr DesignColor Green = 0x0000FF00;
inline constexpr DesignColor Blue = 0x00FF0000;
inline constexpr DesignColor Yellow = 0x0000FFFF;

inline constexpr DesignColor WindowBackground = 0x80000005;
inline constexpr DesignColor WindowText = 0x80000008;
inline constexpr DesignColor ActiveBorder = 0x8000000A;
inline constexpr DesignColor HighlightText = 0x8000000E;
inline constexpr DesignColor ButtonFace = 0x8000000F;
inline constexpr DesignColor ButtonText = 0x80000012;

} // namespace DesignColors

QColor toQColor(DesignColor color);
