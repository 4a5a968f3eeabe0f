// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/widgets/designframe.h"

#include <QMouseEvent>

DesignFrame::DesignFrame(QWidget *parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Sunken);
    setFocusPolicy(Qt::NoFocus);
}

void DesignFrame::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void DesignFrame::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (isClick(event, this))
        Q_EMIT clicked();
}

void DesignFrame::mouseMoveEvent(QMouseEvent *event)
{
    Q_EMIT mouseMoved(mouseArgs(event, true));
}
