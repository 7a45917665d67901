/*
 * Runs the program's main window: it builds the menus and labels, reads the settings, group list
 * and folders, and reports the outcome of the last action. The window is not updated in place. An
 * action changes files, sets a pending flag or code in the shared variables and calls startReload,
 * which unloads this window and lets frmRefresh bring up a new one. Form_Load of the new window
 * then reads everything again, and showPendingNotice turns the pending values into labels that
 * timers hide. Whatever must survive a reload therefore lives in those variables or in frmRefresh,
 * not in this class.
 */
#include "frmSG.h"

#include <QFont>
#include <QLinearGradient>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "GroupList.h"
#include "MenuIcons.h"
#include "frmRefresh.h"
#include "frmSGShared.h"
#include "frame/FrmMsgBox.h"
#include "frame/FrmMsgBox2.h"
#include "frame/FrmSetup.h"
#include "frame/ModuleVars.h"
#include "frame/Settings.h"
#include "frame/VbColour.h"
#include "frame/modOS.h"
#include "platform/Paths.h"

using namespace mainwindow;

namespace {

// Positions are given in twips relative to the parent, here the area below the menu bar. The
// parent owns the label and deletes it.
QLabel* makeLabel(QWidget* parent, const QString& text, int left, int top, int width, int height)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
    return label;
}

} // namespace

frmSG::frmSG()
    : Form(QString::fromLatin1(kName))
{
    // Only widgets are made at construction; files and pending notices wait for Form_Load, which
    // may still give way to set-up.
    createWidgets();
    connectWidgets();
}

frmSG::~frmSG() = default;

void frmSG::createWidgets()
{
    setWindowTitle(QStringLiteral("quenlo"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setSizeTwips(9015, 6720);
    // Fixes the size just set by setSizeTwips, so this has to follow it.
    setFixedSize(size());
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar = new QMenuBar(this);
    // Keeps the bar inside the window on systems that would otherwise move it to a shared bar at
    // the top of the screen.
    menuBar->setNativeMenuBar(false);
    layout->setMenuBar(menuBar);
    auto* client = new QWidget(this);
    layout->addWidget(client);

    const auto addMenu = [this](const char* name, const QString& caption) {
        QMenu* menu = menuBar->addMenu(caption);
        menu->setObjectName(QString::fromLatin1(name));
        return menu;
    };
    mnuCommand = addMenu("mnuCommand", QStringLiteral("  &Command  "));
    mnuTxtPlan = addMenu("mnuTxtPlan", QStringLiteral("  &Text Plans  "));
    mnuGroups = addMenu("mnuGroups", QStringLiteral("  &Groups  "));
    mnuPlans = addMenu("mnuPlans", QStringLiteral("  A&vailable Plans  "));
    mnuSetup = addMenu("mnuSetup", QStringLiteral("  &Tools  "));
    mnuHelp = addMenu("mnuHelp", QStringLiteral("  &Docs  "));

    // The product name below the centre, with "by" and a small picture beside it.
    QFont nameFont(QStringLiteral("Tahoma"));
    nameFont.setPointSizeF(15.75);
    nameFont.setItalic(true);
    const QString grey = QStringLiteral("color: %1;").arg(vbColour(0x6C676D).name());
    // This label ends at 3000 + 1700 = 4700 twips, where the next one starts; right alignment
    // closes the gap between the two halves of the name. frmRefresh uses the same numbers.
    Label1 = makeLabel(client, QStringLiteral("quen"), 3000, 3300, 1700, 500);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2 = makeLabel(client, QStringLiteral("lo"), 4700, 3300, 800, 500);
    for (QLabel* label : { Label1, Label2 }) {
        label->setFont(nameFont);
        label->setStyleSheet(grey);
    }
    Label3 = makeLabel(client, QStringLiteral("by"), 5500, 3450, 400, 250);
    Label3->setStyleSheet(grey);
    Image1 = makeLabel(client, QString(), 5900, 3400, 360, 360);
    Image1->setPixmap(mainMenuIcons().icon(19).pixmap(16, 16));

    // The notice labels, all at one place, hidden until a pending outcome shows one.
    QFont noticeFont(QStringLiteral("Tahoma"), 12);
    noticeFont.setBold(true);
    noticeFont.setItalic(true);
    const auto notice = [&](const char* name, const QString& caption, int top) {
        // Centred in the window: 2130 twips on the left, 4755 wide, and 9015 - 2130 - 4755 = 2130
        // on the right.
        QLabel* label = makeLabel(client, caption, 2130, top, 4755, 360);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(noticeFont);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(vbColour(0x8000).name()));
        label->setObjectName(QString::fromLatin1(name));
        label->hide();
        return label;
    };
    LblPlanFiled = notice("LblPlanFiled", QStringLiteral("FS9 flight plan filed "), 4245);
    LblNoMerge = notice("LblNoMerge", QStringLiteral("No plans were merged"), 4245);
    // The caption is only a default: showPendingNotice puts another text in this label for most
    // notice codes.
    LblNewTextPlan = notice("LblNewTextPlan", QStringLiteral("New text plan detected"), 4260);
    LblSetupDone = notice("LblSetupDone", QStringLiteral("New configuration saved"), 4245);
    LblAddNewGroup = notice("LblAddNewGroup", QStringLiteral("New Group Added"), 4245);
    // Left empty because the text depends on whether a filed plan went with the group;
    // showPendingNotice sets it before showing the label.
    LblDelGroup = notice("LblDelGroup", QString(), 4245);
    LblNewBGL = notice("LblNewBGL", QStringLiteral("New bgl compiled"), 4260);
    LblDelText = notice("LblDelText", QStringLiteral("Text Plan Deleted"), 4245);
    LblDelBGL = notice("LblDelBGL", QStringLiteral("bgl Traffic file deleted"), 4245);
    LblDelFS9 = notice("LblDelFS9", QStringLiteral("FS9 flight plan deleted"), 4245);

    // Each notice stays for four seconds. A new notice needs its timer in this list as well as a
    // connection in connectWidgets.
    for (QTimer* timer : { &TmrPlanFiled, &tmrMerge, &TmrNewTextPlan, &TmrSetupDone, &TmrAddNewGroup, &TmrDelGroup,
             &TmrNewBGL, &TmrDelText, &TmrDelBGL, &TmrDelFS9 })
        timer->setInterval(4000);
    TmrShutOff.setInterval(500);
    // Leaves the new main window two seconds on screen before a group list message comes up over
    // it.
    TmrError.setInterval(2000);

    ctlPopMenu.SetBackColour(colours::MainBack);
    iLsIcons = mainMenuIcons();
}

void frmSG::connectWidgets()
{
    // The menus report through this one signal, whichever entry was chosen.
    connect(&ctlPopMenu, &cPopMenu::Click, this, &frmSG::ctlPopMenu_Click);
    // Each notice has its own timer and handler, so hiding one leaves the others running.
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
    // The key is the object name the menu got in createWidgets, so the two must be changed
    // together. The lookup follows Attach, which hands over the menu bar.
    m_txtPlanIndex = ctlPopMenu.IndexForKey(QStringLiteral("mnuTxtPlan"));

    centre();
    Show();
    setTopLine(vbColour(colours::White), 15);

    m_state = Forms::ref<frmRefresh>();
    // Hidden only after this window is shown, so one of the two is on screen throughout a reload.
    m_state->Hide();

    // On false this window has already been unloaded in favour of set-up, so the load must end
    // here.
    if (!readFiles())
        return;

    showPendingNotice();
    if (!buildMenus())
        return;
    if (!addTextPlanEntries())
        return;
    // showPendingNotice tests this name but leaves it set. It is cleared only when the menus are
    // complete, so a load that stops early keeps it.
    LatestPlanFile.clear();
}

bool frmSG::readFiles()
{
    // Fills the lists and paths that the rest of the load works from. False comes only from
    // settings that are too short; a missing or unreadable group list is reported, and the load
    // goes on.
    LstCfg.Clear();
    QStringList lines;
    readSettingsLines(lines);
    for (const QString& line : std::as_const(lines))
        LstCfg.AddItem(line);

    // Every line up to the sound switch is taken by position below; a shorter file is what
    // start-up refuses, so send the user to set-up the same way.
    if (LstCfg.ListCount() < 7) {
        // With fewer than seven lines the indexes 0 to 6 are not all there. Any earlier answer is
        // cleared before set-up opens, and the message is shown after set-up so that it comes up
        // in front.
        ConfirmAnswer = 0;
        MsgText = QStringLiteral("Config or Group missing - save again");
        if (FrmSetup* setup = Forms::ref<FrmSetup>())
            setup->Show();
        Forms::ref<FrmMsgBox>()->Show();
        Forms::unload(this);
        return false;
    }

    if (!readGroupList(groupFile(), LstAirport)) {
        // Start-up refuses a missing group list on every start; an empty one lets the user
        // add groups.
        QString error;
        // A file that exists but can't be read is left alone, since writing an empty list over it
        // would lose the user's groups. Only a file that is really missing is created anew.
        if (platform::pathExists(groupFile()))
            MsgText = QStringLiteral("Group list can't be read - groups not loaded");
        else if (writeGroupList(groupFile(), {}, &error))
            MsgText = QStringLiteral("Group list missing - new empty list made");
        else
            MsgText = QStringLiteral("Group list missing - can't make a new one");
        // The text waits in MsgText until TmrError_Timer opens the message window, because this
        // window is still loading.
        TmrError.start();
    }

    long errNumber = 0;
    QString errSource, errText;
    GetOSVersion(errNumber, errSource, errText);
    const bool xp = xpStyleFromSettings(LstCfg.items(), OSVersionCode);
    ctlPopMenu.SetXPStyle(xp);
    // Kept as 1 or 0 in a shared variable for frmRefresh, whose Form_Load compares it with 1.
    XPMenus = xp ? 1 : 0;

    TxtFileLoc = LstCfg.List(4);
    m_trafficListed = FileLoc.setPath(TxtFileLoc);
    FileLoc2.setPath(TxtFileLoc);
    LstFileLoc.Clear();
    // The list holds bare names, so TrafficAlpha.bgl appears as "Alpha"; the archive functions put
    // "Traffic" and the extension back on.
    for (const QString& name : FileLoc.items())
        LstFileLoc.AddItem(less(name, { "Traffic", ".bgl" }));

    TxtDest = LstCfg.List(1);
    TxtProg = LstCfg.List(2);
    FileOld.setPath(TxtDest + kScenery);
    // The scenery folder also holds files that are not ours; only names beginning with "Quenlo"
    // are taken. QuenloEast.bgl gives the group "East", and FilePlan searches LstAirportsOld for
    // it to decide whether to ask before overwriting.
    for (const QString& name : FileOld.items()) {
        if (!name.startsWith(QLatin1String("Quenlo")))
            continue;
        const QString filed = less(name, { "Quenlo", ".bgl" });
        LstAirportsOld.AddItem(filed);
        LstPlans.AddItem(filed);
    }
    return true;
}

// --- Notices ---------------------------------------------------------------------------------

void frmSG::showPendingNotice()
{
    // Starting a timer that already runs begins its four seconds again, so showing a label twice
    // does no harm.
    const auto show = [](QLabel* label, QTimer& timer) {
        label->show();
        timer.start();
    };

    if (PlanFiled) {
        PlanFiled = false;
        // The labels share one place, so "filed" gives way to any other outcome. This has to be
        // worked out before the code below clears those values. contains("YES") covers every
        // notice code in the table, as each begins with it.
        const bool otherPending = GroupAdded || TextPlanDeleted || BGLDeleted || FiledPlanDeleted || BGLCompiled
            || GroupDeleted == QLatin1String("Both") || GroupDeleted == QLatin1String("Group")
            || !LatestPlanFile.isEmpty() || !NewPlanFile.isEmpty() || !MergeResult.isEmpty()
            || SetupSaved == QLatin1String("YES") || NoticeCode.contains(QLatin1String("YES"));
        if (!otherPending)
            show(LblPlanFiled, TmrPlanFiled);
    }
    if (MergeResult == QLatin1String("NoMerge"))
        show(LblNoMerge, tmrMerge);
    // Cleared whatever it held; only "NoMerge" has a notice in this function.
    MergeResult.clear();

    static const std::pair<const char*, const char*> codes[] = { { "YES", "New text plan detected" },
        { "YESA", "Text file not edited" }, { "YESB", "No new text plan made" },
        { "YESC", "Aircraft.txt file changed" }, { "YESD", "Text flight plan archived" },
        { "YESE", "Text flight plan unarchived" }, { "YESF", "bgl file archived" }, { "YESG", "bgl file unarchived" },
        { "YESH", "Archived bgl deleted" }, { "YESJ", "Archived flight plan deleted" } };
    for (const auto& [code, text] : codes) {
        // Compared as a whole, so "YESA" is not taken for "YES" and the order of the table does
        // not matter.
        if (NoticeCode != QLatin1String(code))
            continue;
        // Reset before the label is shown, so the outcome is reported once and not again at the
        // next reload.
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
    // This shows the label with the text it has at that point: the one a notice code has just set,
    // or else the caption "New text plan detected" from createWidgets.
    if (!NewPlanFile.isEmpty())
        show(LblNewTextPlan, TmrNewTextPlan);
    if (!LatestPlanFile.isEmpty())
        show(LblNewTextPlan, TmrNewTextPlan);
    if (GroupDeleted == QLatin1String("Both") || GroupDeleted == QLatin1String("Group")) {
        // "Both" means that the group's filed plan was removed along with the group; "Group" means
        // the group alone.
        LblDelGroup->setText(GroupDeleted == QLatin1String("Both") ? QStringLiteral("Group and FS9 flight plan deleted")
                                                                   : QStringLiteral("Group deleted"));
        GroupDeleted.clear();
        show(LblDelGroup, TmrDelGroup);
    }
    if (BGLCompiled) {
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
// Stops the timer as well as hiding the label, since it would otherwise fire again every four
// seconds.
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
    // Stopped first, so the message is opened once and does not return every two seconds.
    TmrError.stop();
    Forms::ref<FrmMsgBox2>()->Show();
}

// --- Reload, paint, close --------------------------------------------------------------------

void frmSG::startReload()
{
    // Set the pending flag or code before calling this, and use the window no further afterwards:
    // the filing functions make it their last step. frmRefresh is shown and its timer started
    // before this window goes. The timer belongs to frmRefresh, so it survives the unload and
    // brings the main window back.
    frmRefresh* refresh = Forms::ref<frmRefresh>();
    refresh->Show();
    refresh->TmrRefresh.start();
    Forms::unload(this);
}

void frmSG::Form_Paint()
{
    // The splash window goes only when this window paints, so it covers the time spent loading.
    Forms::unload(QStringLiteral("FrmSplash"));
    centre();
}

void frmSG::paintEvent(QPaintEvent* event)
{
    {
        // The background picture: a soft gradient over the back colour.
        QPainter painter(this);
        // The same gradient as in frmRefresh, from a back colour 25 percent lighter at the top to
        // the plain one at the bottom; a difference would show as a flicker on each reload.
        QLinearGradient gradient(0, 0, 0, height());
        const QColor back = vbColour(colours::MainBack);
        gradient.setColorAt(0, back.lighter(125));
        gradient.setColorAt(1, back);
        painter.fillRect(rect(), gradient);
    }
    Form::paintEvent(event);
}

bool frmSG::Form_QueryUnload(UnloadMode mode)
{
    // When the user closes the main window, the other forms must go too, including frmRefresh,
    // which may be open but hidden. In other unload modes they stay, because a reload needs
    // frmRefresh to bring this window back.
    if (mode == UnloadMode::FormControlMenu)
        UnloadAllForms(this);
    // The unload is never refused, whatever the mode.
    return false;
}
