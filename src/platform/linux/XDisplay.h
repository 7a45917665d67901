#pragma once
// The X connection that the window and key calls share, and a guard that keeps X errors from
// ending the program.

#include <QString>

#include <X11/Xlib.h>

namespace platform::x11 {

// The display named by $DISPLAY, opened on first use and kept; nullptr with *error when
// there is none.
Display* display(QString* error = nullptr);

// While alive, X errors are recorded instead of reported by Xlib's default handler (which ends
// the process). failed() syncs with the server and says whether a request failed.
class ErrorTrap {
public:
    explicit ErrorTrap(Display* display);
    ~ErrorTrap();
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;
    bool failed();

private:
    Display* m_display;
    int (*m_previous)(Display*, XErrorEvent*);
};

} // namespace platform::x11
