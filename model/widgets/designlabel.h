// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/widgets/designevents.h"

#include <QLabel>

// A label sets its text itself, with the whole-pixel widths of the classic desktop, so that it
// wraps where the designs expect and every glyph it draws lies inside it.
class DesignLabel : public ReportsMouse<QLabel>
{
    Q_OBJECT
public:
    explicit DesignLabel(QWidget *parent);

    // The caption's lines as they are drawn at the label's present width.
    QStringList lines() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The lines last wrapped, and what they were wrapped for; labels repaint far more often
    // than their caption, font or width change.
    mutable QStringList m_lines;
    mutable QString m_wrappedFor;
};
