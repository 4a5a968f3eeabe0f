// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// A 16-bit signed score value. Every change and every sum stops at the 16-bit limits
// (-32768 and 32767): a score never wraps round, and reaching the limit never ends the program.
class SaturatingInt16
{
public:
    static constexpr int Min = -32768;
    static constexpr int Max = 32767;

    constexpr SaturatingInt16(int value = 0)
        : m_value(clamp(value))
    {
    }

    constexpr int value() const { return m_value; }

    constexpr SaturatingInt16 &operator+=(int delta)
    {
        m_value = clamp(int(m_value) + delta);
        return *this;
    }
    constexpr SaturatingInt16 &operator-=(int delta)
    {
        m_value = clamp(int(m_value) - delta);
        return *this;
    }

    friend constexpr SaturatingInt16 operator+(SaturatingInt16 a, SaturatingInt16 b)
    {
        return SaturatingInt16(a.value() + b.value());
    }
    friend constexpr bool operator==(SaturatingInt16 a, SaturatingInt16 b) { return a.m_value == b.m_value; }

private:
    static constexpr qint16 clamp(int v) { return qint16(v < Min ? Min : (v > Max ? Max : v)); }

    qint16 m_value;
};
