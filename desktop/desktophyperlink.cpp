// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/desktophyperlink.h"

#include <QDesktopServices>

bool DesktopHyperlink::navigateTo(const QString &target)
{
    const QUrl url = urlFor(target);
    return url.isValid() && QDesktopServices::openUrl(url);
}

QUrl DesktopHyperlink::urlFor(const QString &target)
{
    const QUrl given(target, QUrl::StrictMode);
    if (given.isValid() && !given.scheme().isEmpty())
        return given;
    // A browser needs a scheme to take a host name for a web address rather than a file.
    return QUrl(QStringLiteral("https://") + target, QUrl::StrictMode);
}
