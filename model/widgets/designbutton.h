// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/widgets/designevents.h"

#include <QPixmap>
#include <QPushButton>

// A push button that reports each press and move to the design's events before Qt handles it, and
// can paint itself as a classic graphical button with a face colour and a picture.
class DesignButton : public QPushButton
{
    Q_OBJECT
public:
    explicit DesignButton(QWidget *parent);

    void setGraphical(bool graphical);
    void setFaceColor(const QColor &color);
    void setPicture(const QPixmap &picture);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    DesignEvents *m_events;
    bool m_graphical = false;
    QColor m_face;
    QPixmap m_picture;
};
