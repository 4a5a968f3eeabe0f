// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/widgets/screenwindow.h"

#include "model/pictures.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

ScreenWindow::ScreenWindow(Qt::WindowFlags flags)
    : ReportsMouse<QWidget>(nullptr, flags)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMouseTracking(true);
}

void ScreenWindow::setBackPicture(const QPixmap &picture, const QString &source, const QString &drawnFrom)
{
    m_backPicture = picture;
    m_backSource = source;
    m_backDrawnFrom = drawnFrom;
    update();
}

void ScreenWindow::watchKeysOf(QWidget *child)
{
    m_watched.insert(child);
    child->installEventFilter(this);
}

bool ScreenWindow::pressDefaultOrCancel(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        auto *focused = qobject_cast<QAbstractButton *>(focusWidget());
        QAbstractButton *target = focused ? focused : m_default.data();
        if (target && target->isEnabled() && target->isVisible()) {
            target->click();
            return true;
        }
    } else if (key == Qt::Key_Escape) {
        if (m_cancel && m_cancel->isEnabled() && m_cancel->isVisible()) {
            m_cancel->click();
            return true;
        }
    }
    return false;
}

// A key press that produces a character: letters, digits, blanks and signs, and also Enter,
// Esc and Backspace, whose characters are control codes. Tab only moves the focus, and keys
// such as the arrows or Delete produce no character.
static bool producesCharacter(const QKeyEvent *event)
{
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    const QChar c = text.at(0);
    return c != QLatin1Char('\t') && c.unicode() != 0x7F && (c.isPrint() || c.unicode() < 0x20);
}

void ScreenWindow::keyPressEvent(QKeyEvent *event)
{
    // A key the preview has already reported, coming back up from the focused control, is not
    // reported twice.
    QWidget *focused = QApplication::focusWidget();
    const bool previewed = m_keyPreview && focused && focused != this && m_watched.contains(focused);
    if (!previewed && producesCharacter(event))
        Q_EMIT keyPressed(event->text());
    if (!pressDefaultOrCancel(event))
        QWidget::keyPressEvent(event);
}

bool ScreenWindow::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        // Pointer events pass the platform window first, before the toolkit picks a control.
        if (QWindow *platform = windowHandle())
            platform->installEventFilter(this);
        break;
    case QEvent::WindowBlocked:
        // A modal window (a message box) has taken the input while a button may be held; the
        // toolkit forgets which control the press went to and would drop the movements that
        // follow, so from here on the screen model keeps that control's hold itself.
        m_holdInterrupted = true;
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool ScreenWindow::keepHold(QMouseEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if ((event->buttons() & ~event->button()) == Qt::NoButton) {
            QWidget *under = childAt(event->position().toPoint());
            m_holder = under ? under : this;
            m_holdInterrupted = false;
        }
        return false;
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        if (event->type() == QEvent::MouseMove && event->buttons() == Qt::NoButton)
            return false;
        const bool deliver = m_holdInterrupted && m_holder;
        if (deliver) {
            QWidget *holder = m_holder;
            const QPointF at = holder->mapFrom(this, event->position());
            QMouseEvent held(event->type(), at, event->scenePosition(), event->globalPosition(), event->button(),
                             event->buttons(), event->modifiers(), event->pointingDevice());
            QApplication::sendEvent(holder, &held);
        }
        if (event->type() == QEvent::MouseButtonRelease && event->buttons() == Qt::NoButton) {
            m_holder = nullptr;
            m_holdInterrupted = false;
        }
        return deliver;
    }
    default:
        return false;
    }
}

bool ScreenWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle()) {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease)
            return keepHold(static_cast<QMouseEvent *>(event));
        return false;
    }
    // With key preview the screen sees every character key before the focused control does.
    if (m_keyPreview && event->type() == QEvent::KeyPress) {
        // Only where the key arrives first, not again as it goes up to the control's container.
        auto *key = static_cast<QKeyEvent *>(event);
        if (watched == QApplication::focusWidget() && producesCharacter(key))
            Q_EMIT keyPressed(key->text());
    }
    return QWidget::eventFilter(watched, event);
}

void ScreenWindow::closeEvent(QCloseEvent *event)
{
    if (m_closing) {
        event->accept();
        return;
    }
    // The frame's close command becomes an unload of the screen, decided by the screen model.
    event->ignore();
    Q_EMIT closeRequested();
}

void ScreenWindow::paintEvent(QPaintEvent *)
{
    if (m_backPicture.isNull())
        return;
    QPainter p(this);
    if (Pictures::isForPrinter(p)) {
        Pictures::drawForPrinter(p, m_backSource, m_backDrawnFrom, m_backPicture);
        return;
    }
    p.drawPixmap(0, 0, m_backPicture);
}
