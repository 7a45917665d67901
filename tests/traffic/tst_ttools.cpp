// The TTools compile run against recording fakes: TTools is played by the fake key events,
// which make the traffic file on Alt+C from the plan the settings file names, as TTools does.
#include <QtTest>

#include "ActionTestSupport.h"
#include "support/ProgramFolder.h"

#include "frame/windows/FrmOverwrite.h"
#include "platform/fakes/Fakes.h"
#include "platform/TextFile.h"
#include "traffic/ttools/BaseName.h"
#include "traffic/ttools/FrmTTsnag.h"
#include "traffic/window/PlayWAV.h"
#include "traffic/ttools/TToolsIni.h"
#include "traffic/ttools/TToolsRun.h"
#include "traffic/window/TrafficActions.h"

namespace {

// The key traces show these numbers in decimal, with + for down and - for up: "+18 +67 -67 -18" is
// Alt+C pressed and let go.
constexpr int kAlt = 18;
constexpr int kKeyC = 67;
constexpr int kKeyF4 = 115;

// Plays TTools for the fake key events: while its window has the focus, Alt+C reads
// ttools/TTools.ini and compiles the plan it names from the source folder into the result
// folder, unless told to fail, and Alt+F4 ends it. Keys sent while another window has the
// focus go there (keysElsewhere).
class FakeTTools {
public:
    // The hooks hold a pointer to this object and a reference to the folder, so the folder has to
    // outlive it. Tests that need other behaviour replace a hook, and some keep a copy of the old
    // one to call from the new.
    explicit FakeTTools(ProgramFolder& folder)
        : m_folder(folder)
    {
        keys.onEvent = [this](const platform::FakeKeyEvents::Event& e) {
            // The focus is checked anew at each event, so a key string that loses the focus half
            // way is split between TTools and keysElsewhere.
            if (windows.focusedWindowPid() != kPid) {
                keysElsewhere.append(e);
                return;
            }
            if (e.virtualKey == kAlt) {
                // Holding the Alt state makes C or F4 count only between Alt down and Alt up.
                m_alt = e.down;
                // It closes once the close key string is through.
                if (!e.down && std::exchange(m_closing, false))
                    end(0);
            } else if (e.down && e.virtualKey == kKeyC && m_alt) {
                compile();
            } else if (e.down && e.virtualKey == kKeyF4 && m_alt && closes) {
                // F4 only notes the wish to close. Ending here would remove the window before F4
                // up and Alt up arrive, and those two events would no longer reach TTools.
                m_closing = true;
            }
        };
        // The window is added under the child's pid because the focus check above goes by pid.
        // With showsWindow off the process runs without a window and gets no keys.
        launcher.onStart = [this](const platform::FakeLauncher::Call&, platform::FakeLauncher::ChildState* state) {
            child = state;
            if (showsWindow)
                window = windows.addWindow(kPid, QStringLiteral("TTools"));
        };
    }

    // Ends TTools as a whole: its window goes and its process ends with the given code. Before a
    // start there is no child, and only the window part runs.
    void end(int code)
    {
        windows.removeWindow(window);
        if (child)
            child->end(code);
    }

    // Reads everything from the disk at the moment the key arrives, so settings or sources put in
    // place too late would show up as a missing result.
    void compile()
    {
        // Counted before the checks, so an attempt that makes no file counts too.
        ++compiles;
        QStringList ini;
        platform::readLines(m_folder.path(QStringLiteral("ttools/TTools.ini")), ini);
        iniSeen = ini;
        sourceSeen = QDir(m_folder.path(QStringLiteral("ttools/source"))).entryList(QDir::Files, QDir::Name);
        // The settings file has to have its nine lines, as the plan's name is read from the last
        // one.
        if (fail || ini.size() != 9)
            return;
        // From "SelectedFlightPlansFile=FlightPlansKLAX.txt" this takes all that follows the first
        // equals sign, "FlightPlansKLAX.txt".
        const QString plan = ini.at(8).section(QLatin1Char('='), 1);
        // Drops the 11 letters of "FlightPlans" and the 4 of ".txt", which leaves "KLAX" and so
        // the result TrafficKLAX.bgl.
        const QString base = plan.mid(11).chopped(4);
        const QByteArray text = m_folder.read(QStringLiteral("ttools/source/") + plan);
        // The plan's text follows the "BGL" line, so a test can tell from the result which plan
        // was compiled. Empty source text makes no file.
        if (!text.isEmpty())
            m_folder.write(QStringLiteral("ttools/result/Traffic") + base + QStringLiteral(".bgl"), "BGL\r\n" + text);
    }

    platform::FakeLauncher launcher;
    platform::FakeWindowSystem windows;
    platform::FakeKeyEvents keys;
    platform::FakeSound sound;
    // The first start of a fresh launcher gets pid 4000.
    static constexpr qint64 kPid = 4000;
    bool fail = false;
    // Turn this off before RunTTools(); it is looked at once, when the process starts.
    bool showsWindow = true;
    bool closes = true; // ends on Alt+F4
    int compiles = 0;
    // These two lists are copies made during the compile, because a successful run removes the
    // files before a test could look at them.
    QStringList iniSeen;
    QStringList sourceSeen;
    platform::FakeLauncher::ChildState* child = nullptr;
    platform::WindowId window = 0;
    // A run that sends keys blindly leaves them here; the focus test expects this list to stay
    // empty.
    QList<platform::FakeKeyEvents::Event> keysElsewhere;

private:
    ProgramFolder& m_folder;
    bool m_alt = false;
    // Set by F4 and used up by the next Alt up, so that one close key string ends TTools once.
    bool m_closing = false;
};

QStringList settingsWith(const ProgramFolder& folder, const QString& delay, const QString& sound)
{
    QStringList lines = folder.settingsLines();
    lines[5] = delay;
    lines[6] = sound;
    return lines;
}

// A program folder ready for a compile: lists, the plan, a TTools program, delay 0.
void prepare(ProgramFolder& folder, const QString& plan = QStringLiteral("KLAX.txt"))
{
    // Delay 0 spares the tests a wait before the close key, and sound 0 keeps runs silent unless a
    // test switches it on.
    folder.writeSettings(settingsWith(folder, QStringLiteral("0"), QStringLiteral("0")));
    folder.addPlan(QStringLiteral("Airports.txt"), "KLAX,33.94,-118.40,125\r\n");
    folder.addPlan(QStringLiteral("Aircraft.txt"), "AC#1,450,\"Boeing 737-800\"\r\n");
    // The opening "AC#1,N1" is what the compile test looks for in the finished traffic file.
    folder.addPlan(plan, "AC#1,N1,100%,24Hr,IFR,08:00:00,00:00:00,240,F,1,KSFO,12:00:00,00:00:00,240,F,2,KLAX\r\n");
    // The file only has to exist. The fake launcher stands in for the start, so its content is not
    // run.
    folder.write(QStringLiteral("ttools/TTools.exe"), "tools");
    folder.write(QStringLiteral("complete.wav"), "RIFF");
}

QStringList filesIn(const ProgramFolder& folder, const QString& relative)
{
    return QDir(folder.path(relative)).entryList(QDir::Files, QDir::Name);
}

} // namespace

// The run tests follow one pattern: prepare() fills the folder, a FakeTTools is made and adjusted,
// the main window is loaded, and RunTTools() does the whole run before it returns. The checks then
// cover the files, the lists, the globals, and the notice or dialog left on the screen. Calls,
// keys and sounds are read from the fakes.
class TestTTools : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        resetProgramState();
        // A fake TTools answers at once; the waits for one that does not are kept short.
        ttoolsWaits() = { 300, 300, 300 };
    }
    void cleanup()
    {
        resetProgramState();
        // The waits are shared by the whole process, so the defaults are put back after each test.
        ttoolsWaits() = TToolsWaits();
    }

    void baseNames_data();
    void baseNames();
    void settingsFileLines();
    void closeDelay_data();
    void closeDelay();
    void completionSound_data();
    void completionSound();

    void compileTakesTheResultIntoTheTrafficFolder();
    void compilingAgainListsTheTrafficFileOnce();
    void failedCompileLeavesTheFilesForARunByHand();
    void programClosedWhileTToolsRunsByHand();
    void programClosedBeforeTToolsStarts();
    void overwriteAnsweredNoCleansUp();
    void overwriteAnsweredYesReplaces();
    void refusals_data();
    void refusals();
    void endedBeforeItsWindowShowed_data();
    void endedBeforeItsWindowShowed();
    void compileClearsOnlyThePlansOwnMark_data();
    void compileClearsOnlyThePlansOwnMark();
    void keysGoOnlyToTTools_data();
    void keysGoOnlyToTTools();
    void resultTakenOnlyFromAnEndedTTools_data();
    void resultTakenOnlyFromAnEndedTTools();
};

void TestTTools::baseNames_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("isText");
    QTest::addColumn<QString>("base");
    // The longer prefix has to be tried first: taking off only "FlightPlan" would leave "sKLAX".
    QTest::newRow("FlightPlans prefix") << "FlightPlansKLAX.txt" << true << "KLAX";
    QTest::newRow("FlightPlan prefix") << "FlightPlanKLAX.txt" << true << "KLAX";
    QTest::newRow("no prefix") << "KLAX.txt" << true << "KLAX";
    QTest::newRow("capital extension") << "KLAX.TXT" << true << "KLAX";
    // Case does not matter for the prefix, but the rest of the name keeps its own.
    QTest::newRow("prefix in lower case") << "flightplansx.txt" << true << "x";
    QTest::newRow("prefix not at the start") << "MyFlightPlans.txt" << true << "MyFlightPlans";
    QTest::newRow("prefix inside") << "KLAXFlightPlan2.txt" << true << "KLAXFlightPlan2";
    // Taking the prefix off would leave an empty name, so here it stays.
    QTest::newRow("nothing but the prefix") << "FlightPlans.txt" << true << "FlightPlans";
    // The cut is made at the first ".txt", not at the last, so both endings go.
    QTest::newRow("first .txt ends the stem") << "a.txt.txt" << true << "a";
    QTest::newRow("not a text file") << "KLAX.bgl" << false << "";
}

void TestTTools::baseNames()
{
    QFETCH(QString, file);
    QFETCH(bool, isText);
    QFETCH(QString, base);
    // Starts as the opposite of what is expected, so the check fails if the function does not
    // write the flag.
    bool text = !isText;
    QCOMPARE(planBaseName(file, &text), base);
    QCOMPARE(text, isText);
}

void TestTTools::settingsFileLines()
{
    // The order counts as well as the text: the fake TTools takes the plan from the ninth line.
    // That line puts "FlightPlans" ahead of the base name, whatever the user's own file is called.
    const QStringList expected {
        "[General]",
        "FS2004Folder=C:\\Program Files\\Microsoft Games\\Flight Simulator 9",
        "UserDefinedSourceFolder=Z:\\home\\pilot\\quenlo\\ttools\\source\\",
        "ActiveSourceFolder=USER_DEFINED",
        "UserDefinedTrafficFolder=Z:\\home\\pilot\\quenlo\\ttools\\result\\",
        "ActiveTrafficFolder=USER_DEFINED",
        "SelectedAirportsFile=AIRPORTS.TXT",
        "SelectedAircraftFile=AIRCRAFT.TXT",
        "SelectedFlightPlansFile=FlightPlansKLAX.txt",
    };
    // A Unix path is written as Wine shows it, with drive Z: for the root and backslashes, so
    // /home/pilot becomes Z:\home\pilot.
    QCOMPARE(ttoolsIniLines(QStringLiteral("/home/pilot/quenlo"), QStringLiteral("KLAX")), expected);
    // A slash at the end of the folder must not lead to a double backslash.
    QCOMPARE(ttoolsIniLines(QStringLiteral("/home/pilot/quenlo/"), QStringLiteral("KLAX")), expected);
}

void TestTTools::closeDelay_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("ms");
    QTest::newRow("0") << "0" << true << 0;
    // The fraction goes before the seconds are turned into milliseconds: 2.9 becomes 2 and then
    // 2000, not 2900.
    QTest::newRow("2.9 cut to 2") << "2.9" << true << 2000;
    QTest::newRow("blanks") << " 3 " << true << 3000;
    // A delay below zero counts as none and is still accepted as a number.
    QTest::newRow("negative") << "-4" << true << 0;
    QTest::newRow("not a number") << "two" << false << -1;
    QTest::newRow("empty") << "" << false << -1;
}

void TestTTools::closeDelay()
{
    QFETCH(QString, line);
    QFETCH(bool, ok);
    QFETCH(int, ms);
    // The refused rows expect -1 again, which shows that the output is left alone when the line is
    // no number.
    int got = -1;
    QCOMPARE(closeDelayMs(line, &got), ok);
    QCOMPARE(got, ms);
}

void TestTTools::completionSound_data()
{
    QTest::addColumn<bool>("library");
    QTest::addColumn<QString>("soundLine");
    QTest::addColumn<bool>("plays");
    QTest::newRow("on") << true << "1" << true;
    // Cut to its whole number, 1.8 is 1 and so counts as on.
    QTest::newRow("on, cut to its whole number") << true << "1.8" << true;
    QTest::newRow("off") << true << "0" << false;
    QTest::newRow("no sound library") << false << "1" << false;
}

void TestTTools::completionSound()
{
    QFETCH(bool, library);
    QFETCH(QString, soundLine);
    QFETCH(bool, plays);
    ProgramFolder folder;
    folder.write(QStringLiteral("complete.wav"), "RIFF");
    platform::FakeSound sound;
    sound.present = library;
    // The record is built straight from the lines, so the sound setting is tested without a TTools
    // run.
    playCompletionSound(SettingsRecord::fromLines(settingsWith(folder, QStringLiteral("0"), soundLine)));
    QCOMPARE(sound.plays.size(), plays ? 1 : 0);
    if (plays)
        QVERIFY(sound.plays.first().endsWith(QLatin1String("complete.wav")));
}

void TestTTools::compileTakesTheResultIntoTheTrafficFolder()
{
    ProgramFolder folder;
    prepare(folder);
    // Replaces the settings from prepare() to switch the sound on, which makes the one play
    // counted below.
    folder.writeSettings(settingsWith(folder, QStringLiteral("0"), QStringLiteral("1")));
    FakeTTools tools(folder);
    frmSG* sg = loadMainWindow();
    // One mark belongs to the plan being compiled and one does not; the run has to clear the first
    // and keep the second.
    Forms::ref<frmRefresh>()->LstTxtPlans.AddItem(QStringLiteral("KLAX.txt"));
    Forms::ref<frmRefresh>()->LstTxtPlans.AddItem(QStringLiteral("KSFO.txt"));

    RunTTools(*sg, QStringLiteral("KLAX.txt TToolPlan7"));

    // TTools saw its settings and sources in place when it compiled.
    QCOMPARE(tools.compiles, 1);
    // value(8) gives an empty string when there are too few lines, so a missing settings file
    // fails the check instead of stopping the test.
    QCOMPARE(tools.iniSeen.value(8), QStringLiteral("SelectedFlightPlansFile=FlightPlansKLAX.txt"));
    QCOMPARE(tools.sourceSeen, QStringList({ "Aircraft.txt", "Airports.txt", "FlightPlansKLAX.txt" }));
    QCOMPARE(tools.launcher.calls.size(), 1);
    QCOMPARE(tools.launcher.calls.first().program, folder.path(QStringLiteral("ttools/TTools.exe")));
    QCOMPARE(tools.launcher.calls.first().workingFolder, folder.path(QStringLiteral("ttools")));
    // One activation serves both key strings, as TTools still has the focus when the close key is
    // due.
    QCOMPARE(tools.windows.activations.size(), 1);
    // Alt+C compiles, then Alt+F4 closes. Each key is let go in the reverse order of pressing, so
    // no key is left held down.
    QCOMPARE(tools.keys.trace(), QStringLiteral("+18 +67 -67 -18 +18 +115 -115 -18"));

    QVERIFY(folder.read(QStringLiteral("BGL_Traffic/TrafficKLAX.bgl")).startsWith("BGL\r\nAC#1,N1"));
    // The result is moved rather than copied, and the sources and settings are cleared away after
    // success.
    QVERIFY(filesIn(folder, QStringLiteral("ttools/result")).isEmpty());
    QVERIFY(filesIn(folder, QStringLiteral("ttools/source")).isEmpty());
    QVERIFY(!folder.exists(QStringLiteral("ttools/TTools.ini")));

    frmRefresh* state = Forms::get<frmRefresh>();
    QCOMPARE(state->LstTxtPlans.items(), QStringList({ "KSFO.txt" }));
    QCOMPARE(state->LstBGLFiles.items(), QStringList({ "TrafficKLAX.bgl" }));
    QCOMPARE(state->TxtTToolsLatest, QStringLiteral("TrafficKLAX.bgl"));
    QCOMPARE(NewCompiledBGL, QStringLiteral("TrafficKLAX.bgl"));
    QCOMPARE(LastCompiledBGL, QStringLiteral("TrafficKLAX.bgl"));
    QVERIFY(BGLCompiled);
    QCOMPARE(tools.sound.plays.size(), 1);
    QVERIFY(reloadStarted());
    // The answer is back at 0 after the run, so that it cannot count for a later question.
    QCOMPARE(OverwriteAnswer, 0);
}

void TestTTools::compilingAgainListsTheTrafficFileOnce()
{
    ProgramFolder folder;
    prepare(folder, QStringLiteral("FlightPlansKLAX.txt"));
    for (int run = 0; run < 2; ++run) {
        // A new fake in each round starts with a fresh launcher, so the process gets the pid that
        // kPid expects again.
        FakeTTools tools(folder);
        DialogAnswerer<FrmOverwrite> yes(true);
        frmRefresh* state = Forms::ref<frmRefresh>();
        // Stops the refresh timer before the run, so that the reload of the first round does not
        // carry over into the second.
        state->TmrRefresh.stop();
        RunTTools(*loadMainWindow(), QStringLiteral("FlightPlansKLAX.txt TToolPlan3"));
        // The first round finds no traffic file and asks 0 times. The second finds the one just
        // made and asks once, so the count equals the round.
        QCOMPARE(yes.asked, run);
        QVERIFY(reloadStarted());
    }
    QCOMPARE(Forms::get<frmRefresh>()->LstBGLFiles.items(), QStringList({ "TrafficKLAX.bgl" }));
}

void TestTTools::failedCompileLeavesTheFilesForARunByHand()
{
    ProgramFolder folder;
    prepare(folder);
    FakeTTools tools(folder);
    // Alt+C still reaches TTools and is counted, but no result is written. TTools then closes in
    // the normal way, so the missing file is the only sign of failure.
    tools.fail = true;
    frmSG* sg = loadMainWindow();

    RunTTools(*sg, QStringLiteral("KLAX.txt TToolPlan7"));

    QVERIFY(Forms::get<FrmTTsnag>());
    QCOMPARE(Forms::get<FrmTTsnag>()->Label3->text(), QStringLiteral("TTools had an error"));
    QCOMPARE(Forms::get<frmSG>(), sg);
    // The settings and the three sources stay, since a run by hand needs the same files.
    QVERIFY(folder.exists(QStringLiteral("ttools/TTools.ini")));
    QCOMPARE(filesIn(folder, QStringLiteral("ttools/source")),
        QStringList({ "Aircraft.txt", "Airports.txt", "FlightPlansKLAX.txt" }));
    QVERIFY(!folder.exists(QStringLiteral("BGL_Traffic/TrafficKLAX.bgl")));
    QVERIFY(!BGLCompiled);
    QVERIFY(Forms::get<frmRefresh>()->LstBGLFiles.isEmpty());

    // "Run TTools" runs TTools and waits until the user has closed it; then the dialog goes.
    tools.launcher.onStart = [](const platform::FakeLauncher::Call&, platform::FakeLauncher::ChildState* child) {
        if (child)
            child->end(0);
    };
    Forms::get<FrmTTsnag>()->Command1->click();
    // The first call is the failed compile and the second comes from the button.
    QCOMPARE(tools.launcher.calls.size(), 2);
    QCOMPARE(tools.launcher.calls.last().program, folder.path(QStringLiteral("ttools/TTools.exe")));
    // A detached process could not be waited for, and the dialog is to go only after TTools has
    // ended.
    QVERIFY(!tools.launcher.calls.last().detached);
    QVERIFY(!Forms::get<FrmTTsnag>());
    QVERIFY(folder.exists(QStringLiteral("ttools/TTools.ini")));
    QCOMPARE(Forms::get<frmSG>(), sg);
}

void TestTTools::programClosedWhileTToolsRunsByHand()
{
    ProgramFolder folder;
    prepare(folder);
    FakeTTools tools(folder);
    tools.fail = true;
    RunTTools(*loadMainWindow(), QStringLiteral("KLAX.txt TToolPlan7"));
    QVERIFY(Forms::get<FrmTTsnag>());

    // Without the start hook the second process neither gets a window nor ends at once, so the
    // poll hook alone decides how long it runs.
    tools.launcher.onStart = nullptr;
    // The user closes the program on one look at TTools; TTools ends a few looks later.
    tools.launcher.onPoll = [](platform::FakeLauncher::ChildState& child) {
        // Closing on look 2 and ending on look 5 leaves looks in between at which TTools still
        // runs but the dialog that started it is gone. The wait has to get through these without
        // touching the dialog.
        if (child.polls == 2)
            Forms::unloadAll();
        else if (child.polls >= 5)
            child.end(0);
    };
    Forms::get<FrmTTsnag>()->Command1->click();

    // The dialog went with the rest of the program while TTools ran; nothing comes back.
    QVERIFY(Forms::all().isEmpty());
    QVERIFY(folder.exists(QStringLiteral("ttools/TTools.ini")));
}

void TestTTools::programClosedBeforeTToolsStarts()
{
    ProgramFolder folder;
    prepare(folder);
    FakeTTools tools(folder);
    // Queued before the run, this fires as soon as events are next handled, which comes ahead of
    // the start of TTools.
    QTimer::singleShot(0, [] { Forms::unloadAll(); });

    RunTTools(*loadMainWindow(), QStringLiteral("KLAX.txt TToolPlan7"));

    QVERIFY(Forms::all().isEmpty());
    QVERIFY(tools.launcher.calls.isEmpty());
    QVERIFY(tools.keys.events.isEmpty());
    // A run broken off before the start clears its files away, unlike one in which TTools was
    // started and failed.
    QVERIFY(!folder.exists(QStringLiteral("ttools/TTools.ini")));
    QVERIFY(filesIn(folder, QStringLiteral("ttools/source")).isEmpty());
}

void TestTTools::overwriteAnsweredNoCleansUp()
{
    ProgramFolder folder;
    prepare(folder);
    // The content "older" can be told from the fake's output, which begins with "BGL".
    folder.write(QStringLiteral("BGL_Traffic/TrafficKLAX.bgl"), "older");
    FakeTTools tools(folder);
    DialogAnswerer<FrmOverwrite> no(false);
    frmSG* sg = loadMainWindow();

    RunTTools(*sg, QStringLiteral("KLAX.txt TToolPlan7"));

    QCOMPARE(no.asked, 1);
    // The question comes before TTools is started, so a no costs no compile.
    QVERIFY(tools.launcher.calls.isEmpty());
    QVERIFY(!folder.exists(QStringLiteral("ttools/TTools.ini")));
    QVERIFY(filesIn(folder, QStringLiteral("ttools/source")).isEmpty());
    QCOMPARE(folder.read(QStringLiteral("BGL_Traffic/TrafficKLAX.bgl")), QByteArray("older"));
    QCOMPARE(Forms::get<frmSG>(), sg);
    // Saying no is the user's choice and no failure, so there is no notice.
    QCOMPARE(noticeShown(), QString());
    QCOMPARE(OverwriteAnswer, 0);
}

void TestTTools::overwriteAnsweredYesReplaces()
{
    ProgramFolder folder;
    prepare(folder);
    folder.write(QStringLiteral("BGL_Traffic/TrafficKLAX.bgl"), "older");
    FakeTTools tools(folder);
    DialogAnswerer<FrmOverwrite> yes(true);

    RunTTools(*loadMainWindow(), QStringLiteral("KLAX.txt TToolPlan7"));

    QCOMPARE(yes.asked, 1);
    // The old content was "older", so this beginning shows that the file was replaced.
    QVERIFY(folder.read(QStringLiteral("BGL_Traffic/TrafficKLAX.bgl")).startsWith("BGL\r\n"));
    QVERIFY(reloadStarted());
}

void TestTTools::endedBeforeItsWindowShowed_data()
{
    QTest::addColumn<bool>("throughWine");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("wineNotice"); // else the TTools failure dialog
    // Through Wine the exit code says nothing certain: an end before any window showed gives the
    // Wine notice for code 1 and for code 0 alike.
    QTest::newRow("wine fails to start TTools") << true << 1 << true;
    // A wine64 without its 32-bit part prints "load_wow64_ntdll failed" and exits with 0.
    QTest::newRow("64-bit-only wine exits with 0") << true << 0 << true;
    // Without Wine in between, the early end is put down to TTools itself and brings up its
    // failure dialog.
    QTest::newRow("a native TTools fails at once") << false << 1 << false;
}

void TestTTools::endedBeforeItsWindowShowed()
{
    QFETCH(bool, throughWine);
    QFETCH(int, exitCode);
    QFETCH(bool, wineNotice);
    ProgramFolder folder;
    prepare(folder);
    FakeTTools tools(folder);
    tools.launcher.throughWine = throughWine;
    tools.showsWindow = false;
    // A copy of the fake's own hook, which the new hook calls first so that the child is recorded.
    // Calling through the launcher's hook instead would make the new one call itself.
    const auto started = tools.launcher.onStart;
    tools.launcher.onStart
        = [&, started](const platform::FakeLauncher::Call& call, platform::FakeLauncher::ChildState* s) {
              started(call, s);
              s->end(exitCode);
          };

    RunTTools(*loadMainWindow(), QStringLiteral("KLAX.txt TToolPlan7"));

    QCOMPARE(noticeShown(), wineNotice ? QString::fromLatin1(kWineCannotStartTTools) : QString());
    // The notice and the dialog exclude each other: each row expects exactly one of them.
    QCOMPARE(Forms::get<FrmTTsnag>() != nullptr, !wineNotice);
    QVERIFY(tools.keys.events.isEmpty());
    QVERIFY(!BGLCompiled);
    // The run's files stay for TTools by hand either way.
    QVERIFY(folder.exists(QStringLiteral("ttools/TTools.ini")));
}

// Names the one thing each row of refusals() breaks in an otherwise complete setup, so the notice
// can be traced to it.
enum class Fault {
    NoAirports,
    NoAircraft,
    NotText,
    NoTToolsFolder,
    NoTToolsProgram,
    BadDelay,
    NoKeys,
    StartFails,
    NoWindow,
    NameNotForTTools,
    NameNotValidHere
};
// Lets the enum be stored in a QVariant, which the test data columns need.
Q_DECLARE_METATYPE(Fault)

void TestTTools::refusals_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("notice");
    QTest::newRow("no airport list") << Fault::NoAirports << "No Airports.txt file (see help)";
    QTest::newRow("no aircraft list") << Fault::NoAircraft << "No Aircraft.txt file (see help)";
    QTest::newRow("not a text plan") << Fault::NotText << "Not a .txt file";
    QTest::newRow("no ttools folder") << Fault::NoTToolsFolder << "No ttools folder in the program folder (see help)";
    QTest::newRow("no TTools program") << Fault::NoTToolsProgram << "No TTools.exe in the ttools folder (see help)";
    QTest::newRow("delay not a number") << Fault::BadDelay << "The TTools delay is not a number. Use Setup again.";
    QTest::newRow("no key events") << Fault::NoKeys << "Can't send keys to TTools: no display here";
    QTest::newRow("TTools does not start") << Fault::StartFails << "TTools.exe: Permission denied";
    QTest::newRow("no TTools window") << Fault::NoWindow << QString::fromLatin1(kTToolsUnreachable);
    QTest::newRow("plan name outside Windows-1252")
        << Fault::NameNotForTTools << "The plan name cannot be passed to TTools - rename it";
    QTest::newRow("plan name not valid in the file-name encoding")
        << Fault::NameNotValidHere << "The plan name cannot be passed to TTools - rename it";
}

void TestTTools::refusals()
{
    QFETCH(Fault, fault);
    QFETCH(QString, notice);
    ProgramFolder folder;
    prepare(folder);
    // The file exists, so its refusal comes from the ending of its name and not from a missing
    // plan.
    folder.addPlan(QStringLiteral("KLAX.bgl"), "not a plan");
    FakeTTools tools(folder);
    QString command = QStringLiteral("KLAX.txt TToolPlan7");
    // The setup is broken after prepare() and before the main window is loaded, so the run starts
    // with the fault in place.
    switch (fault) {
    case Fault::NoAirports:
        QFile::remove(folder.path(QStringLiteral("TXT_MyPlans/Airports.txt")));
        break;
    case Fault::NoAircraft:
        QFile::remove(folder.path(QStringLiteral("TXT_MyPlans/Aircraft.txt")));
        break;
    case Fault::NotText:
        command = QStringLiteral("KLAX.bgl TToolPlan7");
        break;
    case Fault::NoTToolsFolder:
        QDir(folder.path(QStringLiteral("ttools"))).removeRecursively();
        break;
    case Fault::NoTToolsProgram:
        QFile::remove(folder.path(QStringLiteral("ttools/TTools.exe")));
        break;
    case Fault::BadDelay:
        // "soon" cannot be read as a number. The run has to stop at that before TTools is started,
        // not when the delay is due.
        folder.writeSettings(settingsWith(folder, QStringLiteral("soon"), QStringLiteral("0")));
        break;
    case Fault::NoKeys:
        tools.keys.isAvailable = false;
        tools.keys.unavailableError = QStringLiteral("no display here");
        break;
    case Fault::StartFails:
        tools.launcher.failWith(EACCES, QStringLiteral("TTools.exe: Permission denied"));
        break;
    case Fault::NoWindow:
        tools.showsWindow = false;
        break;
    case Fault::NameNotForTTools:
        // The plan is really in the folder, so only its name, which Windows-1252 cannot write,
        // stands in the way.
        folder.addPlan(QStringLiteral(u"\u6771\u4eac.txt"), "AC#1\r\n");
        command = QStringLiteral(u"\u6771\u4eac.txt TToolPlan7");
        break;
    case Fault::NameNotValidHere:
        // caf\xe9.txt as a UTF-8 system lists it.
        command = QStringLiteral(u"caf\uFFFD.txt TToolPlan7");
        break;
    }
    frmSG* sg = loadMainWindow();

    RunTTools(*sg, command);

    QCOMPARE(noticeShown(), notice);
    QCOMPARE(Forms::get<frmSG>(), sg);
    // These refusals use the notice alone; the failure dialog is for a TTools that ran and made no
    // usable result.
    QVERIFY(!Forms::get<FrmTTsnag>());
    QVERIFY(tools.keys.events.isEmpty());
    QCOMPARE(filesIn(folder, QStringLiteral("BGL_Traffic")), QStringList());
    QVERIFY(!BGLCompiled);
    QCOMPARE(OverwriteAnswer, 0);
    // TTools is started only when it can compile the plan; one that cannot be driven is left
    // running for the user.
    const bool started = fault == Fault::NoWindow || fault == Fault::StartFails;
    // A failed start still counts as one call, because the launcher was asked. The other faults
    // are found before that point.
    QCOMPARE(tools.launcher.calls.size(), started ? 1 : 0);
    if (fault == Fault::NoWindow)
        QVERIFY(tools.child->running);
}

// Says what happens to the focus around the two key strings. The compile key and the close key are
// each sent only while TTools has the focus, and losing it for good ends the run with the notice
// that TTools cannot be reached.
enum class Focus { TakenAndGivenBack, TakenAndKept, TakenBeforeTheCompileKey, ShownLate, EndsByItself };
Q_DECLARE_METATYPE(Focus)

void TestTTools::keysGoOnlyToTTools_data()
{
    QTest::addColumn<Focus>("focus");
    QTest::addColumn<bool>("compiled");
    // Empty where TTools got no close key, either because the focus was gone or because it had
    // already ended.
    QTest::addColumn<QString>("closeKeys"); // what TTools got of the close key
    QTest::newRow("another window took the focus, TTools is activated again")
        << Focus::TakenAndGivenBack << true << "+18 +115 -115 -18";
    QTest::newRow("another window keeps the focus") << Focus::TakenAndKept << false << "";
    QTest::newRow("another window has the focus before the compile key")
        << Focus::TakenBeforeTheCompileKey << false << "";
    QTest::newRow("TTools' window is shown a while after it is made")
        << Focus::ShownLate << true << "+18 +115 -115 -18";
    QTest::newRow("TTools closes by itself after compiling") << Focus::EndsByItself << true << "";
}

void TestTTools::keysGoOnlyToTTools()
{
    QFETCH(Focus, focus);
    QFETCH(bool, compiled);
    QFETCH(QString, closeKeys);
    ProgramFolder folder;
    prepare(folder);
    FakeTTools tools(folder);
    // Its pid differs from kPid, so keys sent while this window has the focus land in
    // keysElsewhere.
    const platform::WindowId other = tools.windows.addWindow(77, QStringLiteral("Another program"));
    QString closeTrace;
    bool sawC = false;
    // With keep set, TTools also cannot be activated again; without it, one new activation brings
    // the focus back.
    auto takeFocus = [&](bool keep) {
        tools.windows.setFocus(other);
        tools.windows.refuseFocus = keep;
    };
    const auto compile = tools.keys.onEvent;
    tools.keys.onEvent = [&](const platform::FakeKeyEvents::Event& e) {
        // Taken before the event is passed on, because the last Alt up ends TTools and removes its
        // window. Asked afterwards, that event would be missing from the trace.
        const bool toTTools = tools.windows.focusedWindowPid() == FakeTTools::kPid;
        compile(e);
        // The first Alt up closes the compile key string. From the next event on, what TTools gets
        // belongs to the close key.
        if (!sawC && e.virtualKey == kAlt && !e.down) {
            // The compile key string is through.
            sawC = true;
            if (focus == Focus::TakenAndGivenBack)
                takeFocus(false);
            else if (focus == Focus::TakenAndKept)
                takeFocus(true);
            else if (focus == Focus::EndsByItself)
                tools.end(0);
        } else if (sawC && toTTools) {
            // Builds the same notation as the fake's own trace: the close key comes out as "+18
            // +115 -115 -18".
            closeTrace
                += (closeTrace.isEmpty() ? "" : " ") + QString(e.down ? "+" : "-") + QString::number(e.virtualKey);
        }
    };
    bool activated = false;
    if (focus == Focus::TakenBeforeTheCompileKey)
        tools.windows.onActivate = [&](platform::WindowId) {
            // The first activation works; the user clicks elsewhere during the first second.
            if (!std::exchange(activated, true))
                QTimer::singleShot(100, [&] { takeFocus(true); });
        };
    if (focus == Focus::ShownLate) {
        // Keeps the fake from adding a visible window of its own; the hook below adds a hidden one
        // and shows it after 400 ms.
        tools.showsWindow = false;
        const auto started = tools.launcher.onStart;
        tools.launcher.onStart
            = [&tools, started](const platform::FakeLauncher::Call& call, platform::FakeLauncher::ChildState* s) {
                  started(call, s);
                  tools.window = tools.windows.addWindow(FakeTTools::kPid, QStringLiteral("TTools"), false);
                  QTimer::singleShot(400, [&] { tools.windows.setShown(tools.window, true); });
              };
        // The 300 ms from init() would be over before the window shows at 400 ms. The cleanup puts
        // the default back.
        ttoolsWaits().windowMs = 5000;
    }

    RunTTools(*loadMainWindow(), QStringLiteral("KLAX.txt TToolPlan7"));

    // Nothing TTools was meant to get went to the other program.
    QCOMPARE(tools.keysElsewhere.size(), 0);
    QCOMPARE(closeTrace, closeKeys);
    // In the row where another window keeps the focus, the fake has already written its result,
    // but it is not taken over because TTools was never closed.
    QCOMPARE(folder.exists(QStringLiteral("BGL_Traffic/TrafficKLAX.bgl")), compiled);
    QCOMPARE(BGLCompiled, compiled);
    QVERIFY(!Forms::get<FrmTTsnag>());
    if (!compiled) {
        // TTools is left open with its files, for the plan to be compiled there by hand.
        QCOMPARE(noticeShown(), QString::fromLatin1(kTToolsUnreachable));
        QVERIFY(tools.child->running);
        QVERIFY(folder.exists(QStringLiteral("ttools/TTools.ini")));
        QVERIFY(folder.exists(QStringLiteral("ttools/source/FlightPlansKLAX.txt")));
        QVERIFY(Forms::get<frmSG>());
    }
}

// The ways TTools can behave once it has the close key. A result counts only if TTools has ended,
// ended well, and left a file that is not empty.
enum class Ending { WritesOnAfterTheCloseKey, DoesNotClose, EndsBadly, WritesNothing, WritesNoFile };
Q_DECLARE_METATYPE(Ending)

void TestTTools::resultTakenOnlyFromAnEndedTTools_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<QString>("outcome"); // "compiled", "snag" or the notice
    QTest::newRow("still writing when the close key comes") << Ending::WritesOnAfterTheCloseKey << "compiled";
    QTest::newRow("does not close") << Ending::DoesNotClose << QString::fromLatin1(kTToolsStillOpen);
    QTest::newRow("ends badly half way through its result") << Ending::EndsBadly << "snag";
    QTest::newRow("writes an empty result") << Ending::WritesNothing << "snag";
    QTest::newRow("writes no result") << Ending::WritesNoFile << "snag";
}

void TestTTools::resultTakenOnlyFromAnEndedTTools()
{
    QFETCH(Ending, ending);
    QFETCH(QString, outcome);
    ProgramFolder folder;
    prepare(folder);
    FakeTTools tools(folder);
    const QString result = QStringLiteral("ttools/result/TrafficKLAX.bgl");
    // 4005 bytes in all. Alt+C writes only the first 1600, so a result taken too early is there
    // but too short.
    const QByteArray whole = "BGL\r\n" + QByteArray(4000, 'x');
    // Replaces the fake's handler completely: the settings file is not read and Alt+F4 no longer
    // ends TTools by itself. This hook writes the result and decides about the end.
    tools.keys.onEvent = [&](const platform::FakeKeyEvents::Event& e) {
        if (!e.down || e.virtualKey == kAlt)
            return;
        // An empty file and no file at all are separate cases, and both have to count as a failed
        // compile.
        if (e.virtualKey == kKeyC && ending != Ending::WritesNoFile)
            folder.write(result, ending == Ending::WritesNothing ? QByteArray() : whole.left(1600));
        // The close key only installs the poll hook, so TTools lives on for a while. For
        // DoesNotClose nothing is installed and the wait runs out.
        if (e.virtualKey == kKeyF4 && ending != Ending::DoesNotClose)
            tools.launcher.onPoll = [&](platform::FakeLauncher::ChildState& child) {
                // TTools goes on writing for a few looks after the close key before it ends.
                if (child.polls < 5)
                    return;
                // The rest of the file is written just before the end, so the full content can be
                // had only by waiting for the process to end.
                if (ending == Ending::WritesOnAfterTheCloseKey)
                    folder.write(result, whole);
                tools.end(ending == Ending::EndsBadly ? -1 : 0);
            };
    };

    RunTTools(*loadMainWindow(), QStringLiteral("KLAX.txt TToolPlan7"));

    if (outcome == QLatin1String("compiled")) {
        // Comparing all 4005 bytes catches a half-written file, which a look at its beginning
        // would let through.
        QCOMPARE(folder.read(QStringLiteral("BGL_Traffic/TrafficKLAX.bgl")), whole);
        QVERIFY(BGLCompiled);
        QVERIFY(reloadStarted());
        return;
    }
    QVERIFY(!folder.exists(QStringLiteral("BGL_Traffic/TrafficKLAX.bgl")));
    QVERIFY(!BGLCompiled);
    QVERIFY(Forms::get<frmSG>());
    // The files stay after each of these endings, so the plan can still be compiled by hand.
    QVERIFY(folder.exists(QStringLiteral("ttools/TTools.ini")));
    if (outcome == QLatin1String("snag")) {
        QVERIFY(Forms::get<FrmTTsnag>());
    } else {
        QVERIFY(!Forms::get<FrmTTsnag>());
        QCOMPARE(noticeShown(), outcome);
        // A TTools that does not close is left running; it is not killed when the wait is over.
        QVERIFY(tools.child->running);
    }
}

void TestTTools::compileClearsOnlyThePlansOwnMark_data()
{
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<QStringList>("compiled");
    QTest::addColumn<QStringList>("marksLeft");
    QTest::addColumn<QStringList>("compiledAfter");
    // All three names end in "KLAX.txt", so a search for part of an entry could clear the wrong
    // mark.
    const QStringList marks { "FlightPlansKLAX.txt", "KLAX.txt", "MyKLAX.txt" };
    // FlightPlansKLAX.txt and KLAX.txt share the base name KLAX and so the result TrafficKLAX.bgl,
    // but the mark is cleared by the full file name. Only the prefixed plan loses its mark.
    QTest::newRow("prefixed plan") << "FlightPlansKLAX.txt" << marks << QStringList { "TrafficMyKLAX.bgl" }
                                   << QStringList { "KLAX.txt", "MyKLAX.txt" }
                                   << QStringList { "TrafficKLAX.bgl", "TrafficMyKLAX.bgl" };
    // With no mark of its own to clear, the plan must not take KLAX.txt off the list just because
    // the base names agree.
    QTest::newRow("prefixed plan, not marked")
        << "FlightPlansKLAX.txt" << QStringList { "KLAX.txt", "MyKLAX.txt" } << QStringList {}
        << QStringList { "KLAX.txt", "MyKLAX.txt" } << QStringList { "TrafficKLAX.bgl" };
    // "TrafficMyTrafficKLAX.bgl" contains the new file's whole name and still must not pass for
    // it, so TrafficKLAX.bgl is added beside it.
    QTest::newRow("plain plan") << "KLAX.txt" << marks << QStringList { "TrafficMyTrafficKLAX.bgl" }
                                << QStringList { "FlightPlansKLAX.txt", "MyKLAX.txt" }
                                << QStringList { "TrafficKLAX.bgl", "TrafficMyTrafficKLAX.bgl" };
    // "LAX.txt" is the end of "KLAX.txt", yet that mark stays, and TrafficLAX.bgl gets an entry of
    // its own.
    QTest::newRow("shorter name") << "LAX.txt" << QStringList { "KLAX.txt" } << QStringList { "TrafficKLAX.bgl" }
                                  << QStringList { "KLAX.txt" } << QStringList { "TrafficKLAX.bgl", "TrafficLAX.bgl" };
}

void TestTTools::compileClearsOnlyThePlansOwnMark()
{
    QFETCH(QString, plan);
    QFETCH(QStringList, marked);
    QFETCH(QStringList, compiled);
    QFETCH(QStringList, marksLeft);
    QFETCH(QStringList, compiledAfter);
    ProgramFolder folder;
    prepare(folder, plan);
    FakeTTools tools(folder);
    frmSG* sg = loadMainWindow();
    frmRefresh* state = Forms::ref<frmRefresh>();
    // The lists are filled after the main window is loaded and right before the run, so what is
    // left in them is the run's doing.
    for (const QString& name : marked)
        state->LstTxtPlans.AddItem(name);
    for (const QString& name : compiled)
        state->LstBGLFiles.AddItem(name);

    RunTTools(*sg, plan + QStringLiteral(" TToolPlan7"));

    QVERIFY(BGLCompiled);
    QCOMPARE(state->LstTxtPlans.items(), marksLeft);
    QCOMPARE(state->LstBGLFiles.items(), compiledAfter);
}

QTEST_MAIN(TestTTools)
#include "tst_ttools.moc"
