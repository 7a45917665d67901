/*
 * Fills the main window from the settings, the group list and the traffic and scenery folders, and
 * reports the last action's outcome in a label. The constructor builds and connects the controls;
 * Form_Load then runs readFiles, showPendingNotice, buildMenus and addTextPlanEntries in that
 * order and ends early when a step returns false. Actions leave their outcome in shared variables
 * such as GroupAdded and call startReload, which unloads this window while frmRefresh's timer
 * brings it back. The next load turns those variables into notices, whose timers hide them again.
 */
#include "traffic/window/frmSG.h"

#include <QFont>
#include <QLinearGradient>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "traffic/window/GroupList.h"
#include "traffic/window/MainLook.h"
#include "traffic/window/MenuIcons.h"
#include "traffic/window/TempLeftovers.h"
#include "traffic/window/frmRefresh.h"
#include "traffic/window/frmSGShared.h"
#include "frame/util/Simulator.h"
#include "frame/windows/FrmMsgBox.h"
#include "frame/windows/FrmMsgBox2.h"
#include "frame/windows/FrmSetup.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/Settings.h"
#include "frame/kit/StartNotices.h"
#include "frame/kit/VbColour.h"
#include "frame/util/modOS.h"
#include "platform/FileList.h"
#include "platform/Paths.h"
#include "frame/kit/WindowNames.h"
#include "frame/kit/Controls.h"
#include "frame/kit/NoticeCodes.h"

using namespace mainwindow;

namespace {

// The name a filed plan is listed by: its file name less "Quenlo" and its extension, which
// counts in any case (QuenloAlpha.BGL is Alpha's as QuenloAlpha.bgl is).
QString filedPlanName(const QString& fileName)
{
    QString name = less(fileName, { "Quenlo" });
    name.remove(QLatin1String(".bgl"), Qt::CaseInsensitive);
    return name;
}

} // namespace

frmSG::frmSG()
    : Form(QString::fromLatin1(kName))
{
    createWidgets();
    connectWidgets();
}

frmSG::~frmSG() = default;

void frmSG::createWidgets()
{
    // look.menus follows the order of these names, so a menu inserted here shifts the indexes
    // below. Form_Load also looks up "mnuTxtPlan" by its name.
    const MainLook look
        = buildMainLook(this, { "mnuCommand", "mnuTxtPlan", "mnuGroups", "mnuPlans", "mnuSetup", "mnuHelp" });
    menuBar = look.menuBar;
    QWidget* client = look.client;
    mnuCommand = look.menus[0];
    mnuTxtPlan = look.menus[1];
    mnuGroups = look.menus[2];
    mnuPlans = look.menus[3];
    mnuSetup = look.menus[4];
    mnuHelp = look.menus[5];
    Label1 = look.Label1;
    Label2 = look.Label2;
    Label3 = look.Label3;
    Image1 = look.Image1;

    // The notice labels, all at one place, hidden until a pending outcome shows one.
    const auto notice = [&](const char* name, const QString& caption, int top) {
        QLabel* label = makeLabel(client, name, { 2130, top, 4755, 360 }, caption,
            { .font = tahoma(12, true, true), .fore = colours::Green, .alignment = Qt::AlignCenter });
        // Lets the painted window background show through behind the green text.
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->hide();
        return label;
    };
    LblPlanFiled = notice("LblPlanFiled", QStringLiteral("FS9 flight plan filed "), 4245);
    LblNoMerge = notice("LblNoMerge", QStringLiteral("No plans were merged"), 4245);
    LblNewTextPlan = notice("LblNewTextPlan", QStringLiteral("New text plan detected"), 4260);
    LblSetupDone = notice("LblSetupDone", QStringLiteral("New configuration saved"), 4245);
    LblAddNewGroup = notice("LblAddNewGroup", QStringLiteral("New Group Added"), 4245);
    // No caption yet: showPendingNotice picks one of two, depending on whether a filed plan went
    // with the group.
    LblDelGroup = notice("LblDelGroup", QString(), 4245);
    LblNewBGL = notice("LblNewBGL", QStringLiteral("New bgl compiled"), 4260);
    LblDelText = notice("LblDelText", QStringLiteral("Text Plan Deleted"), 4245);
    LblDelBGL = notice("LblDelBGL", QStringLiteral("bgl Traffic file deleted"), 4245);
    LblDelFS9 = notice("LblDelFS9", QStringLiteral("FS9 flight plan deleted"), 4245);

    // The intervals are fixed here once, so the code that shows a notice calls start() without a
    // time. A new notice timer belongs in this list, in the precise list below and in
    // Form_Unload's.
    for (QTimer* timer : { &TmrPlanFiled, &tmrMerge, &TmrNewTextPlan, &TmrSetupDone, &TmrAddNewGroup, &TmrDelGroup,
             &TmrNewBGL, &TmrDelText, &TmrDelBGL, &TmrDelFS9 })
        timer->setInterval(4000);
    TmrShutOff.setInterval(500);
    TmrError.setInterval(2000);
    // The notices stay up for the time given, not up to 5 % less or more.
    for (QTimer* timer : { &TmrPlanFiled, &tmrMerge, &TmrNewTextPlan, &TmrSetupDone, &TmrAddNewGroup, &TmrDelGroup,
             &TmrNewBGL, &TmrDelText, &TmrDelBGL, &TmrDelFS9, &TmrShutOff, &TmrError })
        timer->setTimerType(Qt::PreciseTimer);

    ctlPopMenu.SetBackColour(colours::MainBack);
    iLsIcons = mainMenuIcons();
}

void frmSG::connectWidgets()
{
    // Connected from the constructor, once per window object. Qt keeps duplicate connections, so
    // connecting again would run the handler twice for one click.
    connect(&ctlPopMenu, &cPopMenu::Click, this, &frmSG::ctlPopMenu_Click);
    connect(&TmrPlanFiled, &QTimer::timeout, this, &frmSG::TmrPlanFiled_Timer);
    connect(&tmrMerge, &QTimer::timeout, this, &frmSG::tmrMerge_Timer);
    connect(&TmrNewTextPlan, &QTimer::timeout, this, &frmSG::TmrNewTextPlan_Timer);
    connect(&TmrSetupDone, &QTimer::timeout, this, &frmSG::TmrSetupDone_Timer);
    connect(&TmrAddNewGroup, &QTimer::timeout, this, &frmSG::TmrAddNewGroup_Timer);
    connect(&TmrDelGroup, &QTimer::timeout, this, &frmSG::TmrDelGroup_Timer);
    connect(&TmrNewBGL, &QTimer::timeout, this, &frmSG::TmrNewBGL_Timer);
    connect(&TmrDelText, &QTimer::timeout, this, &frmSG::TmrDelText_Timer);
    connect(&TmrDelBGL, &QTimer::timeout, this, &frmSG::TmrDelBGL_Timer);
    connect(&TmrDelFS9, &QTimer::timeout, this, &frmSG::TmrDelFS9_Timer);
    connect(&TmrShutOff, &QTimer::timeout, this, &frmSG::TmrShutOff_Timer);
    connect(&TmrError, &QTimer::timeout, this, &frmSG::TmrError_Timer);
}

// --- Load ------------------------------------------------------------------------------------

void frmSG::Form_Load()
{
    ctlPopMenu.SetImageList(&iLsIcons);
    ctlPopMenu.Attach(menuBar);
    // Taken after Attach, which hands the menu bar to the control.
    m_txtPlanIndex = ctlPopMenu.IndexForKey(QStringLiteral("mnuTxtPlan"));

    centre();
    Show();
    setTopLine(vbColour(colours::White), 15);

    // The state lists live in the reload window because this window's own lists go with it at each
    // reload.
    m_state = Forms::ref<frmRefresh>();
    m_state->Hide();

    // On false readFiles has already unloaded this window and opened set-up, so nothing more may
    // be done here.
    if (!readFiles())
        return;
    removeTempLeftovers(settings);

    showPendingNotice();
    if (!buildMenus())
        return;
    if (!addTextPlanEntries())
        return;
    // Cleared last, because showPendingNotice still tests it. A load that returned early above
    // leaves it set for the next one.
    LatestPlanFile.clear();
}

bool frmSG::readFiles()
{
    LstCfg.Clear();
    const SettingsRead read = readSettings(settings);
    // Takes just the lines readSettings counted as read: with 12 lines in the file and linesRead
    // at 9, LstCfg gets the first 9.
    for (const QString& line : settings.lines().mid(0, settings.linesRead))
        LstCfg.AddItem(line);

    // Every value up to the sound switch is taken below; a shorter file is what start-up
    // refuses, so send the user to set-up the same way.
    if (read != SettingsRead::Read) {
        ConfirmAnswer = 0;
        // The text is set before the message box is shown, and both windows are up before this one
        // is unloaded.
        MsgText = QString::fromLatin1(kMsgConfigMissing);
        if (FrmSetup* setup = Forms::ref<FrmSetup>())
            setup->Show();
        Forms::ref<FrmMsgBox>()->Show();
        Forms::unload(this);
        return false;
    }

    m_groupListUnread = false;
    if (!readGroupList(groupFile(), LstAirport)) {
        // Start-up refuses a missing group list on every start; an empty one lets the user
        // add groups.
        QString error;
        // readGroupList fails both for a missing file and for one that can't be read; the path
        // tells them apart. An existing file is left alone, and the flag makes AddNewGroup refuse
        // to write over it. In either case the load goes on.
        m_groupListUnread = platform::pathExists(groupFile());
        if (m_groupListUnread)
            MsgText = QStringLiteral("Group list can't be read - groups not loaded");
        else if (writeGroupList(groupFile(), {}, &error))
            MsgText = QStringLiteral("Group list missing - new empty list made");
        else
            MsgText = QStringLiteral("Group list missing - can't make a new one");
        // The message waits 2 seconds, so the load can finish before the box appears.
        TmrError.start();
    }

    long errNumber = 0;
    QString errSource, errText;
    GetOSVersion(errNumber, errSource, errText);
    const bool xp = settings.xpStyle(OSVersionCode);
    ctlPopMenu.SetXPStyle(xp);
    XPMenus = xp ? 1 : 0;

    // The traffic folder is listed once for its traffic files and its archived ones.
    TxtFileLoc = settings.trafficFolder;
    const QStringList traffic = platform::listFiles(TxtFileLoc, QString(), &m_trafficListed);
    FileLoc.take(TxtFileLoc, traffic);
    FileLoc2.take(TxtFileLoc, traffic);
    LstFileLoc.Clear();
    // TrafficAlpha.bgl is listed as Alpha.
    for (const QString& name : FileLoc.items())
        LstFileLoc.AddItem(less(name, { "Traffic", ".bgl" }));

    TxtDest = settings.simFolder;
    TxtProg = settings.simProgram;
    // Needs TxtDest from just above: the scenery folder is worked out from the simulator folder.
    FileOld.setPath(sceneryFolderOf(TxtDest));
    for (const QString& name : FileOld.items()) {
        // The scenery folder can hold other traffic files; the prefix marks the filed plans.
        // DeleteGroup builds the same name from a group, so QuenloAlpha.bgl belongs to group
        // Alpha.
        if (!name.startsWith(QLatin1String("Quenlo")))
            continue;
        const QString filed = filedPlanName(name);
        LstAirportsOld.AddItem(filed);
        LstPlans.AddItem(filed);
    }
    return true;
}

// --- Notices ---------------------------------------------------------------------------------

void frmSG::showPendingNotice()
{
    // Starting a running timer restarts it, so a label shown twice in one load still gets a full
    // 4000 ms from the second call.
    const auto show = [](QLabel* label, QTimer& timer) {
        label->show();
        timer.start();
    };

    if (PlanFiled) {
        // Reset even when the notice is held back below, or it would turn up after some later,
        // unrelated reload.
        PlanFiled = false;
        // All notices share one place, so this one gives way to any other outcome. The test has to
        // come before the code below, which clears the variables it reads.
        const bool otherPending = GroupAdded || TextPlanDeleted || BGLDeleted || FiledPlanDeleted || BGLCompiled
            || GroupDeleted == QLatin1String("Both") || GroupDeleted == QLatin1String("Group")
            || !LatestPlanFile.isEmpty() || !NewPlanFile.isEmpty() || !MergeResult.isEmpty()
            || SetupSaved == QLatin1String("YES") || NoticeCode.contains(QLatin1String(noticeCodes::Pending));
        if (!otherPending)
            show(LblPlanFiled, TmrPlanFiled);
    }
    if (MergeResult == QLatin1String("NoMerge"))
        show(LblNoMerge, tmrMerge);
    // Any other merge result is dropped without a notice, but it has already counted as pending
    // above.
    MergeResult.clear();

    using namespace noticeCodes;
    static const std::pair<const char*, const char*> codes[]
        = { { NewTextPlan, "New text plan detected" }, { TextNotEdited, "Text file not edited" },
              { NoNewTextPlan, "No new text plan made" }, { AircraftChanged, "Aircraft.txt file changed" },
              { TextPlanArchived, "Text flight plan archived" }, { TextPlanUnarchived, "Text flight plan unarchived" },
              { BglArchived, "bgl file archived" }, { BglUnarchived, "bgl file unarchived" },
              { ArchivedBglDeleted, "Archived bgl deleted" }, { ArchivedPlanDeleted, "Archived flight plan deleted" } };
    for (const auto& [code, text] : codes) {
        if (NoticeCode != QLatin1String(code))
            continue;
        // NoticeCode holds one code at a time, so the first match ends the search. Clearing it
        // keeps the next reload from repeating the notice.
        NoticeCode.clear();
        LblNewTextPlan->setText(QString::fromLatin1(text));
        show(LblNewTextPlan, TmrNewTextPlan);
        break;
    }
    if (SetupSaved == QLatin1String("YES")) {
        SetupSaved.clear();
        show(LblSetupDone, TmrSetupDone);
    }
    if (GroupAdded) {
        GroupAdded = false;
        show(LblAddNewGroup, TmrAddNewGroup);
    }
    // This and the next case leave the caption alone: it reads "New text plan detected" from
    // createWidgets unless a code above has just replaced it. Neither variable is cleared here;
    // Form_Load clears LatestPlanFile at its end.
    if (!NewPlanFile.isEmpty())
        show(LblNewTextPlan, TmrNewTextPlan);
    if (!LatestPlanFile.isEmpty())
        show(LblNewTextPlan, TmrNewTextPlan);
    if (GroupDeleted == QLatin1String("Both") || GroupDeleted == QLatin1String("Group")) {
        // The caption must be chosen before GroupDeleted is cleared. DeleteGroup sets "Both" when
        // it also removed the group's filed plan, and "Group" when there was none.
        LblDelGroup->setText(GroupDeleted == QLatin1String("Both") ? QStringLiteral("Group and FS9 flight plan deleted")
                                                                   : QStringLiteral("Group deleted"));
        GroupDeleted.clear();
        show(LblDelGroup, TmrDelGroup);
    }
    if (BGLCompiled) {
        // Like the other flags, reset as it is shown, since it outlives this window and would
        // bring the notice back at every reload.
        BGLCompiled = false;
        show(LblNewBGL, TmrNewBGL);
    }
    if (TextPlanDeleted) {
        TextPlanDeleted = false;
        show(LblDelText, TmrDelText);
    }
    if (BGLDeleted) {
        BGLDeleted = false;
        show(LblDelBGL, TmrDelBGL);
    }
    if (FiledPlanDeleted) {
        FiledPlanDeleted = false;
        show(LblDelFS9, TmrDelFS9);
    }
}

namespace {
// Shared end of the notice timers. They repeat by default, so the timer is stopped as well as the
// label hidden.
void hideNotice(QLabel* label, QTimer& timer)
{
    timer.stop();
    label->hide();
}
} // namespace

void frmSG::TmrPlanFiled_Timer()
{
    hideNotice(LblPlanFiled, TmrPlanFiled);
}
void frmSG::tmrMerge_Timer()
{
    hideNotice(LblNoMerge, tmrMerge);
}
void frmSG::TmrNewTextPlan_Timer()
{
    hideNotice(LblNewTextPlan, TmrNewTextPlan);
}
void frmSG::TmrSetupDone_Timer()
{
    hideNotice(LblSetupDone, TmrSetupDone);
}
void frmSG::TmrAddNewGroup_Timer()
{
    hideNotice(LblAddNewGroup, TmrAddNewGroup);
}
void frmSG::TmrDelGroup_Timer()
{
    hideNotice(LblDelGroup, TmrDelGroup);
}
void frmSG::TmrNewBGL_Timer()
{
    hideNotice(LblNewBGL, TmrNewBGL);
}
void frmSG::TmrDelText_Timer()
{
    hideNotice(LblDelText, TmrDelText);
}
void frmSG::TmrDelBGL_Timer()
{
    hideNotice(LblDelBGL, TmrDelBGL);
}
void frmSG::TmrDelFS9_Timer()
{
    hideNotice(LblDelFS9, TmrDelFS9);
}

void frmSG::TmrError_Timer()
{
    // Stopped first, or the box would be shown again every 2 seconds.
    TmrError.stop();
    Forms::ref<FrmMsgBox2>()->Show();
}

// --- Reload, paint, close --------------------------------------------------------------------

void frmSG::startReload()
{
    // The timer belongs to the reload window, so it goes on running when this window is gone. That
    // window is shown before this one is unloaded, so the screen is not left empty between them.
    frmRefresh* refresh = Forms::ref<frmRefresh>();
    refresh->Show();
    refresh->TmrRefresh.start();
    // Kept last: the caller should touch nothing of this window after startReload, as AddNewGroup
    // and DeleteGroup do.
    Forms::unload(this);
}

void frmSG::Form_Unload()
{
    // A window unloaded during a wait lingers until the wait ends; its timers must not act.
    for (QTimer* timer : { &TmrPlanFiled, &tmrMerge, &TmrNewTextPlan, &TmrSetupDone, &TmrAddNewGroup, &TmrDelGroup,
             &TmrNewBGL, &TmrDelText, &TmrDelBGL, &TmrDelFS9, &TmrShutOff, &TmrError })
        timer->stop();
}

void frmSG::Form_Paint()
{
    Forms::unload(QString::fromLatin1(WindowNames::FrmSplash));
    centre();
}

void frmSG::paintEvent(QPaintEvent* event)
{
    // The background goes first, so that what Form::paintEvent draws lands on top of it.
    paintMainBackground(this);
    Form::paintEvent(event);
}

bool frmSG::Form_QueryUnload(UnloadMode mode)
{
    // Closing by the window's control menu takes the other windows along. Other unloads must not:
    // a reload depends on frmRefresh staying loaded with its timer running.
    if (mode == UnloadMode::FormControlMenu)
        UnloadAllForms(this);
    return false;
}
