// The main window's menus as its load builds them from the files on disk and the state lists,
// the configuration repair and the duplicate check.

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>

#include "MainWindowTest.h"
#include "support/ProgramFolder.h"
#include "frame/windows/FrmMsgBox.h"
#include "frame/windows/FrmMsgBox2.h"
#include "frame/windows/FrmSetup.h"
#include "platform/TextFile.h"
#include "traffic/window/frmRefresh.h"

using namespace mainwindowtest;

// Loads the main window against a program folder built for the test and compares the menu tree in
// its ctlPopMenu with the captions, keys, commands and icon numbers that the files and state
// should give. A test first writes files, then sets globals such as LatestPlanFile or the lists of
// frmRefresh, and last calls load(). That order matters, because the load reads this state while
// it builds the menus and clears part of it. Afterwards the checks address items by their index in
// the menu model and look at MsgText and TmrError for notices. Windows and globals are shared
// between tests, so init() and cleanup() bracket each run.
class TestMainMenus : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before and cleanup() after each test function, and again for each row
    // of a data-driven one, so no row sees the folder of the row before it.
    void init();
    void cleanup();

    void topLevelMenus();
    void textPlansMenu();
    void groupsMenu();
    void availablePlansMenu();
    void commandDocsAndToolsMenus();
    void everyCommandHasItsWord();
    void actionsAreMadeWhenShown();

    // Qt Test pairs functions by name: xpStyle_data() fills a table first, then xpStyle() runs
    // once per row. Renaming one of a pair without the other breaks the link.
    void xpStyle_data();
    void xpStyle();
    void emptyGroupList();
    void noFiledPlan();
    void noTrafficFile();
    void duplicatePlanKey();
    void repairOfMovedFolders();
    void keyClash_data();
    void keyClash();
    void missingGroupList();
    void shortSettings_data();
    void shortSettings();

    void filePlanMarks_data();
    void filePlanMarks();
    void latestFilingMarksGroup();
    void newCompileEndsOnlyItsOwnFilings();
    void filePlanEntriesMadeWhenShown();
    void filedPlanWithCapitalExtension();
    void unreadablePlanName();
    void textPlanMarks();

private:
    // Groups Alpha, bravo; Alpha and the former group Old filed; traffic EGLL, KLAX and an
    // archived OLD; plans KLAX.txt, PLAN.TXT beside the lists and an archived OldPlan.
    void makeConfiguredFolder();
    frmSG* load();

    // Replaced in init() and released in cleanup(). Windows loaded by a test read their files from
    // here, so it has to outlive them.
    std::unique_ptr<ProgramFolder> m_folder;
};

void TestMainMenus::init()
{
    // Shared state is reset before the folder exists, so a test starts from known globals and can
    // then set its own. A failed check in init() makes Qt Test skip the test function.
    resetShared();
    m_folder = std::make_unique<ProgramFolder>();
    QVERIFY(m_folder->isValid());
}

void TestMainMenus::cleanup()
{
    // The windows go first, while the folder they were loaded from still exists. Qt Test runs this
    // after a failed test too, so a failure does not leave a window behind for the next one.
    unloadEverything();
    m_folder.reset();
}

void TestMainMenus::makeConfiguredFolder()
{
    // "Old" gets a filed plan but is not in the group list, which is what makes it a former group.
    // Alpha is both listed and filed, bravo is listed only, so the three cases can be told apart
    // in the menus.
    m_folder->writeGroups({ QStringLiteral("Alpha"), QStringLiteral("bravo") });
    m_folder->addFiled(QStringLiteral("Alpha"));
    m_folder->addFiled(QStringLiteral("Old"));
    // KLAX is added before EGLL on purpose for the checks: the menus are expected to list EGLL
    // first, so the order of creation must not show through.
    m_folder->addTraffic(QStringLiteral("TrafficKLAX.bgl"));
    m_folder->addTraffic(QStringLiteral("TrafficEGLL.bgl"));
    m_folder->addTraffic(QStringLiteral("TrafficOLD.bak"));
    // Airports.txt, Aircraft.txt and MyAirportRun.txt are here to be left out of the text plans,
    // the last one because its name merely contains a listed word. The ".bak" ending puts a plan
    // or traffic file in the archive submenu.
    for (const char* plan :
        { "KLAX.txt", "PLAN.TXT", "Airports.txt", "Aircraft.txt", "MyAirportRun.txt", "OldPlan.bak" })
        m_folder->addPlan(QString::fromLatin1(plan));
}

// Asks Forms for the window, which loads it if needed. The result is null when the load gives up,
// as shortSettings() expects, so a test that doubts the load must check it first. References taken
// to its ctlPopMenu end with the window in cleanup().
frmSG* TestMainMenus::load()
{
    return Forms::ref<frmSG>();
}

void TestMainMenus::topLevelMenus()
{
    makeConfiguredFolder();
    frmSG* sg = load();
    QVERIFY(sg);
    QCOMPARE(sg->windowTitle(), QStringLiteral("quenlo"));
    QCOMPARE(sg->widthTwips(), 9015);
    QCOMPARE(sg->heightTwips(), 6720);
    // Item indexes start at 1, and the six top-level menus hold 1 to 6. everyCommandHasItsWord()
    // relies on this when it starts its walk at 7.
    QStringList captions;
    for (int i = 1; i <= 6; ++i)
        captions << sg->ctlPopMenu.item(i).key + QLatin1Char('=') + sg->ctlPopMenu.item(i).caption;
    QCOMPARE(captions,
        QStringList({ "mnuCommand=  &Command  ", "mnuTxtPlan=  &Text Plans  ", "mnuGroups=  &Groups  ",
            "mnuPlans=  A&vailable Plans  ", "mnuSetup=  &Tools  ", "mnuHelp=  &Docs  " }));
    // The reload window is loaded with the main window, hidden.
    QVERIFY(Forms::get<frmRefresh>());
    QVERIFY(!Forms::get<frmRefresh>()->isVisible());
    QVERIFY(sg->isVisible());
}

void TestMainMenus::textPlansMenu()
{
    makeConfiguredFolder();
    const cPopMenu& m = load()->ctlPopMenu;
    const int top = m.IndexForKey(QStringLiteral("mnuTxtPlan"));
    // The lists and every name holding AIRPORT or AIRCRAFT are left out; ".txt" goes only in
    // its own case.
    QCOMPARE(childCaptions(m, top),
        QStringList({ "Flight plan archive", "Merge flight plans", "Start new plan ", "Run plan creator", "-",
            p4("KLAX"), p4("PLAN.TXT") }));

    // The archive item is found by its caption path and then checked by its key. Its plans are
    // children of that item, and each archived plan has its own submenu with Unarchive and Delete
    // plan.
    const int archive = itemAt(m, QStringLiteral("mnuTxtPlan"), { "Flight plan archive" });
    QCOMPARE(m.item(archive).key, QStringLiteral("OpenArchive"));
    QCOMPARE(popmenu::iconOf(m, archive), 43);
    const int old = popmenu::childByCaption(m, archive, p4("OldPlan"));
    QCOMPARE(popmenu::iconOf(m, old), 47);
    // item().command and ItemCommand() are both used in this test: the archived plan has an empty
    // command because it just opens a submenu, while its two children carry the plan's name and an
    // action word.
    QCOMPARE(m.item(old).command, QString());
    const int unarchive = popmenu::childByCaption(m, old, QStringLiteral("Unarchive"));
    const int deleteOld = popmenu::childByCaption(m, old, QStringLiteral("Delete plan"));
    QCOMPARE(m.ItemCommand(unarchive), QStringLiteral("OldPlan UnArchText"));
    QCOMPARE(m.item(unarchive).key, QStringLiteral("OldPlan UnArchText"));
    QCOMPARE(popmenu::iconOf(m, unarchive), 44);
    QCOMPARE(m.ItemCommand(deleteOld), QStringLiteral("OldPlan DelTxtBak"));
    // Icon number 0 is the expected value for an entry without a picture, here and for "Delete
    // plan" of a current plan.
    QCOMPARE(popmenu::iconOf(m, deleteOld), 0);

    QCOMPARE(m.item(itemAt(m, QStringLiteral("mnuTxtPlan"), { "Merge flight plans" })).key, QStringLiteral("Merge"));
    QCOMPARE(m.ItemCommand(itemAt(m, QStringLiteral("mnuTxtPlan"), { "Start new plan " })),
        QStringLiteral("Open Text Editor"));
    QCOMPARE(popmenu::iconOf(m, itemAt(m, QStringLiteral("mnuTxtPlan"), { "Run plan creator" })), 16);

    const int klax = itemAt(m, QStringLiteral("mnuTxtPlan"), { p4("KLAX") });
    QCOMPARE(m.item(klax).key, p4("KLAX"));
    QCOMPARE(m.ItemCommand(klax), QStringLiteral("KLAX TxtPlan"));
    QCOMPARE(popmenu::iconOf(m, klax), 4);
    // Each line joins caption, command, icon and key, so a single comparison covers the whole
    // submenu and its order. The commands end in the index of the plan's own item: if KLAX sat at
    // index 20, "Edit plan" would carry "KLAX.txt EditPlan20". The keys stay empty, because the
    // same captions recur under every plan.
    QStringList subs;
    for (int child : m.children(klax))
        subs << m.item(child).caption + '|' + m.item(child).command + '|' + n(popmenu::iconOf(m, child)) + '|'
                + m.item(child).key;
    QCOMPARE(subs,
        QStringList({ "Edit plan|KLAX.txt EditPlan" + n(klax) + "|12|",
            "Run TTools|KLAX.txt TToolPlan" + n(klax) + "|15|", "Archive plan|KLAX.txt ArchTextPlan" + n(klax) + "|42|",
            "Delete plan|KLAX.txt TrashPlan" + n(klax) + "|0|" }));

    // The upper-case ending stays in the caption, and the command names the file just as it is on
    // disk. Adding ".txt" to the caption would name "PLAN.TXT.txt", a file that does not exist.
    const int upper = itemAt(m, QStringLiteral("mnuTxtPlan"), { p4("PLAN.TXT") });
    QCOMPARE(m.ItemCommand(popmenu::childByCaption(m, upper, QStringLiteral("Run TTools"))), "PLAN.TXT TToolPlan" + n(upper));
}

void TestMainMenus::groupsMenu()
{
    makeConfiguredFolder();
    const cPopMenu& m = load()->ctlPopMenu;
    const QString groups = QStringLiteral("mnuGroups");
    const int top = m.IndexForKey(groups);
    QCOMPARE(childCaptions(m, top),
        QStringList({ "Add new group", "Delete group", "Plans filed for", "-", p3("Alpha"), p3("bravo") }));
    QCOMPARE(m.item(itemAt(m, groups, { "Add new group" })).key, QStringLiteral("NewGroup"));
    QCOMPARE(popmenu::iconOf(m, itemAt(m, groups, { "Add new group" })), 3);
    QCOMPARE(popmenu::iconOf(m, itemAt(m, groups, { "Delete group" })), 1);

    // Filed plans: current groups and former ones.
    const int filedFor = itemAt(m, groups, { "Plans filed for" });
    QCOMPARE(m.ItemCommand(filedFor), "FiledGroup" + n(top));
    QCOMPARE(popmenu::iconOf(m, filedFor), 2);
    QCOMPARE(childCaptions(m, filedFor), QStringList({ "Alpha", "Old" }));
    const int filedAlpha = popmenu::childByCaption(m, filedFor, QStringLiteral("Alpha"));
    const int filedOld = popmenu::childByCaption(m, filedFor, QStringLiteral("Old"));
    QCOMPARE(popmenu::iconOf(m, filedAlpha), 23);
    QCOMPARE(popmenu::iconOf(m, filedOld), 30);
    QCOMPARE(m.ItemCommand(filedOld), "FiledGroup2" + n(filedFor));
    // The caption ends in a blank, which is part of the text that the lookup compares. The former
    // group still offers both actions on its filed plan, so that plan can be viewed or removed
    // although the group is gone.
    QCOMPARE(m.ItemCommand(popmenu::childByCaption(m, filedOld, QStringLiteral("View filed plan info "))),
        "Old ViewFS9" + n(filedOld));
    QCOMPARE(m.ItemCommand(popmenu::childByCaption(m, filedOld, QStringLiteral("Delete existing plan from FS9"))),
        "Old DelFS9" + n(filedOld));

    // Groups: Alpha has a filed plan, bravo has none.
    const int alpha = itemAt(m, groups, { p3("Alpha") });
    const int bravo = itemAt(m, groups, { p3("bravo") });
    // Group keys are numbered from zero in menu order, unlike item indexes, which start at 1.
    // Other tests use "Group0" and "Group1" to find a group's item directly.
    QCOMPARE(m.item(alpha).key, QStringLiteral("Group0"));
    QCOMPARE(m.item(bravo).key, QStringLiteral("Group1"));
    QCOMPARE(m.ItemCommand(alpha), "Group " + p3("Alpha"));
    QCOMPARE(popmenu::iconOf(m, alpha), 23);
    QCOMPARE(popmenu::iconOf(m, bravo), 11);
    // Alpha shows the two filed-plan entries ahead of one "File plan" entry per traffic file.
    // bravo has no filed plan, so its submenu starts with the "File plan" entries and has two
    // children instead of four.
    QStringList alphaSubs;
    for (int child : m.children(alpha))
        alphaSubs << m.item(child).caption + '|' + m.item(child).command + '|' + n(popmenu::iconOf(m, child));
    QCOMPARE(alphaSubs,
        QStringList({ "View filed plan info |Alpha ViewFS9" + n(alpha) + "|40",
            "Delete existing plan from FS9|" + p3("Alpha DelFS9") + n(alpha) + "|41",
            "File plan  ->  EGLL|EGLL FilePlan Alpha " + n(alpha) + "|28",
            "File plan  ->  KLAX|KLAX FilePlan Alpha " + n(alpha) + "|28" }));
    QCOMPARE(childCaptions(m, bravo), QStringList({ "File plan  ->  EGLL", "File plan  ->  KLAX" }));
    QCOMPARE(m.ItemCommand(popmenu::childByCaption(m, bravo, QStringLiteral("File plan  ->  KLAX"))),
        "KLAX FilePlan bravo " + n(bravo));

    // Both groups can be deleted, but the icon differs with the filed plan: 31 for Alpha, which
    // has one, and 14 for bravo, which has none.
    const int deleteGroup = itemAt(m, groups, { "Delete group" });
    QCOMPARE(childCaptions(m, deleteGroup), QStringList({ p3("Alpha"), p3("bravo") }));
    const int delAlpha = popmenu::childByCaption(m, deleteGroup, p3("Alpha"));
    const int delBravo = popmenu::childByCaption(m, deleteGroup, p3("bravo"));
    QCOMPARE(m.ItemCommand(delAlpha), "DelGroup " + p3("Alpha"));
    QCOMPARE(popmenu::iconOf(m, delAlpha), 31);
    QCOMPARE(popmenu::iconOf(m, delBravo), 14);
}

void TestMainMenus::availablePlansMenu()
{
    makeConfiguredFolder();
    const cPopMenu& m = load()->ctlPopMenu;
    const QString plans = QStringLiteral("mnuPlans");
    QCOMPARE(childCaptions(m, m.IndexForKey(plans)), QStringList({ "bgl archive", p3("EGLL"), p3("KLAX") }));
    // The archive item comes before the current traffic files. Its one entry, OLD, comes from
    // TrafficOLD.bak: the "Traffic" prefix and the ending are dropped for the caption and for the
    // commands alike.
    const int archive = itemAt(m, plans, { "bgl archive" });
    QCOMPARE(m.item(archive).key, QStringLiteral("OpenBGLArch"));
    QCOMPARE(childCaptions(m, archive), QStringList({ p4("OLD") }));
    const int old = popmenu::childByCaption(m, archive, p4("OLD"));
    QCOMPARE(popmenu::iconOf(m, old), 48);
    QCOMPARE(m.ItemCommand(popmenu::childByCaption(m, old, QStringLiteral("Unarchive"))), QStringLiteral("OLD UnArchBGL"));
    QCOMPARE(popmenu::iconOf(m, popmenu::childByCaption(m, old, QStringLiteral("Unarchive"))), 46);
    QCOMPARE(m.ItemCommand(popmenu::childByCaption(m, old, QStringLiteral("Delete bgl"))), QStringLiteral("OLD DelBGLBak"));

    const int klax = itemAt(m, plans, { p3("KLAX") });
    QCOMPARE(m.item(klax).key, p3("KLAX"));
    QCOMPARE(m.ItemCommand(klax), QStringLiteral("KLAX Plan"));
    QCOMPARE(popmenu::iconOf(m, klax), 28);
    // Commands on a current file end in the index of its item, whereas those on an archived one,
    // such as "OLD UnArchBGL", carry no index.
    QCOMPARE(m.ItemCommand(popmenu::childByCaption(m, klax, QStringLiteral("Archive bgl"))), "KLAX ArchBGL" + n(klax));
    QCOMPARE(popmenu::iconOf(m, popmenu::childByCaption(m, klax, QStringLiteral("Archive bgl"))), 45);
    QCOMPARE(m.ItemCommand(popmenu::childByCaption(m, klax, QStringLiteral("Delete bgl"))), "KLAX TrashBGL" + n(klax));
}

void TestMainMenus::commandDocsAndToolsMenus()
{
    makeConfiguredFolder();
    const cPopMenu& m = load()->ctlPopMenu;
    // The leading blanks belong to the captions, and the lookups by caption below need them
    // exactly as written.
    QCOMPARE(
        childCaptions(m, m.IndexForKey(QStringLiteral("mnuCommand"))), QStringList({ "  Fly Now!", "-", "      Bye" }));
    QCOMPARE(m.ItemCommand(itemAt(m, QStringLiteral("mnuCommand"), { "      Bye" })), QStringLiteral("Exit"));
    QCOMPARE(popmenu::iconOf(m, itemAt(m, QStringLiteral("mnuCommand"), { "  Fly Now!" })), 19);
    QCOMPARE(m.ItemCommand(itemAt(m, QStringLiteral("mnuHelp"), { "  Docs" })), QStringLiteral("help"));

    const QString tools = QStringLiteral("mnuSetup");
    QCOMPARE(childCaptions(m, m.IndexForKey(tools)),
        QStringList({ " Configure", " Aircraft Finder", " Airport Visualizer", "Aircraft", "Airports" }));
    QCOMPARE(m.item(itemAt(m, tools, { " Configure" })).key, QStringLiteral("Config"));
    QCOMPARE(m.ItemCommand(itemAt(m, tools, { " Airport Visualizer" })), QStringLiteral("Visi"));
    // The Aircraft and Airports lists, which the text plans menu leaves out, are reached from
    // here. The command uses the word TxtPlan like a plan's item, but the key is empty, while a
    // plan's item has its caption as key.
    const int aircraft = itemAt(m, tools, { "Aircraft" });
    QCOMPARE(m.ItemCommand(aircraft), QStringLiteral("Aircraft TxtPlan"));
    QCOMPARE(m.item(aircraft).key, QString());
    QCOMPARE(
        m.ItemCommand(popmenu::childByCaption(m, aircraft, QStringLiteral("Edit only"))), "Aircraft.txt EditPlan" + n(aircraft));
    QCOMPARE(m.ItemCommand(itemAt(m, tools, { "Airports", "See docs" })), QStringLiteral("help2"));
}

void TestMainMenus::everyCommandHasItsWord()
{
    // Names made of command words must not change what an item does.
    m_folder->writeGroups({ QStringLiteral("Exit"), QStringLiteral("help"), QStringLiteral("Merge") });
    m_folder->addFiled(QStringLiteral("Exit"));
    // This file also gives the groups help and Merge a child, since neither has a filed plan.
    // Without a traffic file they would be leaves carrying the word "Group", and the check of
    // leaves against submenu words would fail.
    m_folder->addTraffic(QStringLiteral("TrafficConfig.bgl"));
    m_folder->addTraffic(QStringLiteral("TrafficFlyNow.bak"));
    for (const char* plan : { "helpKLAX.txt", "ConfigX.txt", "MyMerge.txt", "Visi.bak" })
        m_folder->addPlan(QString::fromLatin1(plan));
    const cPopMenu& m = load()->ctlPopMenu;
    QVERIFY(m.Count() > 40);
    // Starts after the six top-level menus and includes Count() itself, because indexes start at
    // 1. The count check before it guards against a nearly empty menu passing the loop with
    // nothing tested.
    for (int i = 7; i <= m.Count(); ++i) {
        const cPopMenu::Item& item = m.item(i);
        // "Delete group" only opens its submenu; its command is no action of its own.
        if (item.caption == QLatin1String("-") || item.command.isEmpty() || item.command == QLatin1String("DelGroup"))
            continue;
        // The command is routed the way a click would need it: routeOf() picks the command out of
        // the text and commandWord() gives its word back. An empty word means that no known
        // command was recognised.
        const QString word = commandWord(routeOf(item.command).command);
        QVERIFY2(!word.isEmpty(), qPrintable(item.command));
        // Leaves act; the items that only open a submenu carry words that do nothing.
        const QStringList submenuWords { "OpenArchive", "OpenBGLArch", "FiledGroup", "FiledGroup2", "Group", "Plan",
            "TxtPlan" };
        // The two sides must differ: a leaf may not carry a submenu word, and an item with
        // children must carry one. "Merge" as a leaf gives true != false and passes; "Group" on an
        // item with no children gives true != true and fails.
        QVERIFY2(item.children.empty() != submenuWords.contains(word), qPrintable(item.caption + " / " + item.command));
    }
    // The commands here begin with a name that is itself a command word: a group called Exit must
    // still route to DelFS9, and a plan called helpKLAX to TToolPlan.
    const int exitDelete = itemAt(m, QStringLiteral("mnuGroups"), { p3("Exit"), "Delete existing plan from FS9" });
    QCOMPARE(routeOf(m.ItemCommand(exitDelete)).command, Command::DelFS9);
    const int helpRun = itemAt(m, QStringLiteral("mnuTxtPlan"), { p4("helpKLAX"), "Run TTools" });
    QCOMPARE(routeOf(m.ItemCommand(helpRun)).command, Command::TToolPlan);
}

void TestMainMenus::actionsAreMadeWhenShown()
{
    makeConfiguredFolder();
    frmSG* sg = load();
    cPopMenu& m = sg->ctlPopMenu;
    // The model is complete after the load, but the QMenu holds no QAction until it is about to be
    // shown. Emitting aboutToShow() runs that step without opening a popup on the screen.
    QVERIFY(sg->mnuGroups->actions().isEmpty());
    emit sg->mnuGroups->aboutToShow();
    // Six are expected: Add new group, Delete group, Plans filed for, the separator and the two
    // groups. Filling this level must leave Alpha's own submenu empty until that one is shown in
    // turn.
    QCOMPARE(sg->mnuGroups->actions().size(), 6);
    const int alpha = itemAt(m, QStringLiteral("mnuGroups"), { p3("Alpha") });
    QVERIFY(popmenu::menuOf(m, alpha));
    QVERIFY(popmenu::menuOf(m, alpha)->actions().isEmpty());
    emit popmenu::menuOf(m, alpha)->aboutToShow();
    // Two filed-plan entries and two traffic files make four, so position 2 is the first "File
    // plan" entry.
    QCOMPARE(popmenu::menuOf(m, alpha)->actions().size(), 4);
    QCOMPARE(popmenu::menuOf(m, alpha)->actions().at(2)->text(), QStringLiteral("File plan  ->  EGLL"));
}

void TestMainMenus::xpStyle_data()
{
    QTest::addColumn<QString>("line8");
    QTest::addColumn<bool>("xp");
    // Off Windows the version code is 0, so a seven-line file gives the plain style.
    QTest::newRow("seven lines") << "" << false;
    QTest::newRow("True") << "True" << true;
    QTest::newRow("true") << "true" << false;
    QTest::newRow("False") << "False" << false;
}

void TestMainMenus::xpStyle()
{
    QFETCH(QString, line8);
    QFETCH(bool, xp);
    m_folder->writeSettings(m_folder->settingsLines(line8));
    // Set to 7, a value the load never leaves in these rows, so the check for 0 or 1 shows that
    // the load wrote the variable and did not merely keep an old value.
    XPMenus = 7;
    frmSG* sg = load();
    QCOMPARE(sg->mnuCommand->styleSheet().contains(QLatin1String("border-radius")), xp);
    QCOMPARE(XPMenus, xp ? 1 : 0);
    // LstCfg holds the settings line by line, so its count shows whether the eighth line was
    // really there: 7 without it, 8 with it.
    QCOMPARE(sg->LstCfg.ListCount(), line8.isEmpty() ? 7 : 8);
}

void TestMainMenus::emptyGroupList()
{
    m_folder->addTraffic(QStringLiteral("TrafficKLAX.bgl"));
    const cPopMenu& m = load()->ctlPopMenu;
    // With no group and no filed plan, "Delete group" and "Plans filed for" are left out instead
    // of being shown with empty submenus. The separator stays.
    QCOMPARE(childCaptions(m, m.IndexForKey(QStringLiteral("mnuGroups"))), QStringList({ "Add new group", "-" }));
}

void TestMainMenus::noFiledPlan()
{
    m_folder->writeGroups({ QStringLiteral("Alpha") });
    m_folder->addTraffic(QStringLiteral("TrafficKLAX.bgl"));
    const cPopMenu& m = load()->ctlPopMenu;
    // "Plans filed for" depends on filed plans and "Delete group" on the group list, so here one
    // is missing and the other present.
    QCOMPARE(childCaptions(m, m.IndexForKey(QStringLiteral("mnuGroups"))),
        QStringList({ "Add new group", "Delete group", "-", p3("Alpha") }));
    QCOMPARE(childCaptions(m, itemAt(m, QStringLiteral("mnuGroups"), { p3("Alpha") })),
        QStringList({ "File plan  ->  KLAX" }));
}

void TestMainMenus::noTrafficFile()
{
    m_folder->writeGroups({ QStringLiteral("Alpha") });
    const cPopMenu& m = load()->ctlPopMenu;
    // A group without traffic files has nothing to file, and the plans menu has neither entries
    // nor an archive item.
    QVERIFY(m.children(itemAt(m, QStringLiteral("mnuGroups"), { p3("Alpha") })).empty());
    QVERIFY(m.children(m.IndexForKey(QStringLiteral("mnuPlans"))).empty());
}

void TestMainMenus::duplicatePlanKey()
{
    // ".txt" is taken out wherever it occurs, so "a.txt" and "a.txt.txt" both come down to "a" and
    // would need the same key. b.txt sorts after the clash and shows where the listing stops.
    m_folder->addPlan(QStringLiteral("a.txt"));
    m_folder->addPlan(QStringLiteral("a.txt.txt"));
    m_folder->addPlan(QStringLiteral("b.txt"));
    LatestPlanFile = QStringLiteral("b.txt");
    frmSG* sg = load();
    const cPopMenu& m = sg->ctlPopMenu;
    const QStringList captions = childCaptions(m, itemAt(m, QStringLiteral("mnuTxtPlan")));
    QCOMPARE(captions.count(p4("a")), 1);
    QVERIFY(!captions.contains(p4("b"))); // files after the clash get no entry
    QCOMPARE(MsgText, QStringLiteral("Duplicate text plan detected .. all not loaded"));
    QVERIFY(sg->TmrError.isActive());
    QCOMPARE(sg->TmrError.interval(), 2000);
    // The mark for the latest plan survives because the listing was cut short. After a full
    // listing the load clears it, as textPlanMarks() checks.
    QCOMPARE(LatestPlanFile, QStringLiteral("b.txt"));
    // The menus stay usable.
    QVERIFY(m.item(m.IndexForKey(QStringLiteral("mnuGroups"))).enabled);

    // The timer's handler is called directly, which saves waiting out the 2000 ms. It stops the
    // timer, so the notice comes once, and brings up FrmMsgBox2.
    sg->TmrError_Timer();
    QVERIFY(!sg->TmrError.isActive());
    QVERIFY(Forms::get<FrmMsgBox2>());
}

void TestMainMenus::repairOfMovedFolders()
{
    // The program folder was moved: its plan and traffic folders are gone from the old place.
    QStringList lines = m_folder->settingsLines();
    // Counting from zero, entry 3 of the settings is the plans folder and entry 4 the traffic
    // folder. The other entries stay valid, so the test can see that the repair changes these two
    // and nothing else.
    lines[3] = QStringLiteral("/nowhere/quenlo/TXT_MyPlans");
    lines[4] = QStringLiteral("/nowhere/quenlo/BGL_Traffic");
    m_folder->writeSettings(lines);
    LatestPlanFile = QStringLiteral("x.txt");

    // The repair happens during the load and is written to disk, so the file is read back instead
    // of trusting what the window holds. The eight "\r\n" show that the line ends and the number
    // of lines are kept.
    frmSG* sg = load();
    QStringList written;
    QVERIFY(platform::readLines(m_folder->path(QStringLiteral("QL_Settings.cfg")), written));
    QStringList expected = lines;
    expected[3] = m_folder->plans();
    expected[4] = m_folder->traffic();
    QCOMPARE(written, expected);
    QCOMPARE(m_folder->read(QStringLiteral("QL_Settings.cfg")).count("\r\n"), 8);
    QCOMPARE(MsgText, QStringLiteral("Config conflict fixed ...  please restart"));
    QVERIFY(sg->TmrError.isActive());

    // After a repair just the Command menu stays enabled, since the notice asks for a restart.
    // LatestPlanFile is still set at that point, so its mark is not lost to the load that was
    // spent on the repair.
    const cPopMenu& m = sg->ctlPopMenu;
    for (const char* key : { "mnuGroups", "mnuHelp", "mnuPlans", "mnuSetup", "mnuTxtPlan" })
        QVERIFY2(!m.item(m.IndexForKey(QString::fromLatin1(key))).enabled, key);
    QVERIFY(m.item(m.IndexForKey(QStringLiteral("mnuCommand"))).enabled);
    QCOMPARE(LatestPlanFile, QStringLiteral("x.txt"));
}

void TestMainMenus::keyClash_data()
{
    QTest::addColumn<QStringList>("trafficFiles");
    QTest::addColumn<QStringList>("planFiles");
    QTest::addColumn<QString>("notice");
    // The first element is the key of a top-level menu, the rest are captions leading down from
    // it, which is how the test hands them to itemAt().
    QTest::addColumn<QStringList>("menuPath");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("filePlans"); // the group's entries

    // "ABC.bgl" and "TrafficABC.bgl" both give the name ABC once prefix and ending are gone.
    // TrafficKLAX.bgl comes after the clash and must still be listed, which is where this differs
    // from a clash of current text plans.
    QTest::newRow("traffic files") << QStringList { "ABC.bgl", "TrafficABC.bgl", "TrafficKLAX.bgl" } << QStringList()
                                   << "TrafficABC.bgl not loaded: its name clashes with ABC.bgl"
                                   << QStringList { "mnuPlans" } << QStringList { p3("ABC"), p3("KLAX") }
                                   << QStringList { "File plan  ->  ABC", "File plan  ->  KLAX" };
    // Archived files cannot be filed, so the group is expected to have no "File plan" entries
    // here, nor in the next row, which has no traffic files at all.
    QTest::newRow("archived traffic files")
        << QStringList { "OLD.bak", "TrafficOLD.bak" } << QStringList()
        << "TrafficOLD.bak not loaded: its name clashes with OLD.bak" << QStringList { "mnuPlans", "bgl archive" }
        << QStringList { p4("OLD") } << QStringList();
    QTest::newRow("archived plans") << QStringList() << QStringList { "a.bak", "a.bak.bak", "b.bak" }
                                    << "a.bak.bak not loaded: its name clashes with a.bak"
                                    << QStringList { "mnuTxtPlan", "Flight plan archive" }
                                    << QStringList { p4("a"), p4("b") } << QStringList();
}

void TestMainMenus::keyClash()
{
    // Two files that give one name: the later one is left out with a notice that names both;
    // the settings stay as they are and the menus stay usable.
    QFETCH(QStringList, trafficFiles);
    QFETCH(QStringList, planFiles);
    QFETCH(QString, notice);
    QFETCH(QStringList, menuPath);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, filePlans);
    m_folder->writeGroups({ QStringLiteral("Alpha") });
    for (const QString& file : trafficFiles)
        m_folder->addTraffic(file);
    for (const QString& file : planFiles)
        m_folder->addPlan(file);
    // Added in every row, so that there is a current text plan to look for once a clash has been
    // met elsewhere.
    m_folder->addPlan(QStringLiteral("KLAX.txt"));
    // The bytes are taken before the load and compared after it. A clash posts a notice through
    // the same MsgText and timer as the repair of moved folders, but it must not rewrite the
    // settings as that does.
    const QByteArray before = m_folder->read(QStringLiteral("QL_Settings.cfg"));

    frmSG* sg = load();
    const cPopMenu& m = sg->ctlPopMenu;
    QCOMPARE(MsgText, notice);
    QVERIFY(sg->TmrError.isActive());
    QCOMPARE(m_folder->read(QStringLiteral("QL_Settings.cfg")), before);
    QCOMPARE(childCaptions(m, itemAt(m, menuPath.first(), menuPath.mid(1))), captions);
    for (const char* key : { "mnuGroups", "mnuHelp", "mnuPlans", "mnuSetup", "mnuTxtPlan", "mnuCommand" })
        QVERIFY2(m.item(m.IndexForKey(QString::fromLatin1(key))).enabled, key);
    // The text plans after the clash are listed.
    QVERIFY(childCaptions(m, itemAt(m, QStringLiteral("mnuTxtPlan"))).contains(p4("KLAX")));
    // A group offers each traffic file once.
    QCOMPARE(childCaptions(m, itemAt(m, QStringLiteral("mnuGroups"), { p3("Alpha") })), filePlans);
}

void TestMainMenus::missingGroupList()
{
    // A missing list is replaced by an empty file and the window still loads, unlike the missing
    // settings in shortSettings(), which stop it. The menu then matches that of an empty group
    // list.
    QFile::remove(m_folder->path(QStringLiteral("QL_Mygroups.cfg")));
    frmSG* sg = load();
    QVERIFY(sg);
    QVERIFY(sg->LstAirport.isEmpty());
    QVERIFY(m_folder->exists(QStringLiteral("QL_Mygroups.cfg")));
    QCOMPARE(m_folder->read(QStringLiteral("QL_Mygroups.cfg")), QByteArray());
    QCOMPARE(MsgText, QStringLiteral("Group list missing - new empty list made"));
    QVERIFY(sg->TmrError.isActive());
    const cPopMenu& m = sg->ctlPopMenu;
    QCOMPARE(childCaptions(m, m.IndexForKey(QStringLiteral("mnuGroups"))), QStringList({ "Add new group", "-" }));
}

void TestMainMenus::shortSettings_data()
{
    QTest::addColumn<int>("lines");
    // -1 stands for having no file at all. Five and six lines are too few to load with, while
    // seven are enough, as the first row of xpStyle() shows.
    QTest::newRow("no settings file") << -1;
    QTest::newRow("five lines") << 5;
    QTest::newRow("six lines") << 6;
}

void TestMainMenus::shortSettings()
{
    QFETCH(int, lines);
    if (lines < 0)
        QFile::remove(m_folder->path(QStringLiteral("QL_Settings.cfg")));
    else
        m_folder->writeSettings(m_folder->settingsLines().mid(0, lines));
    // Set to 1 so that the check for 0 below proves a reset during the load.
    ConfirmAnswer = 1;
    // The load gives up and yields no window. The get() that follows confirms that none stays
    // registered either, and that the setup form and the message box are there in its place.
    QVERIFY(!Forms::ref<frmSG>());
    QVERIFY(!Forms::get<frmSG>());
    QVERIFY(Forms::get<FrmSetup>());
    QVERIFY(Forms::get<FrmMsgBox>());
    QCOMPARE(ConfirmAnswer, 0);
    QCOMPARE(MsgText, QStringLiteral("Config or Group missing - save again"));
}

void TestMainMenus::filePlanMarks_data()
{
    QTest::addColumn<QStringList>("bglFiles");
    QTest::addColumn<QStringList>("txtPlans");
    QTest::addColumn<QStringList>("associate");
    QTest::addColumn<QString>("lastCompiled");
    QTest::addColumn<int>("icon");
    QTest::addColumn<bool>("flagA");

    // Read together, the rows give the precedence of the icons for the KLAX entry: 28 when nothing
    // happened, 27 when it was compiled in this run, 33 when its text plan changed as well, and 2
    // when it was filed, which wins over compiled.
    QTest::newRow("nothing this run") << QStringList() << QStringList() << QStringList() << "" << 28 << false;
    QTest::newRow("compiled") << QStringList { "TrafficKLAX.bgl" } << QStringList() << QStringList() << "" << 27
                              << false;
    // flagA marks the file compiled last. In the next row the same file is named, but a changed
    // text plan takes the flag away again and leaves icon 33.
    QTest::newRow("compiled last") << QStringList { "TrafficKLAX.bgl" } << QStringList() << QStringList()
                                   << "TrafficKLAX.bgl" << 27 << true;
    QTest::newRow("plan changed since") << QStringList { "TrafficKLAX.bgl" } << QStringList { "KLAX.txt" }
                                        << QStringList() << "TrafficKLAX.bgl" << 33 << false;
    // The plan that compiles to KLAX is KLAX.txt or FlightPlansKLAX.txt, never KL AX.txt.
    QTest::newRow("TTools plan changed") << QStringList { "TrafficKLAX.bgl" } << QStringList { "FlightPlansKLAX.txt" }
                                         << QStringList() << "" << 33 << false;
    QTest::newRow("plan with blanks changed")
        << QStringList { "TrafficKLAX.bgl" } << QStringList { "KL AX.txt" } << QStringList() << "" << 27 << false;
    // TrafficKLAXX.bgl contains the whole of "TrafficKLAX", so a comparison by prefix or by part
    // of the name would wrongly mark KLAX as compiled. The last row does the same for filings.
    QTest::newRow("other file compiled") << QStringList { "TrafficKLAXX.bgl" } << QStringList() << QStringList() << ""
                                         << 28 << false;
    QTest::newRow("filed this run") << QStringList() << QStringList() << QStringList { "bravo,KLAX.bgl" } << "" << 2
                                    << false;
    // Entries read "group,file". "x" is not a group in this folder, yet the filing still marks
    // KLAX: the mark follows the traffic file and not the group it was filed for.
    QTest::newRow("filed and compiled") << QStringList { "TrafficKLAX.bgl" } << QStringList()
                                        << QStringList { "x,KLAX.bgl" } << "TrafficKLAX.bgl" << 2 << true;
    QTest::newRow("filed other base") << QStringList() << QStringList() << QStringList { "bravo,KLAXX.bgl" } << "" << 28
                                      << false;
}

void TestMainMenus::filePlanMarks()
{
    QFETCH(QStringList, bglFiles);
    QFETCH(QStringList, txtPlans);
    QFETCH(QStringList, associate);
    QFETCH(QString, lastCompiled);
    QFETCH(int, icon);
    QFETCH(bool, flagA);

    m_folder->writeGroups({ QStringLiteral("Alpha"), QStringLiteral("bravo") });
    m_folder->addFiled(QStringLiteral("Alpha"));
    m_folder->addTraffic(QStringLiteral("TrafficKLAX.bgl"));
    m_folder->addTraffic(QStringLiteral("TrafficKLAXX.bgl"));
    // The state form is created before the main window so that its lists are filled when the menus
    // are built. Filling them after load() would leave the marks unset.
    frmRefresh* state = Forms::ref<frmRefresh>();
    for (const QString& s : bglFiles)
        state->LstBGLFiles.AddItem(s);
    for (const QString& s : txtPlans)
        state->LstTxtPlans.AddItem(s);
    for (const QString& s : associate)
        state->LstAssociate.AddItem(s);
    state->TxtTToolsLatest = QStringLiteral("TrafficKLAX.bgl");
    LastCompiledBGL = lastCompiled;

    const cPopMenu& m = load()->ctlPopMenu;
    // The same marks under every group.
    for (const char* group : { "Alpha", "bravo" }) {
        const int entry
            = itemAt(m, QStringLiteral("mnuGroups"), { p3(QString::fromLatin1(group)), "File plan  ->  KLAX" });
        // Indexes start at 1, so 0 means that the entry was not found. Checking this first keeps
        // the icon check from reading an item that is not there.
        QVERIFY(entry);
        QCOMPARE(popmenu::iconOf(m, entry), icon);
        QCOMPARE(m.item(entry).flagA, flagA);
        QVERIFY(!m.item(entry).flagB);
    }
    // Showing an entry as filed also clears TxtTToolsLatest, which names the same file here. It is
    // a side effect of building the menu, and the rows with another icon make no claim about it.
    if (icon == 2)
        QVERIFY(state->TxtTToolsLatest.isEmpty());
}

void TestMainMenus::latestFilingMarksGroup()
{
    m_folder->writeGroups({ QStringLiteral("Alpha"), QStringLiteral("bravo") });
    m_folder->addFiled(QStringLiteral("Alpha"));
    m_folder->addFiled(QStringLiteral("bravo"));
    m_folder->addTraffic(QStringLiteral("TrafficKLAX.bgl"));
    m_folder->addTraffic(QStringLiteral("TrafficEGLL.bgl"));
    frmRefresh* state = Forms::ref<frmRefresh>();
    // Two filings, one for each traffic file. The compile of KLAX named below should remove the
    // first and leave the second.
    state->LstAssociate.AddItem(QStringLiteral("Alpha,KLAX.bgl"));
    state->LstAssociate.AddItem(QStringLiteral("bravo,EGLL.bgl"));
    state->TxtLatestGroup = QStringLiteral("Alpha");
    // A compile of KLAX just before this load ends its filing; the group keeps its mark.
    NewCompiledBGL = QStringLiteral("TrafficKLAX.bgl");
    NewPlanFile = QStringLiteral("new.txt");

    const cPopMenu& m = load()->ctlPopMenu;
    // Both groups have a filed plan. 24 marks the one named in TxtLatestGroup and 23 the other.
    QCOMPARE(popmenu::iconOf(m, itemAt(m, QStringLiteral("mnuGroups"), { p3("Alpha") })), 24);
    QCOMPARE(popmenu::iconOf(m, itemAt(m, QStringLiteral("mnuGroups"), { p3("bravo") })), 23);
    QCOMPARE(state->LstAssociate.items(), QStringList({ "bravo,EGLL.bgl" }));
    QCOMPARE(popmenu::iconOf(m, itemAt(m, QStringLiteral("mnuGroups"), { p3("Alpha"), "File plan  ->  KLAX" })), 28);
    // bravo filed EGLL, but the entry under Alpha shows the mark as well, because filings mark the
    // traffic file under every group.
    QCOMPARE(popmenu::iconOf(m, itemAt(m, QStringLiteral("mnuGroups"), { p3("Alpha"), "File plan  ->  EGLL" })), 2);
    // Both names are used up by the load. If they stayed set, the next load would treat the same
    // compile as new and end filings made since.
    QVERIFY(NewCompiledBGL.isEmpty());
    QVERIFY(NewPlanFile.isEmpty());
}

void TestMainMenus::newCompileEndsOnlyItsOwnFilings()
{
    // A compile of LAX ends LAX's filings, not KLAX's, whose name merely holds "LAX".
    m_folder->writeGroups({ QStringLiteral("Alpha") });
    m_folder->addFiled(QStringLiteral("Alpha"));
    m_folder->addTraffic(QStringLiteral("TrafficKLAX.bgl"));
    m_folder->addTraffic(QStringLiteral("TrafficLAX.bgl"));
    frmRefresh* state = Forms::ref<frmRefresh>();
    // The KLAX filing has to survive, so its entry keeps icon 2. Beta is not in the group list,
    // but its LAX filing is ended all the same, since the match is on the file.
    state->LstAssociate.AddItem(QStringLiteral("Alpha,KLAX.bgl"));
    state->LstAssociate.AddItem(QStringLiteral("Beta,LAX.bgl"));
    NewCompiledBGL = QStringLiteral("TrafficLAX.bgl");

    const cPopMenu& m = load()->ctlPopMenu;
    QCOMPARE(state->LstAssociate.items(), QStringList({ "Alpha,KLAX.bgl" }));
    QCOMPARE(popmenu::iconOf(m, itemAt(m, QStringLiteral("mnuGroups"), { p3("Alpha"), "File plan  ->  KLAX" })), 2);
    QCOMPARE(popmenu::iconOf(m, itemAt(m, QStringLiteral("mnuGroups"), { p3("Alpha"), "File plan  ->  LAX" })), 28);
}

void TestMainMenus::filePlanEntriesMadeWhenShown()
{
    // Three filings of KLAX and a compile of it just before the load: each File plan entry,
    // in menu order, ends one of them before its marks, so Alpha's KLAX entry still shows the
    // filing, bravo's does not, and bravo (filed last) still sees a filing when its turn comes.
    m_folder->writeGroups({ QStringLiteral("Alpha"), QStringLiteral("bravo") });
    m_folder->addFiled(QStringLiteral("Alpha"));
    m_folder->addFiled(QStringLiteral("bravo"));
    m_folder->addTraffic(QStringLiteral("TrafficEGLL.bgl"));
    m_folder->addTraffic(QStringLiteral("TrafficKLAX.bgl"));
    frmRefresh* state = Forms::ref<frmRefresh>();
    // Traced by count: Alpha's EGLL entry leaves two filings, and its KLAX entry leaves one, which
    // it still sees, hence icon 2. bravo's own item is marked while that one remains, hence 24.
    // bravo's EGLL entry then ends the last, so bravo's KLAX entry finds none and gets 28.
    for (const char* entry : { "x,KLAX.bgl", "y,KLAX.bgl", "z,KLAX.bgl" })
        state->LstAssociate.AddItem(QString::fromLatin1(entry));
    state->LstBGLFiles.AddItem(QStringLiteral("TrafficEGLL.bgl"));
    state->TxtLatestGroup = QStringLiteral("bravo");
    state->TxtTToolsLatest = QStringLiteral("TrafficKLAX.bgl");
    NewCompiledBGL = QStringLiteral("TrafficKLAX.bgl");
    LastCompiledBGL = QStringLiteral("TrafficEGLL.bgl");

    frmSG* sg = load();
    cPopMenu& m = sg->ctlPopMenu;
    // What making the entries does to the state lists is done at load.
    QVERIFY(state->LstAssociate.isEmpty());
    QVERIFY(state->TxtTToolsLatest.isEmpty());
    // The indexes are laid out as if everything were made. With Alpha at index a, a+1 to a+3 are
    // its delete item and filed-plan entries, a+4 and a+5 its "File plan" entries, and bravo
    // follows at a+6.
    const int alpha = m.IndexForKey(QStringLiteral("Group0"));
    const int bravo = m.IndexForKey(QStringLiteral("Group1"));
    // The entries themselves are not made: Alpha's two entries follow its own item, its item
    // under Delete group and its two filed-plan entries.
    const int firstEntry = alpha + 4;
    // isMade() asks without making anything. Reading an entry's command or icon makes it, so such
    // reads must wait until the counting below is done.
    QVERIFY(!m.isMade(firstEntry));
    QVERIFY(!m.isMade(firstEntry + 1));
    const int madeAtLoad = popmenu::madeCount(m);
    // The four missing items are the "File plan" entries: two groups times two traffic files.
    QCOMPARE(madeAtLoad, m.Count() - 4);

    // Showing Groups makes no entry either; showing Alpha makes Alpha's.
    emit sg->mnuGroups->aboutToShow();
    QCOMPARE(popmenu::madeCount(m), madeAtLoad);
    // Alpha's submenu is reached through the actions of the shown Groups menu, the way a user gets
    // there, and recognised by the end of its text.
    QMenu* alphaMenu = nullptr;
    for (QAction* action : sg->mnuGroups->actions())
        if (action->text().endsWith(QLatin1String("Alpha")))
            alphaMenu = action->menu();
    QVERIFY(alphaMenu);
    emit alphaMenu->aboutToShow();
    // Just Alpha's two entries were added. bravo's first one, at the same offset of 4 from its
    // group, must still be unmade.
    QCOMPARE(popmenu::madeCount(m), madeAtLoad + 2);
    QVERIFY(!m.isMade(bravo + 4));
    const QList<QAction*> actions = alphaMenu->actions();
    QCOMPARE(actions.size(), 4);
    QStringList shown;
    // Actions 0 and 1 are the two filed-plan entries, so action 2 belongs to firstEntry and action
    // 3 to firstEntry + 1. The model and the menu must hold the same QAction, or a click would
    // report the wrong item.
    for (int i = 2; i < 4; ++i) {
        const int index = firstEntry + i - 2;
        QCOMPARE(popmenu::actionOf(m, index), actions.at(i));
        shown << actions.at(i)->text() + '|' + m.ItemCommand(index) + '|' + n(popmenu::iconOf(m, index)) + '|'
                + n(actions.at(i)->font().bold()) + n(actions.at(i)->isChecked());
        QVERIFY(!actions.at(i)->icon().isNull());
    }
    // The last two digits are bold and checked. EGLL was compiled last, so it has icon 27 and is
    // bold ("10"); KLAX is filed, with icon 2 and neither ("00").
    QCOMPARE(shown,
        QStringList({ "File plan  ->  EGLL|EGLL FilePlan Alpha " + n(alpha) + "|27|10",
            "File plan  ->  KLAX|KLAX FilePlan Alpha " + n(alpha) + "|2|00" }));

    // bravo's entries, read from the model without showing, are those a full build gives.
    QCOMPARE(m.ItemCommand(bravo + 5), "KLAX FilePlan bravo " + n(bravo));
    QCOMPARE(popmenu::iconOf(m, bravo + 5), 28);
    QCOMPARE(popmenu::iconOf(m, bravo + 4), 27);
    QCOMPARE(m.item(bravo + 4).parent, bravo);
    // The groups' own icons, read once what is made no longer counts.
    QCOMPARE(popmenu::iconOf(m, alpha), 23);
    QCOMPARE(popmenu::iconOf(m, bravo), 24);
    // No item follows: the indexes are those of a full build.
    QCOMPARE(m.Count(), bravo + 5);

    // A pick of a made entry reports its index (the filing itself is not run here).
    QObject::disconnect(&m, &cPopMenu::Click, sg, nullptr);
    QSignalSpy clicks(&m, &cPopMenu::Click);
    actions.at(3)->trigger();
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(m.ItemCommand(clicks.at(0).at(0).toInt()), "KLAX FilePlan Alpha " + n(alpha));
}

void TestMainMenus::filedPlanWithCapitalExtension()
{
    m_folder->writeGroups({ QStringLiteral("Alpha") });
    // The files are written by full name to fix the case of their endings. "Quenlo" and the
    // ending, in whatever case, must come off to give the group name, also where the file system
    // tells upper from lower case.
    QVERIFY(m_folder->write(QStringLiteral("FS9/Scenery/World/scenery/QuenloAlpha.BGL"), "bgl"));
    QVERIFY(m_folder->write(QStringLiteral("FS9/Scenery/World/scenery/QuenloOld.Bgl"), "bgl"));
    frmSG* sg = load();
    const cPopMenu& m = sg->ctlPopMenu;
    QCOMPARE(sg->LstAirportsOld.items(), QStringList({ "Alpha", "Old" }));
    QCOMPARE(childCaptions(m, itemAt(m, QStringLiteral("mnuGroups"), { "Plans filed for" })),
        QStringList({ "Alpha", "Old" }));
    // Finding the name is not enough: the group must also be matched with its filed plan, which
    // shows in icon 23 and in the delete entry.
    const int alpha = itemAt(m, QStringLiteral("mnuGroups"), { p3("Alpha") });
    QCOMPARE(popmenu::iconOf(m, alpha), 23);
    QCOMPARE(m.ItemCommand(popmenu::childByCaption(m, alpha, QStringLiteral("Delete existing plan from FS9"))),
        p3("Alpha DelFS9") + n(alpha));
}

void TestMainMenus::unreadablePlanName()
{
    // A name in another encoding (Latin-1 "caf\xe9.txt" where names are UTF-8) cannot be
    // listed or opened: the load says it is skipped and lists the others.
    m_folder->addPlan(QStringLiteral("KLAX.txt"));
    // The path is put together from raw bytes and opened with std::ofstream, since a QString name
    // would be encoded afresh and the lone 0xE9 byte would not reach the disk. The inner block
    // closes the file before the load.
    const std::string raw = QFile::encodeName(m_folder->plans()).toStdString() + "/caf\xe9.txt";
    {
        std::ofstream file(std::filesystem::path(raw), std::ios::binary);
        file << "plan\r\n";
    }
    // Confirms that the file system took the name as given, so that a missing notice below points
    // to the load and not to the set-up.
    QVERIFY(std::filesystem::exists(std::filesystem::path(raw)));
    frmSG* sg = load();
    const cPopMenu& m = sg->ctlPopMenu;
    // With no archived plan the menu starts with three fixed entries, which mid(3) skips. What
    // remains is the separator and the one plan that can be read. The notice shows the odd byte as
    // its Latin-1 character.
    QCOMPARE(childCaptions(m, itemAt(m, QStringLiteral("mnuTxtPlan"))).mid(3), QStringList({ "-", p4("KLAX") }));
    QCOMPARE(MsgText, QString::fromLatin1("caf\xe9.txt not listed: its name cannot be read - please rename it"));
    QVERIFY(sg->TmrError.isActive());
}

void TestMainMenus::textPlanMarks()
{
    m_folder->addPlan(QStringLiteral("KLAX.txt"));
    m_folder->addPlan(QStringLiteral("EGLL.txt"));
    m_folder->addPlan(QStringLiteral("LFPG.txt"));
    m_folder->addPlan(QStringLiteral("My Plan.txt"));
    frmRefresh* state = Forms::ref<frmRefresh>();
    state->LstTxtPlans.AddItem(QStringLiteral("KLAX.txt"));
    // Entries name their plan by its whole file name: blanks are part of it.
    state->LstTxtPlans.AddItem(QStringLiteral("EG LL.txt"));
    state->LstTxtPlans.AddItem(QStringLiteral("My Plan.txt"));
    LatestPlanFile = QStringLiteral("KLAX.txt");

    frmSG* sg = load();
    const cPopMenu& m = sg->ctlPopMenu;
    const int klax = popmenu::childByCaption(m, itemAt(m, QStringLiteral("mnuTxtPlan")), p4("KLAX"));
    const int egll = popmenu::childByCaption(m, itemAt(m, QStringLiteral("mnuTxtPlan")), p4("EGLL"));
    const int lfpg = popmenu::childByCaption(m, itemAt(m, QStringLiteral("mnuTxtPlan")), p4("LFPG"));
    const int mine = popmenu::childByCaption(m, itemAt(m, QStringLiteral("mnuTxtPlan")), p4("My Plan"));
    // Icon 25 comes from being listed in LstTxtPlans, flagA from being named in LatestPlanFile.
    // KLAX has both; My Plan has the icon without the flag.
    QCOMPARE(popmenu::iconOf(m, klax), 25);
    QVERIFY(m.item(klax).flagA);
    QCOMPARE(popmenu::iconOf(m, egll), 4);
    QCOMPARE(popmenu::iconOf(m, mine), 25);
    QVERIFY(!m.item(mine).flagA);
    QCOMPARE(popmenu::iconOf(m, lfpg), 4);
    // The name is cleared once the plans have been listed, so the next load does not flag the same
    // plan again.
    QVERIFY(LatestPlanFile.isEmpty());
}

// Supplies main() with the application object that widgets need. The class with Q_OBJECT is
// declared in a .cpp file, so its moc output has to be included below or the link fails.
QTEST_MAIN(TestMainMenus)
#include "tst_frmSG_menus.moc"
