// Every window of the program on a desktop with a window manager (the X test run starts
// openbox): what the window manager's close does to it, and whether it can be resized or
// maximised. A window without Close in its system menu refuses the close and keeps the user's
// work; a window with a close box closes as its own close says; a fixed window keeps its size.
#include <QApplication>
#include <QPointer>
#include <QtTest>

#include "support/X11TestMain.h"
#include "support/WindowCloses.h"

#include "app/ProgramForms.h"
#include "frame/kit/Form.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/WindowNames.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <array>
#include <memory>

using namespace testsupport;

namespace {

Display* display()
{
    return static_cast<Display*>(qApp->nativeInterface<QNativeInterface::QX11Application>()->display());
}

Atom atom(const char* name)
{
    return XInternAtom(display(), name, False);
}

bool windowManagerRuns()
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display(), DefaultRootWindow(display()), atom("_NET_SUPPORTING_WM_CHECK"), 0,
        1, False, XA_WINDOW, &type, &format, &count, &after, &data);
    const bool found = status == Success && count == 1;
    if (data)
        XFree(data);
    return found;
}

// A client message about a window, sent to `target` with the event mask given.
void sendClientMessage(Window target, long mask, Window window, const char* message, std::array<long, 5> data)
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom(message);
    event.xclient.format = 32;
    for (int i = 0; i < 5; ++i)
        event.xclient.data.l[i] = data[i];
    XSendEvent(display(), target, False, mask, &event);
    XFlush(display());
}

// A request to the window manager about a window (EWMH), as a pager or the user's keys send it.
void askWindowManager(Window window, const char* message, std::array<long, 5> data)
{
    sendClientMessage(
        DefaultRootWindow(display()), SubstructureRedirectMask | SubstructureNotifyMask, window, message, data);
}

// The close the window manager sends on Alt+F4 or its close box: WM_DELETE_WINDOW.
void sendDeleteWindow(Window window)
{
    sendClientMessage(
        window, NoEventMask, window, "WM_PROTOCOLS", { long(atom("WM_DELETE_WINDOW")), CurrentTime, 0, 0, 0 });
}

QSize xSize(Window window)
{
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    XGetGeometry(display(), window, &root, &x, &y, &width, &height, &border, &depth);
    return QSize(int(width), int(height));
}

// The smallest and largest size the window's size hints allow; empty when they set none.
std::pair<QSize, QSize> sizeHints(Window window)
{
    XSizeHints hints {};
    long supplied = 0;
    if (!XGetWMNormalHints(display(), window, &hints, &supplied))
        return {};
    QSize min;
    QSize max;
    if (hints.flags & PMinSize)
        min = QSize(hints.min_width, hints.min_height);
    if (hints.flags & PMaxSize)
        max = QSize(hints.max_width, hints.max_height);
    return { min, max };
}

} // namespace

class TestDesktopX11 : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowCloseCase> m_case;

private slots:
    void initTestCase()
    {
        if (!windowManagerRuns())
            QSKIP("no window manager manages this display (the X test run starts openbox)");
        registerProgramForms();
    }
    void init() { m_case = std::make_unique<WindowCloseCase>(); }
    void cleanup() { m_case.reset(); }

    void windowManagersClose_data() { addWindowCloseRows(); }

    void windowManagersClose()
    {
        QFETCH(QString, window);
        QFETCH(OnClose, onClose);
        WindowCloseCase& row = *m_case;
        Form* form = row.show(window, onClose);
        QVERIFY2(form && QTest::qWaitForWindowExposed(form), qPrintable(window));
        // The window's own start (timers, loading stages) has settled and left it standing.
        QTest::qWait(300);
        row.verifyStanding("it went by itself");
        if (QTest::currentTestFailed())
            return;

        sendDeleteWindow(Window(form->winId()));
        QTest::qWait(300);
        row.verifyAfterClose();
        if (onClose != OnClose::Refused || QTest::currentTestFailed())
            return;
        // The window manager's own close (Alt+F4, its menu) changes nothing either.
        askWindowManager(Window(form->winId()), "_NET_CLOSE_WINDOW", { CurrentTime, 2, 0, 0, 0 });
        QTest::qWait(300);
        row.verifyStanding("the window manager's close was not refused");
        if (!QTest::currentTestFailed())
            row.verifyUnloadCloses();
    }

    void windowManagersResize_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("fixed");
        namespace W = WindowNames;
        for (const char* name : { W::frmSG, W::FrmSetup, W::frmBrowser, W::frmInfoView, W::FrmNewPlan, W::FrmMerge,
                 W::FrmFinder, W::frmMap1, W::frmICAO, W::FrmNewInput, W::FrmMsgBox2 })
            QTest::newRow(name) << QString(name) << true;
        QTest::newRow("frmEditor (sizable)") << QString(W::frmEditor) << false;
    }

    void windowManagersResize()
    {
        QFETCH(QString, window);
        QFETCH(bool, fixed);
        Form* form = m_case->show(window);
        QVERIFY2(form && QTest::qWaitForWindowExposed(form), qPrintable(window));
        const Window id = Window(form->winId());
        const QSize designed = form->size();

        const auto [min, max] = sizeHints(id);
        if (fixed) {
            QCOMPARE(min, designed);
            QCOMPARE(max, designed);
        }

        // A resize through the window manager (as a drag on the frame asks it), then maximise.
        askWindowManager(id, "_NET_MOVERESIZE_WINDOW",
            { (1 << 10) | (1 << 11) | (2 << 12), 0, 0, designed.width() + 120, designed.height() + 90 });
        QTest::qWait(300);
        if (!fixed) {
            QTRY_COMPARE(form->size(), QSize(designed.width() + 120, designed.height() + 90));
            return;
        }
        askWindowManager(id, "_NET_WM_STATE",
            { 1, long(atom("_NET_WM_STATE_MAXIMIZED_VERT")), long(atom("_NET_WM_STATE_MAXIMIZED_HORZ")), 2, 0 });
        QTest::qWait(300);
        QCOMPARE(form->size(), designed);
        QCOMPARE(xSize(id), designed);
    }
};

QUENLO_X11_TEST_MAIN(TestDesktopX11)
#include "tst_desktop_x11.moc"
