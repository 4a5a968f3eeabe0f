#include "model/widgets/designframe.h"

DesignFrame::DesignFrame(QWidget *parent)
    : ReportsMouse<QFrame>(parent)
{
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Sunken);
    setFocusPolicy(Qt::NoFocus);
}
