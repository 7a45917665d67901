// Fly Now: the running-simulator check by process name, the missing executable, the start and
// the windows it unloads.

#include <QFile>
#include <QProcess>
#include <QTest>

#include <memory>

#include "MainWindowTest.h"
#include "ProgramFolder.h"
#include "frame/FrmMsgBox.h"
#include "frame/FrmMsgBox2.h"
#include "platform/Fakes.h"
#include "platform/Process.h"
#include "traffic/frmRefresh.h"

using namespace mainwindowtest;

namespace {

bool processRunning(const QString& name)
{
    QStringList names;
    return platform::runningProcessNames(names) && names.contains(name);
}

} // namespace

class TestFlyNow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void refusedWhileSimulatorRuns();
    void capitalNameIsNotTheSimulator();
    void missingExecutable();
    void failedStart();
    void startUnloadsTheWindows();

private:
    // Starts the stand-in simulator under the given file name, in the program folder.
    bool startStandIn(const QString& fileName);
    // A simulator (or another test's stand-in) running on this machine would refuse the start.
    static bool anotherSimulatorRuns();

    QString m_standIn;
    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<QProcess> m_running;
};

void TestFlyNow::initTestCase()
{
    m_standIn = QStringLiteral(QUENLO_FIXTURES_DIR "/fs9.exe");
    QVERIFY2(QFile::exists(m_standIn), qPrintable(m_standIn));
    Forms::registerForm(QStringLiteral("frmBrowser"), [] { return new Form(QStringLiteral("frmBrowser")); });
}

void TestFlyNow::init()
{
    resetShared();
    m_folder = std::make_unique<ProgramFolder>();
    QVERIFY(m_folder->isValid());
}

void TestFlyNow::cleanup()
{
    if (m_running) {
        m_running->kill();
        m_running->waitForFinished(5000);
        m_running.reset();
    }
    unloadEverything();
    m_folder.reset();
}

bool TestFlyNow::startStandIn(const QString& fileName)
{
    const QString copy = m_folder->path(fileName);
    if (!QFile::copy(m_standIn, copy))
        return false;
    QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::ExeOwner);
    m_running = std::make_unique<QProcess>();
    m_running->start(copy, { QStringLiteral("--seconds"), QStringLiteral("60") });
    if (!m_running->waitForStarted(5000))
        return false;
    for (int tries = 0; tries < 100; ++tries) {
        if (processRunning(fileName))
            return true;
        QTest::qWait(50);
    }
    return false;
}

bool TestFlyNow::anotherSimulatorRuns()
{
    return processRunning(QStringLiteral("fs9.exe"));
}

void TestFlyNow::refusedWhileSimulatorRuns()
{
    // The running check comes before the executable's path is looked at.
    QStringList lines = m_folder->settingsLines();
    lines[2] = m_folder->path(QStringLiteral("nowhere/fs9.exe"));
    m_folder->writeSettings(lines);
    QVERIFY(startStandIn(QStringLiteral("fs9.exe")));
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
    QVERIFY(Forms::get<frmRefresh>()->LstFSRun.items().contains(QStringLiteral("fs9.exe")));
}

void TestFlyNow::capitalNameIsNotTheSimulator()
{
    if (anotherSimulatorRuns())
        QSKIP("an fs9.exe runs on this machine");
    QVERIFY(startStandIn(QStringLiteral("FS9.EXE")));
    platform::FakeLauncher launcher;
    Forms::ref<frmSG>()->FlyNow();
    QCOMPARE(launcher.calls.size(), 1);
    QCOMPARE(launcher.calls.at(0).program, m_folder->simExe());
    QVERIFY(!Forms::get<frmSG>());
}

void TestFlyNow::missingExecutable()
{
    if (anotherSimulatorRuns())
        QSKIP("an fs9.exe runs on this machine");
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
    if (anotherSimulatorRuns())
        QSKIP("an fs9.exe runs on this machine");
    platform::FakeLauncher launcher;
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
    if (anotherSimulatorRuns())
        QSKIP("an fs9.exe runs on this machine");
    platform::FakeLauncher launcher;
    frmSG* sg = Forms::ref<frmSG>();
    Forms::ref<frmRefresh>()->LstTxtPlans.AddItem(QStringLiteral("KLAX.txt"));
    Forms::show(QStringLiteral("frmBrowser"));
    MsgText = QStringLiteral("an earlier notice");
    Forms::ref<FrmMsgBox>()->Show();
    Forms::ref<FrmMsgBox2>()->Show();
    sg->ctlPopMenu_Click(itemAt(sg->ctlPopMenu, QStringLiteral("mnuCommand"), { "  Fly Now!" }));

    QCOMPARE(launcher.calls.size(), 1);
    const platform::FakeLauncher::Call& call = launcher.calls.at(0);
    QCOMPARE(call.program, m_folder->simExe());
    QVERIFY(call.args.isEmpty());
    QVERIFY(call.detached);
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
