// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

enum class MsgIcon { None, Information, Critical };

// The program's message box: a text, an optional icon, one "OK" and a title. It returns when the
// user confirms with the button, Enter or Esc. The desktop's real box and the tests' recorder
// both stand in here.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    virtual void show(const QString &text, MsgIcon icon, const QString &title) = 0;
};
