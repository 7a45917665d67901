/*
 * Sends synthetic pointer moves and wheel notches to the X server over one shared display
 * connection, which open() must have made before any of them is sent.
 */
#include "BenchXTest.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace bench::xtest {
namespace {

Display* display = nullptr;

} // namespace

bool open()
{
    if (!display)
        display = XOpenDisplay(nullptr);
    return display != nullptr;
}

void close()
{
    if (display)
        XCloseDisplay(display);
    // Back to null, so that a second close() does nothing and a later open() connects afresh.
    display = nullptr;
}

void movePointer(int x, int y)
{
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XFlush(display);
}

void wheelDown()
{
    XTestFakeButtonEvent(display, 5, True, CurrentTime);
    XTestFakeButtonEvent(display, 5, False, CurrentTime);
    XFlush(display);
}

} // namespace bench::xtest
