// What the main window's menu items do: the dispatcher, the openers of other windows, the group
// actions, Fly Now and Exit.

#include "traffic/window/frmSG.h"

#include <QAction>
#include <QDir>
#include <QPointer>

#include "traffic/window/CommandWord.h"
#include "traffic/dialogs/FrmDelPlan.h"
#include "traffic/dialogs/FrmNewInput.h"
#include "traffic/window/GroupList.h"
#include "traffic/window/TrafficActions.h"
#include "traffic/window/frmRefresh.h"
#include "traffic/window/frmSGShared.h"
#include "frame/util/FileUtils.h"
#include "frame/windows/Docs.h"
#include "frame/util/Simulator.h"
#include "frame/windows/FrmMsgBox.h"
#include "frame/windows/FrmMsgBox2.h"
#include "frame/windows/FrmSetup.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/QuestionDialog.h"
#include "frame/kit/Wait.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "frame/kit/WindowNames.h"

using namespace mainwindow;

// --- Dispatcher ------------------------------------------------------------------------------

namespace {

// While the user works in an outside program (the outside editor, TTools run by hand) the
// menus stay live; the command table says which commands are refused meanwhile. "" when the
// command may run.
QString refusalDuringOutsideRun(const CommandRoute& route)
{
    if (outsideRun() == OutsideRun::None || !refusedDuringOutsideRun(route, outsideRunFile()))
        return QString();
    return outsideRunNotice();
}

} // namespace

void frmSG::ctlPopMenu_Click(int index)
{
    dispatchCommand(ctlPopMenu.ItemCommand(index));
}

void frmSG::dispatchCommand(const QString& commandText)
{
    const CommandRoute route = routeOf(commandText);
    const Command command = route.command;
    if (!commandActs(command))
        return;
    // A command picked while this window waits for a dialog's answer would run inside that
    // wait: hold it back, and say so.
    if (waitOpen()) {
        showMsgBox2(heldCommandNotice());
        return;
    }
    const QString refusal = refusalDuringOutsideRun(route);
    if (!refusal.isEmpty()) {
        showMsgBox2(refusal);
        return;
    }

    switch (command) {
    case Command::NewGroup:
        AddNewGroup();
        break;
    case Command::DelGroup:
        DeleteGroup(commandText);
        break;
    case Command::TrashPlan:
        DeleteTextPlan(*this, commandText);
        break;
    case Command::Help2:
        openDocs(DocsPages::manedit);
        break;
    case Command::Help:
        openDocs(DocsPages::tour);
        break;
    case Command::Config:
        openSetup();
        break;
    case Command::FlyNow:
        FlyNow();
        break;
    case Command::Exit:
        Exit();
        break;
    case Command::OpenTextEditor:
        StartNewTextPlan(*this);
        break;
    case Command::TToolPlan:
        RunTTools(*this, commandText);
        break;
    case Command::EditPlan:
        EditTextPlan(*this, commandText);
        break;
    case Command::TrashBGL:
        DeleteBGL(*this, commandText);
        break;
    case Command::FilePlan:
        FilePlan(*this, commandText);
        break;
    case Command::DelFS9:
        DeleteFiledPlan(*this, commandText);
        break;
    case Command::RunCreate:
        openInstead(WindowNames::FrmNewPlan, true);
        break;
    case Command::Finder:
        openInstead(WindowNames::FrmFinder, false);
        break;
    case Command::Merge:
        openInstead(WindowNames::FrmMerge, false);
        break;
    case Command::ViewFS9:
        ShowFiledPlanInfo(*this, commandText);
        break;
    case Command::ArchTextPlan:
        ArchiveTextPlan(*this, commandText);
        break;
    case Command::UnArchText:
        UnarchiveTextPlan(*this, commandText);
        break;
    case Command::UnArchBGL:
        UnarchiveBGL(*this, commandText);
        break;
    case Command::ArchBGL:
        ArchiveBGL(*this, commandText);
        break;
    case Command::DelBGLBak:
        DeleteArchivedBGL(*this, commandText);
        break;
    case Command::DelTxtBak:
        DeleteArchivedTextPlan(*this, commandText);
        break;
    case Command::Visi:
        openInstead(WindowNames::frmMap1, false);
        break;
    // Items that only open their submenu.
    case Command::None:
    case Command::OpenArchive:
    case Command::OpenBGLArch:
    case Command::Group:
    case Command::FiledGroup:
    case Command::FiledGroup2:
    case Command::Plan:
    case Command::TxtPlan:
        break;
    }
}

void frmSG::openInstead(const char* window, bool planCreator)
{
    if (planCreator) {
        ConfirmAnswer = 1;
        MsgText = QStringLiteral("Loading Aircraft and Airports");
    }
    Forms::show(QString::fromLatin1(window));
    Forms::unload(QString::fromLatin1(WindowNames::frmBrowser));
    Forms::unload(this);
}

void frmSG::openSetup()
{
    if (FrmSetup* setup = Forms::ref<FrmSetup>())
        setup->Show();
    Forms::unload(QString::fromLatin1(WindowNames::frmBrowser));
    Forms::unload(this);
}

// --- Groups ----------------------------------------------------------------------------------

namespace {
// Add new group with a group list it could not read, or cannot write.
constexpr char kGroupNotAdded[] = "Can't write the group list - group not added";
} // namespace

void frmSG::AddNewGroup()
{
    QPointer<frmSG> self(this);
    // A dialog closed without an answer (the program shutting down) counts as Cancel.
    const int answer = askAndWait<FrmNewInput>(DlgAnswer);
    if (!self || self->isUnloading() || answer != kAnswerYes)
        return;
    const QString name = InputText;
    // A list this load could not read would be replaced by the new name alone.
    if (m_groupListUnread) {
        showMsgBox2(QString::fromLatin1(kGroupNotAdded));
        return;
    }

    const QString refusal = newGroupRefusal(LstAirport, name);
    if (!refusal.isEmpty()) {
        showMsgBox2(refusal);
        return;
    }
    const int at = LstAirport.AddItem(name);
    QString error;
    if (!writeGroupList(groupFile(), LstAirport.items(), &error)) {
        LstAirport.RemoveItem(at);
        showMsgBox2(QString::fromLatin1(kGroupNotAdded));
        return;
    }
    GroupAdded = true;
    startReload();
}

void frmSG::DeleteGroup(const QString& commandText)
{
    // "DelGroup " + prefix + group: the group as listed, blanks and all.
    QString group = commandNames(commandText, Command::DelGroup);
    if (group.startsWith(itemPrefix3()))
        group = group.mid(itemPrefix3().size());
    int at = int(LstAirport.items().indexOf(group));
    if (at < 0)
        at = LstAirport.findExact(group);
    if (group.isEmpty() || at < 0) {
        showMsgBox2(QStringLiteral("Group not found - group not deleted"));
        return;
    }
    group = LstAirport.List(at);
    const QString filedStem = platform::joinPath(sceneryFolderOf(TxtDest), QStringLiteral("Quenlo") + group);
    const QString filedPlan = filedStem + QStringLiteral(".bgl");
    const QString filedInfo = filedStem + QStringLiteral(".txt");

    QPointer<frmSG> self(this);
    const QString question = platform::pathExists(filedPlan)
        ? QStringLiteral("This will delete the group and FS9 flight plan for it")
        : QStringLiteral("This will delete the group");
    const int answer = askAndWait<FrmDelPlan>(ConfirmAnswer,
        { .afterwards = AnswerAfterwards::Keep,
            .whenShown = [&question](Form* dialog) { static_cast<FrmDelPlan*>(dialog)->Label2->setText(question); } });
    if (!self || self->isUnloading() || answer != kAnswerYes)
        return;

    // The filed plan's traffic file first: when it can't go, the group, its filed plan with its
    // information, the list and the menus stay as they were.
    QString error;
    bool filedDeleted = false;
    const QString plan = platform::nativePath(filedPlan);
    if (platform::pathExists(plan)) {
        if (!platform::removeFile(plan, &error) || platform::pathExists(plan)) {
            showMsgBox2(QStringLiteral("Can't delete the filed plan - group not deleted"));
            return;
        }
        filedDeleted = true;
    }
    // An information text left behind names no filed plan any more; the group goes all the same.
    const QString info = platform::nativePath(filedInfo);
    const bool infoStays = platform::isFile(info) && !platform::removeFile(info, &error);

    at = int(LstAirport.items().indexOf(group));
    QStringList names = LstAirport.items();
    names.removeAt(at);
    if (!writeGroupList(groupFile(), names, &error)) {
        showMsgBox2(filedDeleted ? QStringLiteral("Filed plan deleted, but the group list can't be written")
                                 : QStringLiteral("Can't write the group list - group not deleted"));
        return;
    }
    LstAirport.RemoveItem(at);
    GroupDeleted = filedDeleted ? QStringLiteral("Both") : QStringLiteral("Group");
    Forms::ref<frmRefresh>()->LstAssociate.removeNaming(group, HiddenList::Naming::FilingGroup);
    if (infoStays)
        showMsgBox2(QStringLiteral("Group deleted, but the filed plan's info stays"));
    startReload();
}

// --- Fly Now and Exit ------------------------------------------------------------------------

void frmSG::FlyNow()
{
    frmRefresh* refresh = Forms::ref<frmRefresh>();
    refresh->Hide();
    refresh->LstFSRun.Clear();
    QStringList names;
    const SimulatorState simulator = simulatorState(&names);
    if (simulator == SimulatorState::Unknown) {
        // Whether the simulator runs already is not known: nothing is started.
        showMsgBox(QStringLiteral("Can't tell whether Flight Sim runs - not started"));
        return;
    }
    for (const QString& name : std::as_const(names))
        refresh->LstFSRun.AddItem(name);
    if (simulator == SimulatorState::Running) {
        showOneLineNotice(QString::fromLatin1(kSimulatorRunsNotice));
        return;
    }
    // The path comes from the settings file: a "?" or "*" in it is part of the name.
    if (!PathExistsExactly(TxtProg)) {
        showMsgBox(QStringLiteral("Can't find Flight Sim. Use Setup again."));
        return;
    }
    const platform::StartResult started = platform::launcher().startDetached(TxtProg, {}, QDir::currentPath());
    if (!started.ok) {
        // The windows stay, so the user can correct the path in set-up.
        showMsgBox(QStringLiteral("Can't start Flight Sim. Use Setup again."));
        return;
    }
    for (const char* name : { WindowNames::FrmSetup, WindowNames::frmRefresh, WindowNames::FrmVersion,
             WindowNames::FrmOverwrite, WindowNames::FrmMsgBox, WindowNames::FrmSplash, WindowNames::frmBrowser })
        Forms::unload(QString::fromLatin1(name));
    Forms::unload(this);
}

void frmSG::Exit()
{
    TmrShutOff.start();
}

void frmSG::TmrShutOff_Timer()
{
    TmrShutOff.stop();
    UnloadAllForms(this);
    Forms::unload(QString::fromLatin1(WindowNames::frmRefresh));
    Forms::unload(QString::fromLatin1(WindowNames::FrmNewPlan));
    Forms::unload(this);
}
