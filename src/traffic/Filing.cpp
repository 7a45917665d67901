// Filing a compiled traffic file into the simulator for a group, viewing a filed plan's
// information and deleting a filed plan.
#include "BaseName.h"
#include "FiledPlanInfo.h"
#include "FrmDelPlan.h"
#include "PlayWAV.h"
#include "TrafficActions.h"
#include "frmInfoView.h"
#include "frmRefresh.h"
#include "frmSG.h"
#include "frmSGShared.h"

#include "frame/Form.h"
#include "frame/FrmMsgBox.h"
#include "frame/FrmOverwrite.h"
#include "frame/ModuleVars.h"
#include "frame/Wait.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QDateTime>

namespace {

// For group 12 and ".txt" this gives Quenlo12.txt in the scenery folder. Filing, viewing and
// deleting all get their names here, so a change to the pattern loses sight of plans filed before
// it.
QString filedPath(const frmSG& sg, const QString& group, const QString& extension)
{
    return platform::nativePath(
        platform::joinPath(sceneryFolderOf(sg.TxtDest), QStringLiteral("Quenlo") + group + extension));
}

} // namespace

void FilePlan(frmSG& sg, const QString& commandText)
{
    // "<base> FilePlan <group> <n>": taken from the end, so a group named like the word still works.
    QString rest = commandText.left(commandText.lastIndexOf(QLatin1Char(' ')));
    // "Summer FilePlan 12 3" has already lost its " 3"; the last blank now splits off group "12",
    // and chopping the 9 characters of " FilePlan" leaves base "Summer".
    const int groupAt = rest.lastIndexOf(QLatin1Char(' '));
    const QString group = rest.mid(groupAt + 1);
    rest = rest.left(groupAt);
    const QString base = rest.endsWith(QLatin1String(" FilePlan")) ? rest.chopped(9) : rest;
    // Without a group the target would be plain Quenlo.bgl, and without a base there is no traffic
    // file to look for.
    if (group.isEmpty() || base.isEmpty())
        return;

    const QString target = filedPath(sg, group, QStringLiteral(".bgl"));
    // Either sign of an earlier plan is enough to ask: the group's entry in the list, or a file on
    // disk that the list does not show.
    if (sg.LstAirportsOld.findExact(group) >= 0 || platform::pathExists(target)) {
        const int answer = askOverwrite(QStringLiteral("FS9Yes"));
        // Cleared on both paths, so that this answer is not still standing when the variable is
        // next looked at. The decision below uses the local copy.
        OverwriteAnswer = 0;
        if (answer != 1)
            return;
    }

    sg.TxtSelected = base + QStringLiteral(".bgl");
    const QString when = generalDateTime(QDateTime::currentDateTime());

    // The older filed plan is replaced in one step once the new copy is whole.
    const QString source = platform::nativePath(platform::joinPath(sg.TxtFileLoc, trafficFileName(base)));
    QString error;
    // Checked before the copy, so a missing source gets its own message and leaves the plan filed
    // earlier, its info text and the association list as they were.
    if (!platform::isFile(source)) {
        showMsgBox(QStringLiteral("Can't find ") + trafficFileName(base));
        return;
    }
    if (!platform::copyFileReplacing(source, target, &error)) {
        showMsgBox(QStringLiteral("FS9 flight plan not filed: ") + error);
        return;
    }
    // From here on the plan counts as filed. Trouble with the info text is reported, but the list
    // update and the reload still follow.
    const QString info = filedPlanInfoText(group, target, base, sg.TxtFileLoc, when);
    const QString infoPath = filedPath(sg, group, QStringLiteral(".txt"));
    if (!platform::writeBytesAtomic(infoPath, platform::toAnsi(info), &error)) {
        // The older info text would name a plan that is no longer filed.
        platform::removeFile(infoPath);
        showMsgBox(QStringLiteral("Plan filed, but not its info text: ") + error);
    }

    playCompletionSound(sg.LstCfg.items());
    frmRefresh* state = Forms::ref<frmRefresh>();
    // The old entry goes before the new one is added, so that filing again replaces the group's
    // association. Entries have the form "12,Summer.bgl".
    state->LstAssociate.removeFirstContaining(group);
    PlanFiled = true;
    state->TxtLatestGroup = group;
    state->LstAssociate.AddItem(group + QLatin1Char(',') + base + QStringLiteral(".bgl"));
    // Comes last, once the flag, the latest group and the association describe the new plan.
    sg.startReload();
}

void ShowFiledPlanInfo(frmSG& sg, const QString& commandText)
{
    const QString group = mainwindow::textBefore(commandText, QStringLiteral(" ViewFS9"));
    QByteArray bytes;
    if (!platform::readBytes(filedPath(sg, group, QStringLiteral(".txt")), bytes)) {
        showMsgBox(QStringLiteral("No filed plan info for group ") + group);
        return;
    }
    const QString info = platform::fromAnsi(bytes);
    const QString base = baseNameFromInfo(info);
    const QString plans = sg.settingsLine(3);

    PlanLookup plan;
    plan.activePath = platform::nativePath(platform::joinPath(plans, base + QStringLiteral(".txt")));
    plan.archivedPath = platform::nativePath(platform::joinPath(plans, base + QStringLiteral(".bak")));
    // With no base name the paths would end in a bare ".txt" and ".bak". Skipping the reads leaves
    // both flags false, and filedPlanAddition then reports neither plan. The archive is tried only
    // when the active plan cannot be read.
    if (!base.isEmpty()) {
        if (platform::readBytes(plan.activePath, bytes)) {
            plan.activeExists = true;
            plan.activeText = platform::fromAnsi(bytes);
        } else if (platform::readBytes(plan.archivedPath, bytes)) {
            plan.archivedExists = true;
            plan.archivedText = platform::fromAnsi(bytes);
        }
    }

    frmInfoView* view = Forms::ref<frmInfoView>();
    view->setData(QStringLiteral("\r\n") + info + filedPlanAddition(plan));
    view->setWindowTitle(QStringLiteral("quenlo filed plan info for group ") + group);
    view->Show();
}

void DeleteFiledPlan(frmSG& sg, const QString& commandText)
{
    QString group = mainwindow::textBefore(commandText, QStringLiteral(" DelFS9"));
    // The command carries the group as the list displays it, while file names and associations are
    // looked up here without blanks or bullet.
    group.remove(QLatin1Char(' '));
    group.remove(QChar(0x2022)); // the bullet of the item prefix

    // Has to precede Show(): a 1 left by an earlier confirmation would otherwise pass for a Yes to
    // this one.
    ConfirmAnswer = 0;
    Forms::ref<FrmDelPlan>()->Show();
    {
        WaitScope scope;
        waitForAnswer(ConfirmAnswer, QString::fromLatin1(FrmDelPlan::kName));
    }
    // Only an explicit Yes deletes; No (2) and an unanswered 0 both end here with nothing changed.
    if (ConfirmAnswer != 1)
        return;

    // The traffic file first: if it cannot go, the filed plan keeps its information.
    QString error;
    const QString bgl = filedPath(sg, group, QStringLiteral(".bgl"));
    // A traffic file that is already gone is no failure: the info text and the association are
    // still cleared away.
    if (platform::pathExists(bgl) && !platform::removeFile(bgl, &error)) {
        showMsgBox(QStringLiteral("FS9 flight plan not deleted: ") + error);
        return;
    }
    const QString txt = filedPath(sg, group, QStringLiteral(".txt"));
    if (platform::pathExists(txt))
        platform::removeFile(txt);

    // Reached only when no traffic file is left for the group, so the flag and the list change
    // match what is on disk before the reload starts.
    FiledPlanDeleted = true;
    Forms::ref<frmRefresh>()->LstAssociate.removeFirstContaining(group);
    sg.startReload();
}
