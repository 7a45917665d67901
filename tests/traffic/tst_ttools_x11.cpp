// The compile run end to end under a real X server: the stand-in TTools is started, activated
// and driven by real key events, and its result lands in the traffic folder.
#include <QtTest>

#include "ActionTestSupport.h"
#include "ProgramFolder.h"

#include "platform/Fakes.h"
#include "traffic/FrmTTsnag.h"
#include "traffic/TrafficActions.h"

#include <QProcessEnvironment>

namespace {

const QByteArray kPlan = "AC#1,N1,100%,24Hr,IFR,08:00:00,00:00:00,240,F,1,KSFO,12:00:00,00:00:00,240,F,2,KLAX\r\n";

void prepare(ProgramFolder& folder)
{
    QStringList lines = folder.settingsLines();
    lines[5] = QStringLiteral("1");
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
        qunsetenv("TTOOLS_STANDIN_TIMEOUT");
    }

    void compilesWithTheStandInTTools();
    void failedCompileThenTToolsByHand();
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

QTEST_MAIN(TestTToolsX11)
#include "tst_ttools_x11.moc"
