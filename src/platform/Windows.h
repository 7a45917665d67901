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
    virtual QString windowTitle(WindowId window) = 0;
    // Asks the window to close, as its close box would (WM_DELETE_WINDOW). A window that takes
    // no such request is destroyed; false when the window is not there.
    virtual bool requestClose(WindowId window) = 0;
    // Raises the window and gives it the input focus.
    virtual bool activate(WindowId window) = 0;
};

WindowSystem& windowSystem();
void setWindowSystem(WindowSystem* replacement); // nullptr puts the real one back

} // namespace platform
