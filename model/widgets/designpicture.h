// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/widgets/designevents.h"

#include <QPixmap>
#include <QWidget>

#include <optional>

// An image or a picture box: a picture drawn stretched or at its own size, with an optional
// single black border and, for picture boxes, a background colour.
class DesignPicture : public ReportsMouse<QWidget>
{
    Q_OBJECT
public:
    explicit DesignPicture(QWidget *parent);

    void setPicture(const QString &source);
    QString picture() const { return m_source; }
    void setStretch(bool stretch);
    void setBorder(bool border);
    void setBackground(std::optional<QColor> color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_source;
    QSize m_naturalSize;
    QPixmap m_cache;
    bool m_stretch = false;
    bool m_border = false;
    std::optional<QColor> m_background;
};
