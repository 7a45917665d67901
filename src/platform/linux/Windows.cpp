#include "platform/Windows.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <vector>

#include "platform/linux/XDisplay.h"

namespace platform {

namespace {

Atom atom(Display* d, const char* name)
{
    return XInternAtom(d, name, False);
}

// The process id a window names in _NET_WM_PID; -1 when it names none.
qint64 windowPid(Display* d, Window w)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    qint64 pid = -1;
    if (XGetWindowProperty(
            d, w, atom(d, "_NET_WM_PID"), 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data)
            == Success
        && data) {
        if (type == XA_CARDINAL && format == 32 && count == 1)
            pid = static_cast<qint64>(*reinterpret_cast<unsigned long*>(data));
        XFree(data);
    }
    return pid;
}

// Children of a window from the top of the stacking order down, as Windows walks its windows.
std::vector<Window> childrenTopFirst(Display* d, Window w)
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<Window> list;
    if (XQueryTree(d, w, &root, &parent, &children, &count) && children) {
        for (unsigned int i = count; i > 0; --i)
            list.push_back(children[i - 1]);
        XFree(children);
    }
    return list;
}

Window parentOf(Display* d, Window w)
{
    Window root = 0, parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(d, w, &root, &parent, &children, &count))
        return None;
    if (children)
        XFree(children);
    return parent;
}

bool viewable(Display* d, Window w)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(d, w, &attributes) && attributes.map_state == IsViewable;
}

QString textProperty(Display* d, XTextProperty& property)
{
    QString text;
    if (!property.value)
        return text;
    if (property.encoding == XA_STRING) {
        text = QString::fromLatin1(reinterpret_cast<const char*>(property.value), int(property.nitems));
    } else if (property.encoding == atom(d, "UTF8_STRING")) {
        text = QString::fromUtf8(reinterpret_cast<const char*>(property.value), int(property.nitems));
    } else {
        char** list = nullptr;
        int count = 0;
        if (Xutf8TextPropertyToTextList(d, &property, &list, &count) >= Success && list && count > 0)
            text = QString::fromUtf8(list[0]);
        if (list)
            XFreeStringList(list);
    }
    return text;
}

class XWindowSystem final : public WindowSystem {
public:
    bool available(QString* error) override { return x11::display(error) != nullptr; }

    WindowId findTopLevelWindow(qint64 pid) override { return find(pid, false); }

    WindowId findShownTopLevelWindow(qint64 pid) override { return find(pid, true); }

    QString windowTitle(WindowId window) override
    {
        Display* d = x11::display();
        if (!d || !window)
            return QString();
        x11::ErrorTrap trap(d);
        XTextProperty property {};
        QString title;
        if (XGetTextProperty(d, window, &property, atom(d, "_NET_WM_NAME")) && property.value) {
            title = textProperty(d, property);
            XFree(property.value);
            return title;
        }
        if (XGetWMName(d, window, &property) && property.value) {
            title = textProperty(d, property);
            XFree(property.value);
        }
        return title;
    }

    bool requestClose(WindowId window) override
    {
        Display* d = x11::display();
        if (!d || !window)
            return false;
        x11::ErrorTrap trap(d);
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(d, window, &attributes))
            return false;
        const Atom deleteWindow = atom(d, "WM_DELETE_WINDOW");
        Atom* protocols = nullptr;
        int count = 0;
        bool polite = false;
        if (XGetWMProtocols(d, window, &protocols, &count)) {
            for (int i = 0; i < count; ++i)
                polite = polite || protocols[i] == deleteWindow;
            XFree(protocols);
        }
        if (polite) {
            // What the close box does: the program decides how to end.
            XEvent event {};
            event.xclient.type = ClientMessage;
            event.xclient.window = window;
            event.xclient.message_type = atom(d, "WM_PROTOCOLS");
            event.xclient.format = 32;
            event.xclient.data.l[0] = static_cast<long>(deleteWindow);
            event.xclient.data.l[1] = CurrentTime;
            XSendEvent(d, window, False, NoEventMask, &event);
        } else {
            // A window that does not take close requests goes away, as an unhandled close
            // destroys a window on Windows. Only when even that is refused is the program's
            // connection cut, which ends most X programs.
            XDestroyWindow(d, window);
            if (trap.failed())
                XKillClient(d, window);
        }
        XFlush(d);
        return !trap.failed();
    }

    bool activate(WindowId window) override
    {
        Display* d = x11::display();
        if (!d || !window)
            return false;
        x11::ErrorTrap trap(d);
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(d, window, &attributes))
            return false;
        const Window root = DefaultRootWindow(d);
        // A window manager honours the request; without one the raise and focus below do it.
        XEvent event {};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = atom(d, "_NET_ACTIVE_WINDOW");
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2; // a request from a tool acting for the user
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(d, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XRaiseWindow(d, window);
        // An unmapped window cannot take the focus: asking would only fail.
        if (attributes.map_state != IsViewable)
            return false;
        XSetInputFocus(d, window, RevertToParent, CurrentTime);
        XSync(d, False);
        if (trap.failed())
            return false;
        return focusInside(d, window);
    }

    bool hasInputFocus(WindowId window) override
    {
        Display* d = x11::display();
        if (!d || !window)
            return false;
        x11::ErrorTrap trap(d);
        return focusInside(d, window);
    }

    qint64 focusedWindowPid() override
    {
        Display* d = x11::display();
        if (!d)
            return -1;
        x11::ErrorTrap trap(d);
        Window focus = None;
        int revert = 0;
        XGetInputFocus(d, &focus, &revert);
        const Window root = DefaultRootWindow(d);
        for (Window w = focus; w != None && w != PointerRoot && w != root; w = parentOf(d, w)) {
            const qint64 pid = windowPid(d, w);
            if (pid >= 0)
                return pid;
        }
        return -1;
    }

private:
    WindowId find(qint64 pid, bool shownOnly)
    {
        Display* d = x11::display();
        if (!d || pid <= 0)
            return 0;
        x11::ErrorTrap trap(d); // windows may vanish while we look
        // A shown window comes before the hidden helper windows a toolkit keeps.
        WindowId hidden = 0;
        for (Window top : childrenTopFirst(d, DefaultRootWindow(d))) {
            std::vector<Window> candidates { top };
            // Under a reparenting window manager the program's window sits inside a frame.
            if (windowPid(d, top) < 0)
                candidates = childrenTopFirst(d, top);
            for (Window w : candidates) {
                if (windowPid(d, w) != pid)
                    continue;
                // Viewable: the window and every window above it are mapped.
                if (viewable(d, w))
                    return w;
                if (!hidden)
                    hidden = w;
            }
        }
        return shownOnly ? 0 : hidden;
    }

    // The focus is the window itself or a window inside it (toolkits may focus a child).
    static bool focusInside(Display* d, Window window)
    {
        Window focus = None;
        int revert = 0;
        XGetInputFocus(d, &focus, &revert);
        const Window root = DefaultRootWindow(d);
        for (Window w = focus; w != None && w != PointerRoot && w != root; w = parentOf(d, w)) {
            if (w == window)
                return true;
        }
        return false;
    }
};

WindowSystem* g_windowSystem = nullptr;

} // namespace

WindowSystem& windowSystem()
{
    static XWindowSystem real;
    return g_windowSystem ? *g_windowSystem : real;
}

void setWindowSystem(WindowSystem* replacement)
{
    g_windowSystem = replacement;
}

} // namespace platform
