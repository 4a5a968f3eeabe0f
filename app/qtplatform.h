#pragma once

#include <QByteArray>
#include <QList>

// Which of Qt's window systems the program's windows go to.
//
// A Wayland session of GNOME or KDE Plasma offers an X server as well (XWayland, started when
// the first X client connects), and there the program runs as an X client: X11 lets it open
// every screen centred and tell the window manager which frame buttons a screen has, and it can
// bring a minimised screen back. A native Wayland client can do none of that, since the
// compositor alone places windows, decides their decorations and keeps no way to un-minimise.
// Only a session without any X server gets the native Wayland platform.
namespace QtPlatform {

struct Session
{
    QByteArray qpaPlatform; // QT_QPA_PLATFORM: whoever set it chose on purpose
    QByteArray display;     // DISPLAY
    QByteArray waylandDisplay; // WAYLAND_DISPLAY

    static Session current();
};

// "xcb" where an X server is offered and nobody chose a platform; empty leaves the choice to Qt.
QByteArray chosen(const Session &session);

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
