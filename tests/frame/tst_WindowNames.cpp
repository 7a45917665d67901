#include <QProcess>
#include <QSet>
#include <QTest>

#include "frame/kit/Form.h"
#include "frame/kit/WindowNames.h"

class TestWindowNames : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { qputenv("QUENLO_STRICT_WINDOW_NAMES", "1"); }

    void namesAreUnique()
    {
        QSet<QString> seen;
        for (const char* name : WindowNames::all) {
            QVERIFY2(!seen.contains(QString::fromLatin1(name).toLower()), name);
            seen.insert(QString::fromLatin1(name).toLower());
        }
    }

    void anUnknownNameIsReported()
    {
        // Logged, not fatal, without the strict setting: each message must come (an ignored
        // message that never comes fails the test).
        qunsetenv("QUENLO_STRICT_WINDOW_NAMES");
        QTest::ignoreMessage(QtCriticalMsg, "Forms: no window is registered under the name \"frmBrwoser\"");
        QCOMPARE(Forms::show(QStringLiteral("frmBrwoser")), nullptr);
        QTest::ignoreMessage(QtCriticalMsg, "Forms: no window is registered under the name \"FrmNoSuch\"");
        QCOMPARE(Forms::load(QStringLiteral("FrmNoSuch")), nullptr);

        // Asking whether a window is there, or unloading one that is not, is no mistake: with
        // the strict setting back, a report would end the test.
        qputenv("QUENLO_STRICT_WINDOW_NAMES", "1");
        QVERIFY(!Forms::isRegistered(QStringLiteral("frmBrwoser")));
        QVERIFY(Forms::unload(QStringLiteral("frmBrwoser")));
    }

    // Run by strictTestsFail in a second copy of this program.
    void openUnknownWindow()
    {
        if (!qEnvironmentVariableIsSet("QUENLO_WINDOW_NAMES_CHILD"))
            QSKIP("run by strictTestsFail");
        Forms::show(QStringLiteral("FrmMisspelt"));
        QFAIL("still running after an unknown window name");
    }

    void strictTestsFail()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUENLO_WINDOW_NAMES_CHILD"), QStringLiteral("1"));
        env.insert(QStringLiteral("QUENLO_STRICT_WINDOW_NAMES"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("openUnknownWindow") });
        QVERIFY(child.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(child.readAllStandardOutput() + child.readAllStandardError());
        QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0, qPrintable(output));
        QVERIFY2(output.contains(QLatin1String("FrmMisspelt")), qPrintable(output));
        QVERIFY2(!output.contains(QLatin1String("still running")), qPrintable(output));
    }
};

QTEST_MAIN(TestWindowNames)
#include "tst_WindowNames.moc"
