// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/control.h"
#include "model/messageboxes.h"
#include "model/navigator.h"
#include "model/screen.h"
#include "model/speech.h"
#include "model/toolkit.h"
#include "tests/support/testmain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QList>
#include <QTest>

#include <functional>

// What the tests of the screen model share; it links the model and nothing of the program.

// Message boxes that return at once and remember what they showed. whileOpen runs as if from
// inside the box's own loop, for tests of what may happen while one is open.
class RecordingMessageBoxes : public MessageBoxes
{
public:
    struct Shown
    {
        QString text;
        MsgIcon icon;
        QString title;
    };

    void show(const QString &text, MsgIcon icon, const QString &title) override;

    QList<Shown> shown;
    std::function<void()> whileOpen;
};

// A voice that writes down what it is asked, in order, with the time since it was made:
// "say: TEXT", "stop" and "prepare".
class RecordingSpeech : public Speech
{
public:
    RecordingSpeech() { m_clock.start(); }

    void say(const QString &text) override { record(QStringLiteral("say: ") + text); }
    void stop() override { record(QStringLiteral("stop")); }
    void prepare() override { record(QStringLiteral("prepare")); }

    QStringList said;
    QList<qint64> atMs;

    // What was said, without the stops and the preparation.
    QStringList texts() const
    {
        QStringList texts;
        for (const QString &entry : said)
            if (entry.startsWith(QLatin1String("say: ")))
                texts << entry.mid(5);
        return texts;
    }

private:
    void record(const QString &entry)
    {
        said << entry;
        atMs << m_clock.elapsed();
    }
    QElapsedTimer m_clock;
};

namespace Drive {

void click(Control &control);
void mouseDown(Control &control, Qt::MouseButton button = Qt::LeftButton);
void type(Control &control, const QString &text);
// A key as the user presses it: to the screen's window, which hands it to its focused control.
void key(Screen &screen, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
QWidget *focused(Screen &screen);

// The pointer as the platform reports it: at a point of the screen's client area in twips,
// with these buttons held. The toolkit decides which control it is over and which control holds
// the pointer while a button pressed on it stays down.
void pointerMove(Screen &screen, QPointF twips, Qt::MouseButtons held = Qt::NoButton);
void pointerPress(Screen &screen, QPointF twips, Qt::MouseButton button = Qt::LeftButton);
void pointerRelease(Screen &screen, QPointF twips, Qt::MouseButton button = Qt::LeftButton);
// A movement reported straight to one control, at a point in twips relative to its top-left
// corner (negative or past its edges for a control that holds the pointer).
void moveOver(Control &control, QPointF twips, Qt::MouseButtons held = Qt::NoButton);
void moveOver(Screen &screen, QPointF twips, Qt::MouseButtons held = Qt::NoButton);
// The pointer comes to rest on a control, or leaves it, as the window system tells the toolkit.
void enter(Control &control);
void leave(Control &control);

// What the event loop does between two events of a user, without waiting for any timer: the
// window system's events (exposures, activations) and the events widgets posted to themselves
// are handled, and the windows the program let go of are deleted. A test that never lets them
// through piles them up as the running program never does.
void settle();

} // namespace Drive
