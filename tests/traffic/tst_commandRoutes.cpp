// Every item the main window's menus build: its command text routes to the action meant for it,
// with the names meant for that action (the dispatcher and the actions route through routeOf). The items of a
// folder with every kind (groups with and without filed plans, a former group's filed plan,
// plans, archived plans, traffic files, archived ones) are checked against what their captions
// say they do, so a word changed in the builder, the parser, the dispatcher or an action alone
// shows here.

#include <QFileInfo>
#include <QTest>

#include <optional>
#include <set>

#include "MainWindowTest.h"
#include "support/ProgramFolder.h"

using namespace mainwindowtest;

namespace {

struct Route {
    Command command = Command::None;
    std::optional<QString> names; // what the action cuts out; none for a command without names
};

QString less(QString caption, const QString& prefix)
{
    return caption.startsWith(prefix) ? caption.mid(prefix.size()) : caption;
}

} // namespace

class TestCommandRoutes : public QObject {
    Q_OBJECT
private slots:
    void init() { resetShared(); }
    void cleanup() { unloadEverything(); }
    void everyItemReachesItsAction();

private:
    // What the item's caption, under its parents, says it does.
    static Route expectedRoute(const cPopMenu& m, int index, const ProgramFolder& folder);
};

Route TestCommandRoutes::expectedRoute(const cPopMenu& m, int index, const ProgramFolder& folder)
{
    const cPopMenu::Item& it = m.item(index);
    const QString& caption = it.caption;
    const QString parent = it.parent ? m.item(it.parent).caption : QString();
    const int grand = it.parent ? m.item(it.parent).parent : 0;
    const QString grandCaption = grand ? m.item(grand).caption : QString();
    const QString plan = less(parent, itemPrefix4());
    const QString planFile = QFileInfo::exists(folder.plans() + QLatin1Char('/') + plan + QStringLiteral(".txt"))
        ? plan + QStringLiteral(".txt")
        : plan;

    static const QHash<QString, Command> fixed { { "Add new group", Command::NewGroup },
        { "Merge flight plans", Command::Merge }, { "Start new plan ", Command::OpenTextEditor },
        { "Run plan creator", Command::RunCreate }, { "  Fly Now!", Command::FlyNow }, { "      Bye", Command::Exit },
        { "  Docs", Command::Help }, { " Configure", Command::Config }, { " Aircraft Finder", Command::Finder },
        { " Airport Visualizer", Command::Visi }, { "See docs", Command::Help2 } };
    if (fixed.contains(caption))
        return { fixed.value(caption), std::nullopt };
    if (parent == QLatin1String("Delete group"))
        return { Command::DelGroup, caption };
    if (caption == QLatin1String("Edit only"))
        return { Command::EditPlan, QStringLiteral("Aircraft.txt") };
    if (caption == QLatin1String("Unarchive"))
        return grandCaption == QLatin1String("Flight plan archive") ? Route { Command::UnArchText, plan }
                                                                    : Route { Command::UnArchBGL, plan };
    if (caption == QLatin1String("Delete plan"))
        return grandCaption == QLatin1String("Flight plan archive") ? Route { Command::DelTxtBak, plan }
                                                                    : Route { Command::TrashPlan, planFile };
    if (caption == QLatin1String("Edit plan"))
        return { Command::EditPlan, planFile };
    if (caption == QLatin1String("Run TTools"))
        return { Command::TToolPlan, planFile };
    if (caption == QLatin1String("Archive plan"))
        return { Command::ArchTextPlan, planFile };
    const QString base = less(parent, itemPrefix3());
    if (caption == QLatin1String("Delete bgl"))
        return grandCaption == QLatin1String("bgl archive") ? Route { Command::DelBGLBak, plan }
                                                            : Route { Command::TrashBGL, base };
    if (caption == QLatin1String("Archive bgl"))
        return { Command::ArchBGL, base };
    if (caption == QLatin1String("View filed plan info "))
        return { Command::ViewFS9, base };
    // From a group's own entry the item prefix stays before the group; the action drops it.
    if (caption == QLatin1String("Delete existing plan from FS9"))
        return { Command::DelFS9, parent };
    if (caption.startsWith(QLatin1String("File plan  ->  ")))
        return { Command::FilePlan, caption.mid(15) + QStringLiteral(" FilePlan ") + base };
    // The rest only open their submenus.
    return {};
}

void TestCommandRoutes::everyItemReachesItsAction()
{
    ProgramFolder folder;
    folder.writeGroups({ QStringLiteral("Alpha"), QStringLiteral("bravo"), QStringLiteral("Exit") });
    folder.addFiled(QStringLiteral("Alpha"));
    folder.addFiled(QStringLiteral("Exit"));
    folder.addFiled(QStringLiteral("Old"));
    for (const char* file :
        { "TrafficKLAX.bgl", "TrafficConfig.bgl", "My EGLL.bgl", "TrafficOLD.bak", "TrafficFlyNow.bak" })
        folder.addTraffic(QString::fromLatin1(file));
    for (const char* file : { "KLAX.txt", "PLAN.TXT", "helpKLAX.txt", "a b.txt", "Airports.txt", "Aircraft.txt",
             "OldPlan.bak", "Visi.bak" })
        folder.addPlan(QString::fromLatin1(file));
    frmSG* sg = Forms::ref<frmSG>();
    QVERIFY(sg);
    const cPopMenu& m = sg->ctlPopMenu;

    std::set<Command> seen;
    for (int i = 1; i <= m.Count(); ++i) {
        const cPopMenu::Item& it = m.item(i);
        if (it.caption == QLatin1String("-"))
            continue;
        const Route expected = expectedRoute(m, i, folder);
        const QString what = it.caption + QStringLiteral(" / ") + it.command;
        const CommandRoute route = routeOf(it.command);
        // Items that only open their submenu run nothing.
        const Command acting = commandActs(route.command) ? route.command : Command::None;
        QVERIFY2(acting == expected.command, qPrintable(what));
        if (expected.names)
            QCOMPARE(route.names, *expected.names);
        seen.insert(expected.command);
    }
    // Every command of the menus was among them.
    for (Command c : { Command::NewGroup, Command::DelGroup, Command::TrashPlan, Command::Help2, Command::Help,
             Command::Config, Command::FlyNow, Command::Exit, Command::OpenTextEditor, Command::TToolPlan,
             Command::EditPlan, Command::TrashBGL, Command::FilePlan, Command::DelFS9, Command::RunCreate,
             Command::Finder, Command::Merge, Command::ViewFS9, Command::ArchTextPlan, Command::UnArchText,
             Command::UnArchBGL, Command::ArchBGL, Command::DelBGLBak, Command::DelTxtBak, Command::Visi })
        QVERIFY2(seen.count(c) == 1, qPrintable(commandWord(c)));
}

QTEST_MAIN(TestCommandRoutes)
#include "tst_commandRoutes.moc"
