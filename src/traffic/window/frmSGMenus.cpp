// The main window's menus: built from the files on disk and the state lists at every load,
// with the configuration repair and the duplicate check.

#include "traffic/window/frmSG.h"

#include <QDir>
#include <QHash>
#include <QMenu>
#include <QSet>

#include <QFile>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

#include "traffic/ttools/BaseName.h"
#include "traffic/window/CommandWord.h"
#include "traffic/window/frmRefresh.h"
#include "traffic/window/MenuIcons.h"
#include "traffic/window/frmSGShared.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/Settings.h"
#include "platform/FileList.h"
#include "platform/Paths.h"

using namespace mainwindow;

namespace {

// A failure while the menus are built that the configuration repair takes over.
struct MenuBuildFailure { };

// The files of a folder as the file list control lists them (no folders, no hidden files,
// sorted ignoring case), and apart from them the names that the file-name encoding cannot
// read, which no list could show or open; those come as Latin-1 for a notice to name them.
QStringList listFilesNamingUnreadable(const QString& folder, bool* ok, QStringList* unreadable)
{
    *ok = false;
    const QString dir = platform::nativePath(folder);
    if (dir.isEmpty())
        return {};
    std::error_code error;
    std::filesystem::directory_iterator it(QFile::encodeName(dir).toStdString(), error);
    if (error)
        return {};
    QStringList names;
    for (const std::filesystem::directory_iterator end; it != end; it.increment(error)) {
        if (error)
            return {};
        std::error_code kind;
        if (!it->is_regular_file(kind))
            continue;
        const QByteArray bytes = QByteArray::fromStdString(it->path().filename().string());
        if (bytes.isEmpty() || bytes.startsWith('.'))
            continue;
        const QString name = QFile::decodeName(bytes);
        if (QFile::encodeName(name) == bytes)
            names.append(name);
        else
            unreadable->append(QString::fromLatin1(bytes));
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    unreadable->sort(Qt::CaseInsensitive);
    *ok = true;
    return names;
}

} // namespace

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

void frmSG::noteClash(const QString& kept, const QString& leftOut)
{
    // The settings are not touched: the files are what clash.
    noteLoadNotice(leftOut + QStringLiteral(" not loaded: its name clashes with ") + kept);
}

void frmSG::noteLoadNotice(const QString& text)
{
    // The first file left out is the one the notice names.
    if (!m_loadNotice.isEmpty())
        return;
    m_loadNotice = text;
    MsgText = text;
    TmrError.start();
}

namespace {

// The two entries under a filed plan's item. The deletion's command names the plan as its
// item does: with the item prefix under a group's own item, plainly under "Plans filed for"
// (the deletion strips the prefix).
void addFiledPlanEntries(cPopMenu& m, int entry, const QString& group, const QString& deleteName)
{
    m.AddItem(QStringLiteral("View filed plan info "), QString(), commandText(Command::ViewFS9, group, entry), 0, entry,
        menuIcon::FiledPlanInfo);
    m.AddItem(QStringLiteral("Delete existing plan from FS9"), QString(),
        commandText(Command::DelFS9, deleteName, entry), 0, entry, menuIcon::DeleteFiledPlan);
}

// An item whose key is its command text.
int addKeyed(cPopMenu& m, const QString& caption, const QString& command, int parent, int icon)
{
    return m.AddItem(caption, command, command, 0, parent, icon);
}

} // namespace

// What an archive item offers.
struct frmSG::ArchiveKind {
    const char* caption; // the archive's own item
    Command open;
    int entryIcon;
    Command unarchive;
    int unarchiveIcon;
    const char* deleteCaption;
    Command remove;
};

void frmSG::buildMenuItems()
{
    m_loadNotice.clear();
    addTextPlanHead();
    const int groups = ctlPopMenu.IndexForKey(mnuGroups->objectName());
    const int deleteGroup = addGroupsHead(groups);
    addCommandDocsAndTools();
    addAvailablePlans();
    addGroupEntries(groups, deleteGroup);
}

void frmSG::addArchive(int parent, const ArchiveKind& kind, const QStringList& files, std::initializer_list<const char*> cut)
{
    cPopMenu& m = ctlPopMenu;
    const QString pfx4 = itemPrefix4();
    const int archive = addKeyed(m, QString::fromLatin1(kind.caption), commandText(kind.open), parent, menuIcon::Archive);
    QHash<QString, QString> fileOfKey;
    for (const QString& file : files) {
        const QString name = less(file, cut);
        const QString key = commandText(kind.unarchive, name);
        if (m.IndexForKey(key)) {
            noteClash(fileOfKey.value(key), file);
            continue;
        }
        fileOfKey.insert(key, file);
        const int entry = m.AddItem(pfx4 + name, QString(), QString(), 0, archive, kind.entryIcon);
        addKeyed(m, QStringLiteral("Unarchive"), key, entry, kind.unarchiveIcon);
        addKeyed(m, QString::fromLatin1(kind.deleteCaption), commandText(kind.remove, name), entry, menuIcon::Delete);
    }
}

void frmSG::addTextPlanHead()
{
    // The plans folder is listed once for the plans and the archived ones.
    bool plansListed = false;
    QStringList unreadable;
    const QStringList plansFiles = listFilesNamingUnreadable(settings.plansFolder, &plansListed, &unreadable);
    if (!plansListed)
        throw MenuBuildFailure();
    FileTxtPlan2.take(settings.plansFolder, plansFiles);
    FileTxtPlan.take(settings.plansFolder, plansFiles);
    for (const QString& name : std::as_const(unreadable)) {
        if (platform::wildcardMatch(FileTxtPlan.Pattern, name) || platform::wildcardMatch(FileTxtPlan2.Pattern, name)) {
            noteLoadNotice(name + QStringLiteral(" not listed: its name cannot be read - please rename it"));
            break;
        }
    }
    cPopMenu& m = ctlPopMenu;
    if (FileTxtPlan2.ListCount() > 0)
        addArchive(m_txtPlanIndex,
            { "Flight plan archive", Command::OpenArchive, menuIcon::ArchivedPlan, Command::UnArchText,
                menuIcon::UnarchivePlan, "Delete plan", Command::DelTxtBak },
            FileTxtPlan2.items(), { ".bak" });
    addKeyed(m, QStringLiteral("Merge flight plans"), commandText(Command::Merge), m_txtPlanIndex, menuIcon::Merge);
    addKeyed(m, QStringLiteral("Start new plan "), commandText(Command::OpenTextEditor), m_txtPlanIndex,
        menuIcon::NewTextPlan);
    addKeyed(
        m, QStringLiteral("Run plan creator"), commandText(Command::RunCreate), m_txtPlanIndex, menuIcon::PlanCreator);
    m.AddItem(QStringLiteral("-"), QString(), QString(), 0, m_txtPlanIndex);
}

int frmSG::addGroupsHead(int groups)
{
    // The filed plans come first; the groups follow once the other menus are built.
    cPopMenu& m = ctlPopMenu;
    addKeyed(m, QStringLiteral("Add new group"), commandText(Command::NewGroup), groups, menuIcon::AddGroup);
    int deleteGroup = 0;
    if (!LstAirport.isEmpty())
        deleteGroup
            = addKeyed(m, QStringLiteral("Delete group"), commandWord(Command::DelGroup), groups, menuIcon::DeleteGroup);
    if (!LstAirportsOld.isEmpty()) {
        // Exact lookups ignoring case, through a set rather than a search per name.
        QSet<QString> groupNames;
        for (const QString& group : LstAirport.items())
            groupNames.insert(group.toCaseFolded());
        const int filedFor = m.AddItem(QStringLiteral("Plans filed for"), QString(),
            commandText(Command::FiledGroup, QString(), groups), 0, groups, menuIcon::Filed);
        for (const QString& name : LstAirportsOld.items()) {
            const int icon = groupNames.contains(name.toCaseFolded()) ? menuIcon::FiledGroup : menuIcon::FormerGroup;
            const int entry
                = m.AddItem(name, QString(), commandText(Command::FiledGroup2, QString(), filedFor), 0, filedFor, icon);
            addFiledPlanEntries(m, entry, name, name);
        }
    }
    m.AddItem(QStringLiteral("-"), QString(), QString(), 0, groups);
    return deleteGroup;
}

void frmSG::addCommandDocsAndTools()
{
    cPopMenu& m = ctlPopMenu;
    const auto top = [&m](QMenu* menu) { return m.IndexForKey(menu->objectName()); };
    const int command = top(mnuCommand);
    addKeyed(m, QStringLiteral("  Fly Now!"), commandText(Command::FlyNow), command, menuIcon::FlyNow);
    m.AddItem(QStringLiteral("-"), QString(), QString(), 0, command);
    addKeyed(m, QStringLiteral("      Bye"), commandText(Command::Exit), command, menuIcon::Bye);

    addKeyed(m, QStringLiteral("  Docs"), commandText(Command::Help), top(mnuHelp), menuIcon::Docs);

    const int tools = top(mnuSetup);
    addKeyed(m, QStringLiteral(" Configure"), commandText(Command::Config), tools, menuIcon::Configure);
    addKeyed(m, QStringLiteral(" Aircraft Finder"), commandText(Command::Finder), tools, menuIcon::Finder);
    addKeyed(m, QStringLiteral(" Airport Visualizer"), commandText(Command::Visi), tools, menuIcon::Visualizer);
    const int aircraft = m.AddItem(QStringLiteral("Aircraft"), QString(),
        commandText(Command::TxtPlan, QStringLiteral("Aircraft")), 0, tools, menuIcon::Aircraft);
    m.AddItem(QStringLiteral("Edit only"), QString(),
        commandText(Command::EditPlan, QStringLiteral("Aircraft.txt"), aircraft), 0, aircraft, menuIcon::Edit);
    const int airports = m.AddItem(QStringLiteral("Airports"), QString(),
        commandText(Command::TxtPlan, QStringLiteral("Airports")), 0, tools, menuIcon::Airports);
    m.AddItem(QStringLiteral("See docs"), QString(), commandText(Command::Help2), 0, airports, menuIcon::Docs);
}

void frmSG::addAvailablePlans()
{
    if (!m_trafficListed)
        throw MenuBuildFailure();
    cPopMenu& m = ctlPopMenu;
    const QString pfx3 = itemPrefix3();
    const int plans = m.IndexForKey(mnuPlans->objectName());
    if (FileLoc2.ListCount() > 0)
        addArchive(plans,
            { "bgl archive", Command::OpenBGLArch, menuIcon::ArchivedBgl, Command::UnArchBGL, menuIcon::UnarchiveBgl,
                "Delete bgl", Command::DelBGLBak },
            FileLoc2.items(), { ".bak", "Traffic" });
    // Two traffic files that give one base (ABC.bgl and TrafficABC.bgl): the later one gets no
    // entry here nor under the groups.
    QHash<QString, QString> fileOfKey;
    QStringList bases;
    for (int t = 0; t < LstFileLoc.ListCount(); ++t) {
        const QString& base = LstFileLoc.List(t);
        const QString key = pfx3 + base;
        if (m.IndexForKey(key)) {
            noteClash(fileOfKey.value(key), FileLoc.List(t));
            continue;
        }
        fileOfKey.insert(key, FileLoc.List(t));
        bases << base;
        m.AddItem(pfx3 + base, key, commandText(Command::Plan, base), 0, plans, menuIcon::TrafficFile);
        const int entry = m.IndexForKey(key);
        m.AddItem(QStringLiteral("Archive bgl"), QString(), commandText(Command::ArchBGL, base, entry), 0, entry,
            menuIcon::ArchiveBgl);
        m.AddItem(QStringLiteral("Delete bgl"), QString(), commandText(Command::TrashBGL, base, entry), 0, entry,
            menuIcon::Delete);
    }
    if (bases.size() != LstFileLoc.ListCount()) {
        LstFileLoc.Clear();
        for (const QString& base : std::as_const(bases))
            LstFileLoc.AddItem(base);
    }
}

namespace {

// How a File plan entry looks; worked out once per traffic file for the whole load.
struct FilePlanLook {
    int icon = menuIcon::TrafficFile;
    bool flagA = false;
    bool flagB = false;
};

// The File plan entries of one load. Every group offers every traffic file, so the entries
// are made only when a group's submenu is about to show; what making them in the menus' order
// does to the state lists is done at load time.
struct FilePlanTable {
    QStringList bases;
    std::vector<FilePlanLook> looks; // by traffic file, as once its marks are settled
    std::vector<bool> ofNewCompile; // the traffic file compiled just before this load
    FilePlanLook filedLook(int t) const
    {
        FilePlanLook look = looks[std::size_t(t)];
        look.icon = menuIcon::Filed;
        look.flagB = false;
        return look;
    }
    // Entries numbered below this, counting (group, traffic file) in menu order, still see a
    // filing of the new compile.
    qint64 newCompileFiledBelow = 0;
    bool markFilings = false;
};

QString folded(const QString& name)
{
    return name.toCaseFolded();
}

} // namespace

void frmSG::addGroupEntries(int groupsIndex, int deleteGroupIndex)
{
    cPopMenu& m = ctlPopMenu;
    const QString pfx3 = itemPrefix3();
    frmRefresh* state = m_state;
    HiddenList& associate = state->LstAssociate;
    using Naming = HiddenList::Naming;

    // What the marks compare with, by whole name ignoring case.
    QSet<QString> compiled;
    for (const QString& entry : state->LstBGLFiles.items())
        compiled.insert(folded(entry));
    QSet<QString> changedBases; // bases of the plans changed since their compile
    for (const QString& plan : state->LstTxtPlans.items())
        changedBases.insert(folded(planBaseName(plan)));
    const QString newCompiledFile
        = NewCompiledBGL.isEmpty() ? QString() : less(NewCompiledBGL, { "Traffic", ".bgl" }) + QStringLiteral(".bgl");
    QSet<QString> filedFiles; // traffic files of the filings other than the new compile's
    int newCompileFilings = 0;
    for (const QString& entry : associate.items()) {
        if (!newCompiledFile.isEmpty() && HiddenList::names(entry, newCompiledFile, Naming::FilingFile))
            ++newCompileFilings;
        else if (entry.contains(QLatin1Char(',')))
            filedFiles.insert(folded(HiddenList::filingFile(entry)));
    }

    auto table = std::make_shared<FilePlanTable>();
    table->bases = LstFileLoc.items();
    const int traffic = int(table->bases.size());
    const qint64 entries = qint64(LstAirport.ListCount()) * traffic;
    table->markFilings = !LstAirportsOld.isEmpty();
    // Each File plan entry made removes one filing of the new compile, before its own marks.
    table->newCompileFiledBelow = newCompileFilings - 1;
    bool anyFiledMark = false;
    for (int t = 0; t < traffic; ++t) {
        const QString& base = table->bases.at(t);
        const QString file = base + QStringLiteral(".bgl");
        FilePlanLook look;
        // Compiled in this run; flag A marks the latest compile unless its plan changed since.
        if (compiled.contains(folded(trafficFileName(base)))) {
            const bool changed = changedBases.contains(folded(base));
            look.icon = changed ? menuIcon::CompiledPlanChanged : menuIcon::Compiled;
            if (HiddenList::names(LastCompiledBGL, trafficFileName(base)))
                look.flagA = !changed;
        }
        const bool ofNewCompile = !newCompiledFile.isEmpty() && HiddenList::names(file, newCompiledFile);
        table->ofNewCompile.push_back(ofNewCompile);
        // Filed in this run, under whichever group.
        if (table->markFilings && !ofNewCompile && filedFiles.contains(folded(file))) {
            look.icon = menuIcon::Filed;
            look.flagB = false;
            anyFiledMark = true;
        }
        if (table->markFilings && ofNewCompile && LstAirport.ListCount() > 0 && t < table->newCompileFiledBelow)
            anyFiledMark = true; // the first group's entry of it, the earliest one
        table->looks.push_back(look);
    }
    if (anyFiledMark)
        state->TxtTToolsLatest.clear();

    // The filings of the new compile that the entries remove: the first ones, one per entry.
    const qint64 removals = std::min<qint64>(entries, newCompileFilings);
    const int filingsBefore = associate.ListCount();

    QSet<QString> filedGroups; // LstPlans, for exact lookups ignoring case
    for (const QString& filedName : LstPlans.items())
        filedGroups.insert(folded(filedName));

    for (int i = 0; i < LstAirport.ListCount(); ++i) {
        const QString& g = LstAirport.List(i);
        const QString key = QStringLiteral("Group") + QString::number(i);
        m.AddItem(pfx3 + g, key, commandText(Command::Group, pfx3 + g), 0, groupsIndex, menuIcon::Group);
        const bool filed = filedGroups.contains(folded(g));
        m.AddItem(pfx3 + g, QString(), commandText(Command::DelGroup, pfx3 + g), 0, deleteGroupIndex,
            filed ? menuIcon::DeleteFiledGroup : menuIcon::DeleteEmptyGroup);
        const int entry = m.IndexForKey(key);
        if (filed) {
            // As the list stands once the entries of the groups before this one are made.
            const qint64 left = filingsBefore - std::min<qint64>(qint64(i) * traffic, removals);
            const bool latest = left > 0 && g == state->TxtLatestGroup;
            m.SetItemIcon(entry, latest ? menuIcon::LatestFiledGroup : menuIcon::FiledGroup);
            addFiledPlanEntries(m, entry, g, pfx3 + g);
        }
        const qint64 first = qint64(i) * traffic;
        m.AddDeferredItems(entry, traffic, [table, g, entry, first](int t) {
            const QString& base = table->bases.at(t);
            const bool filedNow
                = table->markFilings && table->ofNewCompile[std::size_t(t)] && first + t < table->newCompileFiledBelow;
            const FilePlanLook look = filedNow ? table->filedLook(t) : table->looks[std::size_t(t)];
            return cPopMenu::Leaf { QStringLiteral("File plan  ->  ") + base, filePlanCommand(base, g, entry),
                look.icon, look.flagA, look.flagB };
        });
    }

    // What making every entry does to the filings: the first filings of the new compile go.
    for (qint64 r = 0; r < removals; ++r) {
        const int at = associate.indexNaming(newCompiledFile, Naming::FilingFile);
        if (at < 0)
            break;
        associate.RemoveItem(at);
    }
    NewCompiledBGL.clear();
    NewPlanFile.clear();
}

bool frmSG::addTextPlanEntries()
{
    cPopMenu& m = ctlPopMenu;
    const QString pfx4 = itemPrefix4();
    // Plans changed in this run, by their whole file name ignoring case.
    QSet<QString> edited;
    for (const QString& plan : m_state->LstTxtPlans.items())
        edited.insert(plan.toCaseFolded());
    try {
        for (const QString& file : FileTxtPlan.items()) {
            const QString name = less(file, { ".txt" });
            const QString upper = name.toUpper();
            if (upper.contains(QLatin1String("AIRPORT")) || upper.contains(QLatin1String("AIRCRAFT")))
                continue;
            const int plan = m.AddItem(
                pfx4 + name, pfx4 + name, commandText(Command::TxtPlan, name), 0, m_txtPlanIndex, menuIcon::TextPlan);
            if (edited.contains(file.toCaseFolded())) {
                m.SetItemIcon(plan, menuIcon::ChangedTextPlan);
                if (HiddenList::names(LatestPlanFile, file))
                    m.SetItemFlagA(plan, true);
            }
            m.AddItem(QStringLiteral("Edit plan"), QString(), commandText(Command::EditPlan, file, plan), 0, plan,
                menuIcon::Edit);
            m.AddItem(QStringLiteral("Run TTools"), QString(), commandText(Command::TToolPlan, file, plan), 0, plan,
                menuIcon::RunTTools);
            m.AddItem(QStringLiteral("Archive plan"), QString(), commandText(Command::ArchTextPlan, file, plan), 0,
                plan, menuIcon::ArchivePlan);
            m.AddItem(QStringLiteral("Delete plan"), QString(), commandText(Command::TrashPlan, file, plan), 0, plan,
                menuIcon::Delete);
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
    SettingsRecord settings;
    const SettingsRead fileRead = readSettings(settings);
    const bool read = fileRead == SettingsRead::Read || fileRead == SettingsRead::TooShort;
    LstCfgError.Clear();
    const QString here = QDir::toNativeSeparators(QDir::currentPath());
    for (const QString& line : settings.lines().mid(0, settings.linesRead)) {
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
    for (QMenu* menu : { mnuGroups, mnuHelp, mnuPlans, mnuSetup, mnuTxtPlan })
        ctlPopMenu.SetItemEnabled(ctlPopMenu.IndexForKey(menu->objectName()), false);
    TmrError.start();
}
