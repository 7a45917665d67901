/*
 * Tests ShellAndWaitFinished(), which starts a program, waits for its end and returns its exit
 * code, asking its window to close once the title begins with "finished" in any letter case. A
 * fake launcher and a fake window system take the platform's place and must exist before the call.
 * Each poll of the child runs the test's onPoll script, so the poll count acts as the clock and
 * the order of events is fixed.
 */
#include <QTest>

#include "frame/util/Shell32.h"
#include "frame/kit/Wait.h"
#include "platform/fakes/Fakes.h"

using platform::FakeLauncher;
using platform::FakeWindowSystem;
using platform::WindowId;

class TestShell32 : public QObject {
    Q_OBJECT

private slots:
    void closesWhenTitleSaysFinished_data();
    void closesWhenTitleSaysFinished();
    void windowMadeAfterTheStartIsNeverClosed();
    void startFailureReturnsAtOnce();
};

void TestShell32::closesWhenTitleSaysFinished_data()
{
    QTest::addColumn<QString>("laterTitle");
    QTest::addColumn<bool>("closed");
    QTest::newRow("upper case") << "FINISHED" << true;
    QTest::newRow("mixed case with more") << "Finished - plan.txt" << true;
    QTest::newRow("lower case") << "finished" << true;
    QTest::newRow("word inside") << "Unfinished" << false;
    QTest::newRow("blank before") << " finished" << false;
    QTest::newRow("empty") << "" << false;
}

void TestShell32::closesWhenTitleSaysFinished()
{
    QFETCH(QString, laterTitle);
    QFETCH(bool, closed);

    FakeLauncher launcher;
    FakeWindowSystem windows;
    WindowId window = 0;
    // The wait holds no command back by itself: its callers decide (the outside editor's and
    // TTools' waits leave the menus live).
    bool nothingHeld = true;
    // The window is added during the start, so it already exists when the wait looks for it.
    launcher.onStart = [&](const FakeLauncher::Call&, FakeLauncher::ChildState* child) {
        window = windows.addWindow(child->pid, "Editor - plan.txt");
    };
    launcher.onPoll = [&](FakeLauncher::ChildState& child) {
        nothingHeld = nothingHeld && !waitOpen();
        if (child.polls == 3)
            windows.setTitle(window, laterTitle);
        // A program left alone ends by itself a little later.
        if (child.polls == 8)
            child.end(5);
    };
    // The exit code tells the two endings apart: 7 after a close request, 5 when the program runs
    // on to its eighth poll.
    windows.onCloseRequest = [&](WindowId) { launcher.children.first()->end(7); };

    const qint64 code = ShellAndWaitFinished("editor", { "plan.txt" }, 1);

    QCOMPARE(launcher.calls.size(), 1);
    QCOMPARE(launcher.calls.first().program, QString("editor"));
    QCOMPARE(launcher.calls.first().args, QStringList { "plan.txt" });
    // The window is looked up once; later title changes are seen through the window already found.
    QCOMPARE(windows.lookups.size(), 1);
    QCOMPARE(windows.closeRequests.isEmpty(), !closed);
    QCOMPARE(code, closed ? qint64(7) : qint64(5));
    QVERIFY(nothingHeld);
    QVERIFY(!waitOpen());
}

void TestShell32::windowMadeAfterTheStartIsNeverClosed()
{
    FakeLauncher launcher;
    FakeWindowSystem windows;
    // The window comes at poll 2, after the single lookup. Its title would qualify for closing, so
    // the absence of a close request shows that it was never noticed.
    launcher.onPoll = [&](FakeLauncher::ChildState& child) {
        if (child.polls == 2)
            windows.addWindow(child.pid, "FINISHED");
        if (child.polls == 5)
            child.end(3);
    };
    QCOMPARE(ShellAndWaitFinished("editor"), qint64(3));
    QCOMPARE(windows.lookups.size(), 1);
    QVERIFY(windows.closeRequests.isEmpty());
    // The wait stops at the poll that reports the end.
    QCOMPARE(launcher.children.first()->polls, 5);
}

void TestShell32::startFailureReturnsAtOnce()
{
    FakeLauncher launcher;
    FakeWindowSystem windows;
    launcher.failWith(2, "Cannot start editor: the file does not exist");
    // A failed start returns 0x80040000 plus the error number, here 2. The sum is made in qint64
    // because it is beyond the range of a signed 32-bit int.
    QCOMPARE(ShellAndWaitFinished("editor"), qint64(0x80040000) + 2);
    QVERIFY(windows.lookups.isEmpty());
    QVERIFY(!waitOpen());
}

QTEST_GUILESS_MAIN(TestShell32)
#include "tst_Shell32.moc"
