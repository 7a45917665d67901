// The process list and program starts.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/fakes/Fakes.h"
#include "platform/Process.h"
#include "support/FileBytes.h"

using namespace platform;

namespace {

const QString kFs9 = QStringLiteral(QUENLO_FIXTURES_DIR "/fs9.exe");

void put(const QString& path, const QByteArray& bytes, QFile::Permissions permissions = {})
{
    QVERIFY(testsupport::writeBytes(path, bytes));
    if (permissions)
        QVERIFY(QFile::setPermissions(path, permissions));
}

bool alive(qint64 pid)
{
    // A zombie still answers kill(); reap it first when it is ours.
    ::waitpid(pid_t(pid), nullptr, WNOHANG);
    return ::kill(pid_t(pid), 0) == 0;
}

} // namespace

static bool zombie(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    return close >= 0 && close + 2 < text.size() && text.at(close + 2) == 'Z';
}

class TestProcess : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir::setCurrent(m_dir.path()));
        QVERIFY2(QFile::exists(kFs9), "the fs9.exe stand-in is built with the tests");
    }

    void nameOfProcess_data()
    {
        QTest::addColumn<QByteArray>("cmdline");
        QTest::addColumn<QString>("exe");
        QTest::addColumn<QByteArray>("comm");
        QTest::addColumn<QString>("name");
        QTest::newRow("wine shows the Windows path")
            << QByteArray("C:\\Program Files\\FS9\\fs9.exe\0", 29) << "/usr/lib/wine/wine64-preloader"
            << QByteArray("fs9.exe\n") << "fs9.exe";
        QTest::newRow("case of .exe kept")
            << QByteArray("D:\\Games\\FS9.EXE\0-x\0", 20) << QString() << QByteArray("FS9.EXE\n") << "FS9.EXE";
        QTest::newRow(".exe with slashes") << QByteArray("/home/u/ttools/TTools.exe\0", 26) << "/usr/bin/wine"
                                           << QByteArray("TTools.exe\n") << "TTools.exe";
        QTest::newRow("native program by its executable") << QByteArray("sleep\0"
                                                                        "10\0",
            9) << "/usr/bin/sleep" << QByteArray("sleep\n")
                                                          << "sleep";
        QTest::newRow("renamed argv[0] loses to exe")
            << QByteArray("-bash\0", 6) << "/usr/bin/bash" << QByteArray("bash\n") << "bash";
        QTest::newRow("deleted executable")
            << QByteArray("/opt/a/prog\0", 12) << "/opt/a/prog (deleted)" << QByteArray("prog\n") << "prog";
        QTest::newRow("no exe link: argv[0]")
            << QByteArray("/opt/b/tool\0", 12) << QString() << QByteArray("tool\n") << "tool";
        QTest::newRow("kernel thread: comm")
            << QByteArray() << QString() << QByteArray("kworker/0:1\n") << "kworker/0:1";
    }
    void nameOfProcess()
    {
        QFETCH(QByteArray, cmdline);
        QFETCH(QString, exe);
        QFETCH(QByteArray, comm);
        QFETCH(QString, name);
        QCOMPARE(processNameOf(cmdline, exe, comm), name);
    }

    void simulatorStandInIsListed()
    {
        QProcess fs9;
        fs9.start(kFs9, { "--seconds", "60" });
        QVERIFY(fs9.waitForStarted());
        QStringList names;
        QVERIFY(runningProcessNames(names));
        fs9.kill();
        fs9.waitForFinished();
        QVERIFY2(names.contains("fs9.exe"), qPrintable(names.join(' ')));
        QVERIFY(!names.contains(""));
    }

    void endedProgramIsNotListed()
    {
        // An ended child that nobody has reaped yet still has its /proc entry (a zombie). The
        // stand-in runs as a copy under a name of its own (short enough for the kernel's command
        // name), since a simulator or another test's stand-in may run as fs9.exe meanwhile.
        const QByteArray name = QStringLiteral("e%1.exe").arg(::getpid()).toLatin1();
        const QString copy = m_dir.filePath(QString::fromLatin1(name));
        QVERIFY(QFile::exists(copy) || QFile::copy(kFs9, copy));
        char* argv[]
            = { const_cast<char*>(name.constData()), const_cast<char*>("--seconds"), const_cast<char*>("0"), nullptr };
        const QByteArray program = QFile::encodeName(copy);
        pid_t pid = 0;
        QCOMPARE(::posix_spawn(&pid, program.constData(), nullptr, nullptr, argv, environ), 0);
        QTRY_VERIFY(zombie(pid));
        QStringList names;
        QVERIFY(runningProcessNames(names));
        ::waitpid(pid, nullptr, 0);
        QVERIFY2(!names.contains(QString::fromLatin1(name)), qPrintable(names.join(' ')));
    }

    void startFailures_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("messagePart");
        QTest::newRow("missing program") << "nothere/TTools.exe" << ENOENT << "TTools.exe does not exist";
        QTest::newRow("not executable") << "plain.sh" << EACCES << "plain.sh is not executable";
        // A native program named .exe is not a Windows program, whether wine is there or not.
        QTest::newRow("native .exe without the execute bit")
            << "Native.exe" << EACCES << "Native.exe is not executable - allow it to run (chmod +x)";
        QTest::newRow("script .exe without the execute bit")
            << "Script.exe" << EACCES << "Script.exe is not executable";
        QTest::newRow("a folder") << "folder" << EACCES << "folder";
        QTest::newRow("empty") << "" << ENOENT << "";
    }
    void startFailures()
    {
        QFETCH(QString, program);
        QFETCH(int, error);
        QFETCH(QString, messagePart);
        put("plain.sh", "#!/bin/sh\nexit 0\n");
        put("Native.exe",
            QByteArray("\x7f"
                       "ELF\x02\x01\x01",
                7));
        put("Script.exe", "#!/bin/sh\nexit 0\n");
        QDir().mkpath("folder");
        const StartResult detached = launcher().startDetached(program, {});
        QVERIFY(!detached.ok);
        QCOMPARE(detached.error, error);
        QVERIFY2(detached.message.contains(messagePart), qPrintable(detached.message));

        StartResult result;
        QVERIFY(!launcher().start(program, {}, QString(), &result));
        QVERIFY(!result.ok);
        QCOMPARE(result.error, error);
        QVERIFY(!result.message.isEmpty());
    }

    void windowsProgramWithoutWine()
    {
        if (!QStandardPaths::findExecutable("wine").isEmpty())
            QSKIP("wine is installed here");
        put("Editor.exe", "MZ\x90\0", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The notice names the file and says what to do; a whole path would not fit it.
        const QString expected = "Editor.exe is a Windows program - install wine";
        const StartResult r = launcher().startDetached(m_dir.path() + "/editor.EXE", {});
        QVERIFY(!r.ok);
        QCOMPARE(r.message, expected);
        StartResult waited;
        QVERIFY(!launcher().start(m_dir.path() + "/Editor.exe", { "plan.txt" }, QString(), &waited));
        QCOMPARE(waited.message, expected);
    }

    void windowsProgramThroughWine()
    {
        // A wine of our own, first on the path, that cannot start the program.
        QVERIFY(QDir().mkpath("bin"));
        put("bin/wine", "#!/bin/sh\nexit 53\n", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        put("TTools.exe", "MZ\x90\0", QFile::ReadOwner | QFile::WriteOwner);
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(m_dir.path() + "/bin:") + path);
        StartResult result;
        auto child = launcher().start(m_dir.path() + "/TTools.exe", {}, QString(), &result);
        qputenv("PATH", path);
        QVERIFY2(child, qPrintable(result.message));
        QVERIFY(result.throughWine);
        QTRY_VERIFY(!child->running());
        QCOMPARE(child->exitCode(), 53);

        StartResult native;
        auto shell = launcher().start("/bin/sh", { "-c", "exit 0" }, QString(), &native);
        QVERIFY(shell);
        QVERIFY(!native.throughWine);
        QTRY_VERIFY(!shell->running());
    }

    void startAndWaitForExitCode_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("ends well") << "exit 0" << 0;
        QTest::newRow("ends with a code") << "exit 3" << 3;
        QTest::newRow("killed") << "kill -9 $$" << -1;
    }
    void startAndWaitForExitCode()
    {
        QFETCH(QString, script);
        QFETCH(int, exitCode);
        StartResult result;
        auto child = launcher().start("/bin/sh", { "-c", script }, QString(), &result);
        QVERIFY2(child, qPrintable(result.message));
        QVERIFY(result.ok);
        QCOMPARE(child->pid(), result.pid);
        QTRY_VERIFY(!child->running());
        QCOMPARE(child->exitCode(), exitCode);
    }

    void startsInWorkingFolderWithArguments()
    {
        QDir().mkpath("work");
        const QString record = m_dir.path() + "/record.txt";
        StartResult result;
        auto child = launcher().start(
            kFs9, { "--seconds", "0", "--record", record, "two words" }, m_dir.path() + "/WORK", &result);
        QVERIFY2(child, qPrintable(result.message));
        QTRY_VERIFY(!child->running());
        QFile f(record);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines, (QStringList { m_dir.path() + "/work", "--seconds", "0", "--record", record, "two words" }));
    }

    void detachedStartRuns()
    {
        const QString record = m_dir.path() + "/detached.txt";
        const StartResult r = launcher().startDetached(kFs9, { "--seconds", "0", "--record", record }, m_dir.path());
        QVERIFY2(r.ok, qPrintable(r.message));
        QVERIFY(r.pid > 0);
        QTRY_VERIFY(QFile::exists(record));
    }

    void droppingTheChildLeavesTheProgramRunning()
    {
        StartResult result;
        auto child = launcher().start(kFs9, { "--seconds", "60" }, QString(), &result);
        QVERIFY(child);
        const qint64 pid = child->pid();
        child.reset();
        QCoreApplication::processEvents();
        const bool stillThere = alive(pid);
        ::kill(pid_t(pid), SIGKILL);
        QVERIFY(stillThere);
    }

    void fakesPutThemselvesInPlace()
    {
        Launcher* real = &launcher();
        {
            FakeLauncher fake;
            QCOMPARE(&launcher(), static_cast<Launcher*>(&fake));
            fake.onStart = [](const FakeLauncher::Call&, FakeLauncher::ChildState* state) {
                if (state)
                    state->end(5);
            };
            StartResult r;
            auto child = launcher().start("ttools\\TTools.exe", { "a" }, "here", &r);
            QVERIFY(child && r.ok);
            QVERIFY(!child->running());
            QCOMPARE(child->exitCode(), 5);
            fake.failWith(ENOENT, "gone");
            QVERIFY(!launcher().startDetached("fs9.exe", {}).ok);
            QCOMPARE(fake.calls.size(), 2);
            QCOMPARE(fake.calls.at(0).workingFolder, QString("here"));
            QVERIFY(fake.calls.at(1).detached);
        }
        QCOMPARE(&launcher(), real);
    }
};

QTEST_GUILESS_MAIN(TestProcess)
#include "tst_process.moc"
