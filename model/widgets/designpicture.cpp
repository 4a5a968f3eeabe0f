// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/widgets/designpicture.h"

#include "model/pictures.h"

#include <QPainter>

DesignPicture::DesignPicture(QWidget *parent)
    : ReportsMouse<QWidget>(parent)
{
    // The picture never takes keyboard focus, so clicking it leaves the focus where it was.
    setFocusPolicy(Qt::NoFocus);
    // Tracking makes move events arrive with no button held, not only while dragging.
    setMouseTracking(true);
}

void DesignPicture::setPicture(const QString &source)
{
    m_source = source;
    m_naturalSize = source.isEmpty() ? QSize() : Pictures::naturalSize(source);
    // Clearing the cache makes the next paint render anew; stretch and border clear it too because
    // they change the drawn size, while the background is filled under the pixmap and keeps it.
    m_cache = {};
    update();
}

void DesignPicture::setStretch(bool stretch)
{
    m_stretch = stretch;
    m_cache = {};
    update();
}

void DesignPicture::setBorder(bool border)
{
    m_border = border;
    m_cache = {};
    update();
}

void DesignPicture::setBackground(std::optional<QColor> color)
{
    m_background = color;
    update();
}

void DesignPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_background)
        p.fillRect(rect(), *m_background);
    const int inset = m_border ? 1 : 0;
    // The border takes one pixel on each side: a 100 by 80 widget with a border draws its picture
    // at (1, 1) into 98 by 78.
    const QRect inner = rect().adjusted(inset, inset, -inset, -inset);
    if (!m_source.isEmpty()) {
        const QSize size = m_stretch ? inner.size() : m_naturalSize;
        const qreal dpr = devicePixelRatioF();
        // Rendering is repeated only when the cache is empty, its logical size differs from the
        // wanted one or the device pixel ratio has changed.
        if (m_cache.isNull() || m_cache.deviceIndependentSize().toSize() != size
            || !qFuzzyCompare(m_cache.devicePixelRatio(), dpr))
            m_cache = Pictures::render(m_source, size, dpr);
        p.drawPixmap(inner.topLeft(), m_cache);
    }
    if (m_border) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
