// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/widgets/designevents.h"

#include <QAbstractButton>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QWidget>

// The top-level window of a screen. Enter presses the focused button or else the Default
// button, Esc the Cancel button; the frame's close command is reported, never carried out here.
class ScreenWindow : public ReportsMouse<QWidget>
{
    Q_OBJECT
public:
    explicit ScreenWindow(Qt::WindowFlags flags);

    void setDefaultButton(QAbstractButton *button) { m_default = button; }
    void setCancelButton(QAbstractButton *button) { m_cancel = button; }
    // The picture as the screen shows it, the source it was drawn from and, for a bitmap made
    // from a drawing, that drawing: a printer draws it from those instead.
    void setBackPicture(const QPixmap &picture, const QString &source, const QString &drawnFrom);
    void setKeyPreview(bool on) { m_keyPreview = on; }
    void watchKeysOf(QWidget *child);
    void allowClose() { m_closing = true; }

Q_SIGNALS:
    void keyPressed(const QString &text);
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool pressDefaultOrCancel(QKeyEvent *event);
    // While a button pressed on a control stays held, its movements and its release go to that
    // control wherever the pointer is, also after a modal window came between.
    bool keepHold(QMouseEvent *event);

    QPointer<QAbstractButton> m_default;
    QPointer<QAbstractButton> m_cancel;
    QPixmap m_backPicture;
    QString m_backSource;
    QString m_backDrawnFrom;
    bool m_keyPreview = false;
    bool m_closing = false;
    QPointer<QWidget> m_holder;
    bool m_holdInterrupted = false;
    QSet<const QObject *> m_watched;
};
