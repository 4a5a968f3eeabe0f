// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;

// Qt's own German texts, for the buttons of the message box and the printer dialog.
void installQtTranslations(QApplication &app);
