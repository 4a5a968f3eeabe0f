#pragma once

#include "model/widgets/designevents.h"

#include <QFrame>

class DesignFrame : public ReportsMouse<QFrame>
{
    Q_OBJECT
public:
    explicit DesignFrame(QWidget *parent);
};
