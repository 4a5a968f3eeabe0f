// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"

#include "desktop/translations.h"
#include "model/toolkit.h"

#include <QApplication>

void configureApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Zeigerdiplom"));
    // Sets the style, quit-on-close behaviour and font substitutions before installing
    // translations on this application.
    configureToolkit();
    installQtTranslations(app);
}
