// The program itself started as a user starts it: without an X display it says so and ends,
// and only the copy that holds the single-copy lock clears what earlier runs left in the temp
// folder.
#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/System.h"

namespace {

const QString kProgram = QStringLiteral(QUENLO_PROGRAM_DIR "/quenlo");

} // namespace

class TestProgramStart : public QObject {
    Q_OBJECT

    QTemporaryDir m_runtime;
    QTemporaryDir m_folder; // the current folder of the runs
    QString m_leftover;

    // The environment of a run: this test's own runtime folder, no display, no platform.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        return env;
    }
    void start(QProcess& program, const QProcessEnvironment& env, const QStringList& arguments = {})
    {
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(m_folder.path());
        program.start(kProgram, arguments);
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    }
    static void stop(QProcess& program)
    {
        program.kill();
        program.waitForFinished();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QFileInfo(kProgram).isExecutable());
        QVERIFY(m_runtime.isValid() && m_folder.isValid());
        // The program's temp folder and lock, as the runs below see them.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        m_leftover = platform::tempFolder() + QStringLiteral("/.airports-left");
    }

    void withoutDisplaySaysSoAndEnds_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        QTest::newRow("nothing set") << QString() << QString();
        // The program works through X11; a Wayland session alone gives it nothing to work with.
        QTest::newRow("Wayland alone") << "WAYLAND_DISPLAY" << "wayland-0";
        QTest::newRow("xcb chosen") << "QT_QPA_PLATFORM" << "xcb";
        QTest::newRow("xcb with options") << "QT_QPA_PLATFORM" << "xcb:nograb";
    }
    void withoutDisplaySaysSoAndEnds()
    {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QProcessEnvironment env = environment();
        if (!variable.isEmpty())
            env.insert(variable, value);
        QProcess program;
        start(program, env);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        QCOMPARE(program.readAllStandardError(),
            QByteArray("quenlo needs an X display (X11, or XWayland), and DISPLAY is not set\n"));
    }

    void refusedSecondCopyLeavesTheTempFolder()
    {
        // Another copy runs: this one shows its notice and ends, and touches nothing of it.
        QVERIFY(QDir().mkpath(m_leftover));
        QLockFile running(platform::singleInstanceLockPath(QStringLiteral("quenlo")));
        QVERIFY(running.tryLock(0));
        QProcessEnvironment env = environment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess program;
        start(program, env);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(QFileInfo(m_leftover).isDir());
        running.unlock();
    }

    void firstCopyClearsLeftovers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform");
        QTest::newRow("offscreen by the environment") << QStringList() << "offscreen";
        QTest::newRow("offscreen on the command line") << QStringList({ "-platform", "offscreen" }) << QString();
        // Qt goes on to the next of a list when one cannot start.
        QTest::newRow("xcb, else offscreen") << QStringList() << "xcb;offscreen";
    }
    void firstCopyClearsLeftovers()
    {
        // A platform that needs no display: the program runs, holds the lock and clears.
        QFETCH(QStringList, arguments);
        QFETCH(QString, platform);
        QVERIFY(QDir().mkpath(m_leftover));
        QProcessEnvironment env = environment();
        if (!platform.isEmpty())
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        QProcess program;
        start(program, env, arguments);
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(m_leftover), 30000);
        QCOMPARE(program.state(), QProcess::Running);
        QVERIFY(program.readAllStandardError().indexOf("X display") < 0);
        stop(program);
    }
};

QTEST_GUILESS_MAIN(TestProgramStart)
#include "tst_programStart.moc"
