// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;

// What every process of the program sets up once: style, fonts, Qt's German texts.
void configureApplication(QApplication &app);
