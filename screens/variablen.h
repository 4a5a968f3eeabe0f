// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/saturatingint16.h"

#include <QString>

// The variables the screens share for the whole run of the program.
struct Variablen
{
    // The child's name, exactly as typed.
    QString Schueler;
    // The level of "Voze ziv Urared" just finished, 1 to 5.
    quint8 LevelFertig = 0;
    SaturatingInt16 PunkteLaby;
    SaturatingInt16 PunkteFang;
    SaturatingInt16 VersucheLaby;
    SaturatingInt16 VersucheFang;
    SaturatingInt16 Fehler;
    // Truth value of the last teacher password prompt: -1 true, 0 false.
    qint16 PasswortOK = 0;
    QString PasswortAktuell;
    // The settings file that may hold the password but could not be read, empty when the password
    // is known: then no typed text opens edit mode, rather than the default that every child
    // can read in the instructions.
    QString passwordUnreadableIn;
    QString Generalpasswort;

    // The name screen clears the score for every new child.
    void resetScore()
    {
        PunkteLaby = 0;
        PunkteFang = 0;
        VersucheLaby = 0;
        VersucheFang = 0;
        Fehler = 0;
    }
};
