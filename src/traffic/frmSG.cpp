#include "frmSG.h"

#include <QDir>
#include <QFont>
#include <QLinearGradient>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QSet>
#include <QVBoxLayout>

#include "CommandWord.h"
#include "FrmDelPlan.h"
#include "FrmNewInput.h"
#include "GroupList.h"
#include "MenuIcons.h"
#include "TrafficActions.h"
#include "frmRefresh.h"
#include "frame/FrmMsgBox.h"
#include "frame/FrmMsgBox2.h"
#include "frame/FrmSetup.h"
#include "frame/ModuleVars.h"
#include "frame/Settings.h"
#include "frame/VbColour.h"
#include "frame/Wait.h"
#include "frame/modOS.h"
#include "platform/Paths.h"
#include "platform/Process.h"

namespace {

QString groupFile()
{
    return QString::fromLatin1(kGroupFile);
}

const QString kScenery = QStringLiteral("\\Scenery\\World\\scenery");

// A failure while the menus are built that the configuration repair takes over.
struct MenuBuildFailure { };

// The text with every occurrence of each part removed, case-sensitively.
QString less(QString text, std::initializer_list<const char*> parts)
{
    for (const char* part : parts)
        text.remove(QLatin1String(part), Qt::CaseSensitive);
    return text;
}

QLabel* makeLabel(QWidget* parent, const QString& text, int left, int top, int width, int height)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
    return label;
}

// Shows a window of another folder by its name; false when it is not part of this build.
bool showByName(const char* name)
{
    const QString formName = QString::fromLatin1(name);
    if (!Forms::isRegistered(formName))
        return false;
    return Forms::show(formName) != nullptr;
}

// The error notice (FrmMsgBox2), or FrmMsgBox whose look follows ConfirmAnswer.
template <class Notice> void showNotice(const QString& text)
{
    MsgText = text;
    Forms::ref<Notice>()->Show();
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
    setWindowTitle(QStringLiteral("quenlo"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setSizeTwips(9015, 6720);
    setFixedSize(size());
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar = new QMenuBar(this);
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
    Label1 = makeLabel(client, QStringLiteral("quen"), 3300, 3300, 1400, 500);
    Label2 = makeLabel(client, QStringLiteral("lo"), 4650, 3300, 800, 500);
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
    LblNewTextPlan = notice("LblNewTextPlan", QStringLiteral("New text plan detected"), 4260);
    LblSetupDone = notice("LblSetupDone", QStringLiteral("New configuration saved"), 4245);
    LblAddNewGroup = notice("LblAddNewGroup", QStringLiteral("New Group Added"), 4245);
    LblDelGroup = notice("LblDelGroup", QString(), 4245);
    LblNewBGL = notice("LblNewBGL", QStringLiteral("New bgl compiled"), 4260);
    LblDelText = notice("LblDelText", QStringLiteral("Text Plan Deleted"), 4245);
    LblDelBGL = notice("LblDelBGL", QStringLiteral("bgl Traffic file deleted"), 4245);
    LblDelFS9 = notice("LblDelFS9", QStringLiteral("FS9 flight plan deleted"), 4245);

    for (QTimer* timer : { &TmrPlanFiled, &tmrMerge, &TmrNewTextPlan, &TmrSetupDone, &TmrAddNewGroup, &TmrDelGroup,
             &TmrNewBGL, &TmrDelText, &TmrDelBGL, &TmrDelFS9 })
        timer->setInterval(4000);
    TmrShutOff.setInterval(500);
    TmrError.setInterval(2000);

    ctlPopMenu.SetBackColour(colours::MainBack);
    iLsIcons = mainMenuIcons();
}

void frmSG::connectWidgets()
{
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
    m_txtPlanIndex = ctlPopMenu.IndexForKey(QStringLiteral("mnuTxtPlan"));

    centre();
    Show();
    setTopLine(vbColour(colours::White), 15);

    m_state = Forms::ref<frmRefresh>();
    m_state->Hide();

    if (!readFiles())
        return;

    showPendingNotice();
    if (!buildMenus())
        return;
    if (!addTextPlanEntries())
        return;
    LatestPlanFile.clear();
}

bool frmSG::readFiles()
{
    LstCfg.Clear();
    QStringList lines;
    readSettingsLines(lines);
    for (const QString& line : std::as_const(lines))
        LstCfg.AddItem(line);

    // Every line up to the sound switch is taken by position below; a shorter file is what
    // start-up refuses, so send the user to set-up the same way.
    if (LstCfg.ListCount() < 7) {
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
        if (platform::pathExists(groupFile()))
            MsgText = QStringLiteral("Group list can't be read - groups not loaded");
        else if (writeGroupList(groupFile(), {}, &error))
            MsgText = QStringLiteral("Group list missing - new empty list made");
        else
            MsgText = QStringLiteral("Group list missing - can't make a new one");
        TmrError.start();
    }

    long errNumber = 0;
    QString errSource, errText;
    GetOSVersion(errNumber, errSource, errText);
    const bool xp = xpStyleFromSettings(LstCfg.items(), OSVersionCode);
    ctlPopMenu.SetXPStyle(xp);
    XPMenus = xp ? 1 : 0;

    TxtFileLoc = LstCfg.List(4);
    m_trafficListed = FileLoc.setPath(TxtFileLoc);
    FileLoc2.setPath(TxtFileLoc);
    LstFileLoc.Clear();
    for (const QString& name : FileLoc.items())
        LstFileLoc.AddItem(less(name, { "Traffic", ".bgl" }));

    TxtDest = LstCfg.List(1);
    TxtProg = LstCfg.List(2);
    FileOld.setPath(TxtDest + kScenery);
    for (const QString& name : FileOld.items()) {
        if (!name.startsWith(QLatin1String("Quenlo")))
            continue;
        const QString filed = less(name, { "Quenlo", ".bgl" });
        LstAirportsOld.AddItem(filed);
        LstPlans.AddItem(filed);
    }
    return true;
}

// --- Menus -----------------------------------------------------------------------------------

bool frmSG::buildMenus()
{
    try {
        buildMenuItems();
    } catch (const PopMenuError&) {
        repairConfiguration();
        return false;
    } catch (const MenuBuildFailure&) {
        repairConfiguration();
        return false;
    }
    return true;
}

void frmSG::buildMenuItems()
{
    cPopMenu& m = ctlPopMenu;
    const QString pfx3 = itemPrefix3();
    const QString pfx4 = itemPrefix4();
    const auto top = [&m](QMenu* menu) { return m.IndexForKey(menu->objectName()); };
    const auto same = [&m](const QString& caption, const QString& command, int parent, int icon) {
        return m.AddItem(caption, command, command, 0, parent, icon);
    };
    const int plansFolder = 3;

    // Text Plans
    if (!FileTxtPlan2.setPath(LstCfg.List(plansFolder)))
        throw MenuBuildFailure();
    if (FileTxtPlan2.ListCount() > 0) {
        const int archive
            = same(QStringLiteral("Flight plan archive"), QStringLiteral("OpenArchive"), m_txtPlanIndex, 43);
        for (const QString& file : FileTxtPlan2.items()) {
            const QString name = less(file, { ".bak" });
            const int entry = m.AddItem(pfx4 + name, QString(), QString(), 0, archive, 47);
            same(QStringLiteral("Unarchive"), name + QStringLiteral(" UnArchText"), entry, 44);
            same(QStringLiteral("Delete plan"), name + QStringLiteral(" DelTxtBak"), entry, 0);
        }
    }
    same(QStringLiteral("Merge flight plans"), QStringLiteral("Merge"), m_txtPlanIndex, 39);
    same(QStringLiteral("Start new plan "), QStringLiteral("Open Text Editor"), m_txtPlanIndex, 9);
    same(QStringLiteral("Run plan creator"), QStringLiteral("RunCreate"), m_txtPlanIndex, 16);
    m.AddItem(QStringLiteral("-"), QString(), QString(), 0, m_txtPlanIndex);

    // Groups: the filed plans first, the groups follow once the other menus are built.
    const int groups = top(mnuGroups);
    same(QStringLiteral("Add new group"), QStringLiteral("NewGroup"), groups, 3);
    int deleteGroup = 0;
    if (!LstAirport.isEmpty())
        deleteGroup = same(QStringLiteral("Delete group"), QStringLiteral("DelGroup"), groups, 1);
    if (!LstAirportsOld.isEmpty()) {
        const int filedFor = m.AddItem(QStringLiteral("Plans filed for"), QString(),
            QStringLiteral("FiledGroup") + QString::number(groups), 0, groups, 2);
        for (const QString& name : LstAirportsOld.items()) {
            const int icon = LstAirport.findExact(name) >= 0 ? 23 : 30;
            const int entry = m.AddItem(
                name, QString(), QStringLiteral("FiledGroup2") + QString::number(filedFor), 0, filedFor, icon);
            m.AddItem(QStringLiteral("View filed plan info "), QString(),
                name + QStringLiteral(" ViewFS9") + QString::number(entry), 0, entry, 40);
            m.AddItem(QStringLiteral("Delete existing plan from FS9"), QString(),
                name + QStringLiteral(" DelFS9") + QString::number(entry), 0, entry, 41);
        }
    }
    m.AddItem(QStringLiteral("-"), QString(), QString(), 0, groups);

    // Command
    const int command = top(mnuCommand);
    same(QStringLiteral("  Fly Now!"), QStringLiteral("FlyNow"), command, 19);
    m.AddItem(QStringLiteral("-"), QString(), QString(), 0, command);
    same(QStringLiteral("      Bye"), QStringLiteral("Exit"), command, 22);

    // Docs
    same(QStringLiteral("  Docs"), QStringLiteral("help"), top(mnuHelp), 20);

    // Tools
    const int tools = top(mnuSetup);
    same(QStringLiteral(" Configure"), QStringLiteral("Config"), tools, 21);
    same(QStringLiteral(" Aircraft Finder"), QStringLiteral("Finder"), tools, 38);
    same(QStringLiteral(" Airport Visualizer"), QStringLiteral("Visi"), tools, 49);
    FileTxtPlan.setPath(LstCfg.List(plansFolder));
    const int aircraft = m.AddItem(
        QStringLiteral("Aircraft"), QString(), QStringLiteral("Aircraft") + QStringLiteral(" TxtPlan"), 0, tools, 36);
    m.AddItem(QStringLiteral("Edit only"), QString(),
        QStringLiteral("Aircraft.txt") + QStringLiteral(" EditPlan") + QString::number(aircraft), 0, aircraft, 12);
    const int airports = m.AddItem(
        QStringLiteral("Airports"), QString(), QStringLiteral("Airports") + QStringLiteral(" TxtPlan"), 0, tools, 35);
    m.AddItem(QStringLiteral("See docs"), QString(), QStringLiteral("help2"), 0, airports, 20);

    // Available Plans
    if (!m_trafficListed)
        throw MenuBuildFailure();
    const int plans = top(mnuPlans);
    if (FileLoc2.ListCount() > 0) {
        const int archive = same(QStringLiteral("bgl archive"), QStringLiteral("OpenBGLArch"), plans, 43);
        for (const QString& file : FileLoc2.items()) {
            const QString base = less(file, { ".bak", "Traffic" });
            const int entry = m.AddItem(pfx4 + base, QString(), QString(), 0, archive, 48);
            same(QStringLiteral("Unarchive"), base + QStringLiteral(" UnArchBGL"), entry, 46);
            same(QStringLiteral("Delete bgl"), base + QStringLiteral(" DelBGLBak"), entry, 0);
        }
    }
    for (const QString& base : LstFileLoc.items()) {
        m.AddItem(pfx3 + base, pfx3 + base, base + QStringLiteral(" Plan"), 0, plans, 28);
        const int entry = m.IndexForKey(pfx3 + base);
        m.AddItem(QStringLiteral("Archive bgl"), QString(), base + QStringLiteral(" ArchBGL") + QString::number(entry),
            0, entry, 45);
        m.AddItem(QStringLiteral("Delete bgl"), QString(), base + QStringLiteral(" TrashBGL") + QString::number(entry),
            0, entry, 0);
    }

    addGroupEntries(groups, deleteGroup);
}

// What the File plan marks compare with, worked out once per load rather than once for each of
// the (groups x traffic files) entries.
struct frmSG::FilePlanMarks {
    QSet<QString> compiledBases; // LstBGLFiles less "Traffic" and ".bgl"
    QSet<QString> changedBases; // LstTxtPlans less ".txt" and blanks
    QString lastCompiledBase;
    QString newCompiledBase;
    bool newCompiledFilings = false; // LstAssociate may still hold filings of that compile
    QSet<QString> filedBases; // bases with a filing "<group>,<base>.bgl" in LstAssociate

    void readFilings(const HiddenList& associate)
    {
        filedBases.clear();
        for (const QString& entry : associate.items()) {
            const qsizetype comma = entry.indexOf(QLatin1Char(','));
            if (comma < 0)
                continue;
            const QString base = less(entry.mid(comma + 1), { ".bgl" });
            if (entry.contains(base))
                filedBases.insert(base);
        }
    }
};

void frmSG::addGroupEntries(int groupsIndex, int deleteGroupIndex)
{
    cPopMenu& m = ctlPopMenu;
    const QString pfx3 = itemPrefix3();
    frmRefresh* state = m_state;

    // Room for the entries to come: each group's own, one per traffic file, and the plans'.
    m.Reserve(m.Count() + LstAirport.ListCount() * (LstFileLoc.ListCount() + 4) + FileTxtPlan.ListCount() * 5);

    FilePlanMarks marks;
    for (const QString& compiled : state->LstBGLFiles.items())
        marks.compiledBases.insert(less(compiled, { "Traffic", ".bgl" }));
    for (const QString& plan : state->LstTxtPlans.items())
        marks.changedBases.insert(less(plan, { ".txt", " " }));
    marks.lastCompiledBase = less(LastCompiledBGL, { "Traffic", ".bgl" });
    marks.newCompiledFilings = !NewCompiledBGL.isEmpty();
    marks.newCompiledBase = less(NewCompiledBGL, { "Traffic", ".bgl" });
    marks.readFilings(state->LstAssociate);

    QStringList filePlanCaptions;
    QStringList filePlanCommands;
    for (const QString& b : LstFileLoc.items()) {
        filePlanCaptions << QStringLiteral("File plan  ->  ") + b;
        filePlanCommands << b + QStringLiteral(" FilePlan ");
    }

    for (int i = 0; i < LstAirport.ListCount(); ++i) {
        const QString& g = LstAirport.List(i);
        const QString key = QStringLiteral("Group") + QString::number(i);
        m.AddItem(pfx3 + g, key, QStringLiteral("Group ") + pfx3 + g, 0, groupsIndex, 11);
        const bool filed = LstPlans.findExact(g) >= 0;
        m.AddItem(pfx3 + g, QString(), QStringLiteral("DelGroup ") + pfx3 + g, 0, deleteGroupIndex, filed ? 31 : 14);
        const int entry = m.IndexForKey(key);
        const QString n = QString::number(entry);
        if (filed) {
            const bool latest = !state->LstAssociate.isEmpty() && g == state->TxtLatestGroup;
            m.SetItemIcon(entry, latest ? 24 : 23);
            m.AddItem(
                QStringLiteral("View filed plan info "), QString(), g + QStringLiteral(" ViewFS9") + n, 0, entry, 40);
            m.AddItem(QStringLiteral("Delete existing plan from FS9"), QString(),
                pfx3 + g + QStringLiteral(" DelFS9") + n, 0, entry, 41);
        }
        const QString groupAndIndex = g + QLatin1Char(' ') + n;
        for (int t = 0; t < LstFileLoc.ListCount(); ++t) {
            const int filePlan
                = m.AddItem(filePlanCaptions.at(t), QString(), filePlanCommands.at(t) + groupAndIndex, 0, entry, 28);
            markFilePlanEntry(filePlan, LstFileLoc.List(t), marks);
        }
    }
    NewCompiledBGL.clear();
    NewPlanFile.clear();
}

void frmSG::markFilePlanEntry(int entry, const QString& base, FilePlanMarks& marks)
{
    cPopMenu& m = ctlPopMenu;
    frmRefresh* state = m_state;

    // Compiled in this run; flag A marks the latest compile unless its plan changed since.
    if (marks.compiledBases.contains(base)) {
        const bool changed = marks.changedBases.contains(base);
        m.SetItemIcon(entry, changed ? 33 : 27);
        if (marks.lastCompiledBase == base)
            m.SetItemFlagA(entry, !changed);
    }

    // A compile just before this load ends the filings of that traffic file, one per entry.
    if (marks.newCompiledFilings) {
        if (state->LstAssociate.removeFirstContaining(marks.newCompiledBase))
            marks.readFilings(state->LstAssociate);
        else
            marks.newCompiledFilings = false;
    }

    // Filed in this run, under whichever group.
    if (!LstAirportsOld.isEmpty()) {
        if (marks.filedBases.contains(base)) {
            m.SetItemIcon(entry, 2);
            m.SetItemFlagB(entry, false);
            state->TxtTToolsLatest.clear();
        }
    }
}

bool frmSG::addTextPlanEntries()
{
    cPopMenu& m = ctlPopMenu;
    const QString pfx4 = itemPrefix4();
    QSet<QString> edited;
    for (const QString& plan : m_state->LstTxtPlans.items())
        edited.insert(less(plan, { "Traffic", ".txt", " " }));
    const QString latest = less(LatestPlanFile, { ".txt", " " });
    try {
        for (const QString& file : FileTxtPlan.items()) {
            const QString name = less(file, { ".txt" });
            const QString upper = name.toUpper();
            if (upper.contains(QLatin1String("AIRPORT")) || upper.contains(QLatin1String("AIRCRAFT")))
                continue;
            const int plan
                = m.AddItem(pfx4 + name, pfx4 + name, name + QStringLiteral(" TxtPlan"), 0, m_txtPlanIndex, 4);
            if (edited.contains(name)) {
                m.SetItemIcon(plan, 25);
                if (latest == name)
                    m.SetItemFlagA(plan, true);
            }
            const QString n = QString::number(plan);
            m.AddItem(QStringLiteral("Edit plan"), QString(), file + QStringLiteral(" EditPlan") + n, 0, plan, 12);
            m.AddItem(QStringLiteral("Run TTools"), QString(), file + QStringLiteral(" TToolPlan") + n, 0, plan, 15);
            m.AddItem(
                QStringLiteral("Archive plan"), QString(), file + QStringLiteral(" ArchTextPlan") + n, 0, plan, 42);
            m.AddItem(QStringLiteral("Delete plan"), QString(), file + QStringLiteral(" TrashPlan") + n, 0, plan, 0);
        }
    } catch (const PopMenuError&) {
        MsgText = QStringLiteral("Duplicate text plan detected .. all not loaded");
        TmrError.start();
        return false;
    }
    return true;
}

void frmSG::repairConfiguration()
{
    // Folders moved together with the program: point their lines at the program folder.
    QStringList lines;
    readSettingsLines(lines);
    LstCfgError.Clear();
    const QString here = QDir::toNativeSeparators(QDir::currentPath());
    for (const QString& line : std::as_const(lines)) {
        if (line.contains(QLatin1String("TXT_MyPlans")))
            LstCfgError.AddItem(platform::joinPath(here, QStringLiteral("TXT_MyPlans")));
        else if (line.contains(QLatin1String("BGL_Traffic")))
            LstCfgError.AddItem(platform::joinPath(here, QStringLiteral("BGL_Traffic")));
        else
            LstCfgError.AddItem(line);
    }
    QString error;
    if (writeSettingsLines(LstCfgError.items(), &error))
        MsgText = QStringLiteral("Config conflict fixed ...  please restart");
    else
        MsgText = QStringLiteral("Config conflict - settings file can't be written");
    for (QMenu* menu : { mnuGroups, mnuHelp, mnuPlans, mnuSetup, mnuTxtPlan })
        ctlPopMenu.SetItemEnabled(ctlPopMenu.IndexForKey(menu->objectName()), false);
    TmrError.start();
}

// --- Notices ---------------------------------------------------------------------------------

void frmSG::showPendingNotice()
{
    const auto show = [](QLabel* label, QTimer& timer) {
        label->show();
        timer.start();
    };

    if (PlanFiled) {
        PlanFiled = false;
        const bool otherPending = GroupAdded || TextPlanDeleted || BGLDeleted || FiledPlanDeleted || BGLCompiled
            || GroupDeleted == QLatin1String("Both") || GroupDeleted == QLatin1String("Group")
            || !LatestPlanFile.isEmpty() || !NewPlanFile.isEmpty() || !MergeResult.isEmpty()
            || SetupSaved == QLatin1String("YES") || NoticeCode.contains(QLatin1String("YES"));
        if (!otherPending)
            show(LblPlanFiled, TmrPlanFiled);
    }
    if (MergeResult == QLatin1String("NoMerge"))
        show(LblNoMerge, tmrMerge);
    MergeResult.clear();

    static const std::pair<const char*, const char*> codes[] = { { "YES", "New text plan detected" },
        { "YESA", "Text file not edited" }, { "YESB", "No new text plan made" },
        { "YESC", "Aircraft.txt file changed" }, { "YESD", "Text flight plan archived" },
        { "YESE", "Text flight plan unarchived" }, { "YESF", "bgl file archived" }, { "YESG", "bgl file unarchived" },
        { "YESH", "Archived bgl deleted" }, { "YESJ", "Archived flight plan deleted" } };
    for (const auto& [code, text] : codes) {
        if (NoticeCode != QLatin1String(code))
            continue;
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
    if (!NewPlanFile.isEmpty())
        show(LblNewTextPlan, TmrNewTextPlan);
    if (!LatestPlanFile.isEmpty())
        show(LblNewTextPlan, TmrNewTextPlan);
    if (GroupDeleted == QLatin1String("Both") || GroupDeleted == QLatin1String("Group")) {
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
    TmrError.stop();
    Forms::ref<FrmMsgBox2>()->Show();
}

// --- Reload, paint, close --------------------------------------------------------------------

void frmSG::startReload()
{
    frmRefresh* refresh = Forms::ref<frmRefresh>();
    refresh->Show();
    refresh->TmrRefresh.start();
    Forms::unload(this);
}

void frmSG::Form_Paint()
{
    Forms::unload(QStringLiteral("FrmSplash"));
    centre();
}

void frmSG::paintEvent(QPaintEvent* event)
{
    {
        // The background picture: a soft gradient over the back colour.
        QPainter painter(this);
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
    if (mode == UnloadMode::FormControlMenu)
        UnloadAllForms(this);
    return false;
}

// --- Dispatcher ------------------------------------------------------------------------------

void frmSG::ctlPopMenu_Click(int index)
{
    dispatchCommand(ctlPopMenu.ItemCommand(index));
}

void frmSG::dispatchCommand(const QString& commandText)
{
    // A command picked while this window waits for a dialog's answer would run inside that
    // wait; hold it back.
    if (waitOpen())
        return;
    const QString word = commandWordOf(commandText);
    if (word.isEmpty())
        return;

    if (word == QLatin1String("NewGroup"))
        AddNewGroup();
    else if (word == QLatin1String("DelGroup"))
        DeleteGroup(commandText);
    else if (word == QLatin1String("TrashPlan"))
        DeleteTextPlan(*this, commandText);
    else if (word == QLatin1String("help2"))
        openDocs(QStringLiteral("manedit.html"), "mnuman");
    else if (word == QLatin1String("help"))
        openDocs(QStringLiteral("tour.html"), "mnuTour");
    else if (word == QLatin1String("Config"))
        openSetup();
    else if (word == QLatin1String("FlyNow"))
        FlyNow();
    else if (word == QLatin1String("Exit"))
        Exit();
    else if (word == QLatin1String("Open Text Editor"))
        StartNewTextPlan(*this);
    else if (word == QLatin1String("TToolPlan"))
        RunTTools(*this, commandText);
    else if (word == QLatin1String("EditPlan"))
        EditTextPlan(*this, commandText);
    else if (word == QLatin1String("TrashBGL"))
        DeleteBGL(*this, commandText);
    else if (word == QLatin1String("FilePlan"))
        FilePlan(*this, commandText);
    else if (word == QLatin1String("DelFS9"))
        DeleteFiledPlan(*this, commandText);
    else if (word == QLatin1String("RunCreate"))
        openInstead("FrmNewPlan", true);
    else if (word == QLatin1String("Finder"))
        openInstead("FrmFinder", false);
    else if (word == QLatin1String("Merge"))
        openInstead("FrmMerge", false);
    else if (word == QLatin1String("ViewFS9"))
        ShowFiledPlanInfo(*this, commandText);
    else if (word == QLatin1String("ArchTextPlan"))
        ArchiveTextPlan(*this, commandText);
    else if (word == QLatin1String("UnArchText"))
        UnarchiveTextPlan(*this, commandText);
    else if (word == QLatin1String("UnArchBGL"))
        UnarchiveBGL(*this, commandText);
    else if (word == QLatin1String("ArchBGL"))
        ArchiveBGL(*this, commandText);
    else if (word == QLatin1String("DelBGLBak"))
        DeleteArchivedBGL(*this, commandText);
    else if (word == QLatin1String("DelTxtBak"))
        DeleteArchivedTextPlan(*this, commandText);
    else if (word == QLatin1String("Visi"))
        openInstead("frmMap1", false);
}

void frmSG::openInstead(const char* window, bool planCreator)
{
    if (!Forms::isRegistered(QString::fromLatin1(window)))
        return;
    if (planCreator) {
        ConfirmAnswer = 1;
        MsgText = QStringLiteral("Loading Aircraft and Airports");
    }
    showByName(window);
    Forms::unload(QStringLiteral("frmBrowser"));
    Forms::unload(this);
}

void frmSG::openSetup()
{
    if (FrmSetup* setup = Forms::ref<FrmSetup>())
        setup->Show();
    Forms::unload(QStringLiteral("frmBrowser"));
    Forms::unload(this);
}

void frmSG::openDocs(const QString& page, const char* entry)
{
    if (!Forms::isRegistered(QStringLiteral("frmBrowser")))
        return;
    DocsPage = page;
    Forms::unload(QStringLiteral("frmBrowser"));
    Form* browser = Forms::show(QStringLiteral("frmBrowser"));
    if (!browser)
        return;
    // The entry of the page just opened.
    if (QObject* item = browser->findChild<QObject*>(QString::fromLatin1(entry))) {
        if (auto* action = qobject_cast<QAction*>(item))
            action->setEnabled(false);
        else if (auto* widget = qobject_cast<QWidget*>(item))
            widget->setEnabled(false);
    }
}

// --- Groups ----------------------------------------------------------------------------------

void frmSG::AddNewGroup()
{
    QPointer<frmSG> self(this);
    DlgAnswer = 0;
    {
        WaitScope scope;
        Forms::ref<FrmNewInput>()->Show();
        // A dialog closed without an answer (the program shutting down) counts as Cancel.
        waitUntil([] { return DlgAnswer != 0 || !Forms::get<FrmNewInput>(); });
    }
    Forms::unload(QString::fromLatin1(FrmNewInput::kName));
    if (!self)
        return;
    if (DlgAnswer != 1) {
        DlgAnswer = 0;
        return;
    }
    DlgAnswer = 0;
    const QString name = InputText;

    const QString refusal = newGroupRefusal(LstAirport, name);
    if (!refusal.isEmpty()) {
        showNotice<FrmMsgBox2>(refusal);
        return;
    }
    const int at = LstAirport.AddItem(name);
    QString error;
    if (!writeGroupList(groupFile(), LstAirport.items(), &error)) {
        LstAirport.RemoveItem(at);
        showNotice<FrmMsgBox2>(QStringLiteral("Can't write the group list - group not added"));
        return;
    }
    GroupAdded = true;
    startReload();
}

void frmSG::DeleteGroup(const QString& commandText)
{
    QString group = less(commandText.mid(9), { " " });
    group.remove(QChar(0x2022));
    const QString filedStem = platform::joinPath(TxtDest, kScenery + QStringLiteral("\\Quenlo") + group);
    const QString filedPlan = filedStem + QStringLiteral(".bgl");
    const QString filedInfo = filedStem + QStringLiteral(".txt");

    QPointer<frmSG> self(this);
    ConfirmAnswer = 0;
    {
        WaitScope scope;
        FrmDelPlan* confirm = Forms::ref<FrmDelPlan>();
        confirm->Show();
        confirm->Label2->setText(platform::pathExists(filedPlan)
                ? QStringLiteral("This will delete the group and FS9 flight plan for it")
                : QStringLiteral("This will delete the group"));
        waitUntil([] { return ConfirmAnswer != 0 || !Forms::get<FrmDelPlan>(); });
    }
    if (!self || ConfirmAnswer != 1)
        return;

    // A file that can't be deleted leaves the group, its list and the menus as they were.
    QString error;
    if (platform::pathExists(filedInfo) && !platform::removeFile(filedInfo, &error)) {
        showNotice<FrmMsgBox2>(QStringLiteral("Can't delete the filed plan's info - group not deleted"));
        return;
    }
    bool filedDeleted = false;
    if (platform::pathExists(filedPlan)) {
        if (!platform::removeFile(filedPlan, &error)) {
            showNotice<FrmMsgBox2>(QStringLiteral("Can't delete the filed plan - group not deleted"));
            return;
        }
        filedDeleted = true;
    }

    const int at = LstAirport.findExact(group);
    QStringList names = LstAirport.items();
    if (at >= 0)
        names.removeAt(at);
    if (!writeGroupList(groupFile(), names, &error)) {
        showNotice<FrmMsgBox2>(QStringLiteral("Can't write the group list - group not deleted"));
        return;
    }
    LstAirport.RemoveItem(at);
    GroupDeleted = filedDeleted ? QStringLiteral("Both") : QStringLiteral("Group");
    Forms::ref<frmRefresh>()->LstAssociate.removeFirstContaining(group);
    startReload();
}

// --- Fly Now and Exit ------------------------------------------------------------------------

void frmSG::FlyNow()
{
    frmRefresh* refresh = Forms::ref<frmRefresh>();
    refresh->Hide();
    refresh->LstFSRun.Clear();
    QStringList names;
    if (!platform::runningProcessNames(names))
        return;
    for (const QString& name : std::as_const(names))
        refresh->LstFSRun.AddItem(name);

    for (const QString& name : refresh->LstFSRun.items()) {
        if (name == QLatin1String("fs9.exe")) {
            showOneLineNotice(QStringLiteral("Unable to start FS9 ... already running"));
            return;
        }
    }
    if (!platform::pathExists(TxtProg)) {
        showNotice<FrmMsgBox>(QStringLiteral("Can't find Flight Sim. Use Setup again."));
        return;
    }
    const platform::StartResult started = platform::launcher().startDetached(TxtProg, {}, QDir::currentPath());
    if (!started.ok) {
        // The windows stay, so the user can correct the path in set-up.
        showNotice<FrmMsgBox>(QStringLiteral("Can't start Flight Sim. Use Setup again."));
        return;
    }
    for (const char* name :
        { "FrmSetup", "frmRefresh", "FrmVersion", "FrmOverwrite", "FrmMsgBox", "FrmSplash", "frmBrowser" })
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
    Forms::unload(QStringLiteral("frmRefresh"));
    Forms::unload(QStringLiteral("FrmNewPlan"));
    Forms::unload(this);
}
