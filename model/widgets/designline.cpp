// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/widgets/designline.h"

#include <QPainter>

// Draws one round-capped line between two points in its own coordinates; mouse events pass through
// it, it takes no focus, and setLine repaints it.
DesignLine::DesignLine(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void DesignLine::setLine(QPointF from, QPointF to, int widthPixels, const QColor &color)
{
    m_from = from;
    m_to = to;
    m_width = widthPixels;
    m_color = color;
    update();
}

void DesignLine::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(m_color, m_width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(m_from, m_to);
}
