// The compile run end to end under a real X server: the stand-in TTools is started, activated
// and driven by real key events, and its result lands in the traffic folder.
#include <QtTest>

#include "support/X11TestMain.h"
#include "ActionTestSupport.h"
#include "support/ProgramFolder.h"

#include "platform/fakes/Fakes.h"
#include "platform/TextFile.h"
#include "traffic/ttools/FrmTTsnag.h"
#include "traffic/ttools/TToolsRun.h"
#include "traffic/window/TrafficActions.h"

#include <QProcessEnvironment>

namespace {

const QByteArray kPlan = "AC#1,N1,100%,24Hr,IFR,08:00:00,00:00:00,240,F,1,KSFO,12:00:00,00:00:00,240,F,2,KLAX\r\n";

const QList<QByteArray> kSwitches { "TTOOLS_STANDIN_TIMEOUT", "TTOOLS_STANDIN_MAP_LATE_MS", "TTOOLS_STANDIN_CHUNKS",
    "TTOOLS_STANDIN_CHUNK_MS", "TTOOLS_STANDIN_ABORT_AFTER", "TTOOLS_STANDIN_EMPTY", "TTOOLS_STANDIN_FOCUS_THIEF" };

void prepare(ProgramFolder& folder, const QString& delay = QStringLiteral("1"))
{
    QStringList lines = folder.settingsLines();
    lines[5] = delay;
    folder.writeSettings(lines);
    folder.addPlan(QStringLiteral("AIRPORTS.TXT"), "KLAX,33.94,-118.40,125\r\n");
    folder.addPlan(QStringLiteral("aircraft.txt"), "AC#1,450,\"Boeing 737-800\"\r\n");
    folder.addPlan(QStringLiteral("FlightPlanKLAX.txt"), kPlan);
    QDir().mkpath(folder.path(QStringLiteral("ttools")));
    QVERIFY(QFile::copy(
        QStringLiteral(QUENLO_FIXTURES_DIR "/TTools.exe"), folder.path(QStringLiteral("ttools/TTools.exe"))));
}

} // namespace

class TestTToolsX11 : public QObject {
    Q_OBJECT
private slots:
    void init() { resetProgramState(); }
    void cleanup()
    {
        resetProgramState();
        for (const QByteArray& name : kSwitches)
            qunsetenv(name.constData());
    }

    void compilesWithTheStandInTTools();
    void failedCompileThenTToolsByHand();
    void windowShownLate();
    void anotherWindowTakesTheFocus_data();
    void anotherWindowTakesTheFocus();
    void resultWrittenSlowly_data();
    void resultWrittenSlowly();
    void realWindowsProgramThroughWine();
};

void TestTToolsX11::compilesWithTheStandInTTools()
{
    ProgramFolder folder;
    prepare(folder);
    platform::FakeSound quiet;

    RunTTools(*loadMainWindow(), QStringLiteral("FlightPlanKLAX.txt TToolPlan4"));

    QCOMPARE(noticeShown(), QString());
    const QByteArray bgl = folder.read(QStringLiteral("BGL_Traffic/TrafficKLAX.bgl"));
    QVERIFY2(bgl.startsWith("TTOOLS-STANDIN BGL\r\n"), bgl.constData());
    QVERIFY(bgl.endsWith(kPlan));
    QVERIFY(!folder.exists(QStringLiteral("ttools/TTools.ini")));
    QVERIFY(QDir(folder.path(QStringLiteral("ttools/result"))).isEmpty(QDir::Files));
    QCOMPARE(Forms::get<frmRefresh>()->LstBGLFiles.items(), QStringList({ "TrafficKLAX.bgl" }));
    QVERIFY(reloadStarted());
}

void TestTToolsX11::failedCompileThenTToolsByHand()
{
    ProgramFolder folder;
    prepare(folder);
    folder.write(QStringLiteral("ttools/fail"), "");

    RunTTools(*loadMainWindow(), QStringLiteral("FlightPlanKLAX.txt TToolPlan4"));

    FrmTTsnag* snag = Forms::get<FrmTTsnag>();
    QVERIFY(snag);
    QVERIFY(folder.exists(QStringLiteral("ttools/TTools.ini")));
    QVERIFY(folder.exists(QStringLiteral("ttools/source/FlightPlansKLAX.txt")));
    QVERIFY(!folder.exists(QStringLiteral("BGL_Traffic/TrafficKLAX.bgl")));
    QVERIFY(Forms::get<frmSG>());

    // The stand-in run by hand closes by itself after a second, as a user would close TTools.
    qputenv("TTOOLS_STANDIN_TIMEOUT", "1");
    snag->Command1->click();
    QVERIFY(!Forms::get<FrmTTsnag>());
    QVERIFY(Forms::get<frmSG>());
}

void TestTToolsX11::windowShownLate()
{
    ProgramFolder folder;
    prepare(folder);
    platform::FakeSound quiet;
    // Made at once, shown later: keys sent before it shows go nowhere.
    qputenv("TTOOLS_STANDIN_MAP_LATE_MS", "400");

    RunTTools(*loadMainWindow(), QStringLiteral("FlightPlanKLAX.txt TToolPlan4"));

    QCOMPARE(noticeShown(), QString());
    QVERIFY(!Forms::get<FrmTTsnag>());
    QVERIFY(folder.read(QStringLiteral("BGL_Traffic/TrafficKLAX.bgl")).endsWith(kPlan));
    QVERIFY(reloadStarted());
}

void TestTToolsX11::anotherWindowTakesTheFocus_data()
{
    QTest::addColumn<QByteArray>("thief");
    QTest::addColumn<bool>("compiled");
    QTest::newRow("TTools can be activated again") << QByteArray("once") << true;
    QTest::newRow("TTools cannot be activated again") << QByteArray("hide") << false;
}

void TestTToolsX11::anotherWindowTakesTheFocus()
{
    QFETCH(QByteArray, thief);
    QFETCH(bool, compiled);
    ProgramFolder folder;
    prepare(folder);
    platform::FakeSound quiet;
    qputenv("TTOOLS_STANDIN_FOCUS_THIEF", thief);
    qputenv("TTOOLS_STANDIN_TIMEOUT", "8"); // a TTools left open ends by itself

    RunTTools(*loadMainWindow(), QStringLiteral("FlightPlanKLAX.txt TToolPlan4"));

    QCOMPARE(folder.read(QStringLiteral("ttools/thief-focused")), QByteArray("yes\n"));
    // The other program got none of the keys meant for TTools; Alt+F4 did not close it.
    QVERIFY2(!folder.exists(QStringLiteral("ttools/thief-keys")),
        folder.read(QStringLiteral("ttools/thief-keys")).constData());
    QCOMPARE(folder.exists(QStringLiteral("BGL_Traffic/TrafficKLAX.bgl")), compiled);
    QVERIFY(!Forms::get<FrmTTsnag>());
    if (compiled) {
        QCOMPARE(noticeShown(), QString());
        QVERIFY(reloadStarted());
    } else {
        QCOMPARE(noticeShown(), QString::fromLatin1(kTToolsUnreachable));
        QVERIFY(folder.exists(QStringLiteral("ttools/TTools.ini")));
        QVERIFY(Forms::get<frmSG>());
    }
}

void TestTToolsX11::resultWrittenSlowly_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("compiled");
    // Ten chunks over six seconds, with a close delay of two: TTools is still writing at Alt+F4.
    QTest::newRow("still writing at the close key")
        << QByteArray("TTOOLS_STANDIN_CHUNK_MS") << QByteArray("600") << true;
    QTest::newRow("aborts half way") << QByteArray("TTOOLS_STANDIN_ABORT_AFTER") << QByteArray("4") << false;
    QTest::newRow("writes nothing") << QByteArray("TTOOLS_STANDIN_EMPTY") << QByteArray("1") << false;
}

void TestTToolsX11::resultWrittenSlowly()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, value);
    QFETCH(bool, compiled);
    ProgramFolder folder;
    prepare(folder, QStringLiteral("2"));
    platform::FakeSound quiet;
    qputenv("TTOOLS_STANDIN_CHUNKS", "10");
    qputenv("TTOOLS_STANDIN_CHUNK_MS", "100");
    qputenv(name.constData(), value);

    RunTTools(*loadMainWindow(), QStringLiteral("FlightPlanKLAX.txt TToolPlan4"));

    if (compiled) {
        const QByteArray bgl = folder.read(QStringLiteral("BGL_Traffic/TrafficKLAX.bgl"));
        QCOMPARE(bgl.size(), qsizetype(20 + 10 * 1000 + kPlan.size()));
        QVERIFY(bgl.contains("CHUNK 9 "));
        QVERIFY(bgl.endsWith(kPlan));
        QVERIFY(reloadStarted());
    } else {
        QVERIFY(Forms::get<FrmTTsnag>());
        QVERIFY(!folder.exists(QStringLiteral("BGL_Traffic/TrafficKLAX.bgl")));
        QVERIFY(!BGLCompiled);
    }
}

QUENLO_X11_TEST_MAIN(TestTToolsX11)
// A real Windows program in TTools' place, run by wine where wine is installed: wine's own
// notepad shows its window (after making a new prefix, which takes a while), takes Alt+C and
// closes on Alt+F4; it writes no traffic file, so the run ends in the TTools failure dialog.
void TestTToolsX11::realWindowsProgramThroughWine()
{
    const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
    QString notepad;
    for (const char* folder : { "/usr/lib/x86_64-linux-gnu/wine/x86_64-windows", "/usr/lib/wine/x86_64-windows",
             "/usr/lib/i386-linux-gnu/wine/i386-windows" })
        if (QFileInfo::exists(QString::fromLatin1(folder) + QStringLiteral("/notepad.exe"))) {
            notepad = QString::fromLatin1(folder) + QStringLiteral("/notepad.exe");
            break;
        }
    if (wine.isEmpty() || notepad.isEmpty())
        QSKIP("wine and its notepad.exe are not installed here");
    ProgramFolder folder;
    prepare(folder, QStringLiteral("2"));
    QFile::remove(folder.path(QStringLiteral("ttools/TTools.exe")));
    QVERIFY(QFile::copy(notepad, folder.path(QStringLiteral("ttools/TTools.exe"))));
    qputenv("WINEPREFIX", QFile::encodeName(folder.path(QStringLiteral("wineprefix"))));
    qputenv("WINEDEBUG", "-all");
    qputenv("WINEDLLOVERRIDES", "mscoree,mshtml=");

    RunTTools(*loadMainWindow(), QStringLiteral("FlightPlanKLAX.txt TToolPlan4"));

    // The prefix goes with the test folder; its wine server goes first.
    const QString server = QStandardPaths::findExecutable(QStringLiteral("wineserver"));
    if (!server.isEmpty())
        QProcess::execute(server, { QStringLiteral("-w") });
    qunsetenv("WINEPREFIX");
    qunsetenv("WINEDEBUG");
    qunsetenv("WINEDLLOVERRIDES");
    QCOMPARE(noticeShown(), QString());
    QVERIFY(Forms::get<FrmTTsnag>());
    QVERIFY(!folder.exists(QStringLiteral("BGL_Traffic/TrafficKLAX.bgl")));
    // TTools.ini names the folders as wine's drive Z: sees them.
    QStringList ini;
    QVERIFY(platform::readLines(folder.path(QStringLiteral("ttools/TTools.ini")), ini));
    QVERIFY2(ini.join(QLatin1Char('\n')).contains(QStringLiteral("Z:\\")), qPrintable(ini.join(QLatin1Char('\n'))));
}

#include "tst_ttools_x11.moc"
