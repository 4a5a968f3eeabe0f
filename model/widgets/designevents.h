// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/widgets/mouseargs.h"

#include <QMouseEvent>
#include <QObject>

class QWidget;

// The design's events as a control's widget or a screen's window raises them: a press becomes
// MouseDown, a movement MouseMove, and the left button let go over the widget it went down on
// a Click. Which control kinds may have handlers for which of them is the kinds table's to say
// (controlkinds.h); the widgets report all they see.
class DesignEvents : public QObject
{
    Q_OBJECT
public:
    explicit DesignEvents(QWidget *widget);

    // The events of a widget that raises any; null for one that raises none.
    static DesignEvents *of(const QWidget *widget);

    void reportPress(const QMouseEvent *event);
    void reportMove(const QMouseEvent *event);
    void reportRelease(const QMouseEvent *event);

Q_SIGNALS:
    void mouseDown(const MouseArgs &args);
    void mouseMove(const MouseArgs &args);
    void click();

private:
    QWidget *m_widget;
};

// The mouse handlers of a widget that reports every press, movement and click and lets no press
// or release through to what lies beneath it: labels, pictures, frames and a screen's window.
template<typename Base>
class ReportsMouse : public Base
{
public:
    using Base::Base;

    DesignEvents *designEvents() const { return m_events; }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        event->accept();
        m_events->reportPress(event);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        event->accept();
        m_events->reportRelease(event);
    }
    void mouseMoveEvent(QMouseEvent *event) override { m_events->reportMove(event); }

private:
    DesignEvents *m_events = new DesignEvents(this);
};
