// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// A line from one point to another, drawn under the windowed controls; it takes no events.
class DesignLine : public QWidget
{
    Q_OBJECT
public:
    explicit DesignLine(QWidget *parent);
    void setLine(QPointF from, QPointF to, int widthPixels, const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointF m_from;
    QPointF m_to;
    int m_width = 1;
    QColor m_color;
};
