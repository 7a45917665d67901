#pragma once
// Other programs' top-level windows (X11).

#include <QString>

namespace platform {

using WindowId = unsigned long;

class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    // Whether an X display can be reached; *error says why not.
    virtual bool available(QString* error = nullptr) = 0;
    // The first top-level window that belongs to the process (_NET_WM_PID), from the top of the
    // stacking order, shown windows before hidden ones; 0 when there is none.
    virtual WindowId findTopLevelWindow(qint64 pid) = 0;
    // The first top-level window of the process that is on screen (mapped, with every window
    // above it mapped), from the top of the stacking order; 0 while the process shows none.
    // A window that is made but not yet mapped cannot take the keyboard.
    virtual WindowId findShownTopLevelWindow(qint64 pid) = 0;
    virtual QString windowTitle(WindowId window) = 0;
    // Asks the window to close, as its close box would (WM_DELETE_WINDOW). A window that takes
    // no such request is destroyed; false when the window is not there.
    virtual bool requestClose(WindowId window) = 0;
    // Raises the window and asks for the input focus for it; true only when the window (or a
    // window inside it) has the input focus once the request is through. A window manager may
    // take a moment to hand the focus over, so a caller that gets false may ask again.
    virtual bool activate(WindowId window) = 0;
    // Whether the input focus is on the window or a window inside it.
    virtual bool hasInputFocus(WindowId window) = 0;
    // The process (_NET_WM_PID) of the window that has the input focus, or of the nearest
    // window around it that names one; -1 when the focus is on no program's window.
    virtual qint64 focusedWindowPid() = 0;
};

WindowSystem& windowSystem();
void setWindowSystem(WindowSystem* replacement); // nullptr puts the real one back

} // namespace platform
