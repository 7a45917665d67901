// Key events and other programs' windows on a real X server.

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QVBoxLayout>

#include "support/X11TestMain.h"
#include "platform/Keys.h"
#include "platform/Process.h"
#include "platform/Windows.h"

using namespace platform;

namespace {

const QString kTitleWindow = QStringLiteral(QUENLO_FIXTURES_DIR "/title-window");

void press(int vk)
{
    QVERIFY(keyEvents().keyDown(vk));
    QVERIFY(keyEvents().keyUp(vk));
}

} // namespace

class TestKeysX11 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        if (!keyEvents().available(&error))
            QFAIL(qPrintable(error));
        QVERIFY(windowSystem().available(&error));
    }

    void keysReachTheActiveWindow()
    {
        QWidget window;
        auto* edit = new QLineEdit(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        window.resize(300, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        edit->setFocus();
        QVERIFY(windowSystem().activate(window.winId()));
        QTRY_VERIFY(window.isActiveWindow());

        press(0x41);
        press(0x42);
        QVERIFY(keyEvents().keyDown(16));
        press(0x43);
        QVERIFY(keyEvents().keyUp(16));
        QTRY_COMPARE(edit->text(), QString("abC"));
    }

    // A window that exists but is not shown cannot take the keyboard: it is not found as a shown
    // window, and activating it does not answer success.
    void onlyAShownWindowCanBeActivated()
    {
        const qint64 pid = QCoreApplication::applicationPid();
        QWidget window;
        window.resize(200, 60);
        const WindowId id = window.winId(); // made, not mapped
        QCOMPARE(windowSystem().findShownTopLevelWindow(pid), WindowId(0));
        QVERIFY(!windowSystem().activate(id));
        QVERIFY(!windowSystem().hasInputFocus(id));

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(windowSystem().findShownTopLevelWindow(pid), id);
        QVERIFY(windowSystem().activate(id));
        QVERIFY(windowSystem().hasInputFocus(id));
        QCOMPARE(windowSystem().focusedWindowPid(), pid);

        window.hide();
        QTRY_COMPARE(windowSystem().findShownTopLevelWindow(pid), WindowId(0));
        QVERIFY(!windowSystem().activate(id));
    }

    void findReadAndCloseAnotherProgramsWindow()
    {
        StartResult result;
        auto child = launcher().start(kTitleWindow,
            { "--title", QStringLiteral(u"Vol \u00FCber Z\u00FCrich"), "--later-title", "finished: plan saved",
                "--after-ms", "400", "--exit-code", "7" },
            QString(), &result);
        QVERIFY2(child, qPrintable(result.message));
        WindowId window = 0;
        QTRY_VERIFY((window = windowSystem().findTopLevelWindow(child->pid())) != 0);
        QTRY_COMPARE(windowSystem().windowTitle(window), QStringLiteral(u"Vol \u00FCber Z\u00FCrich"));
        QTRY_COMPARE(windowSystem().windowTitle(window), QString("finished: plan saved"));
        QVERIFY(windowSystem().activate(window));
        QVERIFY(windowSystem().requestClose(window));
        QTRY_VERIFY(!child->running());
        QCOMPARE(child->exitCode(), 7);
    }

    void noWindowForOtherProcesses()
    {
        QCOMPARE(windowSystem().findTopLevelWindow(QCoreApplication::applicationPid() + 1000000), WindowId(0));
        // A window id that names nothing is refused, not a reason to end the program.
        QVERIFY(!windowSystem().requestClose(0x7ffffff0));
        QVERIFY(!windowSystem().activate(0x7ffffff0));
        QCOMPARE(windowSystem().windowTitle(0x7ffffff0), QString());
    }
};

QUENLO_X11_TEST_MAIN(TestKeysX11)
#include "tst_keys_x11.moc"
