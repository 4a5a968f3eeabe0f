// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QJsonObject>

class Screen;

// Every control of a loaded screen as it stands: name, index, kind, geometry in twips, caption,
// font as asked, colours, visibility, enabled state and tab index; and the screen itself.
QJsonObject dumpLayout(const Screen &screen);

// The same screen as lines of a table for scripts, columns parted by tabs: screen, control,
// index, Left, Top, Width, Height (twips), caption, and the frame the control lies in ("-" for
// none; Left and Top are then within that frame). The screen's own line has "-" for control
// and index, its client area for the rectangle and its title as the caption.
QString layoutTable(const Screen &screen);
