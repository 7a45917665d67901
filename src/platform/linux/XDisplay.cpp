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
    // Kept once open; a failure is tried again next time, so a display that comes later is used.
    static Display* opened = nullptr;
    if (opened)
        return opened;
    const QByteArray name = qgetenv("DISPLAY");
    if (name.isEmpty()) {
        if (error)
            *error = QStringLiteral("No X display (DISPLAY is not set)");
        return nullptr;
    }
    opened = XOpenDisplay(name.constData());
    if (!opened && error)
        *error = QStringLiteral("Cannot open X display %1").arg(QString::fromLocal8Bit(name));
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
