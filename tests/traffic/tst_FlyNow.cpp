// Fly Now: the running-simulator check by process name, the missing executable, the start and
// the windows it unloads. The running processes are a test's own list.

#include <QTest>

#include <memory>

#include "MainWindowTest.h"
#include "support/ProgramFolder.h"
#include "frame/windows/FrmMsgBox.h"
#include "frame/windows/FrmMsgBox2.h"
#include "frame/util/Simulator.h"
#include "platform/Process.h"
#include "platform/fakes/Fakes.h"
#include "traffic/window/frmRefresh.h"

using namespace mainwindowtest;

namespace {
// None of these equals "fs9.exe", so the check finds a filled table without a simulator. A test
// that wants one appends its name.
const QStringList kOtherProcesses { QStringLiteral("init"), QStringLiteral("Xvfb"), QStringLiteral("quenlo") };
} // namespace

// Each test arranges the process table, the program folder or the launcher, triggers Fly Now on
// the main window, and checks what was started, which notice came up and which windows are left.
// The fake launcher is a local of each test and is handed to nobody: it takes effect by existing,
// so it must be created before the command runs.
class TestFlyNow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void refusedWhileSimulatorRuns();
    void capitalNameIsNotTheSimulator();
    void unreadableProcessTable();
    void missingExecutable();
    void failedStart();
    void startUnloadsTheWindows();

private:
    std::unique_ptr<ProgramFolder> m_folder;
    // No simulator runs unless a test says so.
    std::unique_ptr<platform::FakeProcessTable> m_processes;
};

void TestFlyNow::initTestCase()
{
    // The last test opens this form by name and needs only its presence in the registry, so a
    // plain Form is enough. Registering once serves all tests.
    Forms::registerForm(QStringLiteral("frmBrowser"), [] { return new Form(QStringLiteral("frmBrowser")); });
}

void TestFlyNow::init()
{
    resetShared();
    m_folder = std::make_unique<ProgramFolder>();
    // A failed check in init makes Qt Test skip the test function, so no test runs against a
    // folder that could not be made.
    QVERIFY(m_folder->isValid());
    m_processes = std::make_unique<platform::FakeProcessTable>(kOtherProcesses);
}

void TestFlyNow::cleanup()
{
    // The windows go first, while the folder and the process table they were working with still
    // exist.
    unloadEverything();
    m_processes.reset();
    m_folder.reset();
}

void TestFlyNow::refusedWhileSimulatorRuns()
{
    // The running check comes before the executable's path is looked at.
    QStringList lines = m_folder->settingsLines();
    // The third settings line holds the simulator's path. Here it names a file the test never
    // creates, so looking at the path first would bring up the "Can't find" notice in FrmMsgBox
    // instead.
    lines[2] = m_folder->path(QStringLiteral("nowhere/fs9.exe"));
    m_folder->writeSettings(lines);
    m_processes->table.names << QStringLiteral("fs9.exe");
    platform::FakeLauncher launcher;
    frmSG* sg = Forms::ref<frmSG>();
    sg->dispatchCommand(QStringLiteral("FlyNow"));

    QVERIFY(launcher.calls.isEmpty());
    FrmMsgBox2* notice = Forms::get<FrmMsgBox2>();
    QVERIFY(notice);
    QVERIFY(notice->LblVisi->isVisibleTo(notice));
    QCOMPARE(notice->LblVisi->text(), QStringLiteral("Unable to start FS9 ... already running"));
    QVERIFY(!notice->Label1->isVisibleTo(notice));
    QVERIFY(!notice->Label2->isVisibleTo(notice));
    QVERIFY(!Forms::get<FrmMsgBox>());
    QCOMPARE(Forms::get<frmSG>(), sg);
    // The check leaves the names it read in this list on the reload window.
    QVERIFY(Forms::get<frmRefresh>()->LstFSRun.items().contains(QStringLiteral("fs9.exe")));
}

void TestFlyNow::capitalNameIsNotTheSimulator()
{
    // The comparison minds letter case: "FS9.EXE" does not count as "fs9.exe", so the start goes
    // ahead and the main window is unloaded.
    m_processes->table.names << QStringLiteral("FS9.EXE");
    platform::FakeLauncher launcher;
    Forms::ref<frmSG>()->FlyNow();
    QCOMPARE(launcher.calls.size(), 1);
    QCOMPARE(launcher.calls.at(0).program, m_folder->simExe());
    QVERIFY(!Forms::get<frmSG>());
}

void TestFlyNow::unreadableProcessTable()
{
    // Without the list of running programs nothing is started and the windows stay.
    m_processes->table.readable = false;
    platform::FakeLauncher launcher;
    frmSG* sg = Forms::ref<frmSG>();
    sg->FlyNow();
    QVERIFY(launcher.calls.isEmpty());
    QCOMPARE(Forms::get<frmSG>(), sg);
    QVERIFY(Forms::get<frmRefresh>()->LstFSRun.isEmpty());
    // ... and the user is told so, rather than nothing happening.
    QCOMPARE(MsgText, QStringLiteral("Can't tell whether Flight Sim runs - not started"));
    QVERIFY(Forms::get<FrmMsgBox>());
}

void TestFlyNow::missingExecutable()
{
    QFile::remove(m_folder->simExe());
    platform::FakeLauncher launcher;
    frmSG* sg = Forms::ref<frmSG>();
    sg->FlyNow();
    QVERIFY(launcher.calls.isEmpty());
    QCOMPARE(MsgText, QStringLiteral("Can't find Flight Sim. Use Setup again."));
    QVERIFY(Forms::get<FrmMsgBox>());
    QCOMPARE(Forms::get<frmSG>(), sg);
    QVERIFY(Forms::get<frmRefresh>());
}

void TestFlyNow::failedStart()
{
    platform::FakeLauncher launcher;
    // The launcher records the call and then reports failure, so one call is expected below,
    // unlike the missing executable, where none is made. The system's error text does not reach
    // the notice.
    launcher.failWith(13, QStringLiteral("Permission denied"));
    frmSG* sg = Forms::ref<frmSG>();
    sg->FlyNow();
    QCOMPARE(launcher.calls.size(), 1);
    QCOMPARE(MsgText, QStringLiteral("Can't start Flight Sim. Use Setup again."));
    QVERIFY(Forms::get<FrmMsgBox>());
    QCOMPARE(Forms::get<frmSG>(), sg);
    QVERIFY(Forms::get<frmRefresh>());
}

void TestFlyNow::startUnloadsTheWindows()
{
    platform::FakeLauncher launcher;
    frmSG* sg = Forms::ref<frmSG>();
    // This entry marks the present reload window, so that the last check can tell it from a newly
    // loaded one.
    Forms::ref<frmRefresh>()->LstTxtPlans.AddItem(QStringLiteral("KLAX.txt"));
    Forms::show(QStringLiteral("frmBrowser"));
    MsgText = QStringLiteral("an earlier notice");
    Forms::ref<FrmMsgBox>()->Show();
    Forms::ref<FrmMsgBox2>()->Show();
    // The start goes through the menu here, not through FlyNow directly. The two leading blanks
    // are part of the caption that itemAt looks for.
    sg->ctlPopMenu_Click(itemAt(sg->ctlPopMenu, QStringLiteral("mnuCommand"), { "  Fly Now!" }));

    QCOMPARE(launcher.calls.size(), 1);
    const platform::FakeLauncher::Call& call = launcher.calls.at(0);
    QCOMPARE(call.program, m_folder->simExe());
    QVERIFY(call.args.isEmpty());
    QVERIFY(call.detached);
    // The simulator starts in the program's current folder, not in the folder of its own
    // executable.
    QCOMPARE(call.workingFolder, QDir::currentPath());
    for (const char* name : { "frmSG", "frmRefresh", "frmBrowser", "FrmMsgBox" })
        QVERIFY2(!Forms::isLoaded(QString::fromLatin1(name)), name);
    // A notice outside the list keeps running until it closes itself.
    QVERIFY(Forms::get<FrmMsgBox2>());
    // The state lists went with the reload window.
    QVERIFY(Forms::ref<frmRefresh>()->LstTxtPlans.isEmpty());
}

QTEST_MAIN(TestFlyNow)
#include "tst_FlyNow.moc"
