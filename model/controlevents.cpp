// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/controlevents.h"

#include "model/control.h"
#include "model/widgets/designbutton.h"
#include "model/widgets/designframe.h"
#include "model/widgets/designlabel.h"
#include "model/widgets/designpicture.h"

namespace ControlEvents {

namespace {

template<typename Widget>
Widget *as(const Control &control)
{
    return static_cast<Widget *>(control.widget());
}

} // namespace

bool connectClick(const Control &control, QObject *context, std::function<void()> slot)
{
    switch (control.kind()) {
    case ControlKind::Button:
        QObject::connect(as<DesignButton>(control), &QAbstractButton::clicked, context, slot);
        return true;
    case ControlKind::Label:
        QObject::connect(as<DesignLabel>(control), &DesignLabel::clicked, context, slot);
        return true;
    case ControlKind::Image:
    case ControlKind::PictureBox:
        QObject::connect(as<DesignPicture>(control), &DesignPicture::clicked, context, slot);
        return true;
    case ControlKind::Frame:
        QObject::connect(as<DesignFrame>(control), &DesignFrame::clicked, context, slot);
        return true;
    case ControlKind::TextBox:
    case ControlKind::Line:
    case ControlKind::Timer:
    case ControlKind::CommonDialog:
    // A user control handles its own clicks.
    case ControlKind::UserControl:
        return false;
    }
    return false;
}

namespace {

bool connectMouseDown(const Control &control, QObject *context, const std::function<void(const MouseArgs &)> &slot)
{
    switch (control.kind()) {
    case ControlKind::Button:
        QObject::connect(as<DesignButton>(control), &DesignButton::mouseDown, context, slot);
        return true;
    case ControlKind::Label:
    case ControlKind::TextBox:
    case ControlKind::Image:
    case ControlKind::PictureBox:
    case ControlKind::Line:
    case ControlKind::Timer:
    case ControlKind::Frame:
    case ControlKind::CommonDialog:
    case ControlKind::UserControl:
        return false;
    }
    return false;
}

bool connectMouseMove(const Control &control, QObject *context, const std::function<void(const MouseArgs &)> &slot)
{
    switch (control.kind()) {
    case ControlKind::Button:
        QObject::connect(as<DesignButton>(control), &DesignButton::mouseMoved, context, slot);
        break;
    case ControlKind::Label:
        QObject::connect(as<DesignLabel>(control), &DesignLabel::mouseMoved, context, slot);
        break;
    case ControlKind::Image:
    case ControlKind::PictureBox:
        QObject::connect(as<DesignPicture>(control), &DesignPicture::mouseMoved, context, slot);
        break;
    case ControlKind::Frame:
        QObject::connect(as<DesignFrame>(control), &DesignFrame::mouseMoved, context, slot);
        break;
    case ControlKind::TextBox:
    case ControlKind::Line:
    case ControlKind::Timer:
    case ControlKind::CommonDialog:
    case ControlKind::UserControl:
        return false;
    }
    // Movements are reported with no button held too.
    control.widget()->setMouseTracking(true);
    return true;
}

} // namespace

bool connectMouse(const Control &control, Event event, QObject *context,
                  std::function<void(const MouseArgs &)> slot)
{
    switch (event) {
    case Event::MouseDown:
        return connectMouseDown(control, context, slot);
    case Event::MouseMove:
        return connectMouseMove(control, context, slot);
    case Event::Click:
    case Event::Timer:
        return false;
    }
    return false;
}

bool connectTimer(const Control &control, QObject *context, std::function<void()> slot)
{
    switch (control.kind()) {
    case ControlKind::Timer:
        QObject::connect(control.timer(), &QTimer::timeout, context, slot);
        return true;
    case ControlKind::Button:
    case ControlKind::Label:
    case ControlKind::TextBox:
    case ControlKind::Image:
    case ControlKind::PictureBox:
    case ControlKind::Line:
    case ControlKind::Frame:
    case ControlKind::CommonDialog:
    case ControlKind::UserControl:
        return false;
    }
    return false;
}

} // namespace ControlEvents
