// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/widgets/mouseargs.h"

#include <QPixmap>
#include <QWidget>

#include <optional>

// An image or a picture box: a picture drawn stretched or at its own size, with an optional
// single black border and, for picture boxes, a background colour.
class DesignPicture : public QWidget
{
    Q_OBJECT
public:
    explicit DesignPicture(QWidget *parent);

    void setPicture(const QString &source);
    QString picture() const { return m_source; }
    void setStretch(bool stretch);
    void setBorder(bool border);
    void setBackground(std::optional<QColor> color);

Q_SIGNALS:
    void clicked();
    void mouseMoved(const MouseArgs &args);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QString m_source;
    QSize m_naturalSize;
    QPixmap m_cache;
    bool m_stretch = false;
    bool m_border = false;
    std::optional<QColor> m_background;
};
