// Filing a compiled traffic file for a group, the filed plan's information, and its deletion.
#include <QtTest>

#include "ActionTestSupport.h"
#include "ProgramFolder.h"

#include "frame/FrmOverwrite.h"
#include "frame/ModuleVars.h"
#include "frame/frmBrowser.h"
#include "platform/Fakes.h"
#include "traffic/FiledPlanInfo.h"
#include "traffic/FrmDelPlan.h"
#include "traffic/TrafficActions.h"
#include "traffic/frmInfoView.h"

namespace {

// Bytes a text copy would spoil: a NUL, a CR LF, a lone LF and a byte above 127.
const QByteArray kTraffic = QByteArray("BGL\0\r\n\n\x95\xff", 9);

ProgramFolder::Options withGroups()
{
    ProgramFolder::Options options;
    options.groups = QStringList { QStringLiteral("Airline1"), QStringLiteral("Airline10") };
    return options;
}

QString filed(const QString& name)
{
    return QStringLiteral("FS9/Scenery/World/scenery/") + name;
}

} // namespace

class TestFiling : public QObject {
    Q_OBJECT
private slots:
    void init() { resetProgramState(); }
    void cleanup() { resetProgramState(); }

    void informationText();
    void baseNameReadBack_data();
    void baseNameReadBack();

    void filesForAGroup();
    void refilingAsksFirst_data();
    void refilingAsksFirst();
    void missingTrafficFileIsReported();

    void infoWindow_data();
    void infoWindow();
    void infoOfAGroupWithoutInfoText();
    void infoWindowDocs();

    void deleteFiledPlan_data();
    void deleteFiledPlan();
};

void TestFiling::informationText()
{
    const QString text
        = filedPlanInfoText(QStringLiteral("Airline1"), QStringLiteral("/sim/Scenery/World/scenery/QuenloAirline1.bgl"),
            QStringLiteral("KLAX"), QStringLiteral("/me/BGL_Traffic"), QStringLiteral("26/12/2026 10:05:00"));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines,
        QStringList({ "Current flight plan filed by quenlo for Group Airline1 is called: ",
            "/sim/Scenery/World/scenery/QuenloAirline1.bgl", "", "This file is a copy of: ", "TrafficKLAX.bgl", "",
            "Copied from folder: ", "/me/BGL_Traffic", "", "Flight plan filed: ", "26/12/2026 10:05:00" }));
}

void TestFiling::baseNameReadBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("base");
    const QString written = filedPlanInfoText(QStringLiteral("G"), QStringLiteral("/s/QuenloG.bgl"),
        QStringLiteral("KSFO"), QStringLiteral("/t"), QStringLiteral("now"));
    QTest::newRow("as filing writes it") << written << "KSFO";
    QTest::newRow("no copy line") << "something else"
                                  << "";
    QTest::newRow("no .bgl after it") << "This file is a copy of: \r\nTrafficKSFO"
                                      << "";
}

void TestFiling::baseNameReadBack()
{
    QFETCH(QString, text);
    QFETCH(QString, base);
    QCOMPARE(baseNameFromInfo(text), base);
}

void TestFiling::filesForAGroup()
{
    ProgramFolder folder(withGroups());
    folder.write(QStringLiteral("BGL_Traffic/TrafficKLAX.bgl"), kTraffic);
    DialogAnswerer<FrmOverwrite> question(true);
    platform::FakeSound sound;
    folder.write(QStringLiteral("complete.wav"), "RIFF");
    QStringList settings = folder.settingsLines();
    settings[6] = QStringLiteral("1");
    folder.writeSettings(settings);

    FilePlan(*loadMainWindow(), QStringLiteral("KLAX FilePlan Airline1 5"));

    QCOMPARE(question.asked, 0);
    QCOMPARE(folder.read(filed(QStringLiteral("QuenloAirline1.bgl"))), kTraffic);
    const QByteArray info = folder.read(filed(QStringLiteral("QuenloAirline1.txt")));
    QVERIFY(!info.endsWith("\r\n"));
    const QList<QByteArray> lines = info.split('\n');
    QCOMPARE(lines.size(), 11);
    QCOMPARE(lines.at(1), folder.scenery().toLocal8Bit() + "/QuenloAirline1.bgl\r");
    QCOMPARE(lines.at(4), QByteArray("TrafficKLAX.bgl\r"));
    QCOMPARE(lines.at(7), folder.traffic().toLocal8Bit() + "\r");
    QVERIFY(!lines.at(10).isEmpty());

    frmRefresh* state = Forms::get<frmRefresh>();
    QCOMPARE(state->LstAssociate.items(), QStringList({ "Airline1,KLAX.bgl" }));
    QCOMPARE(state->TxtLatestGroup, QStringLiteral("Airline1"));
    QVERIFY(PlanFiled);
    QCOMPARE(sound.plays.size(), 1);
    QVERIFY(reloadStarted());
}

void TestFiling::refilingAsksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes replaces") << true;
    QTest::newRow("no keeps") << false;
}

void TestFiling::refilingAsksFirst()
{
    QFETCH(bool, yes);
    ProgramFolder folder(withGroups());
    folder.write(QStringLiteral("BGL_Traffic/TrafficKLAX.bgl"), kTraffic);
    folder.addFiled(QStringLiteral("Airline1"));
    frmSG* sg = loadMainWindow();
    HiddenList& associate = Forms::get<frmRefresh>()->LstAssociate;
    associate.AddItem(QStringLiteral("Airline1,KSFO.bgl"));
    associate.AddItem(QStringLiteral("Airline10,KSFO.bgl"));
    DialogAnswerer<FrmOverwrite> question(yes);

    FilePlan(*sg, QStringLiteral("KLAX FilePlan Airline1 5"));

    QCOMPARE(question.asked, 1);
    QCOMPARE(OverwriteAnswer, 0);
    if (yes) {
        QCOMPARE(folder.read(filed(QStringLiteral("QuenloAirline1.bgl"))), kTraffic);
        QCOMPARE(associate.items(), QStringList({ "Airline1,KLAX.bgl", "Airline10,KSFO.bgl" }));
        QVERIFY(reloadStarted());
    } else {
        QCOMPARE(folder.read(filed(QStringLiteral("QuenloAirline1.bgl"))), QByteArray("bgl"));
        QCOMPARE(folder.read(filed(QStringLiteral("QuenloAirline1.txt"))), QByteArray("info"));
        QCOMPARE(associate.items(), QStringList({ "Airline1,KSFO.bgl", "Airline10,KSFO.bgl" }));
        QVERIFY(!PlanFiled);
        QCOMPARE(Forms::get<frmSG>(), sg);
    }
}

void TestFiling::missingTrafficFileIsReported()
{
    ProgramFolder folder(withGroups());
    folder.addFiled(QStringLiteral("Airline1"));
    DialogAnswerer<FrmOverwrite> question(true);
    frmSG* sg = loadMainWindow();

    FilePlan(*sg, QStringLiteral("KLAX FilePlan Airline1 5"));

    QCOMPARE(noticeShown(), QStringLiteral("Can't find TrafficKLAX.bgl"));
    QCOMPARE(folder.read(filed(QStringLiteral("QuenloAirline1.bgl"))), QByteArray("bgl"));
    QCOMPARE(Forms::get<frmSG>(), sg);
    QVERIFY(!PlanFiled);
}

void TestFiling::infoWindow_data()
{
    QTest::addColumn<QString>("planFile");
    QTest::addColumn<QStringList>("shown");
    const QString head = QStringLiteral("\n**********************\n    Additional information:   \n\n"
                                        "**********************\n\nProbably a bgl of text plan file:\n\n");
    QTest::newRow("active plan") << "KLAX.txt"
                                 << QStringList { head,
                                        "/TXT_MyPlans/KLAX.txt\n\nThat text flight plan: \n\nLEG ONE\n\n" };
    QTest::newRow("archived plan") << "KLAX.bak"
                                   << QStringList { "That text flight plan is archived as: \n\n",
                                          "/TXT_MyPlans/KLAX.bak\n\nFile contents:\n\nLEG ONE\n\n" };
    QTest::newRow("neither") << ""
                             << QStringList { "That text flight plan: \n\nis not an active flight plan nor is it "
                                              "archived ... sorry\n\n" };
}

void TestFiling::infoWindow()
{
    QFETCH(QString, planFile);
    QFETCH(QStringList, shown);
    ProgramFolder folder(withGroups());
    folder.write(QStringLiteral("BGL_Traffic/TrafficKLAX.bgl"), kTraffic);
    if (!planFile.isEmpty())
        folder.addPlan(planFile, "LEG ONE");
    FilePlan(*loadMainWindow(), QStringLiteral("KLAX FilePlan Airline1 5"));
    frmSG* sg = loadMainWindow();

    ShowFiledPlanInfo(*sg, QStringLiteral("Airline1 ViewFS912"));

    frmInfoView* view = Forms::get<frmInfoView>();
    QVERIFY(view);
    QVERIFY(view->isVisible());
    QCOMPARE(view->windowTitle(), QStringLiteral("quenlo filed plan info for group Airline1"));
    const QString text = view->TxtData->toPlainText();
    QVERIFY(text.startsWith(QLatin1String("\nCurrent flight plan filed by quenlo for Group Airline1")));
    for (const QString& part : shown)
        QVERIFY2(text.contains(part), qPrintable(text));
    QVERIFY(text.endsWith(QLatin1String("\n\n")));
    QCOMPARE(Forms::get<frmSG>(), sg);
}

void TestFiling::infoOfAGroupWithoutInfoText()
{
    ProgramFolder folder(withGroups());
    frmSG* sg = loadMainWindow();
    ShowFiledPlanInfo(*sg, QStringLiteral("Airline1 ViewFS912"));
    QCOMPARE(noticeShown(), QStringLiteral("No filed plan info for group Airline1"));
    QVERIFY(!Forms::get<frmInfoView>());
}

void TestFiling::infoWindowDocs()
{
    if (!Forms::isRegistered(QString::fromLatin1(frmBrowser::kName)))
        Forms::registerForm(QString::fromLatin1(frmBrowser::kName), [] { return new frmBrowser; });
    ProgramFolder folder(withGroups());
    folder.write(QStringLiteral("BGL_Traffic/TrafficKLAX.bgl"), kTraffic);
    FilePlan(*loadMainWindow(), QStringLiteral("KLAX FilePlan Airline1 5"));
    ShowFiledPlanInfo(*loadMainWindow(), QStringLiteral("Airline1 ViewFS912"));
    frmInfoView* view = Forms::get<frmInfoView>();
    QVERIFY(view);

    view->mnuDocs_Click();
    QCOMPARE(DocsPage, QStringLiteral("help.html"));
    frmBrowser* docs = Forms::get<frmBrowser>();
    QVERIFY(docs);
    for (QAction* entry : docs->pageEntries)
        QCOMPARE(entry->isEnabled(), entry->objectName() != QLatin1String("mnuHelp"));
    QVERIFY(Forms::get<frmInfoView>()); // the information stays open beside the docs
}

void TestFiling::deleteFiledPlan_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("yes");
    const QString prefix = QChar(0x2022) + QStringLiteral("   ");
    QTest::newRow("from Plans filed for") << "Airline1 DelFS94" << true;
    QTest::newRow("from the group's entry") << prefix + "Airline1 DelFS97" << true;
    QTest::newRow("answered no") << "Airline1 DelFS94" << false;
}

void TestFiling::deleteFiledPlan()
{
    QFETCH(QString, command);
    QFETCH(bool, yes);
    ProgramFolder folder(withGroups());
    folder.addFiled(QStringLiteral("Airline1"));
    folder.addFiled(QStringLiteral("Airline10"));
    frmSG* sg = loadMainWindow();
    HiddenList& associate = Forms::get<frmRefresh>()->LstAssociate;
    associate.AddItem(QStringLiteral("Airline1,KLAX.bgl"));
    associate.AddItem(QStringLiteral("Airline10,KSFO.bgl"));
    DialogAnswerer<FrmDelPlan> question(yes);

    DeleteFiledPlan(*sg, command);

    QCOMPARE(question.asked, 1);
    QCOMPARE(ConfirmAnswer, yes ? 1 : 2);
    QCOMPARE(folder.exists(filed(QStringLiteral("QuenloAirline1.bgl"))), !yes);
    QCOMPARE(folder.exists(filed(QStringLiteral("QuenloAirline1.txt"))), !yes);
    QVERIFY(folder.exists(filed(QStringLiteral("QuenloAirline10.bgl"))));
    QCOMPARE(FiledPlanDeleted, yes);
    QCOMPARE(associate.items().size(), yes ? 1 : 2);
    QCOMPARE(reloadStarted(), yes);
}

QTEST_MAIN(TestFiling)
#include "tst_filing.moc"
