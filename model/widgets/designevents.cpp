// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/widgets/designevents.h"

#include <QMouseEvent>
#include <QWidget>

// Turns a widget's mouse input into the design's events: presses and moves become signals at once,
// and a release emits click only when isClick judges it one for the stored widget.
DesignEvents::DesignEvents(QWidget *widget)
    : QObject(widget)
    , m_widget(widget)
{
}

DesignEvents *DesignEvents::of(const QWidget *widget)
{
    // Only direct children count, so a container never answers for the events of a widget inside
    // it.
    return widget ? widget->findChild<DesignEvents *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void DesignEvents::reportPress(const QMouseEvent *event)
{
    Q_EMIT mouseDown(mouseArgs(event, false));
}

void DesignEvents::reportMove(const QMouseEvent *event)
{
    Q_EMIT mouseMove(mouseArgs(event, true));
}

void DesignEvents::reportRelease(const QMouseEvent *event)
{
    if (isClick(event, m_widget))
        Q_EMIT click();
}
