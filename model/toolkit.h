// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the screen model needs of Qt in every process, set once before the first screen loads:
// the Fusion style, under which the classic controls are drawn; the substitutes for the faces
// the designs name; and no quitting when the last window closes, since the program ends when
// no screen is loaded any more.
void configureToolkit();
