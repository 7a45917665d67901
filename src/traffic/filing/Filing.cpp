// Filing a compiled traffic file into the simulator for a group, viewing a filed plan's
// information and deleting a filed plan.
#include "traffic/ttools/BaseName.h"
#include "traffic/window/CommandWord.h"
#include "traffic/filing/FiledPlanInfo.h"
#include "traffic/dialogs/FrmDelPlan.h"
#include "traffic/window/PlayWAV.h"
#include "traffic/window/TrafficActions.h"
#include "traffic/filing/frmInfoView.h"
#include "traffic/window/frmRefresh.h"
#include "traffic/window/frmSG.h"
#include "traffic/window/frmSGShared.h"

#include "frame/kit/Form.h"
#include "frame/windows/FrmMsgBox.h"
#include "frame/windows/FrmMsgBox2.h"
#include "frame/windows/FrmOverwrite.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/QuestionDialog.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QDateTime>

namespace {

QString filedPath(const frmSG& sg, const QString& group, const QString& extension)
{
    return platform::nativePath(
        platform::joinPath(sceneryFolderOf(sg.TxtDest), QStringLiteral("Quenlo") + group + extension));
}

} // namespace

void FilePlan(frmSG& sg, const QString& commandText)
{
    // "<base> FilePlan <group> <n>". Traffic files may have blanks in their names, and so may
    // groups of an older group list: the group is the listed group that stands between the word
    // and the index, else the last word before the index.
    const QString rest = commandNames(commandText, Command::FilePlan);
    const QString word = QLatin1Char(' ') + commandWord(Command::FilePlan) + QLatin1Char(' ');
    QString group = rest.mid(rest.lastIndexOf(QLatin1Char(' ')) + 1);
    QString base = rest.left(rest.size() - group.size() - 1);
    if (base.endsWith(word.chopped(1)))
        base.chop(word.size() - 1);
    for (qsizetype at = rest.indexOf(word); at > 0; at = rest.indexOf(word, at + 1)) {
        const QString listed = rest.mid(at + word.size());
        if (sg.LstAirport.items().contains(listed)) {
            group = listed;
            base = rest.left(at);
            break;
        }
    }
    // An empty line of the group list gives a group without a name: nothing can be filed.
    if (group.isEmpty()) {
        showMsgBox2(QStringLiteral("This group has no name - file the plan for a named group"));
        return;
    }
    if (base.isEmpty())
        return;

    const QString target = filedPath(sg, group, QStringLiteral(".bgl"));
    if (sg.LstAirportsOld.findExact(group) >= 0 || platform::pathExists(target)) {
        if (askOverwrite(QStringLiteral("FS9Yes")) != kAnswerYes)
            return;
    }

    sg.TxtSelected = base + QStringLiteral(".bgl");
    const QString when = generalDateTime(QDateTime::currentDateTime());

    const QString source = platform::nativePath(platform::joinPath(sg.TxtFileLoc, trafficFileName(base)));
    if (!platform::isFile(source)) {
        showMsgBox(QStringLiteral("Can't find ") + trafficFileName(base));
        return;
    }
    // The order keeps the filed plan and its information together whatever stops it: the new
    // copy is whole beside the old filing first; the old information goes aside, the copy takes
    // the filed plan's place, and only then the new information is written. An interruption leaves
    // the old filing whole or the new traffic file without information, never information that
    // names another traffic file; what lies aside is a temporary file of ours that the next load
    // removes.
    QString error;
    const QString staged = platform::stageCopy(source, target, &error);
    if (staged.isEmpty()) {
        showMsgBox(QStringLiteral("FS9 flight plan not filed: ") + error);
        return;
    }
    const QString infoPath = filedPath(sg, group, QStringLiteral(".txt"));
    QString aside;
    if (platform::pathExists(infoPath)) {
        aside = platform::freeTempPath(infoPath);
        if (!platform::renameReplacing(infoPath, aside, &error)) {
            platform::removeFile(staged);
            showMsgBox(QStringLiteral("FS9 flight plan not filed: ") + error);
            return;
        }
    }
    if (!platform::renameReplacing(staged, target, &error)) {
        platform::removeFile(staged);
        if (!aside.isEmpty())
            platform::renameReplacing(aside, infoPath);
        showMsgBox(QStringLiteral("FS9 flight plan not filed: ") + error);
        return;
    }
    if (!aside.isEmpty())
        platform::removeFile(aside);
    const QString info = filedPlanInfoText(group, target, base, sg.TxtFileLoc, when);
    if (!platform::writeBytesAtomic(infoPath, platform::toAnsi(info), &error))
        showMsgBox(QStringLiteral("Plan filed, but its info text could not be written: ") + error);

    playCompletionSound(sg.settings);
    frmRefresh* state = Forms::ref<frmRefresh>();
    state->LstAssociate.removeNaming(group, HiddenList::Naming::FilingGroup);
    PlanFiled = true;
    state->TxtLatestGroup = group;
    state->LstAssociate.AddItem(HiddenList::filingEntry(group, base + QStringLiteral(".bgl")));
    sg.startReload();
}

void ShowFiledPlanInfo(frmSG& sg, const QString& commandText)
{
    const QString group = commandNames(commandText, Command::ViewFS9);
    QString info;
    if (!readShownPart(filedPath(sg, group, QStringLiteral(".txt")), info)) {
        showMsgBox(QStringLiteral("No filed plan info for group ") + group);
        return;
    }
    const QString base = baseNameFromInfo(info);
    const QString plans = sg.settings.plansFolder;

    PlanLookup plan;
    plan.activePath = platform::nativePath(platform::joinPath(plans, base + QStringLiteral(".txt")));
    plan.archivedPath = platform::nativePath(platform::joinPath(plans, base + QStringLiteral(".bak")));
    if (!base.isEmpty()) {
        if (readShownPart(plan.activePath, plan.activeText, &plan.activeCut))
            plan.activeExists = true;
        else if (readShownPart(plan.archivedPath, plan.archivedText, &plan.archivedCut))
            plan.archivedExists = true;
    }

    frmInfoView* view = Forms::ref<frmInfoView>();
    view->setData(QStringLiteral("\r\n") + info + filedPlanAddition(plan));
    view->setWindowTitle(QStringLiteral("quenlo filed plan info for group ") + group);
    view->Show();
}

void DeleteFiledPlan(frmSG& sg, const QString& commandText)
{
    // "<group> DelFS9<n>" or, from the group's own entry, the item prefix before it: the group
    // as listed, blanks and all.
    QString group = commandNames(commandText, Command::DelFS9);
    if (group.startsWith(itemPrefix3()))
        group = group.mid(itemPrefix3().size());
    const QString bgl = filedPath(sg, group, QStringLiteral(".bgl"));
    if (group.isEmpty() || !platform::isFile(bgl)) {
        showMsgBox(QStringLiteral("No FS9 flight plan filed for group ") + group);
        return;
    }

    if (askAndWait<FrmDelPlan>(ConfirmAnswer, { .afterwards = AnswerAfterwards::Keep }) != kAnswerYes)
        return;

    // The traffic file first: if it cannot go, the filed plan keeps its information.
    QString error;
    if (!platform::removeFile(bgl, &error) || platform::isFile(bgl)) {
        showMsgBox(QStringLiteral("FS9 flight plan not deleted: ") + error);
        return;
    }
    const QString txt = filedPath(sg, group, QStringLiteral(".txt"));
    if (platform::isFile(txt) && !platform::removeFile(txt, &error))
        showMsgBox(QStringLiteral("FS9 flight plan deleted, but its info text stays: ") + error);

    FiledPlanDeleted = true;
    Forms::ref<frmRefresh>()->LstAssociate.removeNaming(group, HiddenList::Naming::FilingGroup);
    sg.startReload();
}
