#include "app/qtplatform.h"

namespace QtPlatform {

Session Session::current()
{
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY")};
}

QByteArray chosen(const Session &session)
{
    if (!session.qpaPlatform.isEmpty() || session.display.isEmpty())
        return {};
    return QByteArrayLiteral("xcb");
}

Arguments::Arguments(int argc, char **argv, const QByteArray &platform)
{
    for (int i = 0; i < argc; ++i) {
        m_texts.append(QByteArray(argv[i]));
        // Right after the program's name, so that a -platform given by hand comes later and wins.
        if (i == 0 && !platform.isEmpty())
            m_texts << QByteArrayLiteral("-platform") << platform;
    }
    for (QByteArray &text : m_texts)
        m_pointers.append(text.data());
    m_argc = int(m_texts.size());
    m_pointers.append(nullptr);
}

} // namespace QtPlatform
