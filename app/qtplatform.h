// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

struct xcb_connection_t;

// Which of Qt's window systems the program's windows go to.
//
// A Wayland session of GNOME or KDE Plasma offers an X server as well (XWayland, started when
// the first X client connects), and there the program runs as an X client: X11 lets it open
// every screen centred and tell the window manager which frame buttons a screen has, and it can
// bring a minimised screen back. A native Wayland client can do none of that, since the
// compositor alone places windows, decides their decorations and keeps no way to un-minimise.
// The native Wayland platform is for a session whose X server is missing or does not answer:
// a DISPLAY left behind by an X server that has gone must not end the program, as Qt's X11
// platform would end it, by aborting.
namespace QtPlatform {

struct Session
{
    QByteArray qpaPlatform;      // QT_QPA_PLATFORM: whoever set it chose on purpose
    QByteArray display;          // DISPLAY
    QByteArray waylandDisplay;   // WAYLAND_DISPLAY
    bool xAnswers = false;       // an X server accepts a connection on DISPLAY
    bool waylandAnswers = false; // a compositor accepts one on WAYLAND_DISPLAY (or wayland-0)
    // The connection that found the X server answering, open as long as the session is kept: an
    // X server started on demand (XWayland under weston) ends when its last client leaves, and
    // Qt would find it gone or starting afresh.
    std::shared_ptr<xcb_connection_t> xConnection;

    // The environment, and whether the displays it names answer.
    static Session current();
};

struct Choice
{
    // "xcb" or "wayland"; empty leaves the choice to Qt.
    QByteArray platform;
    // Set when no display answers: the one line the program ends with instead.
    QString failure;
};

Choice chosen(const Session &session);

// The arguments Qt is started with: the program's own, with "-platform NAME" after its name
// when a platform is chosen. An argument, not the environment, so that the browser or mail
// program a link opens keeps its own choice. Keep it alive as long as the application.
class Arguments
{
public:
    Arguments(int argc, char **argv, const QByteArray &platform);

    int &argc() { return m_argc; }
    char **argv() { return m_pointers.data(); }

private:
    QList<QByteArray> m_texts;
    QList<char *> m_pointers;
    int m_argc = 0;
};

} // namespace QtPlatform
