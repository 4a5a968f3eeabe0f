// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/control.h"
#include "model/design.h"
#include "model/messageboxes.h"
#include "model/widgets/screenwindow.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class Navigator;

// What a handler receives with an event: the member of a control array that raised it, and for
// mouse events the button, the shift state and the position in twips.
struct EventArgs
{
    int index = NoIndex;
    int button = 0;
    int shift = 0;
    float x = 0;
    float y = 0;
    QString key;
};

// Where a window of this size opens on the desktop's free area: centred, as far as it fits.
QPoint centredOn(const QRect &area, const QSize &size);

// One screen of the program. The object lives for the whole run and keeps the screen's own
// variables; its window and controls exist only while it is loaded. Every load builds them anew
// from the design layout and runs Form_Load, every unload throws them away.
class Screen : public QObject
{
    Q_OBJECT
public:
    Screen(Navigator &navigator, const QString &name);
    ~Screen() override;

    const QString &name() const { return m_name; }
    bool isLoaded() const { return m_window != nullptr; }

    // Outer size: the client area plus a nominal frame, the same on every desktop.
    static constexpr float FrameWidth = 90;
    static constexpr float FrameHeight = 375;

    float width() const { return m_clientWidth + FrameWidth; }
    float height() const { return m_clientHeight + FrameHeight; }
    void setWidth(float outer);
    void setHeight(float outer);
    float scaleWidth() const { return m_clientWidth; }
    float scaleHeight() const { return m_clientHeight; }

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    DesignColor backColor() const { return m_backColor; }
    void setBackColor(DesignColor color);
    void setMousePointer(const Pointer &pointer);
    // The screen's picture, drawn at its own size from the client area's top-left corner under
    // every control. Returns false, leaving no picture, when the source cannot be read. A bitmap
    // made from a drawing names it in drawnFrom, and a printer draws the picture from it.
    bool setPicture(const QString &source, const QString &drawnFrom = {});
    const Pointer &mousePointer() const { return m_pointer; }
    QString tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }

    Control &ctl(const QString &name, int index = NoIndex) const;
    Control *findControl(const QString &name, int index = NoIndex) const;
    const std::vector<std::unique_ptr<Control>> &controls() const { return m_controls; }

    ScreenWindow *window() const { return m_window; }
    virtual const ScreenDesign &design() const = 0;

protected:
    Navigator &nav() const { return m_navigator; }

    // Runs the steps of a load that the screen guards: an error there ends them with the
    // generic error message, and the screen opens as far as the load got.
    void guarded(const std::function<void()> &steps);

    // Connects a handler to an event of every member of the named control (or control array).
    void on(const QString &control, Event event, std::function<void(const EventArgs &)> handler);
    void onForm(Event event, std::function<void(const EventArgs &)> handler);
    void onFormKeyPress(std::function<void(const QString &key)> handler);

    virtual void connectHandlers() {}
    virtual void Form_Load() {}
    // Extra steps when the window frame's own close command unloads the screen.
    virtual void Form_FrameClose() {}

private:
    friend class Navigator;
    void load();
    void display(bool modal);
    void unload();
    void focusFirst();
    // Asks for the keyboard focus again, for the window beneath a modal one that has closed.
    void activate();
    void recentre(const QRect &available);
    void refocus();
    static constexpr int RefocusAfterMs = 300;
    void applyWindowSize();
    // What raised an event: the user, whose input a modal screen above this one takes for
    // itself, or a timer, which ticks on beneath it.
    enum class Source { Input, Timer };
    std::function<void()> dispatch(std::function<void()> handler);
    // How a user control on this screen hands in the user's input it handles itself.
    std::function<void(const std::function<void()> &)> dispatchInput();
    void deliver(int generation, Source source, const std::function<void()> &handler);

    Navigator &m_navigator;
    QString m_name;
    QString m_caption;
    DesignColor m_backColor = DesignColors::ButtonFace;
    Pointer m_pointer;
    float m_clientWidth = 0;
    float m_clientHeight = 0;
    QString m_tag;
    QPointer<ScreenWindow> m_window;
    QPointer<QTimer> m_refocus;
    std::vector<std::unique_ptr<Control>> m_controls;
    int m_generation = 0;
};
