// Archives (a ".bak" copy in the same folder) and deletions of text plans and compiled
// traffic files.
#include "traffic/dialogs/FrmDelBGL.h"
#include "traffic/dialogs/FrmDelText.h"
#include "traffic/window/CommandWord.h"
#include "traffic/window/TrafficActions.h"
#include "traffic/window/frmRefresh.h"
#include "traffic/window/frmSG.h"
#include "traffic/window/frmSGShared.h"

#include "frame/kit/Form.h"
#include "frame/windows/FrmMsgBox.h"
#include "frame/windows/FrmOverwrite.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/NoticeCodes.h"
#include "frame/kit/QuestionDialog.h"
#include "platform/Paths.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Text plans, active (.txt) and archived (.bak), share this one folder; compiled traffic files use
// sg.TxtFileLoc instead.
QString plansFolder(const frmSG& sg)
{
    return sg.settings.plansFolder;
}

QString inFolder(const QString& folder, const QString& name)
{
    return platform::nativePath(platform::joinPath(folder, name));
}

// Copy, then delete the source once the copy is whole; a file of the target's name is replaced
// in one step. False, after a notice, when the file is not moved; the source is then untouched.
bool moveFile(const QString& from, const QString& to)
{
    // Tested first so that a plan removed since the menus were built gives a plain "Can't find"
    // notice and leaves any file already at the target as it is.
    if (!platform::isFile(from)) {
        showMsgBox(QStringLiteral("Can't find ") + QFileInfo(from).fileName());
        return false;
    }
    QString error;
    if (!platform::copyFileReplacing(from, to, &error)) {
        showMsgBox(QStringLiteral("Can't copy ") + QFileInfo(from).fileName() + QStringLiteral(": ") + error);
        return false;
    }
    // A source that can't be removed still counts as moved: the copy at the target is complete, so
    // the user gets a notice and the caller goes on to reload, which lists both files.
    if (!platform::removeFile(from, &error))
        showMsgBox(QStringLiteral("Copied, but ") + QFileInfo(from).fileName() + QStringLiteral(" stays: ") + error);
    return true;
}

// Removes one file for good. False means a notice has been shown, and the callers then skip the
// reload, because nothing on disk has changed.
bool deleteFile(const QString& path)
{
    QString error;
    if (!platform::isFile(path)) {
        showMsgBox(QStringLiteral("Can't find ") + QFileInfo(path).fileName());
        return false;
    }
    if (!platform::removeFile(path, &error)) {
        showMsgBox(QStringLiteral("Can't delete ") + QFileInfo(path).fileName() + QStringLiteral(": ") + error);
        return false;
    }
    return true;
}

// The dialog type picks the question; the result is the answer number, where 1 is yes. Callers
// compare with 1, so any other result leaves the file alone.
template <class Dialog> int askDelete()
{
    return askAndWait<Dialog>(ConfirmAnswer, { .afterwards = AnswerAfterwards::Keep });
}

// The code is stored before startReload because the notice is not shown by this window: the next
// main window reads NoticeCode in showPendingNotice and clears it there.
void finishWithNotice(frmSG& sg, const char* code)
{
    NoticeCode = QString::fromLatin1(code);
    sg.startReload();
}

} // namespace

void ArchiveTextPlan(frmSG& sg, const QString& commandText)
{
    // This command names the file with its extension, while the unarchive and delete commands for
    // text plans give the bare name and have theirs added.
    const QString file = commandNames(commandText, Command::ArchTextPlan);
    QString archive = file;
    // "Alpha.txt" and "Alpha.TXT" both become "Alpha.bak". The new name has to differ from the old
    // one, since moveFile ends by removing the source.
    archive.replace(QRegularExpression(QStringLiteral("\\.txt"), QRegularExpression::CaseInsensitiveOption),
        QStringLiteral(".bak"));
    if (moveFile(inFolder(plansFolder(sg), file), inFolder(plansFolder(sg), archive)))
        finishWithNotice(sg, noticeCodes::TextPlanArchived);
}

// The way back from ArchiveTextPlan: "Alpha" moves from Alpha.bak to Alpha.txt. An active plan
// already called Alpha.txt is replaced, as moveFile copies over its target without asking.
void UnarchiveTextPlan(frmSG& sg, const QString& commandText)
{
    const QString name = commandNames(commandText, Command::UnArchText);
    if (moveFile(inFolder(plansFolder(sg), name + QStringLiteral(".bak")),
            inFolder(plansFolder(sg), name + QStringLiteral(".txt"))))
        finishWithNotice(sg, noticeCodes::TextPlanUnarchived);
}

void DeleteArchivedTextPlan(frmSG& sg, const QString& commandText)
{
    const QString name = commandNames(commandText, Command::DelTxtBak);
    if (deleteFile(inFolder(plansFolder(sg), name + QStringLiteral(".bak"))))
        finishWithNotice(sg, noticeCodes::ArchivedPlanDeleted);
}

void ArchiveBGL(frmSG& sg, const QString& commandText)
{
    // The name as listed: traffic files of plans with blanks in their names keep the blanks.
    const QString base = commandNames(commandText, Command::ArchBGL);
    // Menus carry the name without its fixed parts, so base "Alpha" stands for TrafficAlpha.bgl
    // and its archive TrafficAlpha.bak.
    const QString stem = QStringLiteral("Traffic") + base;
    if (moveFile(inFolder(sg.TxtFileLoc, stem + QStringLiteral(".bgl")),
            inFolder(sg.TxtFileLoc, stem + QStringLiteral(".bak"))))
        finishWithNotice(sg, noticeCodes::BglArchived);
}

void UnarchiveBGL(frmSG& sg, const QString& commandText)
{
    const QString stem = QStringLiteral("Traffic") + commandNames(commandText, Command::UnArchBGL);
    if (moveFile(inFolder(sg.TxtFileLoc, stem + QStringLiteral(".bak")),
            inFolder(sg.TxtFileLoc, stem + QStringLiteral(".bgl"))))
        finishWithNotice(sg, noticeCodes::BglUnarchived);
}

void DeleteArchivedBGL(frmSG& sg, const QString& commandText)
{
    const QString stem = QStringLiteral("Traffic") + commandNames(commandText, Command::DelBGLBak);
    if (deleteFile(inFolder(sg.TxtFileLoc, stem + QStringLiteral(".bak"))))
        finishWithNotice(sg, noticeCodes::ArchivedBglDeleted);
}

void DeleteBGL(frmSG& sg, const QString& commandText)
{
    const QString name = commandNames(commandText, Command::TrashBGL) + QStringLiteral(".bgl");
    const bool yes = askDelete<FrmDelBGL>() == 1;
    // Cleared before the answer is acted on, so no later question finds this yes, whichever way
    // the function ends.
    ConfirmAnswer = 0;
    if (!yes || !deleteFile(inFolder(sg.TxtFileLoc, QStringLiteral("Traffic") + name)))
        return;
    // This list belongs to frmRefresh, which outlives the main window, so the reload does not
    // rebuild it and the entry has to be taken out by hand.
    Forms::ref<frmRefresh>()->LstBGLFiles.removeNaming(QStringLiteral("Traffic") + name);
    BGLDeleted = true;
    sg.startReload();
}

void DeleteTextPlan(frmSG& sg, const QString& commandText)
{
    const QString file = commandNames(commandText, Command::TrashPlan);
    if (askDelete<FrmDelText>() != 1)
        return;
    if (!deleteFile(inFolder(plansFolder(sg), file)))
        return;
    // The flag must be set before startReload: the next main window turns it into the "Text Plan
    // Deleted" notice and resets it.
    TextPlanDeleted = true;
    Forms::ref<frmRefresh>()->LstTxtPlans.removeNaming(file);
    sg.startReload();
}
