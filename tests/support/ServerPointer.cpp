/*
 * Pointer events go to the X server through XTest over a private connection, and both senders
 * flush it, because Xlib would otherwise hold the requests in its buffer; they need isValid() to
 * be true.
 */
#include "ServerPointer.h"

#include <QPoint>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace testsupport {

ServerPointer::ServerPointer()
    : m_display(XOpenDisplay(nullptr))
{
}

ServerPointer::~ServerPointer()
{
    if (m_display)
        XCloseDisplay(m_display);
}

void ServerPointer::moveTo(const QPoint& global)
{
    // Screen -1 means the screen the pointer is on now.
    XTestFakeMotionEvent(m_display, -1, global.x(), global.y(), CurrentTime);
    XFlush(m_display);
}

void ServerPointer::wheelNotchDown()
{
    XTestFakeButtonEvent(m_display, 5, True, CurrentTime);
    XTestFakeButtonEvent(m_display, 5, False, CurrentTime);
    XFlush(m_display);
}

} // namespace testsupport
