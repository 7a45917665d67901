#pragma once
// The main of a test that needs a real X server. Without a display the test is skipped (ctest
// reads the exit code as a skip) instead of aborting inside QApplication.
//
//     QUENLO_X11_TEST_MAIN(TestKeysX11)

#include <QApplication>
#include <QTest>

#include <cstdio>

// Declared here rather than through Xlib.h, whose macros (None, Bool, KeyPress...) clash with
// the Qt headers a test includes after this one.
extern "C" {
struct _XDisplay;
_XDisplay* XOpenDisplay(const char* name);
int XCloseDisplay(_XDisplay* display);
}

// ctest's SKIP_RETURN_CODE for every X test.
constexpr int kNoDisplayExitCode = 77;

inline bool x11DisplayReachable()
{
    _XDisplay* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XCloseDisplay(display);
    return true;
}

#define QUENLO_X11_TEST_MAIN(TestObject)                                                                               \
    QTEST_MAIN_WRAPPER(                                                                                                \
        TestObject, if (!x11DisplayReachable()) {                                                                      \
            std::fprintf(stderr, "SKIP: no X display to run %s on\n", #TestObject);                                    \
            return kNoDisplayExitCode;                                                                                 \
        } QTEST_MAIN_SETUP())
