#pragma once
// The X server's own pointer, moved and its wheel turned through XTest as a mouse does, on a
// connection of its own to the display Qt uses. Kept apart (support/ServerPointer.cpp) so that
// no Xlib macro meets the Qt and program headers.

class QPoint;
struct _XDisplay;

namespace testsupport {

class ServerPointer {
public:
    ServerPointer();
    ~ServerPointer();
    ServerPointer(const ServerPointer&) = delete;
    ServerPointer& operator=(const ServerPointer&) = delete;

    // False when there is no display.
    bool isValid() const { return m_display != nullptr; }
    void moveTo(const QPoint& global);
    // One wheel notch down: a press and release of button 5.
    void wheelNotchDown();

private:
    _XDisplay* m_display;
};

} // namespace testsupport
