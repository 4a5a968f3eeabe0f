// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/designcolor.h"

#include <QString>

#include <array>
#include <optional>

// The five levels of "Voze ziv Urared": one board, five rows of this table.
struct LevelRule
{
    enum Motion { Still, Sideways, UpDown, Both };

    int number; // also the value of LevelFertig when the level is finished
    QString screen;
    QString caption;
    DesignColor background;
    DesignColor designFace; // face colour of the stored layout
    std::optional<DesignColor> faceOnLoad;
    float rowGap; // twips between neighbours in the finished row
    int points;
    Motion motion;
    int tempoMax;      // steps are drawn from -tempoMax to tempoMax - 1
    float designWidth; // client area of the stored layout, replaced on load
    float designHeight;

    bool movesX() const { return motion == Sideways || motion == Both; }
    bool movesY() const { return motion == UpDown || motion == Both; }
    bool moves() const { return motion != Still; }
};

const std::array<LevelRule, 5> &fangLevels();
const LevelRule &fangLevel(int number);
