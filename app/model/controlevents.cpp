/*
 * Wires the screen model's handlers to signals of the widget behind each control, with the widget
 * class picked from the control's kind. Every function returns whether it made a connection, so a
 * caller can tell an event the kind lacks from one that is wired. The cast in as assumes that the
 * widget really is of the class the kind names; a mismatch would call the wrong class's signal.
 */
#include "controlevents.h"

#include "control.h"
#include "widgets/vbbutton.h"
#include "widgets/vbframe.h"
#include "widgets/vblabel.h"
#include "widgets/vbpicture.h"

namespace ControlEvents {

namespace {

// This is an unchecked downcast; it is correct only for the kinds each switch case pairs it with.
template<typename Widget>
Widget *as(const Control &control)
{
    return static_cast<Widget *>(control.widget());
}

} // namespace

bool connectClick(const Control &control, QObject *context, std::function<void()> slot)
{
    // Each kind that has a click signal connects it and returns true. The slot runs in the context
    // object's thread and stops when that object is destroyed.
    switch (control.kind()) {
    case ControlKind::Button:
        QObject::connect(as<VbButton>(control), &QAbstractButton::clicked, context, slot);
        return true;
    case ControlKind::Label:
        QObject::connect(as<VbLabel>(control), &VbLabel::clicked, context, slot);
        return true;
    // Image and PictureBox are both drawn by VbPicture, so they share its clicked signal.
    case ControlKind::Image:
    case ControlKind::PictureBox:
        QObject::connect(as<VbPicture>(control), &VbPicture::clicked, context, slot);
        return true;
    case ControlKind::Frame:
        QObject::connect(as<VbFrame>(control), &VbFrame::clicked, context, slot);
        return true;
    case ControlKind::TextBox:
    case ControlKind::Line:
    case ControlKind::Timer:
    case ControlKind::CommonDialog:
    // A user control handles its own clicks.
    case ControlKind::Composite:
        return false;
    }
    // This is reached only for a value outside the listed enumerators.
    return false;
}

namespace {

// Only a button reports mouse-down. Labels, pictures and frames swallow presses without a signal,
// so they return false here.
bool connectMouseDown(const Control &control, QObject *context, const std::function<void(const MouseArgs &)> &slot)
{
    switch (control.kind()) {
    case ControlKind::Button:
        QObject::connect(as<VbButton>(control), &VbButton::mouseDown, context, slot);
        return true;
    case ControlKind::Label:
    case ControlKind::TextBox:
    case ControlKind::Image:
    case ControlKind::PictureBox:
    case ControlKind::Line:
    case ControlKind::Timer:
    case ControlKind::Frame:
    case ControlKind::CommonDialog:
    case ControlKind::Composite:
        return false;
    }
    return false;
}

bool connectMouseMove(const Control &control, QObject *context, const std::function<void(const MouseArgs &)> &slot)
{
    switch (control.kind()) {
    case ControlKind::Button:
        QObject::connect(as<VbButton>(control), &VbButton::mouseMoved, context, slot);
        // These cases break rather than return, so the mouse tracking below is switched on for
        // every kind that got a connection.
        break;
    case ControlKind::Label:
        QObject::connect(as<VbLabel>(control), &VbLabel::mouseMoved, context, slot);
        break;
    case ControlKind::Image:
    case ControlKind::PictureBox:
        QObject::connect(as<VbPicture>(control), &VbPicture::mouseMoved, context, slot);
        break;
    case ControlKind::Frame:
        QObject::connect(as<VbFrame>(control), &VbFrame::mouseMoved, context, slot);
        break;
    case ControlKind::TextBox:
    case ControlKind::Line:
    case ControlKind::Timer:
    case ControlKind::CommonDialog:
    case ControlKind::Composite:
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
    // Click and Timer are connected through their own functions, so this mouse entry point refuses
    // them.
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
        // A timer control fires through its QTimer, which control.timer() returns, not through a
        // widget signal.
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
    case ControlKind::Composite:
        return false;
    }
    return false;
}

} // namespace ControlEvents
