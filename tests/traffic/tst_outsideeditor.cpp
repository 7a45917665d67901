// Start new plan and Edit plan with the stand-in outside editor, and with the internal editor.
#include <QtTest>

#include "ActionTestSupport.h"
#include "support/ProgramFolder.h"

#include "platform/fakes/Fakes.h"
#include "traffic/window/OutsideEditor.h"
#include "traffic/window/TrafficActions.h"

namespace {

// The fixtures folder is joined to the name at compile time, so QUENLO_FIXTURES_DIR has to be a
// plain string literal.
const QString kEditor = QStringLiteral(QUENLO_FIXTURES_DIR "/editor_standin");

void useEditor(const ProgramFolder& folder, const QString& editor, const QByteArray& mode)
{
    folder.useOutsideEditor(editor);
    qputenv("EDITOR_STANDIN_MODE", mode);
    // The log lies in the test's own folder, under the name that editorArguments() reads back.
    qputenv("EDITOR_STANDIN_LOG", folder.path(QStringLiteral("editor.log")).toLocal8Bit());
}

// The arguments the stand-in editor was started with.
QStringList editorArguments(const ProgramFolder& folder)
{
    // One argument stands on each line. Splitting at line ends alone keeps a path with a blank in
    // one piece, and skipping empty parts drops the one after a closing line end.
    return QString::fromLocal8Bit(folder.read(QStringLiteral("editor.log")))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList plansIn(const ProgramFolder& folder)
{
    // Sorting by name gives a fixed order, so the tests can compare the whole list at once.
    return QDir(folder.plans()).entryList(QDir::Files, QDir::Name);
}

} // namespace

class TestOutsideEditor : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and each data row, because the globals and loaded windows are shared
    // by the whole process.
    void init() { resetProgramState(); }
    void cleanup()
    {
        resetProgramState();
        // EDITOR_STANDIN_NAME is set by some rows only. Left in place, "Other.txt" from one row
        // would still be the file name in a later test.
        for (const char* name : { "EDITOR_STANDIN_MODE", "EDITOR_STANDIN_NAME", "EDITOR_STANDIN_LOG" })
            qunsetenv(name);
    }

    void newPlanName_data();
    void newPlanName();
    void stampsCompareFullDateAndTime_data();
    void stampsCompareFullDateAndTime();

    void startNewPlanNamedByTheClock();
    void startNewPlanOutcomes_data();
    void startNewPlanOutcomes();
    void editPlan_data();
    void editPlan();
    void editOnlyTheAircraftList_data();
    void editOnlyTheAircraftList();
    void missingEditor_data();
    void missingEditor();
    void internalEditor();
    void programClosedWhileTheEditorRuns();
    void editedPlanMarkedBesideALongerName();
    void byeWhileTheEditorRunsEndsTheProgram();

private:
    platform::FakeWindowSystem m_windows; // the editor's window is not looked at here
};

void TestOutsideEditor::newPlanName_data()
{
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("name");
    // The name is month, day, hour and minute with two digits each. The 59 seconds are dropped,
    // not rounded, so 09:05:59 stays 0905.
    QTest::newRow("3 January 09:05") << QDateTime(QDate(2026, 1, 3), QTime(9, 5, 59)) << "01030905.txt";
    // A day above 12 tells month first from day first: 1221, not 2112.
    QTest::newRow("21 December 05:07") << QDateTime(QDate(2026, 12, 21), QTime(5, 7)) << "12210507.txt";
    // The 24-hour clock is used: 23:40 gives 2340.
    QTest::newRow("evening") << QDateTime(QDate(2026, 10, 10), QTime(23, 40)) << "10102340.txt";
}

void TestOutsideEditor::newPlanName()
{
    QFETCH(QDateTime, when);
    QFETCH(QString, name);
    // The leading :: is needed, since inside the class the plain name finds this test method,
    // which takes no arguments.
    QCOMPARE(::newPlanName(when), name);
}

void TestOutsideEditor::stampsCompareFullDateAndTime_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("written");
    QTest::addColumn<bool>("edited");
    const QDateTime start(QDate(2026, 6, 1), QTime(14, 5, 20), Qt::UTC);
    QTest::newRow("written before the start") << start << start.addSecs(-10) << false;
    // Equal stamps count as not edited, so a save within the second of the start goes unseen.
    QTest::newRow("same second") << start << start << false;
    QTest::newRow("one second later") << start << start.addSecs(1) << true;
    const QDateTime newYearsEve(QDate(2026, 12, 31), QTime(23, 59, 58), Qt::UTC);
    // Five seconds on it is 00:00:03 on 1 January 2027. Month, day and hour all drop and only the
    // year rises, so the year has to weigh most in the comparison.
    QTest::newRow("across the turn of the year") << newYearsEve << newYearsEve.addSecs(5) << true;
    QTest::newRow("a year earlier, later in the year") << newYearsEve << newYearsEve.addDays(-300) << false;
    const QDateTime century(QDate(2099, 12, 31), QTime(23, 59, 0), Qt::UTC);
    // The later time is 00:01:00 on 1 January 2100. A two-digit year would fall from 99 to 00 and
    // turn the result round.
    QTest::newRow("across a century") << century << century.addSecs(120) << true;
}

void TestOutsideEditor::stampsCompareFullDateAndTime()
{
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, written);
    QFETCH(bool, edited);
    QCOMPARE(fileStamp(written) > fileStamp(start), edited);
    // Both values are the same instant, so the stamp must not depend on the time zone a QDateTime
    // is expressed in.
    QCOMPARE(fileStamp(start.toLocalTime()), fileStamp(start));
}

void TestOutsideEditor::startNewPlanNamedByTheClock()
{
    ProgramFolder folder;
    folder.addPlan(QStringLiteral("Aircraft.txt"));
    useEditor(folder, kEditor, "append");
    // The name is taken before and after the action because the minute may turn in between: a
    // start at 09:05:59 may give a file ending in 0905 or 0906, and both are accepted.
    const QString before = ::newPlanName(QDateTime::currentDateTime());

    StartNewTextPlan(*loadMainWindow());

    const QString after = ::newPlanName(QDateTime::currentDateTime());
    const QStringList args = editorArguments(folder);
    QCOMPARE(args.size(), 1);
    QVERIFY(args.first() == folder.plans() + "/" + before || args.first() == folder.plans() + "/" + after);
    const QString made = args.first().section(QLatin1Char('/'), -1);
    // The new name starts with a digit and so sorts ahead of "Aircraft.txt".
    QCOMPARE(plansIn(folder), QStringList({ made, "Aircraft.txt" }));
    QCOMPARE(LatestPlanFile, made);
    QCOMPARE(Forms::get<frmRefresh>()->LstTxtPlans.items(), QStringList({ made }));
    QCOMPARE(OverwriteMode, QStringLiteral("No"));
    QCOMPARE(NoticeCode, QString());
    QVERIFY(reloadStarted());
}

void TestOutsideEditor::startNewPlanOutcomes_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QString>("savedAs");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("latest");
    // With nothing saved the number of files is unchanged, which gives the code "YESB", no latest
    // plan and no mark.
    QTest::newRow("nothing saved") << QByteArray("none") << ""
                                   << "YESB"
                                   << "";
    QTest::newRow("saved under another name") << QByteArray("new") << "Other.txt"
                                              << ""
                                              << "Other.txt";
    // A file that is no text plan still changes the count; the newest plan is then recorded.
    QTest::newRow("saved a file that is no plan") << QByteArray("new") << "notes.doc"
                                                  << ""
                                                  << "KLAX.txt";
}

void TestOutsideEditor::startNewPlanOutcomes()
{
    QFETCH(QByteArray, mode);
    QFETCH(QString, savedAs);
    QFETCH(QString, code);
    QFETCH(QString, latest);
    ProgramFolder folder;
    folder.addPlan(QStringLiteral("KLAX.txt"));
    useEditor(folder, kEditor, mode);
    if (!savedAs.isEmpty())
        qputenv("EDITOR_STANDIN_NAME", savedAs.toLocal8Bit());

    StartNewTextPlan(*loadMainWindow());

    QCOMPARE(NoticeCode, code);
    QCOMPARE(LatestPlanFile, latest);
    // The folder starts with KLAX.txt alone, so any saved file makes two, text plan or not.
    QCOMPARE(plansIn(folder).size(), savedAs.isEmpty() ? 1 : 2);
    QCOMPARE(Forms::get<frmRefresh>()->LstTxtPlans.items(), latest.isEmpty() ? QStringList() : QStringList({ latest }));
    QVERIFY(reloadStarted());
}

void TestOutsideEditor::editPlan_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<bool>("alreadyListed");
    QTest::addColumn<QString>("code");
    QTest::newRow("saved") << QByteArray("append") << false << "YES";
    // Saving a plan that is already marked must not add a second entry; the list still holds one.
    QTest::newRow("saved, already listed") << QByteArray("append") << true << "YES";
    QTest::newRow("not saved") << QByteArray("none") << false << "YESA";
}

void TestOutsideEditor::editPlan()
{
    QFETCH(QByteArray, mode);
    QFETCH(bool, alreadyListed);
    QFETCH(QString, code);
    ProgramFolder folder;
    folder.addPlan(QStringLiteral("My Plan.txt"));
    folder.addPlan(QStringLiteral("KSFO.txt"));
    useEditor(folder, kEditor, mode);
    frmSG* sg = loadMainWindow();
    if (alreadyListed)
        Forms::get<frmRefresh>()->LstTxtPlans.AddItem(QStringLiteral("My Plan.txt"));

    // The command is the plan's name, a blank and a menu word. The name has a blank of its own, so
    // cutting at the first one would leave just "My".
    EditTextPlan(*sg, QStringLiteral("My Plan.txt EditPlan12"));

    // The editor gets the plan as one argument, blank and all.
    QCOMPARE(editorArguments(folder), QStringList({ folder.plans() + "/My Plan.txt" }));
    QCOMPARE(NoticeCode, code);
    const bool saved = code == QLatin1String("YES");
    QCOMPARE(LatestPlanFile, saved ? QStringLiteral("My Plan.txt") : QString());
    QCOMPARE(Forms::get<frmRefresh>()->LstTxtPlans.items(),
        saved || alreadyListed ? QStringList({ "My Plan.txt" }) : QStringList());
    QVERIFY(reloadStarted());
}

void TestOutsideEditor::editOnlyTheAircraftList_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<bool>("stays");
    // A changed aircraft list is no changed plan: there is no notice and no mark, and the window
    // is not reloaded.
    QTest::newRow("changed: the main window stays") << QByteArray("append") << true;
    QTest::newRow("not changed") << QByteArray("none") << false;
}

void TestOutsideEditor::editOnlyTheAircraftList()
{
    QFETCH(QByteArray, mode);
    QFETCH(bool, stays);
    ProgramFolder folder;
    folder.addPlan(QStringLiteral("Aircraft.txt"), "AC#1,450,\"Boeing 737-800\"\r\n");
    folder.addPlan(QStringLiteral("KLAX.txt"));
    useEditor(folder, kEditor, mode);
    frmSG* sg = loadMainWindow();

    EditTextPlan(*sg, QStringLiteral("Aircraft.txt EditPlan30"));

    if (stays) {
        // The same pointer shows that the window was kept, not unloaded and loaded anew.
        QCOMPARE(Forms::get<frmSG>(), sg);
        QCOMPARE(NoticeCode, QString());
    } else {
        QCOMPARE(NoticeCode, QStringLiteral("YESA"));
        QVERIFY(reloadStarted());
    }
    QVERIFY(Forms::get<frmRefresh>()->LstTxtPlans.isEmpty());
}

void TestOutsideEditor::missingEditor_data()
{
    QTest::addColumn<bool>("newPlan");
    QTest::newRow("start new plan") << true;
    QTest::newRow("edit plan") << false;
}

void TestOutsideEditor::missingEditor()
{
    QFETCH(bool, newPlan);
    ProgramFolder folder;
    folder.addPlan(QStringLiteral("KLAX.txt"));
    // Nothing creates the "gone" folder, so the editor cannot be started in either row.
    useEditor(folder, folder.path(QStringLiteral("gone/editor")), "append");
    frmSG* sg = loadMainWindow();

    if (newPlan)
        StartNewTextPlan(*sg);
    else
        EditTextPlan(*sg, QStringLiteral("KLAX.txt EditPlan3"));

    QCOMPARE(noticeShown(), QStringLiteral("Can't find editor. Use Setup again."));
    QCOMPARE(Forms::get<frmSG>(), sg);
    // The failed start must leave no half-made plan behind.
    QCOMPARE(plansIn(folder), QStringList({ "KLAX.txt" }));
    QCOMPARE(NoticeCode, QString());
}

void TestOutsideEditor::internalEditor()
{
    ProgramFolder folder;
    folder.addPlan(QStringLiteral("KLAX.txt"));
    // Without useEditor() the folder's own settings apply, and they lead to the internal editor.
    frmSG* sg = loadMainWindow();

    // A bare Form under the editor's name is enough here, as the test asks only whether that
    // window gets loaded.
    Forms::registerForm(QStringLiteral("frmEditor"), [] { return new Form(QStringLiteral("frmEditor")); });
    EditTextPlan(*sg, QStringLiteral("KLAX.txt EditPlan3"));
    QCOMPARE(EditorFile, folder.plans() + QStringLiteral("/KLAX.txt"));
    QCOMPARE(sg->TxtFileName, QStringLiteral("KLAX.txt"));
    QVERIFY(Forms::isLoaded(QStringLiteral("frmEditor")));
    QVERIFY(!Forms::get<frmSG>());

    Forms::unload(QStringLiteral("frmEditor"));
    // A value that is not empty shows that starting a new plan clears the file name.
    EditorFile = QStringLiteral("stale");
    StartNewTextPlan(*loadMainWindow());
    QCOMPARE(EditorFile, QString());
    QVERIFY(Forms::isLoaded(QStringLiteral("frmEditor")));
    QVERIFY(!Forms::get<frmSG>());
}

void TestOutsideEditor::programClosedWhileTheEditorRuns()
{
    ProgramFolder folder;
    folder.addPlan(QStringLiteral("KLAX.txt"));
    useEditor(folder, kEditor, "append");
    platform::FakeLauncher launcher;
    // The hook runs at a look at the child while the action waits. The windows go first, so they
    // are already gone when the wait sees the editor end.
    launcher.onPoll = [](platform::FakeLauncher::ChildState& child) {
        Forms::unloadAll();
        child.end(0);
    };

    EditTextPlan(*loadMainWindow(), QStringLiteral("KLAX.txt EditPlan3"));

    // Nothing comes back to life once the user has closed the program.
    QVERIFY(Forms::all().isEmpty());
    QCOMPARE(NoticeCode, QString());
}

void TestOutsideEditor::editedPlanMarkedBesideALongerName()
{
    ProgramFolder folder;
    folder.addPlan(QStringLiteral("KLAX.txt"));
    useEditor(folder, kEditor, "append");
    frmSG* sg = loadMainWindow();
    // An entry that only holds the plan's name is another plan's mark.
    Forms::get<frmRefresh>()->LstTxtPlans.AddItem(QStringLiteral("MyKLAX.txt"));

    EditTextPlan(*sg, QStringLiteral("KLAX.txt EditPlan12"));

    QCOMPARE(NoticeCode, QStringLiteral("YES"));
    // The list is in name order: KLAX.txt was marked last but stands first. A search for part of
    // an entry would have found it inside MyKLAX.txt and added nothing.
    QCOMPARE(Forms::get<frmRefresh>()->LstTxtPlans.items(), QStringList({ "KLAX.txt", "MyKLAX.txt" }));
}

void TestOutsideEditor::byeWhileTheEditorRunsEndsTheProgram()
{
    ProgramFolder folder;
    folder.addPlan(QStringLiteral("KLAX.txt"));
    useEditor(folder, kEditor, "append");
    platform::FakeLauncher launcher; // the editor stays open: its user has not closed it
    bool byeStarted = false;
    launcher.onPoll = [&](platform::FakeLauncher::ChildState& child) {
        // Acting on the second look alone puts the click in the middle of the wait, and makes it
        // happen once.
        if (child.polls != 2)
            return;
        frmSG* sg = Forms::get<frmSG>();
        // Menu entries count from 1. The entry is found by its command, so its place in the menu
        // does not matter.
        for (int i = 1; i <= sg->ctlPopMenu.Count(); ++i)
            if (sg->ctlPopMenu.ItemCommand(i) == QLatin1String("Exit"))
                sg->ctlPopMenu_Click(i); // "      Bye"
        // An active timer shows that the shutdown has begun but is not yet done at this look.
        byeStarted = sg->TmrShutOff.isActive();
    };

    // As in the program: the last window gone ends the event loop, and every wait with it.
    QCoreApplication::processEvents(); // what the windows of earlier tests left behind
    // This is set after the leftover events are handled, so that windows of earlier tests cannot
    // end the loop below.
    Forms::setOnLastFormGone([] { QCoreApplication::quit(); });
    bool editReturned = false;
    // The edit is queued to run inside exec(), because quit() has no effect while no event loop is
    // running.
    QTimer::singleShot(0, [&] {
        EditTextPlan(*loadMainWindow(), QStringLiteral("KLAX.txt EditPlan3"));
        editReturned = true;
    });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    // If the program never ends, exit code 1 comes after 10 seconds instead of a hang; quit()
    // gives 0, so the code tells the two apart.
    connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    giveUp.start(10000);
    const int code = QCoreApplication::exec();
    // Takes quit() out again, so that windows closed later do not call it.
    Forms::setOnLastFormGone([] {});

    QVERIFY(byeStarted);
    QCOMPARE(code, 0);
    QVERIFY(editReturned);
    QVERIFY(Forms::all().isEmpty());
    QCOMPARE(NoticeCode, QString());
    // The editor is left to its user.
    QCOMPARE(launcher.children.size(), 1);
    QVERIFY(launcher.children.first()->running);
}

QTEST_MAIN(TestOutsideEditor)
#include "tst_outsideeditor.moc"
