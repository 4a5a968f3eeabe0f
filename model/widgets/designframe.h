// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/widgets/mouseargs.h"

#include <QFrame>

class DesignFrame : public QFrame
{
    Q_OBJECT
public:
    explicit DesignFrame(QWidget *parent);

Q_SIGNALS:
    void clicked();
    void mouseMoved(const MouseArgs &args);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};
