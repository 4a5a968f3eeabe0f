// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/widgets/designevents.h"

#include <QFrame>

class DesignFrame : public ReportsMouse<QFrame>
{
    Q_OBJECT
public:
    explicit DesignFrame(QWidget *parent);
};
