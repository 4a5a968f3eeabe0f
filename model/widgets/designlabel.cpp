// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/widgets/designlabel.h"

#include "model/designtext.h"

#include <QPainter>

// Paints a label's plain text line by line with DesignText, from the lines that lines wraps and
// caches; without margin or indent the text starts at the widget's own edge.
DesignLabel::DesignLabel(QWidget *parent)
    : ReportsMouse<QLabel>(parent)
{
    setTextFormat(Qt::PlainText);
    setMargin(0);
    setIndent(0);
    setFocusPolicy(Qt::NoFocus);
}

QStringList DesignLabel::lines() const
{
    const int widthPixels = wordWrap() ? width() : -1;
    const QString key = QString::number(widthPixels) + QLatin1Char('|') + font().key() + QLatin1Char('|') + text();
    // The key joins width, font and text, so a change in any of them wraps again; without word
    // wrap the width is always -1, and resizing keeps the cache.
    if (key != m_wrappedFor) {
        m_lines = DesignText(font()).wrap(text(), widthPixels);
        m_wrappedFor = key;
    }
    return m_lines;
}

void DesignLabel::paintEvent(QPaintEvent *)
{
    const DesignText text(font());
    const QStringList all = lines();
    QPainter p(this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    for (int i = 0; i < all.size(); ++i) {
        const int top = text.lineTop(i);
        // A line that starts at or below the bottom edge ends the loop, so it and all after it go
        // undrawn.
        if (top >= height())
            break;
        const int fitInto = wordWrap() ? width() : -1;
        const int lineWidth = text.width(all.at(i), fitInto);
        int x = 0;
        // Centring halves the spare width: in 100 pixels a 60-pixel line starts at 20, and right
        // alignment starts it at 40.
        if (horizontal & Qt::AlignHCenter)
            x = (width() - lineWidth) / 2;
        else if (horizontal & Qt::AlignRight)
            x = width() - lineWidth;
        text.draw(p, QPoint(x, top), all.at(i), fitInto);
    }
}
