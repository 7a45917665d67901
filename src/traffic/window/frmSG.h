#pragma once
// The main window: six icon menus rebuilt from what lies on disk at every load. Every action is
// a menu item whose command text the dispatcher reads; an action that changes files ends with a
// reload (the reload window stands in for 800 ms while this window is unloaded and loaded again).

#include "traffic/window/cPopMenu.h"
#include "frame/kit/Form.h"
#include "frame/kit/HiddenList.h"
#include "frame/kit/Settings.h"
#include "frame/kit/WindowNames.h"

#include <QLabel>
#include <QString>
#include <QTimer>

#include <initializer_list>
#include <memory>

class QMenu;
class QMenuBar;
class frmRefresh;

class frmSG : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = WindowNames::frmSG;

    frmSG();
    ~frmSG() override;

    void Form_Load() override;
    void Form_Paint() override;
    void Form_Unload() override;
    bool Form_QueryUnload(UnloadMode mode) override;

    // Starts a reload cycle: the outcome variables are set by the caller; shows the reload
    // window, arms its timer and unloads this window. Returns at once.
    void startReload();

    // Dispatcher of the menu items.
    void ctlPopMenu_Click(int index);
    // Runs the action of a command text, as a pick of its item does.
    void dispatchCommand(const QString& commandText);

    // Group actions, Fly Now and Exit.
    void AddNewGroup();
    void DeleteGroup(const QString& commandText);
    void FlyNow();
    void Exit();

    // Timers' handlers.
    void TmrShutOff_Timer();
    void TmrError_Timer();
    void TmrPlanFiled_Timer();
    void tmrMerge_Timer();
    void TmrNewTextPlan_Timer();
    void TmrSetupDone_Timer();
    void TmrAddNewGroup_Timer();
    void TmrDelGroup_Timer();
    void TmrNewBGL_Timer();
    void TmrDelText_Timer();
    void TmrDelBGL_Timer();
    void TmrDelFS9_Timer();

    // Menus and their control.
    QMenuBar* menuBar = nullptr;
    QMenu* mnuCommand = nullptr;
    QMenu* mnuTxtPlan = nullptr;
    QMenu* mnuGroups = nullptr;
    QMenu* mnuPlans = nullptr;
    QMenu* mnuSetup = nullptr;
    QMenu* mnuHelp = nullptr;
    cPopMenu ctlPopMenu;
    cImageList iLsIcons;

    // Hidden controls: settings lines, groups, filed plans and the file lists.
    HiddenList LstCfg;
    // The settings as this load read them.
    SettingsRecord settings;
    HiddenList LstAirport { true };
    HiddenList LstAirportsOld { true };
    HiddenList LstPlans { true };
    HiddenList LstFileLoc;
    // A folder is listed once per load and shared by every list of it (the plans and their archive,
    // the traffic files and theirs); an action that needs the folder as it is now lists it again.
    HiddenFileList FileLoc { QStringLiteral("*.bgl*") };
    HiddenFileList FileLoc2 { QStringLiteral("*.bak") };
    HiddenFileList FileTxtPlan { QStringLiteral("*.txt*") };
    HiddenFileList FileTxtPlan2 { QStringLiteral("*.bak") };
    HiddenFileList FileOld { QStringLiteral("*.bgl*") };
    QString TxtFileLoc;
    QString TxtDest;
    QString TxtProg;
    HiddenList LstCfgError;

    // Hidden controls of the file actions (compile run, filing, editing).
    HiddenFileList FileResult { QStringLiteral("*") };
    HiddenList LstTTini;
    QString TxtTraffic;
    QString TxtSelected;
    QString TxtFileName;

    // Static labels.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Image1 = nullptr;

    // Notice labels, all at one place, and their 4000 ms timers.
    QLabel* LblPlanFiled = nullptr;
    QLabel* LblNoMerge = nullptr;
    QLabel* LblNewTextPlan = nullptr;
    QLabel* LblSetupDone = nullptr;
    QLabel* LblAddNewGroup = nullptr;
    QLabel* LblDelGroup = nullptr;
    QLabel* LblNewBGL = nullptr;
    QLabel* LblDelText = nullptr;
    QLabel* LblDelBGL = nullptr;
    QLabel* LblDelFS9 = nullptr;
    QTimer TmrPlanFiled;
    QTimer tmrMerge;
    QTimer TmrNewTextPlan;
    QTimer TmrSetupDone;
    QTimer TmrAddNewGroup;
    QTimer TmrDelGroup;
    QTimer TmrNewBGL;
    QTimer TmrDelText;
    QTimer TmrDelBGL;
    QTimer TmrDelFS9;

    QTimer TmrShutOff; // 500 ms: the shutdown after "      Bye"
    QTimer TmrError; // 2000 ms: shows MsgText in FrmMsgBox2

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void createWidgets();
    void connectWidgets();
    // Load steps; each returns false when the load ends there.
    bool readFiles();
    void showPendingNotice();
    bool buildMenus();
    // The menus in the order their items are added; a step throws what the repair takes over.
    void buildMenuItems();
    void addTextPlanHead();
    int addGroupsHead(int groups); // the "Delete group" item, or 0
    void addCommandDocsAndTools();
    void addAvailablePlans();
    struct ArchiveKind; // what an archive item offers
    void addArchive(
        int parent, const ArchiveKind& kind, const QStringList& files, std::initializer_list<const char*> cut);
    bool addTextPlanEntries();
    void repairConfiguration();
    void addGroupEntries(int groupsIndex, int deleteGroupIndex);
    // Names of the same kind that give one key: the later file is left out, with a notice.
    void noteClash(const QString& kept, const QString& leftOut);
    // A notice of a file left out of the menus, shown by TmrError; the first of a load counts.
    void noteLoadNotice(const QString& text);

    // Openers of other windows.
    void openInstead(const char* window, bool planCreator);
    void openSetup();

    frmRefresh* m_state = nullptr; // the reload window with the state lists
    int m_txtPlanIndex = 0; // index of the "Text Plans" menu item, taken at load
    bool m_trafficListed = false;
    QString m_loadNotice; // the first file left out of this load's menus, as its notice says it
    bool m_groupListUnread = false; // the group list exists but this load could not read it
};
