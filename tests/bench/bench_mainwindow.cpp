// How long a load of the main window takes in a large program folder: the window is unloaded
// and loaded again after every action, so a reload has to feel instant. Prints, at the bench's
// size and at twice and four times it, the median load beside the median time of only listing
// the folders and reading the files that the load lists and reads (the floor no load can go
// under), and the load's growth; then opens a very large program folder in a child process
// and prints that process's peak memory. Not a test.

#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QTextStream>

#include <algorithm>
#include <vector>

#include "frame/Form.h"
#include "platform/FileList.h"
#include "platform/TextFile.h"
#include "traffic/ProgramFolder.h"
#include "traffic/window/cPopMenu.h"
#include "traffic/window/frmRefresh.h"
#include "traffic/window/frmSG.h"

#include "BenchSupport.h"

namespace {

struct Sizes {
    int groups = 50;
    int traffic = 200;
    int plans = 300;
    Sizes times(int factor) const { return { groups * factor, traffic * factor, plans * factor }; }
};

QString name(const char* stem, int i)
{
    return QString::fromLatin1(stem) + QString::number(i).rightJustified(4, QLatin1Char('0'));
}

void fill(const ProgramFolder& folder, const Sizes& sizes)
{
    QStringList groups;
    for (int i = 0; i < sizes.groups; ++i)
        groups << name("Group", i);
    folder.writeGroups(groups);
    for (int i = 0; i < sizes.groups; i += 2)
        folder.addFiled(name("Group", i));
    for (int i = 0; i < sizes.traffic; ++i)
        folder.addTraffic(QStringLiteral("Traffic") + name("K", i) + QStringLiteral(".bgl"));
    for (int i = 0; i < sizes.traffic / 10; ++i)
        folder.addTraffic(QStringLiteral("Traffic") + name("OLD", i) + QStringLiteral(".bak"));
    for (int i = 0; i < sizes.plans; ++i)
        folder.addPlan(name("Plan", i) + QStringLiteral(".txt"));
    for (int i = 0; i < sizes.plans / 10; ++i)
        folder.addPlan(name("Archived", i) + QStringLiteral(".bak"));
    folder.addPlan(QStringLiteral("Airports.txt"));
    folder.addPlan(QStringLiteral("Aircraft.txt"));
}

// Some state of this run, so the marks are worked out as well.
void fillState(const Sizes& sizes)
{
    frmRefresh* state = Forms::ref<frmRefresh>();
    state->LstBGLFiles.Clear();
    state->LstAssociate.Clear();
    for (int i = 0; i < sizes.traffic; i += 7)
        state->LstBGLFiles.AddItem(QStringLiteral("Traffic") + name("K", i) + QStringLiteral(".bgl"));
    for (int i = 0; i < sizes.groups; i += 4)
        state->LstAssociate.AddItem(name("Group", i) + QLatin1Char(',') + name("K", i) + QStringLiteral(".bgl"));
}

// What the load lists and reads, and nothing else.
int listAndRead(const ProgramFolder& folder)
{
    QStringList settings, groups;
    platform::readLines(folder.path(QStringLiteral("QL_Settings.cfg")), settings);
    platform::readLines(folder.path(QStringLiteral("QL_Mygroups.cfg")), groups);
    const QStringList traffic = platform::listFiles(folder.traffic(), QString());
    const QStringList plans = platform::listFiles(folder.plans(), QString());
    const QStringList filed = platform::listFiles(folder.scenery(), QStringLiteral("*.bgl*"));
    return int(settings.size() + groups.size() + traffic.size() + plans.size() + filed.size());
}

// What the user waits for when opening the Groups menu and one group's submenu.
void openGroups(frmSG* sg)
{
    emit sg->mnuGroups->aboutToShow();
    if (QMenu* sub = sg->ctlPopMenu.menuOf(sg->ctlPopMenu.IndexForKey(QStringLiteral("Group0"))))
        emit sub->aboutToShow();
}

void unloadMainWindow(frmSG* sg)
{
    Forms::unload(sg);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Figures {
    double load = 0;
    double floor = 0;
    double firstShow = 0;
    int items = 0;
    int made = 0;
};

bool measure(const Sizes& sizes, int runs, Figures& figures)
{
    ProgramFolder folder;
    if (!folder.isValid())
        return false;
    fill(folder, sizes);
    std::vector<double> loads, floors, shows;
    // Run 0 warms the caches (the folder's entries, the pictures) and is not counted.
    for (int run = 0; run <= runs; ++run) {
        fillState(sizes);
        floors.push_back(bench::elapsedMs([&] { listAndRead(folder); }));
        frmSG* sg = nullptr;
        loads.push_back(bench::elapsedMs([&] { sg = Forms::ref<frmSG>(); }));
        if (!sg)
            return false;
        shows.push_back(bench::elapsedMs([&] { openGroups(sg); }));
        figures.items = sg->ctlPopMenu.Count();
        figures.made = sg->ctlPopMenu.MadeCount();
        unloadMainWindow(sg);
        if (run == 0) {
            loads.clear();
            floors.clear();
            shows.clear();
        }
    }
    figures.load = bench::median(loads);
    figures.floor = bench::median(floors);
    figures.firstShow = bench::median(shows);
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

long peakMemoryKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The very large folder, run in a process of its own so that its peak memory is its own.
int bigFolder(const Sizes& sizes, QTextStream& out)
{
    ProgramFolder folder;
    if (!folder.isValid())
        return 1;
    fill(folder, sizes);
    fillState(sizes);
    const long before = peakMemoryKiB();
    frmSG* sg = nullptr;
    const double open = bench::elapsedMs([&] { sg = Forms::ref<frmSG>(); });
    if (!sg)
        return 1;
    const double show = bench::elapsedMs([&] { openGroups(sg); });
    unloadMainWindow(sg);
    const double reload = bench::elapsedMs([&] { sg = Forms::ref<frmSG>(); });
    if (!sg)
        return 1;
    emit sg->mnuGroups->aboutToShow();
    const qint64 entries = qint64(sizes.groups) * sizes.traffic;
    out << QStringLiteral("big folder: %1 groups, %2 traffic files, %3 text plans (%4 File plan entries if all "
                          "were made; %5 of %6 menu items made)\n")
               .arg(sizes.groups)
               .arg(sizes.traffic)
               .arg(sizes.plans)
               .arg(entries)
               .arg(sg->ctlPopMenu.MadeCount())
               .arg(sg->ctlPopMenu.Count());
    out << QStringLiteral("  open %1 ms, show Groups and one group %2 ms, reload %3 ms\n")
               .arg(open, 0, 'f', 1)
               .arg(show, 0, 'f', 1)
               .arg(reload, 0, 'f', 1);
    out << QStringLiteral("  peak memory %1 MiB (%2 MiB before the first load)\n")
               .arg(double(peakMemoryKiB()) / 1024, 0, 'f', 1)
               .arg(double(before) / 1024, 0, 'f', 1);
    Forms::unloadAll();
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    bench::Application app(argc, argv);
    QTextStream out(stdout);

    Sizes sizes;
    Sizes big { 5000, 2000, 2000 };
    int runs = 15;
    bool bigOnly = false;
    bool skipBig = false;
    bool sized = false; // sizes given: the bench's size, or the big folder's with --big-folder
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        const int value = i + 1 < args.size() ? args.at(i + 1).toInt() : 0;
        if (arg == QLatin1String("--big-folder")) {
            bigOnly = true;
        } else if (arg == QLatin1String("--no-big-folder")) {
            skipBig = true;
        } else if (arg == QLatin1String("--runs")) {
            runs = std::max(1, value);
            ++i;
        } else if (arg == QLatin1String("--groups")) {
            sizes.groups = value;
            sized = true;
            ++i;
        } else if (arg == QLatin1String("--traffic")) {
            sizes.traffic = value;
            sized = true;
            ++i;
        } else if (arg == QLatin1String("--plans")) {
            sizes.plans = value;
            sized = true;
            ++i;
        }
    }
    if (bigOnly) {
        const int result = bigFolder(sized ? sizes : big, out);
        out.flush();
        return result;
    }

    out << QStringLiteral("main window load, median of %1 runs; floor: only listing the folders and reading the "
                          "files the load lists and reads\n")
               .arg(runs);
    std::vector<Figures> all;
    for (int factor : { 1, 2, 4 }) {
        const Sizes s = sizes.times(factor);
        Figures f;
        if (!measure(s, runs, f)) {
            out << "the main window did not load\n";
            return 1;
        }
        all.push_back(f);
        out << QStringLiteral("  x%1  %2 groups, %3 traffic files, %4 text plans: load %5 ms, floor %6 ms, "
                              "load/floor %7; open Groups and one group %8 ms (%9 of %10 items made)\n")
                   .arg(factor)
                   .arg(s.groups)
                   .arg(s.traffic)
                   .arg(s.plans)
                   .arg(f.load, 0, 'f', 2)
                   .arg(f.floor, 0, 'f', 2)
                   .arg(f.load / f.floor, 0, 'f', 2)
                   .arg(f.firstShow, 0, 'f', 2)
                   .arg(f.made)
                   .arg(f.items);
        out.flush();
    }
    const double growth = all[2].load / all[0].load;
    out << QStringLiteral("  load at x4 / load at x1: %1 (linear: at most 4.4) %2\n")
               .arg(growth, 0, 'f', 2)
               .arg(growth <= 4.4 ? QStringLiteral("ok") : QStringLiteral("TOO HIGH"));
    const bool shrinking = all[1].load / all[1].floor < all[0].load / all[0].floor
        && all[2].load / all[2].floor < all[1].load / all[1].floor;
    out << QStringLiteral("  load/floor shrinks with the size: %1\n").arg(shrinking ? "yes" : "no");
    out.flush();

    if (skipBig)
        return 0;
    // The very large folder in a child process of this program.
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--big-folder"), QStringLiteral("--groups"), QString::number(big.groups),
            QStringLiteral("--traffic"), QString::number(big.traffic), QStringLiteral("--plans"),
            QString::number(big.plans) });
    if (!child.waitForFinished(600000) || child.exitCode() != 0) {
        out << "the big folder did not load\n";
        return 1;
    }
    return 0;
}
