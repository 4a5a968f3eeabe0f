/*
 * Shows one message in an application-modal box whose single OK button answers both Enter and
 * Escape. The two known icons are mapped, and any other value shows no icon. The call returns once
 * the box is closed.
 */
#include "desktopmessageboxes.h"

#include "app/model/windowhints.h"

#include <QMessageBox>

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
    WindowHints::withoutMinimise(&box);
    box.exec();
}
