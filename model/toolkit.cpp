// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/toolkit.h"

#include "model/fonts.h"

#include <QApplication>
#include <QStyleFactory>

// Keeps Qt running when the last window closes, picks the Fusion style and installs the font
// substitutions.
void configureToolkit()
{
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    installFontSubstitutions();
}
