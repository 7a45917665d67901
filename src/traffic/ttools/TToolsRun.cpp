// The TTools compile run: prepare TTools' folders and settings, start TTools, drive it with
// Alt+C and Alt+F4, and take its result into the traffic folder.
#include "traffic/ttools/TToolsRun.h"

#include "traffic/ttools/BaseName.h"
#include "traffic/ttools/FrmTTsnag.h"
#include "traffic/window/PlayWAV.h"
#include "traffic/ttools/TToolsIni.h"
#include "traffic/window/CommandWord.h"
#include "traffic/window/TrafficActions.h"
#include "traffic/window/frmRefresh.h"
#include "traffic/window/frmSG.h"
#include "traffic/window/frmSGShared.h"

#include "frame/kit/CWaitCursor.h"
#include "frame/kit/Form.h"
#include "frame/windows/FrmMsgBox.h"
#include "frame/windows/FrmOverwrite.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/Wait.h"
#include "frame/util/cSendKeys.h"
#include "platform/FileList.h"
#include "platform/Keys.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/TextFile.h"
#include "platform/Windows.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <memory>

namespace {

// The run's notices leave no overwrite answer behind.
void showNotice(const QString& text)
{
    showMsgBox(text);
    OverwriteAnswer = 0;
}

QString programPath(const QString& relative)
{
    return platform::nativePath(platform::joinPath(QDir::currentPath(), relative));
}

// Deletes every file of a folder matching the pattern, or makes the folder when it is missing.
bool prepareFolder(const QString& folder, const QString& pattern, QString* error)
{
    if (!platform::isDirectory(folder))
        return platform::makeFolder(folder, error);
    const QStringList names = platform::listFiles(folder, pattern);
    for (const QString& name : names) {
        if (!platform::removeFile(platform::joinPath(folder, name), error))
            return false;
    }
    return true;
}

// The settings file and the three source files of a run.
void removeRunFiles(const QString& sourceFolder, const QString& base)
{
    platform::removeFile(programPath(QStringLiteral("ttools\\TTools.ini")));
    for (const QString& name :
        { ttoolsPlanFileName(base), QStringLiteral("Airports.txt"), QStringLiteral("Aircraft.txt") })
        platform::removeFile(platform::joinPath(sourceFolder, name));
}

// Whether the name reaches TTools unchanged through TTools.ini, a Windows-1252 file.
bool passesToTTools(const QString& text)
{
    return platform::fromAnsi(platform::toAnsi(text)) == text;
}

// A name read from the disk that is not valid in the file-name encoding comes with
// replacement characters, and no file of that name can be opened.
bool validFileName(const QString& name)
{
    return !name.contains(QChar::ReplacementCharacter) && QFile::decodeName(QFile::encodeName(name)) == name;
}

// Waits, with the hourglass, until the check answers true, the time is up or the program was
// closed; looks every 100 ms (a look at the windows walks the whole window tree).
bool waitWithHourglass(frmSG& sg, int limitMs, const std::function<bool()>& done)
{
    CWaitCursor hourglass;
    hourglass.SetCursor(11);
    QElapsedTimer clock, sinceLook;
    clock.start();
    bool reached = done();
    sinceLook.start();
    waitUntil([&] {
        if (reached || Forms::get<frmSG>() != &sg || clock.elapsed() >= limitMs)
            return true;
        if (sinceLook.elapsed() < 100)
            return false;
        sinceLook.restart();
        reached = done();
        return reached;
    });
    return reached;
}

enum class Reach { Reached, Unreachable, Ended, Closed };

// Makes sure the keyboard is on a window of TTools (the process just started), activating its
// shown window again when another window took the focus. Keys are sent only after Reached.
Reach reachTTools(frmSG& sg, platform::Child& ttools)
{
    platform::WindowSystem& windows = platform::windowSystem();
    const qint64 pid = ttools.pid();
    bool ended = false;
    const bool reached = waitWithHourglass(sg, ttoolsWaits().focusMs, [&] {
        if (!ttools.running()) {
            ended = true;
            return true;
        }
        if (windows.focusedWindowPid() == pid)
            return true;
        const platform::WindowId window = windows.findShownTopLevelWindow(pid);
        return window && windows.activate(window);
    });
    if (Forms::get<frmSG>() != &sg)
        return Reach::Closed;
    if (ended)
        return Reach::Ended;
    return reached ? Reach::Reached : Reach::Unreachable;
}

// Sends the key string once TTools has the keyboard; false (nothing sent) when it cannot be
// reached, TTools has ended or the program was closed.
Reach sendToTTools(frmSG& sg, platform::Child& ttools, const QString& keys)
{
    const Reach reach = reachTTools(sg, ttools);
    if (reach == Reach::Reached)
        cSendKeys().SendKeys(keys, false);
    return reach;
}

} // namespace

TToolsWaits& ttoolsWaits()
{
    static TToolsWaits waits;
    return waits;
}

namespace {

// EndedUnseen: TTools ended before it showed a window.
enum class Drive { Ended, EndedUnseen, Left, Closed };

// Starts nothing: drives the TTools just started through its compile and close, and answers
// whether it ended (its result may be taken), was left running for the user (a notice says
// so) or the program was closed meanwhile.
Drive driveTTools(frmSG& sg, platform::Child& ttools, int closeDelay)
{
    // TTools' window shows a moment after the start; a window made but not yet shown cannot
    // take the keys.
    bool ended = false;
    const bool shown = waitWithHourglass(sg, ttoolsWaits().windowMs, [&] {
        if (!ttools.running()) {
            ended = true;
            return true;
        }
        return platform::windowSystem().findShownTopLevelWindow(ttools.pid()) != 0;
    });
    if (Forms::get<frmSG>() != &sg)
        return Drive::Closed;
    if (ended)
        return Drive::EndedUnseen;
    if (!shown) {
        showNotice(QString::fromLatin1(kTToolsUnreachable));
        return Drive::Left;
    }
    // Activate it, and give it a moment to settle before the first key.
    Reach reach = reachTTools(sg, ttools);
    if (reach == Reach::Reached) {
        waitMs(1000);
        if (Forms::get<frmSG>() != &sg)
            return Drive::Closed;
        reach = sendToTTools(sg, ttools, QStringLiteral("%({c})"));
    }
    if (reach == Reach::Reached) {
        waitMs(closeDelay);
        if (Forms::get<frmSG>() != &sg)
            return Drive::Closed;
        // The user may have clicked another window meanwhile; the close key must not reach it.
        reach = sendToTTools(sg, ttools, QStringLiteral("%({F4})"));
    }
    switch (reach) {
    case Reach::Closed:
        return Drive::Closed;
    case Reach::Ended:
        return Drive::Ended;
    case Reach::Unreachable:
        showNotice(QString::fromLatin1(kTToolsUnreachable));
        return Drive::Left;
    case Reach::Reached:
        break;
    }
    // TTools may still be writing its result; it is taken only once TTools has ended.
    waitWithHourglass(sg, ttoolsWaits().endMs, [&] { return !ttools.running(); });
    if (Forms::get<frmSG>() != &sg)
        return Drive::Closed;
    if (ttools.running()) {
        showNotice(QString::fromLatin1(kTToolsStillOpen));
        return Drive::Left;
    }
    return Drive::Ended;
}

} // namespace

QString ttoolsProgramPath()
{
    return programPath(QStringLiteral("ttools\\TTools.exe"));
}

namespace {

// What a run works with: the folders and files of the settings and of the ttools folder.
struct RunPlaces {
    QString plans;
    QString traffic;
    QString airports;
    QString aircraft;
    QString ttoolsFolder;
    QString program;
    QString source;
    QString result;
    int closeDelay = 0;
};

// The run's settings file and source files go when the run stops before TTools has them,
// whichever way it stops; once TTools has been started they stay for a run by hand.
class RunFiles {
public:
    RunFiles(QString source, QString base)
        : m_source(std::move(source))
        , m_base(std::move(base))
    {
    }
    ~RunFiles()
    {
        if (m_remove)
            removeRunFiles(m_source, m_base);
    }
    RunFiles(const RunFiles&) = delete;
    RunFiles& operator=(const RunFiles&) = delete;

    void keep() { m_remove = false; }

private:
    QString m_source;
    QString m_base;
    bool m_remove = true;
};

// Steps before anything is touched: the lists, the ttools folder and program, the delay and
// the key sender. False after the notice that says what is missing.
bool checkRun(frmSG& sg, RunPlaces& at)
{
    at.plans = sg.settings.plansFolder;
    at.traffic = sg.settings.trafficFolder;
    at.airports = platform::nativePath(platform::joinPath(at.plans, QStringLiteral("AIRPORTS.TXT")));
    if (!platform::isFile(at.airports)) {
        showNotice(QStringLiteral("No Airports.txt file (see help)"));
        return false;
    }
    at.aircraft = platform::nativePath(platform::joinPath(at.plans, QStringLiteral("AIRCRAFT.TXT")));
    if (!platform::isFile(at.aircraft)) {
        showNotice(QStringLiteral("No Aircraft.txt file (see help)"));
        return false;
    }
    // What would stop the run half way is checked before anything is touched.
    at.ttoolsFolder = programPath(QStringLiteral("ttools"));
    if (!platform::isDirectory(at.ttoolsFolder)) {
        showNotice(QStringLiteral("No ttools folder in the program folder (see help)"));
        return false;
    }
    at.program = ttoolsProgramPath();
    if (!platform::isFile(at.program)) {
        showNotice(QStringLiteral("No TTools.exe in the ttools folder (see help)"));
        return false;
    }
    if (!closeDelayMs(sg.settings.ttoolsDelay, &at.closeDelay)) {
        showNotice(QStringLiteral("The TTools delay is not a number. Use Setup again."));
        return false;
    }
    QString why;
    if (!platform::keyEvents().available(&why) || !platform::windowSystem().available(&why)) {
        showNotice(QStringLiteral("Can't send keys to TTools: ") + why);
        return false;
    }
    at.source = platform::joinPath(at.ttoolsFolder, QStringLiteral("source"));
    at.result = platform::joinPath(at.ttoolsFolder, QStringLiteral("result"));
    return true;
}

// Empties the source and result folders (or makes them) and copies the two lists in.
bool prepareFolders(frmSG& sg, const RunPlaces& at)
{
    QString error;
    if (!prepareFolder(at.source, QStringLiteral("*.txt"), &error)
        || !prepareFolder(at.result, QStringLiteral("*.bgl"), &error)) {
        showNotice(QStringLiteral("TTools folders not ready: ") + error);
        return false;
    }
    sg.FileResult.setPath(at.result);
    if (!platform::copyFileReplacing(at.airports, platform::joinPath(at.source, QStringLiteral("Airports.txt")), &error)
        || !platform::copyFileReplacing(
            at.aircraft, platform::joinPath(at.source, QStringLiteral("Aircraft.txt")), &error)) {
        showNotice(QStringLiteral("Can't copy the airport and aircraft lists: ") + error);
        return false;
    }
    return true;
}

// Copies the plan in as TTools' plan file and writes TTools.ini naming it.
bool stagePlan(frmSG& sg, const RunPlaces& at, const QString& file, const QString& base)
{
    // TTools.ini names the plan and the program folder in Windows-1252: a name that does not
    // fit it would reach TTools with "?" in it, and TTools would always fail.
    if (!validFileName(file) || !passesToTTools(ttoolsPlanFileName(base))) {
        showNotice(QStringLiteral("The plan name cannot be passed to TTools - rename it"));
        return false;
    }
    if (!passesToTTools(windowsViewOfPath(QDir::currentPath()))) {
        showNotice(QStringLiteral("The program folder name cannot be passed to TTools - rename it"));
        return false;
    }
    QString error;
    const QString plan = platform::nativePath(platform::joinPath(at.plans, file));
    if (!platform::copyFileReplacing(plan, platform::joinPath(at.source, ttoolsPlanFileName(base)), &error)) {
        showNotice(QStringLiteral("Can't copy ") + file + QStringLiteral(": ") + error);
        return false;
    }
    sg.TxtTraffic = at.traffic;
    sg.LstTTini.Clear();
    for (const QString& line : ttoolsIniLines(QDir::currentPath(), base))
        sg.LstTTini.AddItem(line);
    if (!platform::writeLines(
            platform::joinPath(at.ttoolsFolder, QStringLiteral("TTools.ini")), sg.LstTTini.items(), &error)) {
        showNotice(QStringLiteral("Can't write TTools.ini: ") + error);
        return false;
    }
    return true;
}

enum class Compile { Made, Snag, Stopped };

// Starts TTools and drives it through its compile and close; Made when TTools ended with its
// result in place. Once TTools is started the run's files are kept.
Compile compileWithTTools(frmSG& sg, const RunPlaces& at, const QString& trafficName, RunFiles& files)
{
    WaitScope scope;
    waitMs(500);
    // The waits keep the windows alive, so the program may have been closed meanwhile:
    // then TTools is not started, and once it runs it gets no keys.
    if (Forms::get<frmSG>() != &sg)
        return Compile::Stopped;
    platform::StartResult started;
    const std::unique_ptr<platform::Child> ttools
        = platform::launcher().start(at.program, QStringList(), at.ttoolsFolder, &started);
    if (!ttools) {
        // The message names TTools.exe and says what to do.
        showNotice(started.message);
        return Compile::Stopped;
    }
    files.keep();
    try {
        const Drive drive = driveTTools(sg, *ttools, at.closeDelay);
        // wine that cannot start a Windows program ends before any window shows, and may
        // end with status 0 (a 64-bit-only wine, for one).
        if (drive == Drive::EndedUnseen && started.throughWine) {
            showNotice(QString::fromLatin1(kWineCannotStartTTools));
            return Compile::Stopped;
        }
        if (drive != Drive::Ended && drive != Drive::EndedUnseen)
            return Compile::Stopped;
    } catch (const SendKeysError& e) {
        showNotice(QStringLiteral("Keys could not be sent to TTools: ") + e.text());
        return Compile::Stopped;
    }
    sg.FileResult.Refresh();
    // A TTools that ended badly may have left a result cut short, and an empty one is none.
    const QFileInfo made(platform::nativePath(platform::joinPath(at.result, trafficName)));
    return ttools->exitCode() != 0 || !made.isFile() || made.size() == 0 ? Compile::Snag : Compile::Made;
}

// Copies TTools' result into the traffic folder; false after a notice when it cannot.
bool takeResult(frmSG& sg, const RunPlaces& at, const QString& trafficName, QString* listed)
{
    // The result as listed (TTools' own spelling); other files TTools may leave are not it.
    *listed = trafficName;
    for (const QString& name : sg.FileResult.items()) {
        if (name.compare(trafficName, Qt::CaseInsensitive) == 0) {
            *listed = name;
            break;
        }
    }
    QString error;
    const QString from = platform::joinPath(at.result, *listed);
    if (!platform::copyFileReplacing(from, platform::joinPath(at.traffic, *listed), &error)) {
        showNotice(QStringLiteral("Can't copy ") + *listed + QStringLiteral(" to the traffic folder: ") + error);
        return false;
    }
    platform::removeFile(from);
    return true;
}

// The state lists learn of the new traffic file, and the main window reloads.
void recordCompile(frmSG& sg, const QString& file, const QString& listed)
{
    frmRefresh* state = Forms::ref<frmRefresh>();
    // The compiled plan no longer counts as changed; a plan whose name only holds its name keeps its mark.
    state->LstTxtPlans.removeNaming(file);
    BGLCompiled = true;
    playCompletionSound(sg.settings);
    NewCompiledBGL = listed;
    state->LstBGLFiles.addUnlessNamed(listed);
    LastCompiledBGL = listed;
    state->TxtTToolsLatest = listed;
    OverwriteAnswer = 0;
    sg.startReload();
}

} // namespace

void RunTTools(frmSG& sg, const QString& commandText)
{
    const QString file = commandNames(commandText, Command::TToolPlan);
    RunPlaces at;
    if (!checkRun(sg, at) || !prepareFolders(sg, at))
        return;
    bool isText = false;
    const QString base = planBaseName(file, &isText);
    if (!isText) {
        // The two lists stay in the source folder.
        showNotice(QStringLiteral("Not a .txt file"));
        return;
    }

    RunFiles files(at.source, base);
    if (!stagePlan(sg, at, file, base))
        return;
    const QString trafficName = trafficFileName(base);
    if (platform::pathExists(platform::joinPath(at.traffic, trafficName))
        && askOverwrite(QStringLiteral("Yes")) != kAnswerYes)
        return;

    switch (compileWithTTools(sg, at, trafficName, files)) {
    case Compile::Stopped:
        return;
    case Compile::Snag:
        // The TTools files stay for a run by hand.
        Forms::ref<FrmTTsnag>()->Show();
        OverwriteAnswer = 0;
        return;
    case Compile::Made:
        break;
    }
    QString listed;
    if (!takeResult(sg, at, trafficName, &listed))
        return;
    removeRunFiles(at.source, base);
    recordCompile(sg, file, listed);
}
