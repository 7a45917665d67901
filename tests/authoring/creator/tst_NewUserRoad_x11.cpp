// A new user's road under a real X server: the main window's "Run plan creator", a plan made
// and saved under a new name, the plan in the Text Plans menu, compiled with the stand-in
// TTools, and loaded back later with Edit Existing.

#include "support/AuthoringWindows.h"
#include "support/X11TestMain.h"
#include "authoring/files/FrmNewFile.h"
#include "authoring/files/FrmOldFile.h"
#include "platform/fakes/Fakes.h"
#include "traffic/window/TrafficActions.h"

#include "traffic/ActionTestSupport.h"
#include "traffic/MainWindowTest.h"
#include "CreatorFixture.h"
#include "support/OpenPlanDialog.h"

#include <QtTest>

using namespace creatorfixture;

// One long test walks the whole road, and each stage uses what the one before left in the program
// folder: the saved plan appears in the menu, its menu command is compiled, and the same file is
// loaded again at the end.
class TestNewUserRoad : public QObject {
    Q_OBJECT

    static FrmNewPlan* runCreator()
    {
        // Starts the creator by the main window's own command and waits until Edit Existing is
        // enabled, as the form can be there before it is ready. QVERIFY cannot be used in a
        // function that returns a value, so a failure comes back as null for the caller to check.
        frmSG* main = Forms::get<frmSG>();
        if (!main)
            return nullptr;
        main->dispatchCommand(QStringLiteral("RunCreate"));
        if (!QTest::qWaitFor([] { return Forms::get<FrmNewPlan>() && Forms::get<FrmNewPlan>()->CmdEdit->isEnabled(); }))
            return nullptr;
        return Forms::get<FrmNewPlan>();
    }

private slots:
    void initTestCase() { registerFrameTrafficAndAuthoringForms(); }
    void init() { resetProgramState(); }
    void cleanup() { resetProgramState(); }

    void makeSaveCompileAndEditAgain()
    {
        ProgramFolder folder;
        QStringList settings = folder.settingsLines();
        settings[5] = QStringLiteral("1");
        folder.writeSettings(settings);
        writeLists(folder);
        QDir().mkpath(folder.path(QStringLiteral("ttools")));
        QVERIFY(QFile::copy(
            QStringLiteral(QUENLO_FIXTURES_DIR "/TTools.exe"), folder.path(QStringLiteral("ttools/TTools.exe"))));
        platform::FakeSound quiet;

        QVERIFY(loadMainWindow());
        FrmNewPlan* w = runCreator();
        QVERIFY(w);
        fillShuttle(w);
        w->CmdMakeLeg->click();
        const QString made = planLine(w);
        QVERIFY2(made.startsWith(QStringLiteral("AC#4000,N512RW,50%,24Hr,IFR,")), qPrintable(made));
        w->CmdNewFile->click();
        auto* save = Forms::get<FrmNewFile>();
        QVERIFY(save);
        QVERIFY(save->isVisible());
        save->TxtFileName->setText(QStringLiteral("FlightPlansShuttle"));
        save->CmdSave->click();
        // The main window comes back through the event loop after the save, so it is waited for,
        // not just asked for.
        QTRY_VERIFY(Forms::get<frmSG>());
        QVERIFY(!Forms::get<FrmNewPlan>());
        QVERIFY(folder.exists(QStringLiteral("TXT_MyPlans/FlightPlansShuttle.txt")));

        // In the Text Plans menu, with its Run TTools item.
        const cPopMenu& menu = Forms::get<frmSG>()->ctlPopMenu;
        // The plan is searched for by part of its caption. No match leaves plan at 0, and the
        // failure message then lists the captions that were there.
        const int top = menu.IndexForKey(QStringLiteral("mnuTxtPlan"));
        int plan = 0;
        for (int child : menu.children(top))
            if (menu.item(child).caption.contains(QLatin1String("Shuttle")))
                plan = child;
        QVERIFY2(plan, qPrintable(mainwindowtest::childCaptions(menu, top).join(QLatin1Char('|'))));
        const int run = popmenu::childByCaption(menu, plan, QStringLiteral("Run TTools"));
        QVERIFY(run);
        RunTTools(*Forms::get<frmSG>(), menu.ItemCommand(run));
        // The compiling goes on after RunTTools returns, hence the long wait.
        // FlightPlansShuttle.txt gives TrafficShuttle.bgl.
        QTRY_VERIFY_WITH_TIMEOUT(folder.exists(QStringLiteral("BGL_Traffic/TrafficShuttle.bgl")), 20000);
        const QByteArray bgl = folder.read(QStringLiteral("BGL_Traffic/TrafficShuttle.bgl"));
        QVERIFY2(bgl.contains(made.toLatin1()), bgl.constData());

        // Later: loaded back with Edit Existing, and made again to the same line.
        QTRY_VERIFY_WITH_TIMEOUT(Forms::get<frmSG>(), 10000);
        // The first creator went with the save, so the old pointer is replaced.
        w = runCreator();
        QVERIFY(w);
        // Queued before the click, which does not return until the dialog is answered and the plan
        // is read.
        QTimer::singleShot(0, this, [] {
            auto* open = Forms::get<FrmOldFile>();
            QVERIFY(open);
            QVERIFY(selectPlan(open, QStringLiteral("FlightPlansShuttle.txt")));
            open->CmdAppend->click();
        });
        w->CmdEdit->click();
        QCOMPARE(w->TextCall->text(), QStringLiteral("N512RW"));
        QCOMPARE(w->TxtComment->text(), QStringLiteral("Morning shuttle"));
        w->CmdMakeLeg->click();
        // Equal lines show that saving, compiling and loading lost nothing.
        QCOMPARE(planLine(w), made);
    }
};

QUENLO_X11_TEST_MAIN(TestNewUserRoad)
#include "tst_NewUserRoad_x11.moc"
