#include "platform/linux/XDisplay.h"

#include <QByteArray>

namespace platform::x11 {

namespace {

int g_errors = 0;

int recordError(Display*, XErrorEvent*)
{
    ++g_errors;
    return 0;
}

} // namespace

Display* display(QString* error)
{
    static Display* opened = nullptr;
    static bool tried = false;
    static QString failure;
    if (!tried) {
        tried = true;
        const QByteArray name = qgetenv("DISPLAY");
        if (name.isEmpty()) {
            failure = QStringLiteral("No X display (DISPLAY is not set)");
        } else {
            opened = XOpenDisplay(name.constData());
            if (!opened)
                failure = QStringLiteral("Cannot open X display %1").arg(QString::fromLocal8Bit(name));
        }
    }
    if (!opened && error)
        *error = failure;
    return opened;
}

ErrorTrap::ErrorTrap(Display* display)
    : m_display(display)
{
    XSync(m_display, False);
    g_errors = 0;
    m_previous = XSetErrorHandler(recordError);
}

ErrorTrap::~ErrorTrap()
{
    XSync(m_display, False);
    XSetErrorHandler(m_previous);
}

bool ErrorTrap::failed()
{
    XSync(m_display, False);
    return g_errors > 0;
}

} // namespace platform::x11
