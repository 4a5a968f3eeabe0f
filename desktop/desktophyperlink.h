// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/hyperlink.h"

#include <QUrl>

// Links opened through the desktop's own handlers for web and mail addresses.
class DesktopHyperlink : public Hyperlink
{
public:
    bool navigateTo(const QString &target) override;

    // What the desktop is given for a target: a bare host name such as "www.example.org" goes
    // as a web address, anything with a scheme ("mailto:...") as it stands.
    static QUrl urlFor(const QString &target);
};
