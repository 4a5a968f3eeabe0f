// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/navigator.h"

#include "model/hyperlink.h"
#include "model/screen.h"

#include <QCoreApplication>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

struct DepthScope
{
    DepthScope(int &depth, int &maxDepth)
        : m_depth(depth)
    {
        maxDepth = std::max(maxDepth, ++m_depth);
    }
    ~DepthScope() { --m_depth; }
    int &m_depth;
};

} // namespace

Navigator::Navigator(MessageBoxes &messageBoxes)
    : m_messageBoxes(messageBoxes)
    , m_exit([](int status) { QCoreApplication::exit(status); })
{
}

Navigator::~Navigator()
{
    // No event loop runs any more to delete them later.
    for (const QPointer<QWidget> &window : m_letGo)
        delete window.data();
}

void Navigator::registerScreen(Screen *screen)
{
    m_screens.push_back(screen);
}

void Navigator::unregisterScreen(Screen *screen)
{
    m_screens.erase(std::remove(m_screens.begin(), m_screens.end(), screen), m_screens.end());
    m_waiting.erase(screen);
    dropModal(*screen);
}

void Navigator::raise(Screen &screen)
{
    m_raisedAt[&screen] = ++m_raises;
}

void Navigator::dropModal(Screen &screen)
{
    m_modal.erase(std::remove(m_modal.begin(), m_modal.end(), &screen), m_modal.end());
    m_raisedAt.erase(&screen);
}

std::uint64_t Navigator::raisedAt(const Screen &screen) const
{
    const auto raised = m_raisedAt.find(&screen);
    return raised == m_raisedAt.end() ? 0 : raised->second;
}

bool Navigator::takesInput(const Screen &screen) const
{
    if (m_windowDepth > 0)
        return false;
    const std::uint64_t mine = raisedAt(screen);
    return std::none_of(m_modal.begin(), m_modal.end(), [&](const Screen *modal) {
        return modal != &screen && modal->isLoaded() && m_raisedAt.at(modal) > mine;
    });
}

void Navigator::letGo(QWidget *window)
{
    m_letGo.emplace_back(window);
}

bool Navigator::anyLoaded() const
{
    return std::any_of(m_screens.begin(), m_screens.end(), [](Screen *s) { return s->isLoaded(); });
}

void Navigator::show(Screen &screen)
{
    if (m_depth == 0) {
        runHandler([&] { show(screen); });
        return;
    }
    if (m_ending)
        return;
    const bool opening = !screen.isLoaded();
    if (opening) {
        raise(screen);
        screen.load();
    }
    screen.display(false);
    if (opening)
        m_readAloud.screenOpened(screen);
}

void Navigator::showModal(Screen &screen, std::function<void()> afterUnload)
{
    if (m_depth == 0) {
        runHandler([&] { showModal(screen, std::move(afterUnload)); });
        return;
    }
    if (m_ending)
        return;
    // A modal screen lies above every screen loaded so far, whenever they were loaded.
    raise(screen);
    if (std::find(m_modal.begin(), m_modal.end(), &screen) == m_modal.end())
        m_modal.push_back(&screen);
    const bool opening = !screen.isLoaded();
    if (opening)
        screen.load();
    if (afterUnload)
        m_waiting[&screen] = std::move(afterUnload);
    screen.display(true);
    if (opening)
        m_readAloud.screenOpened(screen);
}

void Navigator::unload(Screen &screen)
{
    if (m_depth == 0) {
        runHandler([&] { unload(screen); });
        return;
    }
    const bool wasModal = std::find(m_modal.begin(), m_modal.end(), &screen) != m_modal.end();
    m_readAloud.screenClosed(screen);
    screen.unload();
    dropModal(screen);
    m_modalClosed = m_modalClosed || wasModal;
    auto waiting = m_waiting.find(&screen);
    if (waiting != m_waiting.end()) {
        m_ready.push_back(std::move(waiting->second));
        m_waiting.erase(waiting);
    }
}

void Navigator::message(const QString &text, MsgIcon icon, const QString &title)
{
    if (m_ending)
        return;
    DepthScope scope(m_messageDepth, m_maxMessageDepth);
    whileWindowOpen([&] {
        m_readAloud.boxOpened(text);
        m_messageBoxes.show(text, icon, title);
        m_readAloud.boxClosed();
    });
}

void Navigator::whileWindowOpen(const std::function<void()> &window)
{
    int deepest = 0;
    DepthScope scope(m_windowDepth, deepest);
    window();
    m_modalClosed = true;
}

bool Navigator::navigateTo(const QString &target)
{
    return m_hyperlink && m_hyperlink->navigateTo(target);
}

void Navigator::runHandler(const std::function<void()> &handler)
{
    if (m_ending)
        return;
    {
        DepthScope scope(m_depth, m_maxDepth);
        invoke(handler);
    }
    if (m_depth > 0)
        return;
    // The outermost handler has returned: a handler waiting on a screen that has meanwhile been
    // unloaded goes on now, and then, with nothing loaded, the program ends.
    while (!m_ready.empty() && !m_ending) {
        const std::function<void()> next = std::move(m_ready.front());
        m_ready.erase(m_ready.begin());
        DepthScope scope(m_depth, m_maxDepth);
        invoke(next);
    }
    if (!m_ending && !anyLoaded())
        end(0);
    if (!m_ending && std::exchange(m_modalClosed, false))
        activateFront();
    // Back where the event came in: the windows go once it has been handled to its end.
    for (const QPointer<QWidget> &window : std::exchange(m_letGo, {}))
        if (window)
            window->deleteLater();
}

void Navigator::invoke(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &error) {
        fatal(QString::fromUtf8(error.what()));
    } catch (...) {
        fatal(QStringLiteral("Unbekannter Fehler"));
    }
}

// When a modal window closes, the window manager decides where the focus goes, and some give
// it to no window at all: Marco, when a message box and the prompt beneath it close one right
// after the other, leaves the focus with the box that is gone, and the certificate takes no key
// until it is clicked. KWin keeps its focus chain only of windows with the normal or dialog
// type. So the program hands the focus back itself, as the screen beneath a closed modal one
// gets it back on Windows: to the screen loaded or raised last among those that take input.
void Navigator::activateFront()
{
    Screen *front = nullptr;
    std::uint64_t frontAt = 0;
    for (Screen *screen : m_screens) {
        if (!screen->isLoaded() || !takesInput(*screen))
            continue;
        const std::uint64_t at = raisedAt(*screen);
        if (!front || at > frontAt) {
            front = screen;
            frontAt = at;
        }
    }
    if (front)
        front->activate();
}

void Navigator::fatal(const QString &what)
{
    if (m_ending)
        return;
    message(QStringLiteral("Laufzeitfehler: %1").arg(what), MsgIcon::Critical);
    end(1);
}

void Navigator::end(int status)
{
    m_ending = true;
    m_waiting.clear();
    m_ready.clear();
    m_modal.clear();
    for (Screen *screen : m_screens) {
        m_readAloud.screenClosed(*screen);
        screen->unload();
    }
    m_exit(status);
}
