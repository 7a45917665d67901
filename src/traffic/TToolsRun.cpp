// The TTools compile run: prepare TTools' folders and settings, start TTools, drive it with
// Alt+C and Alt+F4, and take its result into the traffic folder.
#include "TToolsRun.h"

#include "BaseName.h"
#include "FrmTTsnag.h"
#include "PlayWAV.h"
#include "TToolsIni.h"
#include "TrafficActions.h"
#include "frmRefresh.h"
#include "frmSG.h"

#include "frame/Form.h"
#include "frame/FrmMsgBox.h"
#include "frame/FrmOverwrite.h"
#include "frame/ModuleVars.h"
#include "frame/Wait.h"
#include "frame/cSendKeys.h"
#include "platform/FileList.h"
#include "platform/Keys.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/TextFile.h"
#include "platform/Windows.h"

#include <QDir>
#include <QElapsedTimer>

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

// TTools' window appears a moment after the start; keys must not go to any other window.
platform::WindowId waitForWindow(qint64 pid)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (const platform::WindowId window = platform::windowSystem().findTopLevelWindow(pid))
            return window;
        if (clock.elapsed() >= kTToolsWindowWaitMs)
            return 0;
        waitMs(100);
    }
}

} // namespace

QString ttoolsProgramPath()
{
    return programPath(QStringLiteral("ttools\\TTools.exe"));
}

void RunTTools(frmSG& sg, const QString& commandText)
{
    const int cut = commandText.lastIndexOf(QLatin1String(" TToolPlan"));
    const QString file = cut >= 0 ? commandText.left(cut) : commandText;
    const QString plans = sg.settingsLine(3);
    const QString traffic = sg.settingsLine(4);

    const QString airports = platform::nativePath(platform::joinPath(plans, QStringLiteral("AIRPORTS.TXT")));
    if (!platform::isFile(airports)) {
        showNotice(QStringLiteral("No Airports.txt file (see help)"));
        return;
    }
    const QString aircraft = platform::nativePath(platform::joinPath(plans, QStringLiteral("AIRCRAFT.TXT")));
    if (!platform::isFile(aircraft)) {
        showNotice(QStringLiteral("No Aircraft.txt file (see help)"));
        return;
    }

    // What would stop the run half way is checked before anything is touched.
    const QString ttoolsFolder = programPath(QStringLiteral("ttools"));
    if (!platform::isDirectory(ttoolsFolder)) {
        showNotice(QStringLiteral("No ttools folder in the program folder (see help)"));
        return;
    }
    const QString program = ttoolsProgramPath();
    if (!platform::isFile(program)) {
        showNotice(QStringLiteral("No TTools.exe in the ttools folder (see help)"));
        return;
    }
    int closeDelay = 0;
    if (!closeDelayMs(sg.settingsLine(5), &closeDelay)) {
        showNotice(QStringLiteral("The TTools delay is not a number. Use Setup again."));
        return;
    }
    QString why;
    if (!platform::keyEvents().available(&why) || !platform::windowSystem().available(&why)) {
        showNotice(QStringLiteral("Can't send keys to TTools: ") + why);
        return;
    }

    const QString source = platform::joinPath(ttoolsFolder, QStringLiteral("source"));
    const QString result = platform::joinPath(ttoolsFolder, QStringLiteral("result"));
    QString error;
    if (!prepareFolder(source, QStringLiteral("*.txt"), &error)
        || !prepareFolder(result, QStringLiteral("*.bgl"), &error)) {
        showNotice(QStringLiteral("TTools folders not ready: ") + error);
        return;
    }
    sg.FileResult.setPath(result);

    if (!platform::copyFileReplacing(airports, platform::joinPath(source, QStringLiteral("Airports.txt")), &error)
        || !platform::copyFileReplacing(aircraft, platform::joinPath(source, QStringLiteral("Aircraft.txt")), &error)) {
        showNotice(QStringLiteral("Can't copy the airport and aircraft lists: ") + error);
        return;
    }

    bool isText = false;
    const QString base = planBaseName(file, &isText);
    if (!isText) {
        showNotice(QStringLiteral("Not a .txt file"));
        return;
    }
    const QString plan = platform::nativePath(platform::joinPath(plans, file));
    if (!platform::copyFileReplacing(plan, platform::joinPath(source, ttoolsPlanFileName(base)), &error)) {
        removeRunFiles(source, base);
        showNotice(QStringLiteral("Can't copy ") + file + QStringLiteral(": ") + error);
        return;
    }

    sg.TxtTraffic = traffic;
    sg.LstTTini.Clear();
    for (const QString& line : ttoolsIniLines(QDir::currentPath(), base))
        sg.LstTTini.AddItem(line);
    if (!platform::writeLines(
            platform::joinPath(ttoolsFolder, QStringLiteral("TTools.ini")), sg.LstTTini.items(), &error)) {
        removeRunFiles(source, base);
        showNotice(QStringLiteral("Can't write TTools.ini: ") + error);
        return;
    }

    const QString trafficName = trafficFileName(base);
    if (platform::pathExists(platform::joinPath(traffic, trafficName))) {
        const int answer = askOverwrite(QStringLiteral("Yes"));
        OverwriteAnswer = 0;
        if (answer != 1) {
            removeRunFiles(source, base);
            return;
        }
    }

    platform::StartResult started;
    bool snag = false;
    {
        WaitScope scope;
        waitMs(500);
        // The waits keep the windows alive, so the program may have been closed meanwhile:
        // then TTools is not started, and once it runs it gets no keys.
        if (Forms::get<frmSG>() != &sg) {
            removeRunFiles(source, base);
            return;
        }
        started = platform::launcher().startDetached(program, QStringList(), ttoolsFolder);
        if (!started.ok) {
            removeRunFiles(source, base);
            showNotice(QStringLiteral("TTools could not be started: ") + started.message);
            return;
        }
        const platform::WindowId window = waitForWindow(started.pid);
        if (!window || !platform::windowSystem().activate(window)) {
            // The keys would land in whatever window is active: leave TTools to the user.
            showNotice(QStringLiteral("TTools' window could not be reached; compile the plan in TTools by hand"));
            return;
        }
        waitMs(1000);
        if (Forms::get<frmSG>() != &sg)
            return;
        try {
            cSendKeys keys;
            keys.SendKeys(QStringLiteral("%({c})"), false);
            waitMs(closeDelay);
            keys.SendKeys(QStringLiteral("%({F4})"), false);
        } catch (const SendKeysError& e) {
            showNotice(QStringLiteral("Keys could not be sent to TTools: ") + e.text());
            return;
        }
        // The program may have been closed meanwhile; then nothing more is done.
        if (Forms::get<frmSG>() != &sg)
            return;
        sg.FileResult.Refresh();
        snag = !platform::isFile(platform::joinPath(result, trafficName));
    }
    if (snag) {
        // The TTools files stay for a run by hand.
        Forms::ref<FrmTTsnag>()->Show();
        OverwriteAnswer = 0;
        return;
    }

    // The result as listed (TTools' own spelling); other files TTools may leave are not it.
    QString listed = trafficName;
    for (const QString& name : sg.FileResult.items()) {
        if (name.compare(trafficName, Qt::CaseInsensitive) == 0) {
            listed = name;
            break;
        }
    }
    const QString from = platform::joinPath(result, listed);
    if (!platform::copyFileReplacing(from, platform::joinPath(traffic, listed), &error)) {
        showNotice(QStringLiteral("Can't copy ") + listed + QStringLiteral(" into the traffic folder: ") + error);
        return;
    }
    platform::removeFile(from);
    removeRunFiles(source, base);

    frmRefresh* state = Forms::ref<frmRefresh>();
    // The compiled plan no longer counts as changed; a plan whose name only holds its name keeps its mark.
    state->LstTxtPlans.removeNaming(file);
    BGLCompiled = true;
    playCompletionSound(sg.LstCfg.items());
    NewCompiledBGL = listed;
    state->LstBGLFiles.addUnlessNamed(listed);
    LastCompiledBGL = listed;
    state->TxtTToolsLatest = listed;
    OverwriteAnswer = 0;
    sg.startReload();
}
