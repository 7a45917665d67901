// Start new plan and Edit plan with the editor of the settings.
#include "traffic/window/OutsideEditor.h"

#include "traffic/window/CommandWord.h"
#include "traffic/window/TrafficActions.h"
#include "traffic/window/frmRefresh.h"
#include "traffic/window/frmSG.h"
#include "traffic/window/frmSGShared.h"

#include "frame/kit/Form.h"
#include "frame/windows/FrmMsgBox.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/NoticeCodes.h"
#include "frame/util/Shell32.h"
#include "frame/kit/Wait.h"
#include "frame/kit/WindowNames.h"
#include "platform/FileList.h"
#include "platform/Paths.h"

namespace {

bool isListFile(const QString& name)
{
    const QString upper = name.toUpper();
    return upper == QLatin1String("AIRPORTS.TXT") || upper == QLatin1String("AIRCRAFT.TXT");
}

// Runs the outside editor on one file, the editor and the file as two arguments, and waits.
// The menus stay live meanwhile; commands that would clash with the edit of `file` are refused.
// False, after a notice, when the editor is missing or cannot be started.
bool runEditor(const QString& editor, const QString& path, const QString& file)
{
    if (!platform::isFile(editor)) {
        showMsgBox(QStringLiteral("Can't find editor. Use Setup again."));
        return false;
    }
    qint64 code = 0;
    {
        const OutsideRunScope run(OutsideRun::Editor, file);
        code = ShellAndWaitFinished(editor, QStringList { path }, 1);
    }
    if (code >= kStartErrorBase) {
        showMsgBox(QStringLiteral("Can't start editor. Use Setup again."));
        return false;
    }
    return true;
}

void openInternalEditor(frmSG& sg, const QString& path, bool closeDocs)
{
    EditorFile = path;
    Forms::show(QString::fromLatin1(WindowNames::frmEditor));
    if (closeDocs)
        Forms::unload(QString::fromLatin1(WindowNames::frmBrowser));
    Forms::unload(&sg);
}

// After the editor: false when the program was closed meanwhile, then nothing more is done.
// Commands run while the editor was open may have reloaded the main window, so `sg` may be one
// that is unloaded (it lives until the wait has ended); the outcome still counts.
bool programStillOpen()
{
    return !Forms::all().isEmpty();
}

// Starts the reload that shows the outcome, on the main window loaded now; a reload already
// under way shows it by itself.
void reloadAfterEdit(frmSG& sg)
{
    if (frmSG* now = Forms::get<frmSG>()) {
        now->startReload();
        return;
    }
    if (frmRefresh* refresh = Forms::get<frmRefresh>(); refresh && refresh->TmrRefresh.isActive())
        return;
    if (!sg.isUnloading())
        sg.startReload();
}

} // namespace

QString newPlanName(const QDateTime& local)
{
    return local.toString(QStringLiteral("MMddHHmm")) + QStringLiteral(".txt");
}

QString fileStamp(const QDateTime& utc)
{
    return utc.isValid() ? utc.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")) : QString();
}

QString FindNewestTextPlan(frmSG& sg)
{
    sg.FileTxtPlan.setPath(sg.settings.plansFolder);
    if (sg.FileTxtPlan.ListCount() == 0)
        return QString();
    QString best;
    QString bestName;
    for (const QString& name : sg.FileTxtPlan.items()) {
        if (name.isEmpty() || isListFile(name))
            continue;
        const QString stamp = fileStamp(platform::lastWriteUtc(platform::joinPath(sg.FileTxtPlan.Path, name)));
        if (stamp.isEmpty())
            continue;
        if (bestName.isEmpty() || stamp > best) {
            best = stamp;
            bestName = name;
        }
    }
    NewestPlanStamp = best;
    return bestName.isEmpty() ? sg.FileTxtPlan.List(0) : bestName;
}

void StartNewTextPlan(frmSG& sg)
{
    OverwriteMode = QStringLiteral("No");
    const QString editor = sg.settings.editor;
    const QString plans = sg.settings.plansFolder;
    if (editor == QLatin1String(kInternalEditor)) {
        // The text editor's save dialog proposes a name of its own.
        openInternalEditor(sg, QString(), false);
        return;
    }
    const QString name = newPlanName(QDateTime::currentDateTime());
    const QString path = platform::joinPath(plans, name);
    const int before = platform::countFiles(plans);
    if (!runEditor(editor, path, name) || !programStillOpen())
        return;
    if (platform::countFiles(plans) == before) {
        NoticeCode = QString::fromLatin1(noticeCodes::NoNewTextPlan);
    } else {
        const QString newest = FindNewestTextPlan(sg);
        LatestPlanFile = newest;
        HiddenList& edited = Forms::ref<frmRefresh>()->LstTxtPlans;
        if (!newest.isEmpty())
            edited.addUnlessNamed(newest);
    }
    reloadAfterEdit(sg);
}

void EditTextPlan(frmSG& sg, const QString& commandText)
{
    const QString file = commandNames(commandText, Command::EditPlan);
    OverwriteMode = QStringLiteral("No");
    sg.TxtFileName = file;
    const QString editor = sg.settings.editor;
    const QString path = platform::nativePath(platform::joinPath(sg.settings.plansFolder, file));
    if (editor == QLatin1String(kInternalEditor)) {
        openInternalEditor(sg, path, true);
        return;
    }

    const QString start = fileStamp(QDateTime::currentDateTimeUtc());
    // The program may have been closed while the editor ran; then nothing more is done.
    if (!runEditor(editor, path, file) || !programStillOpen())
        return;
    const QString upper = commandText.toUpper();
    const bool list = upper.contains(QLatin1String("AIRPORT")) || upper.contains(QLatin1String("AIRCRAFT"));
    if (list) {
        // The newest-plan search leaves the lists out, so the list itself tells whether it changed.
        if (fileStamp(platform::lastWriteUtc(path)) > start)
            return; // the main window simply stays
        NoticeCode = QString::fromLatin1(noticeCodes::TextNotEdited);
    } else {
        FindNewestTextPlan(sg);
        if (NewestPlanStamp <= start) {
            NoticeCode = QString::fromLatin1(noticeCodes::TextNotEdited);
        } else {
            HiddenList& edited = Forms::ref<frmRefresh>()->LstTxtPlans;
            edited.addUnlessNamed(file);
            NoticeCode = QString::fromLatin1(noticeCodes::NewTextPlan);
            LatestPlanFile = file;
        }
    }
    reloadAfterEdit(sg);
    Forms::unload(QString::fromLatin1(WindowNames::frmBrowser));
}
