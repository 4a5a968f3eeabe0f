// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/usercontrol.h"

#include "model/errors.h"
#include "model/navigator.h"
#include "model/pictures.h"

#include <QMouseEvent>

// Builds a user control from its design: the constructor paints the background, sets the pointer,
// sizes the widget and creates one Control per layout entry as its child, which ctl then finds by
// name. Whatever calls nav or handle needs attach to have run first.
UserControl::UserControl(QWidget *parent, const UserControlDesign &design)
    : QWidget(parent)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(design.backColor));
    setPalette(palette);
    setAutoFillBackground(true);
    // A default pointer sets no cursor, so the control keeps the one it inherits from its parent.
    if (design.pointer.kind != Pointer::Default)
        setCursor(Pictures::cursor(design.pointer));
    // The designed size becomes whole pixels, e.g. 1500 twips wide gives 100 pixels.
    resize(Twips::toPixels(design.width), Twips::toPixels(design.height));
    for (const ControlSpec &spec : design.controls)
        m_controls.push_back(std::make_unique<Control>(spec, this, nullptr));
}

UserControl::~UserControl() = default;

Control &UserControl::ctl(const QString &name) const
{
    // The first control with the name wins; an unknown name throws instead of returning null.
    for (const auto &control : m_controls)
        if (control->name() == name)
            return *control;
    throw RuntimeError(QStringLiteral("Das Steuerelement %1 von %2 ist nicht geladen.").arg(name, objectName()));
}

Navigator &UserControl::nav() const
{
    if (!m_navigator)
        throw RuntimeError(QStringLiteral("%1 steht auf keinem Bildschirm.").arg(objectName()));
    return *m_navigator;
}

void UserControl::handle(const std::function<void()> &handler)
{
    // Before attach there is no delivery function, and the handler is dropped without running.
    if (m_deliver)
        m_deliver(handler);
}

// Presses on the control stay with it; they never reach the frame or screen beneath as a click.
void UserControl::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void UserControl::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}
