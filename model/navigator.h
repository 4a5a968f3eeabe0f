// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/messageboxes.h"
#include "model/readaloud.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class Hyperlink;
class QWidget;
class WindowManager;
class Screen;

// Show, Show modal and Unload, the end of the program and the handler wrapper.
//
// A modal show blocks input to every other screen, but it does not wait in a nested event
// loop: where a handler has steps after the modal show, they are handed over as a continuation
// and run once the shown screen has been unloaded and the handler that unloaded it has
// returned. So a child can go between hub and games for as long as it likes without the stack
// growing. Only message boxes wait in a loop of their own.
class Navigator
{
public:
    explicit Navigator(MessageBoxes &messageBoxes);
    ~Navigator();

    void registerScreen(Screen *screen);
    void unregisterScreen(Screen *screen);

    void show(Screen &screen);
    void showModal(Screen &screen, std::function<void()> afterUnload = {});
    void unload(Screen &screen);

    void message(const QString &text, MsgIcon icon = MsgIcon::None,
                 const QString &title = QStringLiteral("Zeigerdiplom"));
    // Runs a window of the desktop's own (a message box, the font or printer dialog) that takes
    // every input of the program while it is open.
    void whileWindowOpen(const std::function<void()> &window);

    // Whether the user's input reaches this screen now. A modal screen shown after it, and any
    // message box or dialog, take the input for themselves; a click or an access key that
    // arrives beneath them all the same (Qt fires an access key's click 100 ms after the key)
    // is dropped. Timer ticks are no input and go on.
    bool takesInput(const Screen &screen) const;

    // An unloaded screen's window is deleted once the outermost handler has returned: a handler
    // of one of its widgets may still be suspended in a message box, whose own event loop would
    // otherwise delete the widget under it.
    void letGo(QWidget *window);

    // Hands a web or mail address to the desktop; false when nothing there could open it.
    bool navigateTo(const QString &target);
    void setHyperlink(Hyperlink *hyperlink) { m_hyperlink = hyperlink; }

    // What is read aloud, and the voice that reads it; none (nothing read) until the program
    // hands the desktop's in.
    ReadAloud &readAloud() { return m_readAloud; }
    const ReadAloud &readAloud() const { return m_readAloud; }
    void setSpeech(Speech *speech) { m_readAloud.setSpeech(speech); }

    // The desktop's window manager, as the screens' frames and minimise guard reach it; none
    // (nothing asked) until the program hands the desktop's in.
    WindowManager *windowManager() const { return m_windowManager; }
    void setWindowManager(WindowManager *windowManager) { m_windowManager = windowManager; }

    // Every event handler of the program runs through here. An error that escapes it is
    // reported and ends the program; no exception reaches Qt's event loop.
    void runHandler(const std::function<void()> &handler);

    // Every screen made on this navigator, in the order they were made.
    const std::vector<Screen *> &screens() const { return m_screens; }
    bool anyLoaded() const;
    bool isEnding() const { return m_ending; }

    // How the program ends; by default Qt's event loop is left with the status.
    void setExitHandler(std::function<void(int status)> handler) { m_exit = std::move(handler); }

    int handlerDepth() const { return m_depth; }
    int maxHandlerDepth() const { return m_maxDepth; }
    int maxMessageDepth() const { return m_maxMessageDepth; }

private:
    void invoke(const std::function<void()> &handler);
    void raise(Screen &screen);
    void dropModal(Screen &screen);
    void fatal(const QString &what);
    void activateFront();
    // When the screen was last loaded or shown modal; 0 where that is not recorded.
    std::uint64_t raisedAt(const Screen &screen) const;
    void end(int status);

    MessageBoxes &m_messageBoxes;
    Hyperlink *m_hyperlink = nullptr;
    WindowManager *m_windowManager = nullptr;
    std::vector<Screen *> m_screens;
    std::map<Screen *, std::function<void()>> m_waiting;
    std::vector<std::function<void()>> m_ready;
    std::function<void(int)> m_exit;
    int m_depth = 0;
    int m_maxDepth = 0;
    int m_messageDepth = 0;
    int m_maxMessageDepth = 0;
    int m_windowDepth = 0;
    // The modal screens now loaded, and when each screen was last loaded or shown modal: a
    // screen raised after a modal one was opened from it and takes input beside it.
    std::vector<Screen *> m_modal;
    std::map<const Screen *, std::uint64_t> m_raisedAt;
    std::uint64_t m_raises = 0;
    std::vector<QPointer<QWidget>> m_letGo;
    bool m_ending = false;
    // A modal screen, box or dialog has closed during the handler now running: once it has
    // returned, the screen in front asks for the focus again.
    bool m_modalClosed = false;
    ReadAloud m_readAloud{*this};
};
