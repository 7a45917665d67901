// The logo loader's error box on a real X server, with or without a window manager: the box
// stays above the windows shown after it.

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <X11/Xlib.h>

#include "support/X11TestMain.h"
#include "frame/kit/ModuleVars.h"
#include "frame/util/modAniGif.h"

namespace {

// A window and every window inside it.
void appendTree(Display* display, Window window, QList<Window>& windows)
{
    windows.append(window);
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i)
            appendTree(display, children[i], windows);
        XFree(children);
    }
}

// The top-level X windows from the bottom of the stack to its top. A window manager puts each
// window into a frame of its own; the frames are stacked, so each frame is followed by what it
// holds.
QList<Window> stackingOrder()
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return {};
    Display* display = x11->display();
    XSync(display, False);
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    QList<Window> order;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i)
            appendTree(display, children[i], order);
        XFree(children);
    }
    return order;
}

QMessageBox* errorBox()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("AniGifMessage") && w->isVisible())
            return qobject_cast<QMessageBox*>(w);
    return nullptr;
}

} // namespace

class TestAniGifX11 : public QObject {
    Q_OBJECT

private slots:
    void errorBoxStaysAboveWindowsShownAfterIt()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QDir::setCurrent(dir.path());
        if (!qApp->nativeInterface<QNativeInterface::QX11Application>())
            QSKIP("not on X11");

        // The splash loads the logo; the main window opens after it.
        QWidget splash;
        splash.resize(250, 160);
        auto* logo = new QLabel(&splash);
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        ImageArray images(logo);
        QVERIFY(!LoadAniGif(QStringLiteral("docs\\images\\animation2.gif"), images));
        QMessageBox* box = errorBox();
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowExposed(box));

        QWidget mainWindow;
        mainWindow.resize(800, 600);
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        QTest::qWait(200);

        const QList<Window> order = stackingOrder();
        const qsizetype boxAt = order.indexOf(Window(box->winId()));
        const qsizetype mainAt = order.indexOf(Window(mainWindow.winId()));
        QVERIFY(boxAt >= 0 && mainAt >= 0);
        QVERIFY2(boxAt > mainAt, "the error box lies under the window shown after it");
        box->close();
    }
};

QUENLO_X11_TEST_MAIN(TestAniGifX11)
#include "tst_modAniGif_x11.moc"
