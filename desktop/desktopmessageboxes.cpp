// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/desktopmessageboxes.h"

#include "desktop/windowhints.h"

#include <QApplication>
#include <QMessageBox>
#include <QWindow>

void DesktopMessageBoxes::show(const QString &text, MsgIcon icon, const QString &title)
{
    QMessageBox::Icon qtIcon = QMessageBox::NoIcon;
    if (icon == MsgIcon::Information)
        qtIcon = QMessageBox::Information;
    else if (icon == MsgIcon::Critical)
        qtIcon = QMessageBox::Critical;
    QMessageBox box(qtIcon, title, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.setEscapeButton(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    // A box of no screen (the thank-you box, alone on the desktop) is an ordinary window: as a
    // dialog Qt would make it belong to the program's hidden leader window, and KWin offers
    // minimising to every window that belongs to none that is shown.
    if (!QApplication::activeModalWidget())
        box.setWindowFlags((box.windowFlags() & ~Qt::WindowType_Mask) | Qt::Window);
    WindowHints::withoutMinimise(&box);
    // A box that belongs to no window is stacked by the window manager among all of the
    // program's windows, and under openbox it may land beneath the modal screen that opened
    // it, where no one sees it and the screen takes no input. Belonging to that screen keeps it
    // in front. Only the window is tied to it, not the widget: a parent widget would hand the
    // box the screen's font and colours.
    if (QWidget *modal = QApplication::activeModalWidget()) {
        box.winId();
        box.windowHandle()->setTransientParent(modal->windowHandle());
    }
    box.exec();
}
