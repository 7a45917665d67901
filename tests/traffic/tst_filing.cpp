// Filing a compiled traffic file for a group, the filed plan's information, and its deletion.
#include <QtTest>

#include "ActionTestSupport.h"
#include "support/ProgramFolder.h"

#include "frame/windows/FrmOverwrite.h"
#include "frame/kit/ModuleVars.h"
#include "frame/windows/frmBrowser.h"
#include "platform/fakes/Fakes.h"
#include "traffic/filing/FiledPlanInfo.h"
#include "traffic/dialogs/FrmDelPlan.h"
#include "traffic/window/TrafficActions.h"
#include "traffic/filing/frmInfoView.h"
#include "support/PipeInPlace.h"
#include "platform/TextFile.h"

#include <sys/inotify.h>
#include <unistd.h>

namespace {

// Bytes a text copy would spoil: a NUL, a CR LF, a lone LF and a byte above 127.
const QByteArray kTraffic = QByteArray("BGL\0\r\n\n\x95\xff", 9);

// Files compiled traffic files for groups, shows the information kept beside them and deletes them
// again, using the real actions on a temporary program folder. Commands are passed as the menus
// give them: names, an action word and a trailing number that belongs to neither name. Filing
// copies the traffic file into the scenery folder, writes an information text next to it, records
// a "group,file" entry and reloads the window. The information window follows that text back to
// the flight plan. Other tests cover exact name matching, the order of the steps on disk, leftover
// temporary files and very large plans.
ProgramFolder::Options withGroups()
{
    ProgramFolder::Options options;
    options.groups = QStringList { QStringLiteral("Airline1"), QStringLiteral("Airline10") };
    return options;
}

// Takes the whole file name, prefix and extension included, so tests can also name files with
// capital extensions or hidden ones.
QString filed(const QString& name)
{
    return QStringLiteral("FS9/Scenery/World/scenery/") + name;
}

} // namespace

// State is reset on both sides of each test because the actions work on shared forms and global
// flags. A test builds its ProgramFolder first and loads the window afterwards, so the window
// starts from the files just written.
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

    void dateHasAFourDigitYear();
    void filingTouchesOnlyTheGroupsOwnEntry();
    void filesForTheListedGroup_data();
    void filesForTheListedGroup();
    void deleteFindsTheFiledPlanByItsListedName_data();
    void deleteFindsTheFiledPlanByItsListedName();
    void capitalExtension();
    void deletionReportedOnlyWhenTheFileIsGone();
    void noStepLeavesAWrongInformationText();
    void leftoversOfOursAreRemovedAtTheNextLoad();
    void aPipeAsTheInformationTextIsNotRead();
    void lineEnds_data();
    void lineEnds();
    void infoWindowShowsTheStartOfABigPlan();
};

void TestFiling::informationText()
{
    const QString text
        = filedPlanInfoText(QStringLiteral("Airline1"), QStringLiteral("/sim/Scenery/World/scenery/QuenloAirline1.bgl"),
            QStringLiteral("KLAX"), QStringLiteral("/me/BGL_Traffic"), QStringLiteral("26/12/2026 10:05:00"));
    // Splitting at CR LF has to give exactly eleven lines. A line end after the date would add an
    // empty twelfth.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines,
        QStringList({ "Current flight plan filed by quenlo for Group Airline1 is called: ",
            "/sim/Scenery/World/scenery/QuenloAirline1.bgl", "", "This file is a copy of: ", "TrafficKLAX.bgl", "",
            "Copied from folder: ", "/me/BGL_Traffic", "", "Flight plan filed: ", "26/12/2026 10:05:00" }));
}

// The first row feeds the writer's own output to the reader, so a change of wording in one of them
// alone fails here. The other two rows lack the copy line or the extension, and both give an empty
// name.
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

// The base name is the file name on the line after "This file is a copy of: ", less "Traffic" and
// ".bgl": "TrafficKSFO.bgl" gives "KSFO".
void TestFiling::baseNameReadBack()
{
    QFETCH(QString, text);
    QFETCH(QString, base);
    QCOMPARE(baseNameFromInfo(text), base);
}

// Follows one complete filing for a group that has no filed plan yet, so no question may come up.
// The command splits into base name KLAX and group Airline1; the 5 at the end is dropped.
void TestFiling::filesForAGroup()
{
    ProgramFolder folder(withGroups());
    folder.write(QStringLiteral("BGL_Traffic/TrafficKLAX.bgl"), kTraffic);
    DialogAnswerer<FrmOverwrite> question(true);
    platform::FakeSound sound;
    folder.write(QStringLiteral("complete.wav"), "RIFF");
    // The settings are read, changed in one line and written back before the window loads, so the
    // other lines keep the values the folder was made with.
    QStringList settings = folder.settingsLines();
    settings[6] = QStringLiteral("1");
    folder.writeSettings(settings);

    FilePlan(*loadMainWindow(), QStringLiteral("KLAX FilePlan Airline1 5"));

    QCOMPARE(question.asked, 0);
    // Compared byte for byte: the sample holds a NUL and mixed line ends, so a copy made as text
    // would not match.
    QCOMPARE(folder.read(filed(QStringLiteral("QuenloAirline1.bgl"))), kTraffic);
    const QByteArray info = folder.read(filed(QStringLiteral("QuenloAirline1.txt")));
    QVERIFY(!info.endsWith("\r\n"));
    // Splitting at LF alone leaves a CR at the end of each line but the last, which is why the
    // expected lines below carry one.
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

// Airline10 begins with the whole name Airline1, so its entry shows whether the old filing is
// looked up by the full group name. Either answer has to leave OverwriteAnswer back at 0, ready
// for the next question.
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
        // The group's old KSFO entry is replaced, not joined by a second one, and Airline10 keeps
        // its own.
        QCOMPARE(associate.items(), QStringList({ "Airline1,KLAX.bgl", "Airline10,KSFO.bgl" }));
        QVERIFY(reloadStarted());
    } else {
        // These are the contents the folder helper gave the earlier filing. Finding them
        // unchanged, with the same window still loaded, shows that "no" stopped the action before
        // it touched anything.
        QCOMPARE(folder.read(filed(QStringLiteral("QuenloAirline1.bgl"))), QByteArray("bgl"));
        QCOMPARE(folder.read(filed(QStringLiteral("QuenloAirline1.txt"))), QByteArray("info"));
        QCOMPARE(associate.items(), QStringList({ "Airline1,KSFO.bgl", "Airline10,KSFO.bgl" }));
        QVERIFY(!PlanFiled);
        QCOMPARE(Forms::get<frmSG>(), sg);
    }
}

// A plan is already filed and the question would be answered yes, so only the missing source can
// stop the filing. It has to be noticed before the old filed plan is replaced or removed.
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

// The base name from the information text is looked up as an active .txt plan or an archived .bak.
// The third row has neither file, and the window says so instead of failing.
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
    // The information text comes from a real filing rather than a fixture. Filing reloads the
    // window, so the next line fetches the window again instead of keeping the earlier pointer.
    FilePlan(*loadMainWindow(), QStringLiteral("KLAX FilePlan Airline1 5"));
    frmSG* sg = loadMainWindow();

    ShowFiledPlanInfo(*sg, QStringLiteral("Airline1 ViewFS912"));

    frmInfoView* view = Forms::get<frmInfoView>();
    QVERIFY(view);
    QVERIFY(view->isVisible());
    QCOMPARE(view->windowTitle(), QStringLiteral("quenlo filed plan info for group Airline1"));
    const QString text = view->TxtData->toPlainText();
    // The window puts an empty line before the information text. Its line ends appear as plain LF
    // here, although the file is written with CR LF.
    QVERIFY(text.startsWith(QLatin1String("\nCurrent flight plan filed by quenlo for Group Airline1")));
    for (const QString& part : shown)
        QVERIFY2(text.contains(part), qPrintable(text));
    QVERIFY(text.endsWith(QLatin1String("\n\n")));
    QCOMPARE(Forms::get<frmSG>(), sg);
}

// The group is listed but nothing is filed for it, so a notice appears and no empty window is
// opened.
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
    // Forms are registered by name for the whole process, so the browser is added only if that
    // name is still free.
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
    // The entry for the page on show, mnuHelp, is disabled, and the others stay enabled.
    for (QAction* entry : docs->pageEntries)
        QCOMPARE(entry->isEnabled(), entry->objectName() != QLatin1String("mnuHelp"));
    QVERIFY(Forms::get<frmInfoView>()); // the information stays open beside the docs
}

// The same deletion is reached from two menus, and from the group's own entry the name still
// carries the bullet and three blanks in front. The action has to drop that prefix and the
// trailing number to arrive at "Airline1" in both cases.
void TestFiling::deleteFiledPlan_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("yes");
    const QString prefix = QChar(0x2022) + QStringLiteral("   ");
    QTest::newRow("from Plans filed for") << "Airline1 DelFS94" << true;
    QTest::newRow("from the group's entry") << prefix + "Airline1 DelFS97" << true;
    QTest::newRow("answered no") << "Airline1 DelFS94" << false;
}

// Airline10 is filed too and has to survive a "yes" for Airline1. On "no", both files, both list
// entries and the loaded window stay as they were.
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
    // Unlike the overwrite answer, this one keeps its value after the action: 1 for yes and 2 for
    // no.
    QCOMPARE(ConfirmAnswer, yes ? 1 : 2);
    QCOMPARE(folder.exists(filed(QStringLiteral("QuenloAirline1.bgl"))), !yes);
    QCOMPARE(folder.exists(filed(QStringLiteral("QuenloAirline1.txt"))), !yes);
    QVERIFY(folder.exists(filed(QStringLiteral("QuenloAirline10.bgl"))));
    QCOMPARE(FiledPlanDeleted, yes);
    QCOMPARE(associate.items().size(), yes ? 1 : 2);
    QCOMPARE(reloadStarted(), yes);
}

// The day, month and hour show no leading zero in the American form, and 21:05 becomes 9:05 PM.
void TestFiling::dateHasAFourDigitYear()
{
    const QDateTime when(QDate(2024, 1, 3), QTime(21, 5, 7));
    // An American short date has a two-digit year of its own.
    const QString american = generalDateTime(when, QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY2(american.startsWith(QLatin1String("1/3/2024 9:05:07")), qPrintable(american));
    QVERIFY2(american.endsWith(QLatin1String("PM")), qPrintable(american));
    // Without a locale argument the order of the parts depends on the machine, so only the full
    // year and the minutes and seconds are checked.
    const QString here = generalDateTime(when);
    QVERIFY2(here.contains(QLatin1String("2024")) && here.contains(QLatin1String("05:07")), qPrintable(here));
}

// "Air" is the start of "Airline1" and also the file part of "Other,Air.bgl". Filing and deleting
// both have to compare the whole group field, or one of those two entries would be lost.
void TestFiling::filingTouchesOnlyTheGroupsOwnEntry()
{
    ProgramFolder::Options options;
    options.groups = QStringList { QStringLiteral("Air"), QStringLiteral("Airline1") };
    ProgramFolder folder(options);
    folder.write(QStringLiteral("BGL_Traffic/TrafficKLAX.bgl"), kTraffic);
    frmSG* sg = loadMainWindow();
    HiddenList& associate = Forms::get<frmRefresh>()->LstAssociate;
    associate.AddItem(QStringLiteral("Airline1,KSFO.bgl"));
    associate.AddItem(QStringLiteral("Other,Air.bgl"));

    FilePlan(*sg, QStringLiteral("KLAX FilePlan Air 5"));
    QCOMPARE(associate.items(), QStringList({ "Air,KLAX.bgl", "Airline1,KSFO.bgl", "Other,Air.bgl" }));

    folder.addFiled(QStringLiteral("Air"));
    DialogAnswerer<FrmDelPlan> question(true);
    // The filing above has reloaded the window, so this asks for the current one rather than using
    // sg again.
    DeleteFiledPlan(*loadMainWindow(), QStringLiteral("Air DelFS94"));
    QCOMPARE(associate.items(), QStringList({ "Airline1,KSFO.bgl", "Other,Air.bgl" }));
}

// Names that make the command hard to split, because blanks and the action word itself may occur
// inside them.
void TestFiling::filesForTheListedGroup_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("group");
    QTest::newRow("blank in an older group's name") << "KLAX"
                                                    << "My Group";
    QTest::newRow("blank in the traffic file's name") << "My KLAX"
                                                      << "Group";
    // The command reads "A FilePlan B FilePlan Group 5". Splitting at the first action word would
    // give the base name "A" and a group that isn't listed.
    QTest::newRow("word in the traffic file's name") << "A FilePlan B"
                                                     << "Group";
    // The command reads "KLAX FilePlan FilePlan 5". Splitting at the last action word would leave
    // "5" where the group should be, so position alone can't settle it; the listed group names do.
    QTest::newRow("group named like the word") << "KLAX"
                                               << "FilePlan";
}

// "Group" is listed beside "My Group", so a match on the end of the name alone could file for the
// wrong one.
void TestFiling::filesForTheListedGroup()
{
    QFETCH(QString, base);
    QFETCH(QString, group);
    ProgramFolder::Options options;
    options.groups = QStringList { QStringLiteral("My Group"), QStringLiteral("Group"), QStringLiteral("FilePlan") };
    ProgramFolder folder(options);
    folder.write(QStringLiteral("BGL_Traffic/Traffic") + base + QStringLiteral(".bgl"), kTraffic);

    FilePlan(*loadMainWindow(), base + QStringLiteral(" FilePlan ") + group + QStringLiteral(" 5"));

    // Lists every filed traffic file, so a second copy under another group's name would fail here
    // as well.
    QCOMPARE(QDir(folder.scenery()).entryList({ "Quenlo*.bgl" }, QDir::Files),
        QStringList({ QStringLiteral("Quenlo") + group + QStringLiteral(".bgl") }));
    QCOMPARE(Forms::get<frmRefresh>()->LstAssociate.items(), QStringList({ group + "," + base + ".bgl" }));
}

// The bullet row matters because the same character begins the item prefix. Removing it wherever
// it occurs would turn "A•B" into "AB", which is another filed plan here.
void TestFiling::deleteFindsTheFiledPlanByItsListedName_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("gone");
    const QString prefix = QChar(0x2022) + QStringLiteral("   ");
    QTest::newRow("blank, from Plans filed for") << "My Group DelFS94"
                                                 << "My Group";
    QTest::newRow("blank, from the group's entry") << prefix + "My Group DelFS97"
                                                   << "My Group";
    QTest::newRow("without the blank") << "MyGroup DelFS94"
                                       << "MyGroup";
    QTest::newRow("bullet in the name") << QStringLiteral("A%1B DelFS94").arg(QChar(0x2022))
                                        << QStringLiteral("A%1B").arg(QChar(0x2022));
}

// All four groups have filed plans, and their names differ only by a blank or a bullet. Both files
// of the named group have to go and the six others stay.
void TestFiling::deleteFindsTheFiledPlanByItsListedName()
{
    QFETCH(QString, command);
    QFETCH(QString, gone);
    ProgramFolder folder;
    const QStringList groups { QStringLiteral("My Group"), QStringLiteral("MyGroup"), QStringLiteral("AB"),
        QStringLiteral("A%1B").arg(QChar(0x2022)) };
    for (const QString& group : groups)
        folder.addFiled(group);
    DialogAnswerer<FrmDelPlan> question(true);

    DeleteFiledPlan(*loadMainWindow(), command);

    for (const QString& group : groups) {
        QCOMPARE(folder.exists(filed(QStringLiteral("Quenlo") + group + QStringLiteral(".bgl"))), group != gone);
        QCOMPARE(folder.exists(filed(QStringLiteral("Quenlo") + group + QStringLiteral(".txt"))), group != gone);
    }
    QVERIFY(FiledPlanDeleted);
}

// On a file system that tells capitals apart, "QuenloAlpha.BGL" isn't found by asking for ".bgl",
// so the lookup has to ignore the case of the extension and then use the name as it is on disk.
void TestFiling::capitalExtension()
{
    ProgramFolder folder;
    folder.write(filed(QStringLiteral("QuenloAlpha.BGL")), "bgl");
    folder.write(filed(QStringLiteral("QuenloAlpha.TXT")),
        filedPlanInfoText(QStringLiteral("Alpha"), QStringLiteral("x"), QStringLiteral("KLAX"), QStringLiteral("t"),
            QStringLiteral("now"))
            .toLatin1());
    folder.addPlan(QStringLiteral("KLAX.txt"), "LEG ONE");

    ShowFiledPlanInfo(*loadMainWindow(), QStringLiteral("Alpha ViewFS93"));
    QVERIFY(Forms::get<frmInfoView>());
    // The text can only come by the full chain: QuenloAlpha.TXT names TrafficKLAX.bgl, which leads
    // to KLAX.txt and its contents.
    QVERIFY(Forms::get<frmInfoView>()->TxtData->toPlainText().contains(QLatin1String("LEG ONE")));

    DialogAnswerer<FrmDelPlan> question(true);
    DeleteFiledPlan(*loadMainWindow(), QStringLiteral("Alpha DelFS93"));
    QCOMPARE(question.asked, 1);
    QVERIFY(!folder.exists(filed(QStringLiteral("QuenloAlpha.BGL"))));
    QVERIFY(!folder.exists(filed(QStringLiteral("QuenloAlpha.TXT"))));
    QVERIFY(FiledPlanDeleted);
    QVERIFY(reloadStarted());
}

// The command names the group "Alpha.BGL", while the file on disk belongs to "Alpha". With no
// filed plan for that name, the action has to end with a notice, without asking and without
// setting FiledPlanDeleted.
void TestFiling::deletionReportedOnlyWhenTheFileIsGone()
{
    ProgramFolder folder;
    folder.write(filed(QStringLiteral("QuenloAlpha.BGL")), "bgl");
    DialogAnswerer<FrmDelPlan> question(true);
    frmSG* sg = loadMainWindow();

    // A name that names no filed plan (as "Alpha.BGL" less a lower-case ".bgl" once did).
    DeleteFiledPlan(*sg, QStringLiteral("Alpha.BGL DelFS93"));

    QCOMPARE(noticeShown(), QStringLiteral("No FS9 flight plan filed for group Alpha.BGL"));
    QCOMPARE(question.asked, 0);
    QVERIFY(!FiledPlanDeleted);
    QVERIFY(folder.exists(filed(QStringLiteral("QuenloAlpha.BGL"))));
    QCOMPARE(Forms::get<frmSG>(), sg);
}

namespace {

// What happens in a folder, one step after the other, as the kernel reports it.
class FolderSteps {
public:
    // The watch reports only what happens after it is set, so the object has to be made once the
    // folder is filled and the window loaded. Without IN_NONBLOCK, the read that finds the queue
    // empty would wait forever.
    explicit FolderSteps(const QString& folder)
    {
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        inotify_add_watch(m_fd, QFile::encodeName(folder).constData(),
            IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~FolderSteps() { ::close(m_fd); }
    // The object owns its descriptor. A copy would close the same number twice, and by then it
    // could belong to another open file.
    FolderSteps(const FolderSteps&) = delete;
    FolderSteps& operator=(const FolderSteps&) = delete;
    bool isValid() const { return m_fd >= 0; }

    struct Step {
        uint32_t mask;
        QString name;
    };
    // Empties the queue and returns the steps in the order they happened. A second call gives only
    // what has happened since.
    QList<Step> read()
    {
        QList<Step> steps;
        // The kernel fills the buffer with event structures that are read in place, so the buffer
        // needs their alignment.
        alignas(inotify_event) char buffer[1 << 16];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            // An empty queue makes the non-blocking read fail with -1, which is the normal way out
            // of this loop.
            if (n <= 0)
                break;
            for (char* p = buffer; p < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                steps.append({ event->mask, QFile::decodeName(event->len ? event->name : "") });
                // Records differ in length: a fixed header is followed by len bytes of name,
                // padding included. Stepping by the header size alone would land inside the name.
                p += sizeof(inotify_event) + event->len;
            }
        }
        return steps;
    }

private:
    int m_fd = -1;
};

} // namespace

// Checks the order of the steps on disk, not just the result. If the new traffic file arrived
// while the old text was still there, the text would describe the wrong file, and an interruption
// at that moment would leave it so.
void TestFiling::noStepLeavesAWrongInformationText()
{
    ProgramFolder folder(withGroups());
    folder.write(QStringLiteral("BGL_Traffic/TrafficKLAX.bgl"), kTraffic);
    folder.addFiled(QStringLiteral("Airline1"));
    DialogAnswerer<FrmOverwrite> question(true);
    frmSG* sg = loadMainWindow();
    // Set after the window is loaded, so the load's own work in the folder isn't replayed as part
    // of the filing.
    FolderSteps steps(folder.scenery());
    QVERIFY(steps.isValid());

    FilePlan(*sg, QStringLiteral("KLAX FilePlan Airline1 5"));
    QVERIFY(PlanFiled);

    // Replay the steps: a kill after any of them leaves the folder as it stands then. The old
    // information must be gone before the new traffic file takes the filed plan's name.
    const QString bgl = QStringLiteral("QuenloAirline1.bgl");
    const QString txt = QStringLiteral("QuenloAirline1.txt");
    // The replay starts with the old pair in place. Text leaves, then traffic arrives: the flags
    // go from (false, true) to (false, false) to (true, false), which passes. Traffic first gives
    // (true, true) and fails at that step.
    bool newTraffic = false;
    bool oldInfo = true;
    int n = 0;
    for (const FolderSteps::Step& step : steps.read()) {
        ++n;
        const bool arrives = step.mask & (IN_CREATE | IN_MOVED_TO);
        // A rename away counts as leaving, just like a deletion, so the check doesn't depend on
        // which of the two the filing uses.
        const bool leaves = step.mask & (IN_DELETE | IN_MOVED_FROM);
        if (step.name == bgl && arrives)
            newTraffic = true;
        // Whether the text is removed or a new one takes its name, the old contents are gone from
        // that step on.
        if (step.name == txt && (arrives || leaves))
            oldInfo = false;
        QVERIFY2(!(newTraffic && oldInfo), qPrintable(QStringLiteral("after step %1").arg(n)));
        // Every other file that appears is a temporary file of ours, which no listing shows.
        if (arrives && step.name != bgl && step.name != txt)
            QVERIFY2(platform::isOwnTempFileName(step.name), qPrintable(step.name));
    }
    QVERIFY(newTraffic);
    QCOMPARE(folder.read(filed(bgl)), kTraffic);
    QVERIFY(folder.read(filed(txt)).contains("TrafficKLAX.bgl"));
    // Hidden files are listed too, so a temporary file left behind would show up. The sort tells
    // capitals apart, which puts "Quenlo" before "demcat19".
    QCOMPARE(QDir(folder.scenery()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
        QStringList({ bgl, txt, QStringLiteral("demcat19.bgl") }));
}

// Temporary names are a dot, the target's name, six characters and the shared suffix. One is
// placed in each of the three folders the program writes to, as if a write had been cut short, and
// loading the window has to clear them all.
void TestFiling::leftoversOfOursAreRemovedAtTheNextLoad()
{
    ProgramFolder folder(withGroups());
    const QString ours = QStringLiteral(".QuenloAirline1.bgl.a1b2c3") + QLatin1String(platform::kTempSuffix);
    folder.write(filed(ours), "half");
    folder.write(QStringLiteral("BGL_Traffic/.TrafficKLAX.bgl.zz9zz9") + QLatin1String(platform::kTempSuffix), "half");
    folder.write(QStringLiteral(".QL_Mygroups.cfg.000000") + QLatin1String(platform::kTempSuffix), "half");
    // Not ours: a hidden file of the user's stays.
    folder.write(filed(QStringLiteral(".keep")), "user");

    frmSG* sg = loadMainWindow();

    QVERIFY(!folder.exists(filed(ours)));
    QCOMPARE(QDir(folder.traffic()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(!folder.exists(QStringLiteral(".QL_Mygroups.cfg.000000") + QLatin1String(platform::kTempSuffix)));
    // A leading dot alone isn't enough to count as a leftover; this file lacks the suffix and
    // stays.
    QVERIFY(folder.exists(filed(QStringLiteral(".keep"))));
    QVERIFY(sg->LstAirportsOld.isEmpty());
}

// CR LF counts as one line end, and a lone CR or LF as one each. In CR CR LF the first CR stands
// alone and the rest is a pair, so two line ends come out.
void TestFiling::lineEnds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("CR LF") << "a\r\nb\r\n"
                           << "a\nb\n";
    QTest::newRow("lone CR and LF") << "a\rb\nc"
                                    << "a\nb\nc";
    QTest::newRow("CR CR LF") << "a\r\r\nb"
                              << "a\n\nb";
    QTest::newRow("empty") << ""
                           << "";
}

void TestFiling::lineEnds()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(withPlainLineEnds(text), shown);
}

// The plan is built just past the display limit, with a marker line at each end. The first has to
// be shown and the last cut off, with a note in the window saying so.
void TestFiling::infoWindowShowsTheStartOfABigPlan()
{
    ProgramFolder folder(withGroups());
    folder.write(QStringLiteral("BGL_Traffic/TrafficKLAX.bgl"), kTraffic);
    const QByteArray line = "AC#1,N1,100%,24Hr,IFR,08:00:00,00:00:00,240,F,1,KSFO,12:00:00,00:00:00,240,F,2,KLAX\r\n";
    QByteArray plan;
    // The loop runs until the repeated lines alone exceed kShownBytes, so the last marker lies
    // beyond the limit whatever its value.
    while (plan.size() <= kShownBytes)
        plan += line;
    folder.addPlan(QStringLiteral("KLAX.txt"), "FIRST LINE\r\n" + plan + "LAST LINE\r\n");
    FilePlan(*loadMainWindow(), QStringLiteral("KLAX FilePlan Airline1 5"));

    ShowFiledPlanInfo(*loadMainWindow(), QStringLiteral("Airline1 ViewFS912"));

    const QString text = Forms::get<frmInfoView>()->TxtData->toPlainText();
    QVERIFY(text.contains(QLatin1String("FIRST LINE\nAC#1")));
    QVERIFY(!text.contains(QLatin1String("LAST LINE")));
    QVERIFY(!text.contains(QLatin1Char('\r')));
    QVERIFY(text.contains(QLatin1String("[... the plan goes on: only its first 4 MB are shown here]")));
    // The extra 10000 characters leave room for the headings, paths and closing note around the
    // plan.
    QVERIFY(text.size() < kShownBytes + 10000);
}

// This only defines main. The test defined below it still runs, because Qt Test finds the slots
// through the class's meta-object and not by their place in the source.
QTEST_MAIN(TestFiling)
// The information window reads the filed plan's text beside the traffic file: a named pipe put
// there fails the read at once rather than freezing the window.
void TestFiling::aPipeAsTheInformationTextIsNotRead()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("QuenloKLAX.txt"));
    PipeInPlace pipe(path);
    QVERIFY(pipe.made());
    QString text;
    QVERIFY(!readShownPart(path, text));
    QVERIFY(!pipe.wasHeld());
}

#include "tst_filing.moc"
