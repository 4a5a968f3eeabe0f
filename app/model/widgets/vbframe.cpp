/*
 * Implements a boxed, sunken frame that takes no focus. It accepts presses, so they stay with it
 * rather than its parent. It emits clicked for a left release inside it, and it reports every
 * movement.
 */
#include "vbframe.h"

#include <QMouseEvent>

VbFrame::VbFrame(QWidget *parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Sunken);
    setFocusPolicy(Qt::NoFocus);
}

void VbFrame::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void VbFrame::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (isClick(event, this))
        Q_EMIT clicked();
}

void VbFrame::mouseMoveEvent(QMouseEvent *event)
{
    Q_EMIT mouseMoved(mouseArgs(event, true));
}
