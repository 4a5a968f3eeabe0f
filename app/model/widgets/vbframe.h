/*
 * Declares a frame widget that passes clicks and mouse movements to the screen model as signals.
 */
#pragma once

#include "mouseargs.h"

#include <QFrame>

class VbFrame : public QFrame
{
    Q_OBJECT
public:
    explicit VbFrame(QWidget *parent);

Q_SIGNALS:
    void clicked();
    void mouseMoved(const MouseArgs &args);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};
