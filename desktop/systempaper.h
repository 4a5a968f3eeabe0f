// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPageSize>

class QPrinter;

// The paper a print starts on, as the system says, never a size of the program's own: a print
// queue's default paper, else the machine's paper size (libpaper's files: /etc/papersize, or what
// the administrator put in its place), else the paper of the user's locale.
namespace SystemPaper {

QPageSize machinePaper();

// For a print queue its own default paper where it names one; for a PDF file, or a queue that
// names none, the machine's.
QPageSize paperFor(const QPrinter &printer);

} // namespace SystemPaper
