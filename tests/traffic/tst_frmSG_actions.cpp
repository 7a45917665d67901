// The main window's own actions: groups, the reload cycle and its notices, the openers of other
// windows, Exit and the close box, and the dispatcher's hold while a dialog waits.

#include <QAction>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "MainWindowTest.h"
#include "support/ProgramFolder.h"
#include "frame/windows/FrmMsgBox2.h"
#include "frame/windows/FrmSetup.h"
#include "frame/util/Simulator.h"
#include "frame/kit/Wait.h"
#include "support/DialogAnswerer.h"
#include "platform/fakes/Fakes.h"
#include "traffic/dialogs/FrmDelPlan.h"
#include "traffic/dialogs/FrmNewInput.h"
#include "traffic/ttools/FrmTTsnag.h"
#include "traffic/window/TrafficActions.h"
#include "traffic/window/frmRefresh.h"

using namespace mainwindowtest;

namespace {

// Stands in for the windows of other folders that the main window opens by name.
class StandIn : public Form {
public:
    // Counts the window and gives it both menu entries. The action objects are children of the
    // form, so they go with it and entry() can find them.
    explicit StandIn(const QString& name)
        : Form(name)
    {
        // QHash inserts 0 for a missing name, so the first window of a name gives 1 and a rebuilt
        // one gives 2. Counting here, in the constructor, tells a fresh window from one shown
        // again.
        ++made[name];
        for (const char* entry : { "mnuman", "mnuTour" })
            (new QAction(QString::fromLatin1(entry), this))->setObjectName(QString::fromLatin1(entry));
    }
    // Looks up by object name, not by caption, and gives null for a name the constructor does not
    // create. docsOpeners() dereferences the result, so the names in its table must be in the
    // constructor's list.
    QAction* entry(const char* name) const { return findChild<QAction*>(QString::fromLatin1(name)); }
    // Static, so the counts outlive the windows and would run on from test to test; init() clears
    // them.
    static inline QHash<QString, int> made;
};

void registerStandIn(const char* name)
{
    const QString formName = QString::fromLatin1(name);
    // The lambda runs later, when the window is asked for, so it holds its own copy of the name.
    // The same string is the lookup key and the form's name.
    Forms::registerForm(formName, [formName] { return new StandIn(formName); });
}

// Arranges the answer to the group name dialog: ok false presses Command1, which cancels. Call it
// before the command that opens the dialog, because the dialog is already closed again when that
// command returns.
void typeGroupName(const QString& name, bool ok)
{
    // Both values are captured by copy, since this function has returned by the time the dialog
    // appears.
    whenShown<FrmNewInput>([name, ok](FrmNewInput* input) {
        // Typing and clearing again leaves Ok enabled, so an empty name can reach the action.
        input->TxtFileName->setText(name.isEmpty() ? QStringLiteral("x") : name);
        input->TxtFileName->setText(name);
        (ok ? input->CmdSave : input->Command1)->click();
    });
}

// Gives the notices on display as "objectName=text". They come in the order of the list below, not
// in the order they were set, so an expected list with two notices has to follow it:
// LblAddNewGroup before LblNewBGL.
QStringList visibleNotices(frmSG* sg)
{
    // isVisibleTo(sg) asks whether a label would show if the window did, so the result does not
    // depend on the window itself being on the screen.
    QStringList shown;
    for (QLabel* label : { sg->LblPlanFiled, sg->LblNoMerge, sg->LblNewTextPlan, sg->LblSetupDone, sg->LblAddNewGroup,
             sg->LblDelGroup, sg->LblNewBGL, sg->LblDelText, sg->LblDelBGL, sg->LblDelFS9 })
        if (label->isVisibleTo(sg))
            shown << label->objectName() + QLatin1Char('=') + label->text();
    return shown;
}

} // namespace

// Each test, and each row of a data table, gets its own program folder from init(). The tests call
// timer handlers directly instead of waiting, and arrange dialog answers ahead of the command that
// needs them.
class TestMainActions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addNewGroup_data();
    void addNewGroup();
    void addNewGroupCancelled();
    void addNewGroupUnreadableList_data();
    void addNewGroupUnreadableList();
    void deleteGroup_data();
    void deleteGroup();
    void deleteLastGroup();
    void deleteGroupUndeletableFiledPlan();

    void noticeOrder_data();
    void noticeOrder();
    void noticeTimersHideTheirLabels();
    void reloadKeepsStateLists();

    void openers_data();
    void openers();
    void docsOpeners_data();
    void docsOpeners();
    void commandsHeldWhileDialogWaits();
    void commandsWhileAnOutsideProgramRuns_data();
    void commandsWhileAnOutsideProgramRuns();
    void editOutcomeSurvivesAReloadMeanwhile();
    void filePlanForAnEmptyGroupLine();
    void flyNowTakesTheExecutableLiterally();
    void groupNamedAfterACommand();

    void byeUnloadsEverything();
    void closeBox();

private:
    // Loads the main window if it is not there. Forms::get, by contrast, gives null for a window
    // that is not loaded, which is how the tests see that a reload or an opener has unloaded it.
    frmSG* load() { return Forms::ref<frmSG>(); }
    // Runs the pending reload and gives the window it loads.
    frmSG* finishReload();
    std::unique_ptr<ProgramFolder> m_folder;
};

void TestMainActions::initTestCase()
{
    // FrmSetup is not in this list, so the set-up row of openers() does not run against a StandIn.
    for (const char* name : { "FrmMerge", "FrmFinder", "frmMap1", "FrmNewPlan", "frmBrowser" })
        registerStandIn(name);
}

void TestMainActions::init()
{
    resetShared();
    // docsOpeners() expects the count of frmBrowser to start from 1 in each of its rows.
    StandIn::made.clear();
    m_folder = std::make_unique<ProgramFolder>();
    // A failure here keeps Qt Test from running the test function, so no test works on a folder
    // that could not be made.
    QVERIFY(m_folder->isValid());
}

void TestMainActions::cleanup()
{
    // The windows go first, so none is still loaded when the folder it was working with is
    // removed.
    unloadEverything();
    m_folder.reset();
}

// Plays the second half of a reload, after startReload() or a command has unloaded the main
// window. The handler is called directly, which saves the 800 ms wait. Null means that no reload
// was pending, so callers check the result before using it.
frmSG* TestMainActions::finishReload()
{
    frmRefresh* refresh = Forms::get<frmRefresh>();
    if (!refresh || !refresh->TmrRefresh.isActive())
        return nullptr;
    refresh->TmrRefresh_Timer();
    // Objects handed to deleteLater() are normally destroyed by an event loop, and the direct call
    // above does not return to one. Sending the pending deletions here gets rid of them before the
    // test goes on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return Forms::get<frmSG>();
}

// --- Groups ----------------------------------------------------------------------------------

void TestMainActions::addNewGroup_data()
{
    QTest::addColumn<QString>("name");
    // An empty notice marks a name that is accepted; the test then expects a reload instead of a
    // message.
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QByteArray>("file");
    // A refused name must leave these bytes exactly as they are, CR LF line ends included.
    const QByteArray unchanged("ALPHA\r\ndelta\r\n");
    QTest::newRow("exists in other case") << "Alpha"
                                          << "Group already exists - please choose new name" << unchanged;
    QTest::newRow("blank inside") << "New York"
                                  << "No spaces in names - please choose new name" << unchanged;
    // The name is not trimmed first: "Bravo " is refused, not stored as "Bravo".
    QTest::newRow("trailing blank") << "Bravo "
                                    << "No spaces in names - please choose new name" << unchanged;
    QTest::newRow("empty") << ""
                           << "Empty name - please choose new name" << unchanged;
    // The new group goes between the two old ones, not at the end, and keeps the case in which it
    // was typed.
    QTest::newRow("sorted in") << "Charlie"
                               << "" << QByteArray("ALPHA\r\nCharlie\r\ndelta\r\n");
    QTest::newRow("sorted ignoring case") << "bravo"
                                          << "" << QByteArray("ALPHA\r\nbravo\r\ndelta\r\n");
}

void TestMainActions::addNewGroup()
{
    QFETCH(QString, name);
    QFETCH(QString, notice);
    QFETCH(QByteArray, file);
    m_folder->writeGroups({ QStringLiteral("ALPHA"), QStringLiteral("delta") });
    frmSG* sg = load();
    // The answer has to be waiting before the dispatch, which returns only after the dialog has
    // closed.
    typeGroupName(name, true);
    sg->dispatchCommand(QStringLiteral("NewGroup"));
    // DlgAnswer is back at 0 after Ok as well as after a cancel, as addNewGroupCancelled() shows,
    // so it can't tell the two apart afterwards.
    QCOMPARE(DlgAnswer, 0);
    QVERIFY(!Forms::get<FrmNewInput>());
    QCOMPARE(m_folder->read(QStringLiteral("QL_Mygroups.cfg")), file);

    if (!notice.isEmpty()) {
        QCOMPARE(MsgText, notice);
        QVERIFY(Forms::get<FrmMsgBox2>());
        QCOMPARE(Forms::get<frmSG>(), sg); // no reload
        // A flag left set here would announce a group that was never added at the next load.
        QVERIFY(!GroupAdded);
        return;
    }
    // From here on the old sg pointer must not be used: the window is unloaded and frmRefresh is
    // shown in its place until the timer fires.
    QVERIFY(!Forms::get<frmSG>());
    QVERIFY(Forms::get<frmRefresh>()->isVisible());
    QVERIFY(Forms::get<frmRefresh>()->TmrRefresh.isActive());
    QCOMPARE(Forms::get<frmRefresh>()->TmrRefresh.interval(), 800);
    sg = finishReload();
    QVERIFY(sg);
    QCOMPARE(visibleNotices(sg), QStringList({ "LblAddNewGroup=New Group Added" }));
    // itemAt gives a menu index, or 0 when no item has that path of captions, so it can be tested
    // like a bool.
    QVERIFY(itemAt(sg->ctlPopMenu, QStringLiteral("mnuGroups"), { p3(name) }));
    QVERIFY(!Forms::get<frmRefresh>()->isVisible());
}

// A valid name is typed and then cancelled, so nothing but the cancel can account for the
// unchanged list. There is no message and no reload either.
void TestMainActions::addNewGroupCancelled()
{
    m_folder->writeGroups({ QStringLiteral("Alpha") });
    frmSG* sg = load();
    typeGroupName(QStringLiteral("Bravo"), false);
    sg->AddNewGroup();
    QCOMPARE(DlgAnswer, 0);
    QCOMPARE(Forms::get<frmSG>(), sg);
    QVERIFY(!Forms::get<FrmMsgBox2>());
    QCOMPARE(m_folder->read(QStringLiteral("QL_Mygroups.cfg")), QByteArray("Alpha\r\n"));
}

void TestMainActions::addNewGroupUnreadableList_data()
{
    QTest::addColumn<bool>("folder");
    // A folder in the list's place can be neither read nor replaced; a file without read
    // permission could be replaced, and its groups would be lost.
    QTest::newRow("folder in its place") << true;
    QTest::newRow("file without read permission") << false;
}

void TestMainActions::addNewGroupUnreadableList()
{
    QFETCH(bool, folder);
    const QString list = m_folder->path(QStringLiteral("QL_Mygroups.cfg"));
    if (folder) {
        // mkpath can't make a folder where a file of the same name exists. The result of the
        // removal is ignored because there may be no file to remove.
        QFile::remove(list);
        QVERIFY(QDir(m_folder->root()).mkpath(QStringLiteral("QL_Mygroups.cfg")));
    } else {
        m_folder->writeGroups({ QStringLiteral("Alpha") });
        QVERIFY(QFile::setPermissions(list, QFileDevice::WriteOwner));
        // A privileged user can read the file whatever its permission bits say, and then the case
        // can't be set up. Trying to open it settles that for the user running the test.
        QFile probe(list);
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("this user reads files without read permission");
    }
    frmSG* sg = load();
    // This message comes from loading the window. The attempt to add a group then replaces it with
    // its own, so the two are checked one after the other.
    QCOMPARE(MsgText, QStringLiteral("Group list can't be read - groups not loaded"));
    typeGroupName(QStringLiteral("Charlie"), true);
    sg->AddNewGroup();
    QCOMPARE(MsgText, QStringLiteral("Can't write the group list - group not added"));
    QCOMPARE(Forms::get<frmSG>(), sg);
    // The refused group must not stay in the window's own list either, where it would look added
    // until the next load.
    QVERIFY(sg->LstAirport.isEmpty());
    QVERIFY(!GroupAdded);
    if (!folder) {
        // The test needs the read permission back before it can see that "Alpha" is still in the
        // list.
        QVERIFY(QFile::setPermissions(list, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(m_folder->read(QStringLiteral("QL_Mygroups.cfg")), QByteArray("Alpha\r\n"));
    }
}

void TestMainActions::deleteGroup_data()
{
    QTest::addColumn<bool>("filed");
    QTest::addColumn<bool>("yes");
    // The question depends on whether a plan is filed for the group, so the user learns beforehand
    // that the plan goes too. The notice afterwards makes the same distinction.
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("notice");
    QTest::newRow("filed, yes") << true << true << "This will delete the group and FS9 flight plan for it"
                                << "Group and FS9 flight plan deleted";
    QTest::newRow("not filed, yes") << false << true << "This will delete the group"
                                    << "Group deleted";
    QTest::newRow("filed, no") << true << false << "This will delete the group and FS9 flight plan for it"
                               << "";
}

void TestMainActions::deleteGroup()
{
    QFETCH(bool, filed);
    QFETCH(bool, yes);
    QFETCH(QString, question);
    QFETCH(QString, notice);
    m_folder->writeGroups({ QStringLiteral("Alpha"), QStringLiteral("bravo") });
    if (filed)
        m_folder->addFiled(QStringLiteral("Alpha"));
    // LstAssociate belongs to frmRefresh, which outlives the main window. Its entries read
    // "group,file". Both groups here use KLAX.bgl, so a deletion that matched on the file would
    // remove bravo's entry as well.
    frmRefresh* state = Forms::ref<frmRefresh>();
    state->LstAssociate.AddItem(QStringLiteral("Alpha,KLAX.bgl"));
    state->LstAssociate.AddItem(QStringLiteral("bravo,KLAX.bgl"));

    frmSG* sg = load();
    const int item = itemAt(sg->ctlPopMenu, QStringLiteral("mnuGroups"), { "Delete group", p3("Alpha") });
    // 0 would mean that the menu has no such entry, and the click below would test nothing.
    QVERIFY(item);
    QString asked;
    // asked may be captured by reference because the dialog opens and closes inside the
    // ctlPopMenu_Click call below, while this function is still running.
    whenShown<FrmDelPlan>([&asked, yes](FrmDelPlan* confirm) {
        asked = confirm->Label2->text();
        (yes ? confirm->Command1 : confirm->Command2)->click();
    });
    sg->ctlPopMenu_Click(item);
    QCOMPARE(asked, question);
    QVERIFY(!Forms::get<FrmDelPlan>());

    const QString bgl = QStringLiteral("FS9/Scenery/World/scenery/QuenloAlpha.bgl");
    const QString txt = QStringLiteral("FS9/Scenery/World/scenery/QuenloAlpha.txt");
    if (!yes) {
        // ConfirmAnswer is 2 for no and 1 for yes.
        QCOMPARE(ConfirmAnswer, 2);
        QCOMPARE(Forms::get<frmSG>(), sg);
        // addFiled() laid down both files of the plan, and a no has to leave both.
        QVERIFY(m_folder->exists(bgl) && m_folder->exists(txt));
        QCOMPARE(m_folder->read(QStringLiteral("QL_Mygroups.cfg")), QByteArray("Alpha\r\nbravo\r\n"));
        QCOMPARE(state->LstAssociate.ListCount(), 2);
        return;
    }
    QCOMPARE(ConfirmAnswer, 1);
    QVERIFY(!m_folder->exists(bgl) && !m_folder->exists(txt));
    QCOMPARE(m_folder->read(QStringLiteral("QL_Mygroups.cfg")), QByteArray("bravo\r\n"));
    QCOMPARE(state->LstAssociate.items(), QStringList({ "bravo,KLAX.bgl" }));
    // The old window is gone after a yes, so sg is replaced before it is used again.
    sg = finishReload();
    QVERIFY(sg);
    QCOMPARE(visibleNotices(sg), QStringList({ "LblDelGroup=" + notice }));
    QVERIFY(!itemAt(sg->ctlPopMenu, QStringLiteral("mnuGroups"), { p3("Alpha") }));
    // Loading the window shows the notice and empties GroupDeleted, so the next reload does not
    // show it again.
    QVERIFY(GroupDeleted.isEmpty());
}

void TestMainActions::deleteLastGroup()
{
    m_folder->writeGroups({ QStringLiteral("Alpha") });
    frmSG* sg = load();
    whenShown<FrmDelPlan>([](FrmDelPlan* confirm) { confirm->Command1_Click(); });
    sg->dispatchCommand("DelGroup " + p3("Alpha"));
    QCOMPARE(m_folder->read(QStringLiteral("QL_Mygroups.cfg")), QByteArray());
    // The file is checked apart from its contents: without groups the list stays as a file of zero
    // bytes and is not removed.
    QVERIFY(m_folder->exists(QStringLiteral("QL_Mygroups.cfg")));
    sg = finishReload();
    QVERIFY(sg);
    // Only the fixed entries are left; the "Delete group" submenu is not offered when there is no
    // group to delete.
    QCOMPARE(childCaptions(sg->ctlPopMenu, sg->ctlPopMenu.IndexForKey(QStringLiteral("mnuGroups"))),
        QStringList({ "Add new group", "-" }));
}

// The group may leave the list only when its filed plan could be deleted. Otherwise the plan would
// stay in the scenery folder with no group in the menu to delete it by.
void TestMainActions::deleteGroupUndeletableFiledPlan()
{
    m_folder->writeGroups({ QStringLiteral("Alpha") });
    // A folder in the filed plan's place cannot be deleted as a file.
    m_folder->write(QStringLiteral("FS9/Scenery/World/scenery/QuenloAlpha.bgl/inside"), "x");
    frmSG* sg = load();
    whenShown<FrmDelPlan>([](FrmDelPlan* confirm) { confirm->Command1_Click(); });
    sg->dispatchCommand("DelGroup " + p3("Alpha"));
    QCOMPARE(MsgText, QStringLiteral("Can't delete the filed plan - group not deleted"));
    QVERIFY(Forms::get<FrmMsgBox2>());
    // The same window is still loaded: a failed deletion starts no reload, and both the list file
    // and LstAirport keep the group.
    QCOMPARE(Forms::get<frmSG>(), sg);
    QCOMPARE(m_folder->read(QStringLiteral("QL_Mygroups.cfg")), QByteArray("Alpha\r\n"));
    QCOMPARE(sg->LstAirport.items(), QStringList({ "Alpha" }));
    QVERIFY(GroupDeleted.isEmpty());
}

// --- Notices and the reload cycle ------------------------------------------------------------

void TestMainActions::noticeOrder_data()
{
    // Each row: the outcomes pending, as "name=value" (flags as "name"), and the labels shown.
    QTest::addColumn<QStringList>("pending");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("filed alone") << QStringList { "PlanFiled" }
                                 << QStringList { "LblPlanFiled=FS9 flight plan filed " };
    // The filed notice gives way when another outcome is pending, yet PlanFiled is still reset.
    QTest::newRow("filed with another outcome")
        << QStringList { "PlanFiled", "BGLDeleted" } << QStringList { "LblDelBGL=bgl Traffic file deleted" };
    QTest::newRow("filed with a code") << QStringList { "PlanFiled", "NoticeCode=YESD" }
                                       << QStringList { "LblNewTextPlan=Text flight plan archived" };
    // A code without a text of its own still keeps the filed notice back, so no label is shown at
    // all.
    QTest::newRow("filed with an unknown code") << QStringList { "PlanFiled", "NoticeCode=YESI" } << QStringList {};
    QTest::newRow("no merge") << QStringList { "MergeResult=NoMerge" }
                              << QStringList { "LblNoMerge=No plans were merged" };
    // Three outcomes are pending, but they lead to the same label, so one notice is expected.
    QTest::newRow("merged") << QStringList { "MergeResult=m.txt", "NewPlanFile=m.txt", "LatestPlanFile=m.txt" }
                            << QStringList { "LblNewTextPlan=New text plan detected" };
    QTest::newRow("code YES") << QStringList { "NoticeCode=YES" }
                              << QStringList { "LblNewTextPlan=New text plan detected" };
    QTest::newRow("code YESA") << QStringList { "NoticeCode=YESA" }
                               << QStringList { "LblNewTextPlan=Text file not edited" };
    QTest::newRow("code YESB") << QStringList { "NoticeCode=YESB" }
                               << QStringList { "LblNewTextPlan=No new text plan made" };
    QTest::newRow("code YESC") << QStringList { "NoticeCode=YESC" }
                               << QStringList { "LblNewTextPlan=Aircraft.txt file changed" };
    QTest::newRow("code YESH") << QStringList { "NoticeCode=YESH" }
                               << QStringList { "LblNewTextPlan=Archived bgl deleted" };
    QTest::newRow("code YESJ") << QStringList { "NoticeCode=YESJ" }
                               << QStringList { "LblNewTextPlan=Archived flight plan deleted" };
    // Both want LblNewTextPlan, and the code wins: its text is kept and the new plan is not
    // announced.
    QTest::newRow("code and new plan") << QStringList { "NoticeCode=YESC", "NewPlanFile=a.txt" }
                                       << QStringList { "LblNewTextPlan=Aircraft.txt file changed" };
    QTest::newRow("set-up saved") << QStringList { "SetupSaved=YES" }
                                  << QStringList { "LblSetupDone=New configuration saved" };
    QTest::newRow("group added") << QStringList { "GroupAdded" } << QStringList { "LblAddNewGroup=New Group Added" };
    QTest::newRow("latest plan") << QStringList { "LatestPlanFile=a.txt" }
                                 << QStringList { "LblNewTextPlan=New text plan detected" };
    QTest::newRow("group and filed plan deleted")
        << QStringList { "GroupDeleted=Both" } << QStringList { "LblDelGroup=Group and FS9 flight plan deleted" };
    QTest::newRow("group deleted") << QStringList { "GroupDeleted=Group" }
                                   << QStringList { "LblDelGroup=Group deleted" };
    QTest::newRow("compiled") << QStringList { "BGLCompiled" } << QStringList { "LblNewBGL=New bgl compiled" };
    QTest::newRow("plan deleted") << QStringList { "TextPlanDeleted" }
                                  << QStringList { "LblDelText=Text Plan Deleted" };
    QTest::newRow("filed plan deleted") << QStringList { "FiledPlanDeleted" }
                                        << QStringList { "LblDelFS9=FS9 flight plan deleted" };
    // Notices with labels of their own do not displace each other.
    QTest::newRow("two at once") << QStringList { "GroupAdded", "BGLCompiled" }
                                 << QStringList { "LblAddNewGroup=New Group Added", "LblNewBGL=New bgl compiled" };
}

void TestMainActions::noticeOrder()
{
    QFETCH(QStringList, pending);
    QFETCH(QStringList, shown);
    // The tables turn the names in the rows into the addresses of the shared variables, so one
    // loop can set any of them.
    const QHash<QString, bool*> flags { { "PlanFiled", &PlanFiled }, { "GroupAdded", &GroupAdded },
        { "BGLCompiled", &BGLCompiled }, { "TextPlanDeleted", &TextPlanDeleted }, { "BGLDeleted", &BGLDeleted },
        { "FiledPlanDeleted", &FiledPlanDeleted } };
    const QHash<QString, QString*> texts { { "MergeResult", &MergeResult }, { "NoticeCode", &NoticeCode },
        { "SetupSaved", &SetupSaved }, { "NewPlanFile", &NewPlanFile }, { "LatestPlanFile", &LatestPlanFile },
        { "GroupDeleted", &GroupDeleted } };
    for (const QString& p : pending) {
        // "NoticeCode=YESD" splits into the name "NoticeCode" and the value "YESD"; "PlanFiled"
        // has no value and is set to true. A name in neither table would give a null pointer
        // below, so an outcome used in a new row has to be added to one of them.
        const QString name = p.section(QLatin1Char('='), 0, 0);
        if (flags.contains(name))
            *flags.value(name) = true;
        else
            *texts.value(name) = p.section(QLatin1Char('='), 1);
    }
    // The window picks its notices while it loads, so the outcomes have to be set before this
    // line.
    frmSG* sg = load();
    QCOMPARE(visibleNotices(sg), shown);

    // Every flag is reset by its test; a code outside the table stays.
    for (bool* flag : flags)
        QVERIFY(!*flag);
    QVERIFY(MergeResult.isEmpty());
    QVERIFY(SetupSaved.isEmpty());
    QVERIFY(GroupDeleted.isEmpty());
    QVERIFY(NewPlanFile.isEmpty());
    QVERIFY(LatestPlanFile.isEmpty());
    // For the row with YESI the code is expected to be still there; for the others NoticeCode must
    // be empty.
    QCOMPARE(NoticeCode, pending.contains("NoticeCode=YESI") ? QStringLiteral("YESI") : QString());
}

// Each notice has a timer of its own. The handler stops that timer and hides that label alone, so
// two notices run out independently.
void TestMainActions::noticeTimersHideTheirLabels()
{
    GroupAdded = true;
    BGLCompiled = true;
    frmSG* sg = load();
    QVERIFY(sg->TmrAddNewGroup.isActive());
    QCOMPARE(sg->TmrAddNewGroup.interval(), 4000);
    // Called directly, so the test does not wait the 4000 ms.
    sg->TmrAddNewGroup_Timer();
    QVERIFY(!sg->TmrAddNewGroup.isActive());
    QCOMPARE(visibleNotices(sg), QStringList({ "LblNewBGL=New bgl compiled" }));
    sg->TmrNewBGL_Timer();
    QVERIFY(visibleNotices(sg).isEmpty());
}

// frmRefresh is hidden and shown again but not rebuilt, so what it holds survives while the main
// window is replaced.
void TestMainActions::reloadKeepsStateLists()
{
    frmSG* sg = load();
    frmRefresh* state = Forms::get<frmRefresh>();
    QVERIFY(state);
    state->LstTxtPlans.AddItem(QStringLiteral("KLAX.txt"));
    state->LstBGLFiles.AddItem(QStringLiteral("TrafficKLAX.bgl"));
    state->TxtLatestGroup = QStringLiteral("Alpha");
    // Several rounds show that a reload leaves everything ready for the next one: timer stopped,
    // frmRefresh hidden and the lists neither emptied nor filled twice.
    for (int round = 0; round < 3; ++round) {
        sg->startReload();
        QVERIFY(!Forms::get<frmSG>());
        QVERIFY(state->isVisible());
        sg = finishReload();
        QVERIFY(sg);
        QVERIFY(sg->isVisible());
        QVERIFY(!state->isVisible());
        QVERIFY(!state->TmrRefresh.isActive());
        // Comparing the pointers proves that it is the same window, not a new one with the same
        // contents.
        QCOMPARE(Forms::get<frmRefresh>(), state);
    }
    QCOMPARE(state->LstTxtPlans.items(), QStringList({ "KLAX.txt" }));
    QCOMPARE(state->LstBGLFiles.items(), QStringList({ "TrafficKLAX.bgl" }));
    QCOMPARE(state->TxtLatestGroup, QStringLiteral("Alpha"));
    // The look-alike's menus have the main window's captions and no items.
    QStringList captions;
    for (QMenu* menu : { state->blank, state->blank2, state->blank4, state->blank7, state->blank8, state->blank9 }) {
        captions << menu->title();
        QVERIFY(menu->actions().isEmpty());
    }
    QCOMPARE(captions,
        QStringList(
            { "  &Command  ", "  &Text Plans  ", "  &Groups  ", "  A&vailable Plans  ", "  &Tools  ", "  &Docs  " }));
}

// --- Openers, dispatcher ---------------------------------------------------------------------

void TestMainActions::openers_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    QTest::newRow("merger") << "Merge"
                            << "FrmMerge";
    QTest::newRow("visualizer") << "Visi"
                                << "frmMap1";
    QTest::newRow("plan creator") << "RunCreate"
                                  << "FrmNewPlan";
    QTest::newRow("set-up") << "Config"
                            << "FrmSetup";
    QTest::newRow("finder") << "Finder"
                            << "FrmFinder";
}

// An opener replaces the main window and closes the docs browser too, so sg is not used again
// after the dispatch.
void TestMainActions::openers()
{
    QFETCH(QString, command);
    QFETCH(QString, window);
    frmSG* sg = load();
    Forms::show(QStringLiteral("frmBrowser"));
    // Set to 2 so that a change shows: RunCreate sets it to 1, and the other openers must leave it
    // alone.
    ConfirmAnswer = 2;
    sg->dispatchCommand(command);
    QVERIFY(Forms::isLoaded(window));
    QVERIFY(!Forms::isLoaded(QStringLiteral("frmSG")));
    QVERIFY(!Forms::isLoaded(QStringLiteral("frmBrowser")));
    if (command == QLatin1String("RunCreate")) {
        QCOMPARE(ConfirmAnswer, 1);
        QCOMPARE(MsgText, QStringLiteral("Loading Aircraft and Airports"));
    } else {
        QCOMPARE(ConfirmAnswer, 2);
    }
}

void TestMainActions::docsOpeners_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("entry");
    QTest::newRow("docs") << "help"
                          << "tour.html"
                          << "mnuTour";
    QTest::newRow("see docs") << "help2"
                              << "manedit.html"
                              << "mnuman";
}

void TestMainActions::docsOpeners()
{
    QFETCH(QString, command);
    QFETCH(QString, page);
    QFETCH(QString, entry);
    frmSG* sg = load();
    // The second round finds a browser already loaded and must still build a new one.
    for (int time = 1; time <= 2; ++time) {
        sg->dispatchCommand(command);
        QCOMPARE(DocsPage, page);
        // The cast holds because initTestCase() registered frmBrowser to build a StandIn.
        auto* browser = static_cast<StandIn*>(Forms::loaded(QStringLiteral("frmBrowser")));
        QVERIFY(browser);
        // The entry for the page on display is switched off: "help" shows tour.html and disables
        // mnuTour.
        QVERIFY(!browser->entry(qPrintable(entry))->isEnabled());
        QCOMPARE(StandIn::made.value(QStringLiteral("frmBrowser")), time); // a fresh window each time
        // Unlike the openers above, the docs leave the main window loaded.
        QCOMPARE(Forms::get<frmSG>(), sg);
    }
}

void TestMainActions::commandsHeldWhileDialogWaits()
{
    frmSG* sg = load();
    {
        // The hold lasts as long as this object, so it ends with the closing brace of the block.
        WaitScope waiting;
        sg->dispatchCommand(QStringLiteral("Exit"));
        sg->dispatchCommand(QStringLiteral("Merge"));
        QVERIFY(!sg->TmrShutOff.isActive());
        QCOMPARE(Forms::get<frmSG>(), sg);
        // Held, not dropped without a word.
        FrmMsgBox2* notice = Forms::get<FrmMsgBox2>();
        QVERIFY(notice && notice->isVisible());
        QCOMPARE(notice->Label3->text(), QStringLiteral("Finish what is open first"));
    }
    Forms::unload(QStringLiteral("FrmMsgBox2"));
    // The same command now goes through, which shows that the hold above was the reason it did
    // not.
    sg->dispatchCommand(QStringLiteral("Exit"));
    QVERIFY(sg->TmrShutOff.isActive());

    // A second command picked while the group dialog is up is held back too.
    sg->TmrShutOff.stop();
    // This runs while the dialog is up, so Exit arrives in the middle of NewGroup. The dialog is
    // then cancelled to let the outer dispatch return.
    whenShown<FrmNewInput>([sg](FrmNewInput* input) {
        sg->dispatchCommand(QStringLiteral("Exit"));
        input->Command1_Click();
    });
    sg->dispatchCommand(QStringLiteral("NewGroup"));
    QVERIFY(!sg->TmrShutOff.isActive());
}

void TestMainActions::commandsWhileAnOutsideProgramRuns_data()
{
    QTest::addColumn<bool>("ttools"); // TTools run by hand, else the outside editor on KLAX.txt
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("notice"); // "": the command runs
    QTest::addColumn<QString>("window"); // loaded after the command, when it runs

    const QString editor = QStringLiteral("Close the editor first");
    const QString ttools = QStringLiteral("Close TTools first");
    // The same commands are tried against both programs, and the prefix keeps the row names apart.
    // Exit and the docs go through; commands that would start another program or replace the main
    // window are refused.
    for (bool byHand : { false, true }) {
        const char* run = byHand ? "TTools: " : "editor: ";
        const QString refused = byHand ? ttools : editor;
        QTest::addRow("%sBye", run) << byHand << "Exit"
                                    << ""
                                    << "";
        QTest::addRow("%sdocs", run) << byHand << "help"
                                     << ""
                                     << "frmBrowser";
        QTest::addRow("%sset-up", run) << byHand << "Config" << refused << "";
        QTest::addRow("%smerger", run) << byHand << "Merge" << refused << "";
        QTest::addRow("%snew plan", run) << byHand << "Open Text Editor" << refused << "";
        QTest::addRow("%sedit", run) << byHand << "KSFO.txt EditPlan2" << refused << "";
        QTest::addRow("%scompile", run) << byHand << "KSFO.txt TToolPlan2" << refused << "";
    }
    // These three act on the plan that is open in the editor, KLAX.txt. It has to be recognised in
    // another case ("klax.TXT") and without its extension ("KLAX") too.
    QTest::newRow("editor: delete the plan edited") << false << "KLAX.txt TrashPlan3" << editor << "";
    QTest::newRow("editor: archive the plan edited") << false << "klax.TXT ArchTextPlan3" << editor << "";
    QTest::newRow("editor: restore the plan edited") << false << "KLAX UnArchText" << editor << "";
}

void TestMainActions::commandsWhileAnOutsideProgramRuns()
{
    QFETCH(bool, ttools);
    QFETCH(QString, command);
    QFETCH(QString, notice);
    QFETCH(QString, window);
    m_folder->addPlan(QStringLiteral("KLAX.txt"));
    m_folder->addPlan(QStringLiteral("KSFO.txt"));
    m_folder->useOutsideEditor();

    // Neither fake is passed to anything; constructing them puts them in place, so they have to
    // exist before the program is started.
    platform::FakeLauncher launcher;
    platform::FakeWindowSystem windows;
    bool ran = false;
    QString shown;
    bool byeStarted = false;
    bool windowLoaded = false;
    // The launcher calls this while the program waits for its child, which is the moment at which
    // a user could pick a menu command.
    launcher.onPoll = [&](platform::FakeLauncher::ChildState& child) {
        if (ran)
            return;
        // Set before the dispatch, so a further poll, even one from inside it, does not send the
        // command again.
        ran = true;
        frmSG* sg = Forms::get<frmSG>();
        QVERIFY(sg);
        sg->dispatchCommand(command);
        FrmMsgBox2* box = Forms::get<FrmMsgBox2>();
        shown = box && box->isVisible() ? box->Label3->text() : QString();
        byeStarted = sg->TmrShutOff.isActive();
        // Exit only starts the timer. It is stopped once that has been noted, so the windows are
        // not unloaded in the middle of the test.
        sg->TmrShutOff.stop();
        windowLoaded = !window.isEmpty() && Forms::isLoaded(window);
        QVERIFY(!Forms::isLoaded(QStringLiteral("FrmSetup")) && !Forms::isLoaded(QStringLiteral("FrmMerge")));
        // Ends the child with exit code 0, which lets the waiting call below return.
        child.end(0);
    };

    frmSG* sg = load();
    if (ttools)
        Forms::ref<FrmTTsnag>()->Command1_Click();
    else
        EditTextPlan(*sg, QStringLiteral("KLAX.txt EditPlan3"));

    // If no poll had come, the results below would still have their starting values, and a row
    // expecting nothing could pass.
    QVERIFY(ran);
    QCOMPARE(shown, notice);
    QCOMPARE(byeStarted, command == QLatin1String("Exit"));
    QCOMPARE(windowLoaded, !window.isEmpty());
    // Neither a second editor nor a second TTools was started.
    QCOMPARE(launcher.calls.size(), 1);
}

// The window handed to EditTextPlan is replaced at the first poll, so the outcome has to travel in
// NoticeCode, LatestPlanFile and the lists of frmRefresh, not in that window.
void TestMainActions::editOutcomeSurvivesAReloadMeanwhile()
{
    // A command run while the editor is open reloads the main window; the edit still counts.
    m_folder->addPlan(QStringLiteral("KLAX.txt"));
    m_folder->useOutsideEditor();

    platform::FakeLauncher launcher;
    platform::FakeWindowSystem windows;
    launcher.onPoll = [&](platform::FakeLauncher::ChildState& child) {
        if (child.polls == 1) {
            Forms::get<frmSG>()->startReload();
            QVERIFY(finishReload());
        }
        // The plan is changed two polls after the reload, so the new main window is already there
        // when the edit ends.
        if (child.polls == 3) {
            QTest::qWait(1100); // the stamps count whole seconds
            QFile plan(m_folder->plans() + QStringLiteral("/KLAX.txt"));
            QVERIFY(plan.open(QIODevice::Append));
            plan.write("KLAX,KSFO\r\n");
            plan.close();
            child.end(0);
        }
    };

    frmSG* first = load();
    EditTextPlan(*first, QStringLiteral("KLAX.txt EditPlan3"));
    QCOMPARE(NoticeCode, QStringLiteral("YES"));
    QCOMPARE(LatestPlanFile, QStringLiteral("KLAX.txt"));
    // The plan is listed once, although the main window was loaded twice.
    QCOMPARE(Forms::get<frmRefresh>()->LstTxtPlans.items(), QStringList { "KLAX.txt" });
    // The reload run during the edit does not count as the one for its outcome: the edit asks for
    // another, which will show the notice.
    QVERIFY(Forms::get<frmRefresh>()->TmrRefresh.isActive());
}

void TestMainActions::filePlanForAnEmptyGroupLine()
{
    // An empty line in the group list gives an entry without a group name.
    m_folder->writeGroups({ QStringLiteral("Alpha"), QString() });
    // With the traffic file in place, the missing group name is what stops the filing.
    m_folder->addTraffic(QStringLiteral("TrafficKLAX.bgl"));
    frmSG* sg = load();
    sg->dispatchCommand(QStringLiteral("KLAX FilePlan  7"));
    FrmMsgBox2* notice = Forms::get<FrmMsgBox2>();
    QVERIFY(notice && notice->isVisible());
    QCOMPARE(notice->Label3->text(), QStringLiteral("This group has no name - file the plan for a named group"));
    QCOMPARE(Forms::get<frmSG>(), sg);
    // Filed plans are named "Quenlo" plus the group, so an empty name would give "Quenlo.bgl". The
    // pattern catches that file as well.
    QVERIFY(QDir(m_folder->scenery()).entryList({ QStringLiteral("Quenlo*") }, QDir::Files).isEmpty());
}

void TestMainActions::flyNowTakesTheExecutableLiterally()
{
    // "fs?.exe" read from the settings file names no file, even with fs9.exe beside it.
    QStringList lines = m_folder->settingsLines();
    // The third line of the settings has to be the path of a simulator file that exists; otherwise
    // the test would pass without any file for the pattern to match.
    QVERIFY(QFileInfo::exists(lines[2]));
    lines[2] = QFileInfo(lines[2]).path() + QStringLiteral("/fs?.exe");
    m_folder->writeSettings(lines);
    platform::FakeLauncher launcher;
    // The process table holds only "init", so the simulator does not count as running.
    platform::FakeProcessTable processes({ QStringLiteral("init") });
    frmSG* sg = load();
    sg->FlyNow();
    QVERIFY(launcher.calls.isEmpty());
    QCOMPARE(MsgText, QStringLiteral("Can't find Flight Sim. Use Setup again."));
    QCOMPARE(Forms::get<frmSG>(), sg);
}

void TestMainActions::groupNamedAfterACommand()
{
    // "FlyNow" is a group: its delete entry asks to delete it, it does not start the simulator.
    m_folder->writeGroups({ QStringLiteral("FlyNow") });
    platform::FakeLauncher launcher;
    frmSG* sg = load();
    bool asked = false;
    whenShown<FrmDelPlan>([&asked](FrmDelPlan* confirm) {
        asked = true;
        confirm->Command2_Click();
    });
    // The group's name is the caption of the menu entry, so an entry taken for a command by its
    // caption alone would start the simulator here.
    sg->ctlPopMenu_Click(itemAt(sg->ctlPopMenu, QStringLiteral("mnuGroups"), { "Delete group", p3("FlyNow") }));
    QVERIFY(asked);
    QVERIFY(launcher.calls.isEmpty());
    // Picking the group's own entry does nothing.
    sg->ctlPopMenu_Click(itemAt(sg->ctlPopMenu, QStringLiteral("mnuGroups"), { p3("FlyNow") }));
    QVERIFY(launcher.calls.isEmpty());
    QCOMPARE(Forms::get<frmSG>(), sg);
}

// --- Exit and the close box ------------------------------------------------------------------

void TestMainActions::byeUnloadsEverything()
{
    frmSG* sg = load();
    Forms::show(QStringLiteral("frmBrowser"));
    // The caption has to match exactly, leading blanks included.
    sg->ctlPopMenu_Click(itemAt(sg->ctlPopMenu, QStringLiteral("mnuCommand"), { "      Bye" }));
    QVERIFY(sg->TmrShutOff.isActive());
    QCOMPARE(sg->TmrShutOff.interval(), 500);
    // Bye itself unloads nothing; the windows stay until the timer's handler runs.
    QVERIFY(!Forms::all().isEmpty());
    sg->TmrShutOff_Timer();
    QVERIFY(Forms::all().isEmpty());
}

void TestMainActions::closeBox()
{
    // Unloading by code leaves the other windows.
    frmSG* sg = load();
    // Without a mode the unload counts as done by code. A reload and the openers need that,
    // because other windows have to stay when the main window goes.
    Forms::unload(sg);
    QVERIFY(Forms::isLoaded(QStringLiteral("frmRefresh")));

    sg = load();
    Forms::show(QStringLiteral("frmBrowser"));
    // FormControlMenu stands for the user's close box, which ends the program: the browser and
    // frmRefresh go with the main window.
    Forms::unload(sg, UnloadMode::FormControlMenu);
    QVERIFY(Forms::all().isEmpty());
}

// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// below, after the class.
QTEST_MAIN(TestMainActions)
#include "tst_frmSG_actions.moc"
