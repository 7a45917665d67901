// The main window's menus: built from the files on disk and the state lists at every load,
// with the configuration repair and the duplicate check.

#include "frmSG.h"

#include <QDir>
#include <QMenu>
#include <QSet>

#include "CommandWord.h"
#include "frmRefresh.h"
#include "frmSGShared.h"
#include "frame/ModuleVars.h"
#include "frame/Settings.h"
#include "platform/Paths.h"

using namespace mainwindow;

namespace {

// A failure while the menus are built that the configuration repair takes over.
struct MenuBuildFailure { };

} // namespace

// --- Menus -----------------------------------------------------------------------------------

bool frmSG::buildMenus()
{
    // Both failures end alike: the repair runs and the caller gets false. Entries added before the
    // throw are not taken out here, so the menus may be half built by then.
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

// Fills the menus in a fixed order and ends with addGroupEntries. m_txtPlanIndex, m_trafficListed
// and the lists of groups, filed plans and traffic files must be set before the call. A plans
// folder that cannot be set throws before the first entry; an unset m_trafficListed throws only
// after the Tools entries are in.
void frmSG::buildMenuItems()
{
    cPopMenu& m = ctlPopMenu;
    const QString pfx3 = itemPrefix3();
    const QString pfx4 = itemPrefix4();
    const auto top = [&m](QMenu* menu) { return m.IndexForKey(menu->objectName()); };
    // The command is passed twice, as the key and as the command itself, so two entries made this
    // way with equal commands would share one key. Where a key is left empty, the code goes on
    // with the index that AddItem returns.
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
    // Stays 0 when there are no groups. addGroupEntries uses it only inside its loop over
    // LstAirport, so the 0 is then not used as a parent.
    int deleteGroup = 0;
    if (!LstAirport.isEmpty())
        deleteGroup = same(QStringLiteral("Delete group"), QStringLiteral("DelGroup"), groups, 1);
    if (!LstAirportsOld.isEmpty()) {
        const int filedFor = m.AddItem(QStringLiteral("Plans filed for"), QString(),
            QStringLiteral("FiledGroup") + QString::number(groups), 0, groups, 2);
        for (const QString& name : LstAirportsOld.items()) {
            // A filed name may have left LstAirport since: icon 23 marks one that is still a
            // group, 30 one that is not.
            const int icon = LstAirport.findExact(name) >= 0 ? 23 : 30;
            const int entry = m.AddItem(
                name, QString(), QStringLiteral("FiledGroup2") + QString::number(filedFor), 0, filedFor, icon);
            // The index follows the command word without a blank: KLAX at index 57 gives "KLAX
            // ViewFS957" here and "KLAX DelFS957" below.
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
    // Lists the same folder as FileTxtPlan2 above, into the list that addGroupEntries counts for
    // its reserve and addTextPlanEntries walks for the plans.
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
        // The plan's index is looked up by the key just added, prefix included, while the commands
        // carry the bare base: KLAX at index 80 gives "KLAX ArchBGL80".
        const int entry = m.IndexForKey(pfx3 + base);
        m.AddItem(QStringLiteral("Archive bgl"), QString(), base + QStringLiteral(" ArchBGL") + QString::number(entry),
            0, entry, 45);
        m.AddItem(QStringLiteral("Delete bgl"), QString(), base + QStringLiteral(" TrashBGL") + QString::number(entry),
            0, entry, 0);
    }

    // Still inside the try of buildMenus, so a PopMenuError raised while the groups are added also
    // leads to the repair.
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
        // The set is rebuilt from nothing, because markFilePlanEntry calls this again after it has
        // taken a filing out of the list.
        filedBases.clear();
        for (const QString& entry : associate.items()) {
            const qsizetype comma = entry.indexOf(QLatin1Char(','));
            if (comma < 0)
                continue;
            // Takes what follows the first comma: "KLAX,Alaska.bgl" gives Alaska. Entries without
            // a comma are passed over.
            const QString base = less(entry.mid(comma + 1), { ".bgl" });
            // Cutting ".bgl" out of the middle of a name could join two pieces into a text the
            // entry does not hold; such a base is not counted.
            if (entry.contains(base))
                filedBases.insert(base);
        }
    }
};

// Adds each group with its submenu and its line under "Delete group". The reserve allows four
// entries per group besides the traffic files (the group, its delete line and two for a filed
// plan) and five per text plan (the plan and its four commands): 20 groups, 30 traffic files and
// 50 plans reserve 20 * 34 + 250 = 930 more.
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
    // Without a fresh compile this stays false, and markFilePlanEntry then removes no filing.
    marks.newCompiledFilings = !NewCompiledBGL.isEmpty();
    marks.newCompiledBase = less(NewCompiledBGL, { "Traffic", ".bgl" });
    marks.readFilings(state->LstAssociate);

    // These texts are the same for every group, so they are joined once. Position t in both lists
    // belongs to row t of LstFileLoc, which must not change before the loops below are done.
    QStringList filePlanCaptions;
    QStringList filePlanCommands;
    for (const QString& b : LstFileLoc.items()) {
        filePlanCaptions << QStringLiteral("File plan  ->  ") + b;
        filePlanCommands << b + QStringLiteral(" FilePlan ");
    }

    for (int i = 0; i < LstAirport.ListCount(); ++i) {
        const QString& g = LstAirport.List(i);
        // The key comes from the row and not from the name, so it differs for each group even if
        // two names were equal.
        const QString key = QStringLiteral("Group") + QString::number(i);
        m.AddItem(pfx3 + g, key, QStringLiteral("Group ") + pfx3 + g, 0, groupsIndex, 11);
        const bool filed = LstPlans.findExact(g) >= 0;
        m.AddItem(pfx3 + g, QString(), QStringLiteral("DelGroup ") + pfx3 + g, 0, deleteGroupIndex, filed ? 31 : 14);
        const int entry = m.IndexForKey(key);
        const QString n = QString::number(entry);
        if (filed) {
            // TxtLatestGroup counts only while LstAssociate holds a filing. markFilePlanEntry may
            // shorten that list during this loop, so the test sees it as the earlier groups left
            // it.
            const bool latest = !state->LstAssociate.isEmpty() && g == state->TxtLatestGroup;
            m.SetItemIcon(entry, latest ? 24 : 23);
            m.AddItem(
                QStringLiteral("View filed plan info "), QString(), g + QStringLiteral(" ViewFS9") + n, 0, entry, 40);
            m.AddItem(QStringLiteral("Delete existing plan from FS9"), QString(),
                pfx3 + g + QStringLiteral(" DelFS9") + n, 0, entry, 41);
        }
        // With base Alaska, group KLAX and index 90 the full command reads "Alaska FilePlan KLAX
        // 90".
        const QString groupAndIndex = g + QLatin1Char(' ') + n;
        for (int t = 0; t < LstFileLoc.ListCount(); ++t) {
            const int filePlan
                = m.AddItem(filePlanCaptions.at(t), QString(), filePlanCommands.at(t) + groupAndIndex, 0, entry, 28);
            markFilePlanEntry(filePlan, LstFileLoc.List(t), marks);
        }
    }
    // The fresh compile has now been dealt with. Left set, it would make the next load remove
    // filings made after that compile. An exception above skips this, and the names stay.
    NewCompiledBGL.clear();
    NewPlanFile.clear();
}

// Sets icon and flags of one "File plan" entry. The order counts: the filed icon comes last and
// replaces the compiled one. marks is not const, since a removed filing changes it for the entries
// that follow.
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
        // With two filings of the compiled base, the first two calls remove one each and the third
        // finds none and switches the step off. The filings are read again after each removal, so
        // the check below works on the current list.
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

// Adds the plans of FileTxtPlan, which buildMenuItems must have filled first. At a duplicate it
// stops and returns false: the plans before it stay in the menu, the rest are not added.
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
            // The test finds the words anywhere and in any case, so MyAirports2.txt is left out
            // too. The aircraft and airport lists have their own entries under Tools.
            const QString upper = name.toUpper();
            if (upper.contains(QLatin1String("AIRPORT")) || upper.contains(QLatin1String("AIRCRAFT")))
                continue;
            const int plan
                = m.AddItem(pfx4 + name, pfx4 + name, name + QStringLiteral(" TxtPlan"), 0, m_txtPlanIndex, 4);
            // Flag A needs both marks: the latest plan gets it only if it is also in LstTxtPlans.
            if (edited.contains(name)) {
                m.SetItemIcon(plan, 25);
                if (latest == name)
                    m.SetItemFlagA(plan, true);
            }
            const QString n = QString::number(plan);
            // These four commands keep the extension, as in "KLAX.txt TToolPlan120"; the compile
            // run refuses a name without ".txt".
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

// Rewrites the settings file but does not build the menus again: the new folders count from the
// next start, so the menus are switched off. Each line read gives one line written, which keeps
// the positions that LstCfg is read by.
void frmSG::repairConfiguration()
{
    // Folders moved together with the program: point their lines at the program folder.
    QStringList lines;
    const bool read = readSettingsLines(lines);
    LstCfgError.Clear();
    // The working directory stands for the program folder here, so it must not have been changed
    // since the start.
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
    // A file that can no longer be read is left alone rather than written empty.
    if (!read)
        MsgText = QStringLiteral("Config conflict - settings file can't be read");
    else if (writeSettingsLines(LstCfgError.items(), &error))
        MsgText = QStringLiteral("Config conflict fixed ...  please restart");
    else
        MsgText = QStringLiteral("Config conflict - settings file can't be written");
    // mnuCommand is not among these, so this step leaves its state as it was.
    for (QMenu* menu : { mnuGroups, mnuHelp, mnuPlans, mnuSetup, mnuTxtPlan })
        ctlPopMenu.SetItemEnabled(ctlPopMenu.IndexForKey(menu->objectName()), false);
    TmrError.start();
}
