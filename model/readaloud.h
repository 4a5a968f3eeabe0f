// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/design.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>

class Control;
class Navigator;
class Screen;
class Speech;
class QWidget;

// What the program reads aloud, and when. A screen reads its reading table when it opens, a
// message box its text when it shows, and a caption is read once the pointer has rested on it
// for a second. Whatever opens last takes over from what was being read; a screen or box that
// closes stops its own reading at once, so that nothing of it is heard afterwards. Without a
// voice nothing here does anything, and no control is watched.
class ReadAloud : public QObject
{
    Q_OBJECT
public:
    explicit ReadAloud(Navigator &navigator);
    ~ReadAloud() override;

    void setSpeech(Speech *speech);
    bool isOn() const { return m_speech != nullptr; }

    void screenOpened(Screen &screen);
    void screenClosed(const Screen &screen);
    void boxOpened(const QString &text);
    void boxClosed();

    // Watches the controls of a screen just loaded that have something to say when pointed at.
    void watchPointer(Screen &screen);

    // How long the pointer rests on a control before its caption is read.
    static constexpr int RestMs = 1000;
    bool isResting() const { return m_rest.isActive(); }
    // The pointer has rested long enough: the timer calls this, and tests call it by hand.
    void rested();

    // The screen's reading table as one text, with the captions as they stand now.
    static QString openingText(const Screen &screen);
    // What a control says when pointed at; empty when it says nothing.
    static QString pointedText(const Screen &screen, const Control &control);
    // A caption as it is shown: the "&" that marks an access key is never spoken.
    static QString shownText(const QString &caption);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Target
    {
        QPointer<Screen> screen;
        QString control;
        int index = NoIndex;
    };
    void say(const void *owner, const QString &text);
    void stopFor(const void *owner);
    void cancelRest();
    void prepareAfterFirstPaint(Screen &screen);

    Navigator &m_navigator;
    Speech *m_speech = nullptr;
    // Whose reading is being heard: a screen, this object for a message box, or nobody.
    const void *m_reading = nullptr;
    QHash<QObject *, Target> m_watched;
    QTimer m_rest;
    QPointer<QObject> m_pointedAt;
    QPointer<QWidget> m_firstWindow;
    bool m_prepared = false;
};
