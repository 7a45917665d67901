// Virtual-key codes of characters and keys, and what the key and window calls say without X.

#include <QTest>

#include <X11/keysym.h>

#include "platform/fakes/Fakes.h"
#include "platform/Keys.h"
#include "platform/Windows.h"

using namespace platform;

class TestKeys : public QObject {
    Q_OBJECT

private slots:
    void virtualKeyOfCharacter_data()
    {
        QTest::addColumn<QChar>("c");
        QTest::addColumn<int>("vk");
        QTest::newRow("lower letter") << QChar('c') << 67;
        QTest::newRow("upper letter same key") << QChar('C') << 67;
        QTest::newRow("digit") << QChar('1') << 49;
        QTest::newRow("shifted digit") << QChar('!') << 49;
        QTest::newRow("open paren is 9") << QChar('(') << 57;
        QTest::newRow("semicolon") << QChar(';') << 186;
        QTest::newRow("colon") << QChar(':') << 186;
        QTest::newRow("plus") << QChar('+') << 187;
        QTest::newRow("tilde") << QChar('~') << 192;
        QTest::newRow("brace") << QChar('}') << 221;
        QTest::newRow("quote") << QChar('"') << 222;
        QTest::newRow("backslash") << QChar('\\') << 220;
        QTest::newRow("blank") << QChar(' ') << 32;
        QTest::newRow("tab") << QChar('\t') << 9;
        QTest::newRow("no key for e acute") << QChar(0x00E9) << 0;
    }
    void virtualKeyOfCharacter()
    {
        QFETCH(QChar, c);
        QFETCH(int, vk);
        QCOMPARE(virtualKeyOf(c), vk);
    }

    void keysymOfCode_data()
    {
        QTest::addColumn<int>("vk");
        QTest::addColumn<qulonglong>("keysym");
        QTest::newRow("A") << 0x41 << qulonglong(XK_a);
        QTest::newRow("Z") << 0x5A << qulonglong(XK_z);
        QTest::newRow("0") << 0x30 << qulonglong(XK_0);
        QTest::newRow("F1") << 112 << qulonglong(XK_F1);
        QTest::newRow("F4") << 115 << qulonglong(XK_F4);
        QTest::newRow("F16") << 127 << qulonglong(XK_F16);
        QTest::newRow("enter") << 13 << qulonglong(XK_Return);
        QTest::newRow("escape") << 27 << qulonglong(XK_Escape);
        QTest::newRow("alt") << 18 << qulonglong(XK_Alt_L);
        QTest::newRow("ctrl") << 17 << qulonglong(XK_Control_L);
        QTest::newRow("shift") << 16 << qulonglong(XK_Shift_L);
        QTest::newRow("left") << 37 << qulonglong(XK_Left);
        QTest::newRow("page down") << 34 << qulonglong(XK_Next);
        QTest::newRow("print") << 42 << qulonglong(XK_Print);
        QTest::newRow("break") << 19 << qulonglong(XK_Pause);
        QTest::newRow("caps lock") << 20 << qulonglong(XK_Caps_Lock);
        QTest::newRow("scroll lock") << 145 << qulonglong(XK_Scroll_Lock);
        QTest::newRow("oem 1") << 186 << qulonglong(XK_semicolon);
        QTest::newRow("oem 7") << 222 << qulonglong(XK_apostrophe);
        QTest::newRow("unknown") << 255 << qulonglong(0);
    }
    void keysymOfCode()
    {
        QFETCH(int, vk);
        QFETCH(qulonglong, keysym);
        QCOMPARE(qulonglong(keysymOfVirtualKey(vk)), keysym);
    }

    void withoutDisplay_data()
    {
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QString>("error");
        QTest::newRow("not set") << QByteArray() << "No X display (DISPLAY is not set)";
        QTest::newRow("not there") << QByteArray(":987") << "Cannot open X display :987";
    }
    void withoutDisplay()
    {
        QFETCH(QByteArray, display);
        QFETCH(QString, error);
        const QByteArray saved = qgetenv("DISPLAY");
        if (display.isEmpty())
            qunsetenv("DISPLAY");
        else
            qputenv("DISPLAY", display);
        QString keyError, windowError;
        const bool keys = keyEvents().available(&keyError);
        const bool windows = windowSystem().available(&windowError);
        const bool down = keyEvents().keyDown(65);
        const WindowId found = windowSystem().findTopLevelWindow(1);
        const bool closed = windowSystem().requestClose(0x1234);
        qputenv("DISPLAY", saved);
        QVERIFY(!keys);
        QCOMPARE(keyError, error);
        QVERIFY(!windows);
        QCOMPARE(windowError, error);
        QVERIFY(!down);
        QCOMPARE(found, WindowId(0));
        QVERIFY(!closed);
    }

    void fakesRecord()
    {
        KeyEvents* realKeys = &keyEvents();
        WindowSystem* realWindows = &windowSystem();
        {
            FakeKeyEvents keys;
            FakeWindowSystem windows;
            keyEvents().keyDown(18);
            keyEvents().keyDown(67);
            keyEvents().keyUp(67);
            keyEvents().keyUp(18);
            QCOMPARE(keys.trace(), QString("+18 +67 -67 -18"));

            const WindowId first = windows.addWindow(42, "TTools");
            windows.addWindow(42, "second");
            QCOMPARE(windowSystem().findTopLevelWindow(42), first);
            QCOMPARE(windowSystem().findTopLevelWindow(43), WindowId(0));
            windows.setTitle(first, "FINISHED");
            QCOMPARE(windowSystem().windowTitle(first), QString("FINISHED"));
            QVERIFY(windowSystem().requestClose(first));
            QVERIFY(windowSystem().activate(first));
            QCOMPARE(windows.closeRequests, QList<WindowId> { first });
            QCOMPARE(windows.activations, QList<WindowId> { first });
        }
        QCOMPARE(&keyEvents(), realKeys);
        QCOMPARE(&windowSystem(), realWindows);
    }
};

QTEST_GUILESS_MAIN(TestKeys)
#include "tst_keys.moc"
