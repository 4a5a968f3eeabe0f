// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/qtplatform.h"

#include <xcb/xcb.h>

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace QtPlatform {

namespace {

// A connection to the X server on the display, none where nobody answers.
std::shared_ptr<xcb_connection_t> connectX(const QByteArray &display)
{
    // An empty DISPLAY counts as no X server, and no connection is tried.
    if (display.isEmpty())
        return {};
    // xcb_connect returns a connection object even when it fails, so the error check below
    // decides. Returning {} then releases the object through xcb_disconnect.
    std::shared_ptr<xcb_connection_t> connection(xcb_connect(display.constData(), nullptr), xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        return {};
    return connection;
}

// Where Wayland's client library looks for the compositor: WAYLAND_DISPLAY as a path, or as a
// name in the runtime folder, "wayland-0" when it is not set.
bool compositorAnswers(const QByteArray &waylandDisplay)
{
    const QByteArray name = waylandDisplay.isEmpty() ? QByteArrayLiteral("wayland-0") : waylandDisplay;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    // A relative name needs the runtime folder; without it there is no socket path to try.
    if (!name.startsWith('/') && runtime.isEmpty())
        return false;
    const QByteArray path = name.startsWith('/') ? name : runtime + '/' + name;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must keep one byte for the terminating zero, which the zeroed address supplies. A
    // longer path counts as no compositor.
    if (size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // Only whether the connect succeeds matters, so the socket is closed at once.
    const bool answers = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return answers;
}

} // namespace

Session Session::current()
{
    Session session;
    session.qpaPlatform = qgetenv("QT_QPA_PLATFORM");
    session.display = qgetenv("DISPLAY");
    session.waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    // When QT_QPA_PLATFORM is set nothing is probed, and both answers stay false.
    if (session.qpaPlatform.isEmpty()) {
        session.xConnection = connectX(session.display);
        session.xAnswers = bool(session.xConnection);
        // Wayland is probed only when X is silent, because the X platform is preferred wherever a
        // server answers.
        session.waylandAnswers = !session.xAnswers && compositorAnswers(session.waylandDisplay);
    }
    return session;
}

Choice chosen(const Session &session)
{
    // An empty Choice adds no -platform argument, so Qt follows the variable the user set.
    if (!session.qpaPlatform.isEmpty())
        return {};
    if (session.xAnswers)
        return {QByteArrayLiteral("xcb"), {}};
    if (session.waylandAnswers)
        return {QByteArrayLiteral("wayland"), {}};
    const QString start = QStringLiteral("zeigerdiplom: kein Bildschirm gefunden (");
    const QString end = QStringLiteral("); bitte auf einem Desktop starten.");
    // When neither variable is set there is one reason. Otherwise each display is named with why
    // it failed. For example, DISPLAY=:0 with no server and WAYLAND_DISPLAY unset gives "auf
    // DISPLAY=:0 antwortet kein X-Server, und kein Wayland-Compositor antwortet".
    if (session.display.isEmpty() && session.waylandDisplay.isEmpty())
        return {{}, start + QStringLiteral("DISPLAY ist nicht gesetzt") + end};
    const QString x = session.display.isEmpty()
        ? QStringLiteral("DISPLAY ist nicht gesetzt")
        : QStringLiteral("auf DISPLAY=%1 antwortet kein X-Server").arg(QString::fromLocal8Bit(session.display));
    const QString wayland = session.waylandDisplay.isEmpty()
        ? QStringLiteral("kein Wayland-Compositor antwortet")
        : QStringLiteral("auf WAYLAND_DISPLAY=%1 antwortet kein Wayland-Compositor")
              .arg(QString::fromLocal8Bit(session.waylandDisplay));
    return {{}, start + x + QStringLiteral(", und ") + wayland + end};
}

Arguments::Arguments(int argc, char **argv, const QByteArray &platform)
{
    // Example: argv {"zeigerdiplom", "-x"} with platform "xcb" becomes {"zeigerdiplom",
    // "-platform", "xcb", "-x"}, and argc is 4.
    for (int i = 0; i < argc; ++i) {
        m_texts.append(QByteArray(argv[i]));
        // Right after the program's name, so that a -platform given by hand comes later and wins.
        if (i == 0 && !platform.isEmpty())
            m_texts << QByteArrayLiteral("-platform") << platform;
    }
    // The pointers point into m_texts, so they are valid only while this object lives.
    for (QByteArray &text : m_texts)
        m_pointers.append(text.data());
    m_argc = int(m_texts.size());
    // The trailing null is not counted in m_argc, which keeps the usual argv layout.
    m_pointers.append(nullptr);
}

} // namespace QtPlatform
