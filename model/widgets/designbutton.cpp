// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/widgets/designbutton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionButton>

// Drives a push button whose mouse input the design's events see before Qt does. Clicks from mouse
// and keyboard reach DesignEvents through clicked, and each setter stores its value and schedules
// a repaint. When graphical, paintEvent draws the face, a two-pixel bevel, a centred picture, the
// caption and the focus frame itself; otherwise the style paints it.
DesignButton::DesignButton(QWidget *parent)
    : QPushButton(parent)
    , m_events(new DesignEvents(this))
{
    // Turned off so that taking the focus never makes this button a dialog's default.
    setAutoDefault(false);
    // A button's Click comes from the keyboard as well: Space, Enter and its access key.
    connect(this, &QAbstractButton::clicked, m_events, &DesignEvents::click);
}

void DesignButton::setGraphical(bool graphical)
{
    m_graphical = graphical;
    update();
}

void DesignButton::setFaceColor(const QColor &color)
{
    m_face = color;
    update();
}

void DesignButton::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

void DesignButton::mousePressEvent(QMouseEvent *event)
{
    // The guard turns null if the MouseDown handler deletes this button, which a plain pointer
    // could not show.
    QPointer<DesignButton> self(this);
    m_events->reportPress(event);
    // The handler may have disabled this button or unloaded its screen; a press on either must
    // not go on to become a click.
    if (!self || !isEnabled() || !isVisible()) {
        event->accept();
        return;
    }
    // Only the left button goes on to Qt, so only it can push the button down and click; any other
    // press ends after MouseDown.
    if (event->button() == Qt::LeftButton)
        QPushButton::mousePressEvent(event);
    else
        event->accept();
}

void DesignButton::mouseMoveEvent(QMouseEvent *event)
{
    QPointer<DesignButton> self(this);
    m_events->reportMove(event);
    // A move handler may also hide or delete the button; then Qt's own tracking of the press is
    // skipped.
    if (self && isVisible())
        QPushButton::mouseMoveEvent(event);
}

void DesignButton::paintEvent(QPaintEvent *event)
{
    if (!m_graphical) {
        QPushButton::paintEvent(event);
        return;
    }
    // A graphical button shows its face colour with the raised 3D edge of the classic desktop.
    QPainter p(this);
    const QRect r = rect();
    const bool sunken = isDown();
    p.fillRect(r, m_face.isValid() ? m_face : palette().color(QPalette::Button));

    const QColor light = Qt::white;
    const QColor shadow(128, 128, 128);
    const QColor dark = Qt::black;
    auto edge = [&](const QColor &topLeft, const QColor &bottomRight, int inset) {
        const QRect e = r.adjusted(inset, inset, -inset, -inset);
        p.setPen(topLeft);
        p.drawLine(e.topLeft(), e.topRight());
        p.drawLine(e.topLeft(), e.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(e.bottomLeft(), e.bottomRight());
        p.drawLine(e.topRight(), e.bottomRight());
    };
    // Pressed, the outer light and dark lines swap, and the inner ring runs from shadow to face
    // instead of from a lighter face to shadow.
    if (sunken) {
        edge(dark, light, 0);
        edge(shadow, m_face, 1);
    } else {
        edge(light, dark, 0);
        edge(m_face.lighter(115), shadow, 1);
    }

    // A pressed button's content moves one pixel right and down, inside the two-pixel bevel.
    const QPoint shift = sunken ? QPoint(1, 1) : QPoint(0, 0);
    QRect content = r.adjusted(2, 2, -2, -2).translated(shift);
    if (!m_picture.isNull()) {
        // Centring uses the picture's logical size: a 40-pixel picture in 60 pixels of content
        // starts 10 pixels in.
        const QSize size = m_picture.deviceIndependentSize().toSize();
        const QPoint at(content.x() + (content.width() - size.width()) / 2,
                        content.y() + (content.height() - size.height()) / 2);
        p.drawPixmap(at, m_picture);
    }
    if (!text().isEmpty()) {
        const int flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap;
        p.setFont(font());
        if (isEnabled()) {
            p.setPen(palette().color(QPalette::ButtonText));
            p.drawText(content, flags, text());
        } else {
            // Disabled text is etched: a white copy one pixel right and down, with the grey text
            // on top.
            p.setPen(light);
            p.drawText(content.translated(1, 1), flags, text());
            p.setPen(shadow);
            p.drawText(content, flags, text());
        }
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // The focus frame sits four pixels in, inside the bevel.
        option.rect = r.adjusted(4, 4, -4, -4);
        option.backgroundColor = m_face;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
    }
}
