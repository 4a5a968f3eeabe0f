// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/control.h"
#include "model/design.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class Navigator;

// The design of a control type of its own: its size as designed, its background and pointer,
// and its contents as a layout table like a screen's.
struct UserControlDesign
{
    float width = 0;
    float height = 0;
    DesignColor backColor = DesignColors::ButtonFace;
    Pointer pointer = Pointer();
    std::vector<ControlSpec> controls = {};
};

// A composite control with its own contents and handlers, such as the splash screen's links.
// The screen that holds it places and sizes it like any control and sees nothing else of it;
// the contents keep their own size and are cut off where the instance is smaller.
class UserControl : public QWidget
{
    Q_OBJECT
public:
    UserControl(QWidget *parent, const UserControlDesign &design);
    ~UserControl() override;

    // The screen model hands over the program's services when it builds the control, and the
    // way into the screen's handlers, which drops input the screen does not take now.
    void attach(Navigator &navigator, std::function<void(const std::function<void()> &)> deliver)
    {
        m_navigator = &navigator;
        m_deliver = std::move(deliver);
    }

    Control &ctl(const QString &name) const;

protected:
    Navigator &nav() const;
    // Runs one of the control's handlers the way every handler of the program runs.
    void handle(const std::function<void()> &handler);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Navigator *m_navigator = nullptr;
    std::function<void(const std::function<void()> &)> m_deliver;
    std::vector<std::unique_ptr<Control>> m_controls;
};
