// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The desktop's hyperlink facility: a web address goes to the default browser, a "mailto:"
// address to the default mail program. Tests put a recorder in its place, so no test ever
// starts a browser.
class Hyperlink
{
public:
    virtual ~Hyperlink() = default;
    // Hands the target over; false when nothing on the desktop could take it.
    virtual bool navigateTo(const QString &target) = 0;
};
