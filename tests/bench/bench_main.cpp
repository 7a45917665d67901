// The speed bench of the program (not a test: it judges nothing and fails nothing). Each figure
// is what a user waits for, the windows painted, beside a floor that is the least work under it:
// reading the bytes with read(), unpacking QL.ql with libzip and finding the line starts, find,
// grep, a bare QPlainTextEdit shaped as the editor's box, a bare Qt window, bare menus of the
// same entries made when opened. Both sides run in processes of their own, by turns (program,
// floor, program, floor ...), at three sizes N, 2N and 4N (the wheel at 4N alone); the driver
// prints for each size the medians with their spread, the ratio of each pair's figures, the peak
// memory of each side, the growth over the sizes and each goal, met or over.
//
//   quenlo_bench [--turns N (7)] [--only start,menu,wheel,grid,visualizer,creator,search,finder,editor,merger]
//                [--platform xcb|offscreen] [--keep]
//
// The driver starts this program again with --measure for every side of every turn.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "BenchData.h"
#include "BenchMeasures.h"
#include "support/ProgramFolder.h"

namespace {

using bench::Figures;

// One side's outcome of one turn.
struct Run {
    // Keyed by the name in the child's RESULT line, which has to equal Pair::program or
    // Pair::floor for Driver::run() to find the figure.
    std::map<QString, double> ms;
    long peakKiB = -1;
    QStringList notes;
    QStringList checks; // "goal|met" or "goal|over"
    QStringList missed; // the stems of the results not reached
    // Empty means success. Any text here ends the turns of the current size, and that size then
    // prints this text in place of its figures.
    QString failure;
    // Carried from the child's SIZE or ENTRIES line to the floor's --extra argument, which is why
    // the program's side has to run first in each turn.
    QString extra; // what the floor's side takes from the program's
};

// One column of a figure: `data` gives the path the children receive as --data. Describing a size
// costs nothing, since folders and files appear on disk only when Driver::run() calls the
// function.
struct Size {
    QString label;
    std::function<QString()> data; // made once, on first use
};

// A result of the program's side and the floor's result it is held against (none: printed
// alone).
struct Pair {
    const char* program;
    // With nullptr the pair gets no floor text, no ratio and no ratio goal, and its growth line
    // shows the program alone.
    const char* floor;
    const char* what;
    bool judged = true; // whether the figure's goal for the ratio (or for the growth) is for this pair
    // Checked at every size, whatever `judged` and Figure::goalFromSize say. The wheel's pairs use
    // it this way: they are not judged by ratio but still have limits of 150 and 1,500 notches.
    double limit = 0; // a goal for the program's own median (0: none), in `unit`
    const char* unit = "ms";
};

// Driver::figures() fills this by position, so the order of the fields is part of its meaning: a
// field inserted in the middle shifts the bare numbers at the end of each entry. The editor's "2,
// 0, 1.3, 1.5" sets goalRatio, goalFromSize, memoryGoal and flatGoal.
struct Figure {
    QString key;
    QString title;
    QString floor;
    QList<Pair> pairs;
    QList<Size> sizes;
    QString goal;
    double goalRatio = 0; // 0: no goal for the ratio
    // An index into `sizes`, not a count of files or plans: 2 means 4N alone, 1 means 2N and 4N.
    // It also holds back the lines of the CHECK goals, but not the memory goal or a pair's own
    // limit.
    int goalFromSize = 0; // the first size the goal is for
    double memoryGoal = 0; // 0: no goal for the peak memory
    double flatGoal = 0; // 0: no goal for the growth; else the most the judged pairs may grow at 4N
    int maxTurns = 0; // 0: the run's turns; else at most these
};

// Holds what the figures share: the turn count, the platform and the test data on disk. figures()
// describes the work, run() carries out one figure and measure() starts one child process for one
// side. The sizes' functions capture `this`, so a Figure must not be used after its Driver is
// gone.
class Driver {
public:
    Driver(int turns, QString platform)
        : m_turns(turns)
        , m_platform(std::move(platform))
    {
    }

    bool valid() const { return m_scratch.isValid(); }
    // The scratch folder (the drive trees, the aircraft trees, the large plans) left in place
    // after the run, to time its sides from outside.
    QString keepScratch()
    {
        m_scratch.setAutoRemove(false);
        return m_scratch.path();
    }

    QList<Figure> figures();
    void run(const Figure& figure);

private:
    Run measure(const Figure& figure, bool floor, const QString& data, const QString& extra);
    QString mainFolder(int factor);
    QString airportFolder(int airports);
    // Gives a path only and creates nothing; the function that makes the data has to create the
    // file or folder.
    QString scratch(const QString& name) { return m_scratch.filePath(name); }
    // Runs `make` once for each key and returns the remembered path afterwards, so figures can
    // share data: grid and visualizer use airports12000, airports24000 and airports48000, and
    // creator reuses the first two. A key must therefore stand for one kind and size of data
    // across all the builders.
    template <class F> QString made(const QString& key, F&& make)
    {
        if (!m_made.contains(key))
            m_made.insert(key, make());
        return m_made.value(key);
    }

    int m_turns;
    QString m_platform;
    QTemporaryDir m_scratch;
    // Keeps the folder objects alive until the driver ends, because m_made goes on handing out
    // their paths to later figures.
    std::vector<std::unique_ptr<ProgramFolder>> m_folders;
    QHash<QString, QString> m_made;
};

QString demoFolder()
{
    // BENCH_DEMO_DIR has to be defined by the build as a quoted string, since QStringLiteral
    // accepts only a literal.
    return QStringLiteral(BENCH_DEMO_DIR);
}

// A program folder of 200 groups, 1,000 traffic files and 1,000 text plans times `factor`,
// half the groups with plans filed.
QString Driver::mainFolder(int factor)
{
    return made(QStringLiteral("main%1").arg(factor), [&] {
        auto folder = std::make_unique<ProgramFolder>();
        QStringList groups;
        for (int i = 0; i < 200 * factor; ++i)
            groups << bench::numbered("Group", i);
        folder->writeGroups(groups);
        // Every second group is filed: 100 of 200 at factor 1, 400 of 800 at factor 4.
        for (int i = 0; i < groups.size(); i += 2)
            folder->addFiled(groups.at(i));
        for (int i = 0; i < 1000 * factor; ++i)
            folder->addTraffic(QStringLiteral("Traffic") + bench::numbered("K", i) + QStringLiteral(".bgl"));
        for (int i = 0; i < 1000 * factor; ++i)
            folder->addPlan(bench::numbered("Plan", i) + QStringLiteral(".txt"));
        for (int i = 0; i < 10 * factor; ++i)
            folder->addPlan(bench::numbered("Archived", i) + QStringLiteral(".bak"));
        // These two and the .bak files come on top of the count in the size's label: at factor 4
        // the plans folder receives 4,000 numbered plans, 40 .bak files and these two.
        folder->addPlan(QStringLiteral("Airports.txt"));
        folder->addPlan(QStringLiteral("Aircraft.txt"));
        // The path has to be read before the move below, which leaves `folder` null.
        const QString root = folder->root();
        m_folders.push_back(std::move(folder));
        return root;
    });
}

// A program folder with the demo's airports cloned to `airports` and 5 aircraft lines for
// every 6 airports (20,000 at 24,000 airports).
QString Driver::airportFolder(int airports)
{
    return made(QStringLiteral("airports%1").arg(airports), [&] {
        auto folder = std::make_unique<ProgramFolder>();
        const QString root = folder->root();
        // Multiplying before dividing keeps the integer result exact: 6,000 x 5 / 6 = 5,000, where
        // 5 / 6 alone would be 0. A failure is only reported; the root is still remembered and
        // returned.
        if (!bench::makeAirportFolder(demoFolder(), root, airports, airports * 5 / 6))
            std::printf("  (the airport data could not be made from %s)\n", qPrintable(demoFolder()));
        m_folders.push_back(std::move(folder));
        return root;
    });
}

// Shortens whole thousands only: 4,000 becomes "4k", while 800 and 1,500 stay as plain digits.
QString thousands(int n)
{
    return n >= 1000 && n % 1000 == 0 ? QStringLiteral("%1k").arg(n / 1000) : QString::number(n);
}

// Builds the descriptions in the order in which they are run and printed. No data is made here, so
// figures left out by --only cost nothing.
QList<Figure> Driver::figures()
{
    QList<Figure> all;
    // The inner function copies `f`, because it is called long after this loop has ended. start,
    // menu and wheel all take their folders from here and so share them.
    const auto mainSizes = [this] {
        QList<Size> sizes;
        for (int f : { 1, 2, 4 })
            sizes.append({ QStringLiteral("%1 plans, %2 traffic, %3 groups")
                               .arg(thousands(1000 * f), thousands(1000 * f), QString::number(200 * f)),
                [this, f] { return mainFolder(f); } });
        return sizes;
    };
    // `aircraft` changes the label alone; the folder holds aircraft lines either way. For the
    // creator, n = 6,000 gives "6k airports, 5k aircraft" as the first size.
    const auto airportSizes = [this](int n, bool aircraft) {
        QList<Size> sizes;
        for (int f : { 1, 2, 4 })
            sizes.append(
                { aircraft ? QStringLiteral("%1 airports, %2 aircraft").arg(thousands(n * f), thousands(n * f * 5 / 6))
                           : QStringLiteral("%1 airports").arg(thousands(n * f)),
                    [this, n, f] { return airportFolder(n * f); } });
        return sizes;
    };

    // The numeric goals keep their default of 0, so the ratio is printed without a verdict.
    all.append({ QStringLiteral("start"), QStringLiteral("Start-up to the main window painted, less the splash's 3 s"),
        QStringLiteral("a bare Qt window of the main window's size, from the process's start"),
        { { "start", "start", "start" } }, mainSizes(), QStringLiteral("none set (reference)") });

    // The closing 1.3 and 2 are the ratio goal and its first size, 4N. The two "to last" pairs
    // with a floor are marked as not judged, so the ratio goal applies to the two opens; the
    // Groups pairs have no floor and no ratio.
    all.append({ QStringLiteral("menu"),
        QStringLiteral("Text Plans and Available Plans (and Groups): opened by a click, the last entry by End"),
        QStringLiteral("a bare scrolling menu bar (SH_Menu_Scrollable) of the same entries, each with its submenu and "
                       "the same icons, all made when the menu opens; opened the same way"),
        { { "open", "open", "Text Plans open" }, { "last", "last", "to last", false },
            { "traffic-open", "traffic-open", "Available open" }, { "traffic-last", "traffic-last", "to last", false },
            { "groups-open", nullptr, "Groups open" }, { "groups-last", nullptr, "Groups to last" } },
        mainSizes(),
        QStringLiteral("at 4,000 plans Text Plans and Available Plans open within 1.3x the floor, and every entry is "
                       "reachable with the mouse and the keyboard"),
        1.3, 2 });

    QList<Size> wheelSizes = mainSizes();
    // Only 4N has the 4,000 plans (1,000 x 4) that the 4,000th entry needs. With a single size
    // left, run() prints no growth line for this figure.
    wheelSizes = { wheelSizes.constLast() };
    // The names share the stems "400th" and "4000th", so one MISSED line from a child covers both
    // the notches and the time of that entry. The final 3 is maxTurns, which caps the turns even
    // when --turns asks for more.
    all.append({ QStringLiteral("wheel"),
        QStringLiteral("Text Plans by the wheel alone: real notches (XTest buttons 5) onto the menu under the "
                       "pointer, which rests on an entry with its submenu open, until the 400th and then the "
                       "4,000th entry shows and is chosen"),
        QStringLiteral("the bare scrolling menu of the same entries, the wheel scrolling "
                       "QApplication::wheelScrollLines() entries a notch, also while a submenu is open"),
        { { "400th-notches", "400th-notches", "400th notches", false, 150, "notches" },
            { "400th-time", "400th-time", "400th time", false },
            { "4000th-notches", "4000th-notches", "4000th notches", false, 1500, "notches" },
            { "4000th-time", "4000th-time", "4000th time", false } },
        wheelSizes,
        QStringLiteral("the 400th entry chosen within 150 notches, the 4,000th within 1,500 (notches counted from the "
                       "menu's open)"),
        0, 0, 0, 0, 3 });

    // The ratio goal of 3 starts at index 1, so the 12k size is shown without a verdict.
    all.append({ QStringLiteral("grid"), QStringLiteral("Get Grid Info over the whole map, the result list painted"),
        QStringLiteral("read() Airports.txt and QL.ql, unpack with libzip, find the line starts with memchr"),
        { { "grid", "floor", "grid" } }, airportSizes(12000, false),
        QStringLiteral("within 3x the floor at 24k and 48k"), 3, 1 });

    all.append({ QStringLiteral("visualizer"),
        QStringLiteral("The visualizer's open and Paint All (its fixed 100 ms timers aside), painted"),
        QStringLiteral("read() Airports.txt and QL.ql, unpack with libzip, find the line starts with memchr"),
        { { "open", "floor", "open" } }, airportSizes(12000, false), QStringLiteral("within 3x the floor"), 3 });

    // The floor's child reports one result, "floor", which is held against both "open" and "both".
    // Only "open" is judged; "make" has no floor and is printed alone.
    all.append({ QStringLiteral("creator"),
        QStringLiteral("The plan creator's open (both stages, QL.ql present) and a Make New Plan of eight legs"),
        QStringLiteral("read() Airports.txt, Aircraft.txt and QL.ql, unpack with libzip, find the line starts with "
                       "memchr"),
        { { "open", "floor", "open" }, { "make", nullptr, "make" }, { "both", "floor", "open+make", false } },
        airportSizes(6000, true), QStringLiteral("both stages within 3x the floor, the fixed timers aside"), 3 });

    // Sizes whose data is made under the scratch folder: `make` fills the path it is given.
    const auto scratchSizes
        = [this](const char* stem, const QList<int>& counts, const std::function<QString(int)>& label,
              const std::function<QString(const QString&, int)>& make) {
              QList<Size> sizes;
              for (int n : counts) {
                  // The key serves twice, as the name under which made() remembers the path and as
                  // the name below the scratch folder, for example tree25000. Each `stem` must
                  // therefore differ from the other builders' prefixes.
                  const QString key = QString::fromLatin1(stem) + QString::number(n);
                  sizes.append(
                      { label(n), [this, key, n, make] { return made(key, [&] { return make(scratch(key), n); }); } });
              }
              return sizes;
          };
    const QList<Size> trees = scratchSizes(
        "tree", { 25000, 50000, 100000 }, [](int n) { return QStringLiteral("%1 files").arg(thousands(n)); },
        [](const QString& root, int n) {
            bench::makeDriveTree(root, n);
            return root;
        });
    all.append({ QStringLiteral("search"),
        QStringLiteral("The fixed-drive search of the airport index, with its yield to the window, no hit"),
        QStringLiteral("find -xdev -type f -iname AirportIndex -size +700000c, from the same process"),
        { { "search", "search", "search" } }, trees, QStringLiteral("within 1.2x find"), 1.2 });

    const QList<Size> aircraft = scratchSizes(
        "aircraft", { 250, 500, 1000 }, [](int n) { return QStringLiteral("%1 aircraft.cfg").arg(n); },
        [](const QString& root, int n) {
            bench::makeAircraftTree(root + QStringLiteral("/Aircraft"), n);
            // The children get the Aircraft folder itself and not the scratch path above it, so
            // this longer path is the one made() remembers.
            return root + QStringLiteral("/Aircraft");
        });
    all.append({ QStringLiteral("finder"),
        QStringLiteral("The aircraft finder's run (1-25 liveries a file), painted, less its fixed 1 s wait"),
        QStringLiteral("grep -r '^title=' over the tree, its output read, from the same process"),
        { { "finder", "finder", "run" } }, aircraft, QStringLiteral("none set (reference)") });

    // The counts are KiB: 12,800, 25,600 and 51,200 are labelled 12.5, 25.0 and 50.0 MB.
    const QList<Size> plans = scratchSizes(
        "plan", { 12800, 25600, 51200 },
        [](int kib) { return QStringLiteral("a plan of %1 MB").arg(kib / 1024.0, 0, 'f', 1); },
        [](const QString& root, int kib) {
            // This data is a single file, so the scratch path gains a suffix and becomes
            // plan12800.txt instead of a folder.
            const QString file = root + QStringLiteral(".txt");
            // The cast comes before the multiplication, so the byte count is worked out in
            // qsizetype and not in int, which would overflow from 2,097,152 KiB.
            bench::writeBytes(file, bench::bigPlan(qsizetype(kib) * 1024));
            return file;
        });
    // Only "key" is judged, for both the ratio of 2 and the growth of at most 1.5 at 4N; "open" is
    // shown for reference. The peak memory belongs to the whole process, so its goal of 1.3 covers
    // opening and typing together.
    all.append({ QStringLiteral("editor"),
        QStringLiteral("The text editor: open a plan, and one key typed (median of 20)"),
        QStringLiteral("a bare QPlainTextEdit shaped as the editor's box (no wrapping, its size, Verdana 9): read "
                       "the file, set the text, show; the same keys"),
        { { "open", "open", "open", false }, { "key", "key", "key" } }, plans,
        QStringLiteral("a key within 2x the bare box at every size, flat in the size; peak within 1.3x"), 2, 0, 1.3,
        1.5 });

    QList<Size> merges;
    for (int count : { 25, 50, 100 })
        merges.append({ QStringLiteral("%1 plans of 2,000 lines").arg(count), [this, count] {
                           // These plans need a ProgramFolder around them, so this goes to made()
                           // directly and not through scratchSizes, which offers a bare path.
                           return made(QStringLiteral("merge%1").arg(count), [&] {
                               auto folder = std::make_unique<ProgramFolder>();
                               bench::makeMergePlans(folder->plans(), count, 2000);
                               const QString root = folder->root();
                               m_folders.push_back(std::move(folder));
                               return root;
                           });
                       } });
    all.append({ QStringLiteral("merger"), QStringLiteral("The merger joining the plans into one, painted"),
        QStringLiteral("read the plans' bytes and write them as one file"), { { "merge", "merge", "merge" } }, merges,
        QStringLiteral("none set (reference)") });
    return all;
}

// Runs one side once in a fresh process and reads its report from standard output, one line for
// each item, starting with a keyword. Lines with an unknown first word are ignored. The call
// blocks until the child ends, so the two sides never run at the same time.
Run Driver::measure(const Figure& figure, bool floor, const QString& data, const QString& extra)
{
    Run run;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child's QApplication picks its platform from this variable. The driver itself opens no
    // window and needs none.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), m_platform);
    process.setProcessEnvironment(env);
    // --t0 is read as late as possible, just before the start, so a child can count the launch of
    // its own process. An empty `extra` is still passed as an argument, which keeps each name
    // followed by its value.
    const QStringList args { QStringLiteral("--measure"), figure.key, QStringLiteral("--side"),
        floor ? QStringLiteral("floor") : QStringLiteral("program"), QStringLiteral("--data"), data,
        QStringLiteral("--extra"), extra, QStringLiteral("--t0"), QString::number(bench::nowNs()) };
    process.start(QCoreApplication::applicationFilePath(), args);
    if (!process.waitForFinished(600000)) {
        process.kill();
        // Waiting again after the kill collects the ended process. What it wrote before that is
        // still parsed below.
        process.waitForFinished();
        run.failure = QStringLiteral("did not finish in 10 minutes");
    }
    const QList<QByteArray> lines = process.readAllStandardOutput().split('\n');
    for (const QByteArray& raw : lines) {
        const QString line = QString::fromLocal8Bit(raw).trimmed();
        // Fields are split at single spaces: "RESULT open 12.5" gives the word RESULT, then the
        // name "open" and the value 12.5. A result's name must therefore contain no space.
        const QString word = line.section(QLatin1Char(' '), 0, 0);
        const QString rest = line.section(QLatin1Char(' '), 1);
        if (word == QLatin1String("RESULT")) {
            bool read = false;
            const double ms = rest.section(QLatin1Char(' '), 1).toDouble(&read);
            if (read)
                run.ms[rest.section(QLatin1Char(' '), 0, 0)] = ms;
            else
                run.failure = QStringLiteral("an unreadable result: ") + rest;
        }
        else if (word == QLatin1String("PEAK"))
            run.peakKiB = rest.toLong();
        else if (word == QLatin1String("NOTE"))
            run.notes << rest;
        else if (word == QLatin1String("CHECK"))
            run.checks << rest;
        else if (word == QLatin1String("MISSED"))
            run.missed << rest;
        else if (word == QLatin1String("FAILED"))
            run.failure = rest;
        else if (word == QLatin1String("SIZE") || word == QLatin1String("ENTRIES"))
            run.extra = rest;
    }
    // A reason found earlier is kept, as it says more than an exit code. Otherwise a crash or a
    // non-zero code counts as failure, with the last 400 characters of standard error as the
    // explanation.
    if (run.failure.isEmpty() && (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0))
        run.failure = QStringLiteral("exit %1: %2")
                          .arg(process.exitCode())
                          .arg(QString::fromLocal8Bit(process.readAllStandardError()).right(400).simplified());
    return run;
}

// Gives for example "12.3 [11.0-15.8]": the median, then the fastest and slowest run.
QString spread(const Figures& f, int decimals)
{
    return QStringLiteral("%1 [%2-%3]")
        .arg(f.median, 0, 'f', decimals)
        .arg(f.fastest, 0, 'f', decimals)
        .arg(f.slowest, 0, 'f', decimals);
}

// For each size it makes the data, runs the turns, then prints one line for each pair and one for
// the memory; the growth lines follow once all sizes are done. The medians are gathered outside
// the loop over the sizes because the growth needs them together.
void Driver::run(const Figure& figure)
{
    std::printf("\n== %s\n   floor: %s\n   goal: %s\n", qPrintable(figure.title), qPrintable(figure.floor),
        qPrintable(figure.goal));
    // Standard output is buffered when it goes to a file or pipe. Flushing shows the heading
    // before the turns begin, which can take minutes.
    std::fflush(stdout);
    // For each pair of results, the program's and the floor's medians at each size.
    std::vector<std::vector<double>> programMedians(figure.pairs.size()), floorMedians(figure.pairs.size());
    for (int s = 0; s < figure.sizes.size(); ++s) {
        const Size& size = figure.sizes.at(s);
        // The data is made here, in the driver, before any child starts, so its cost is in no
        // figure.
        const QString data = size.data();
        std::vector<std::vector<double>> program(figure.pairs.size()), floor(figure.pairs.size()),
            ratio(figure.pairs.size());
        std::vector<int> programMissed(figure.pairs.size()), floorMissed(figure.pairs.size());
        QStringList checks;
        std::vector<double> programPeak, floorPeak;
        QStringList programNotes, floorNotes;
        QString failure;
        // Turn 0 warms the caches and is not counted.
        const int turns = figure.maxTurns > 0 ? std::min(m_turns, figure.maxTurns) : m_turns;
        // Counts from 0 to `turns` inclusive: 7 turns mean 8 rounds and 16 processes for each
        // size.
        for (int turn = 0; turn <= turns && failure.isEmpty(); ++turn) {
            const Run a = measure(figure, false, data, QString());
            const Run b = measure(figure, true, data, a.extra);
            if (!a.failure.isEmpty() || !b.failure.isEmpty()) {
                // One failed side spoils the turn, since a ratio needs both. The program's reason
                // is preferred when both sides failed.
                failure = a.failure.isEmpty() ? QStringLiteral("floor: ") + b.failure : a.failure;
                break;
            }
            programNotes = a.notes;
            floorNotes = b.notes;
            // Leaves after the notes are taken but before anything is counted, so the warm-up adds
            // no time, peak, check or miss.
            if (turn == 0)
                continue;
            // The goals met or not: the first turn's wording, over when any turn was over.
            for (int c = 0; c < a.checks.size(); ++c) {
                const QString goal = a.checks.at(c).section(QLatin1Char('|'), 0, 0);
                const bool met = a.checks.at(c).section(QLatin1Char('|'), 1) == QLatin1String("met");
                // Checks are matched by position, so a child has to print them in the same order
                // in every turn. Once an entry ends in "|over", a later turn that meets the goal
                // does not clear it.
                if (c >= checks.size())
                    checks << goal;
                if (!met && !checks[c].endsWith(QLatin1String("|over")))
                    checks[c] = goal + QStringLiteral("|over");
            }
            // The child reports KiB; the table shows MiB.
            programPeak.push_back(double(a.peakKiB) / 1024);
            floorPeak.push_back(double(b.peakKiB) / 1024);
            for (int p = 0; p < figure.pairs.size(); ++p) {
                const Pair& pair = figure.pairs.at(p);
                // The added dash makes a stem match whole name parts: "400th" covers 400th-notches
                // and 400th-time but neither of the 4000th names.
                const auto isMissed = [](const Run& run, const char* name) {
                    for (const QString& stem : run.missed)
                        if (QString::fromLatin1(name).startsWith(stem + QLatin1Char('-')))
                            return true;
                    return false;
                };
                const bool aMissed = isMissed(a, pair.program);
                const bool bMissed = pair.floor && isMissed(b, pair.floor);
                programMissed[p] += aMissed;
                floorMissed[p] += bMissed;
                const double ms
                    = a.ms.count(QString::fromLatin1(pair.program)) ? a.ms.at(QString::fromLatin1(pair.program)) : 0;
                // A turn that did not reach its target gives no time, so it is counted as missed
                // and kept out of the median.
                if (!aMissed)
                    program[p].push_back(ms);
                if (pair.floor && !bMissed) {
                    const double base
                        = b.ms.count(QString::fromLatin1(pair.floor)) ? b.ms.at(QString::fromLatin1(pair.floor)) : 0;
                    floor[p].push_back(base);
                    // The ratio is taken within a turn and the median over those ratios, which can
                    // differ from the ratio of the medians. With 10, 20, 30 against 10, 10, 30 the
                    // ratios are 1, 2, 1 with a median of 1, while the medians give 20 / 10 = 2.
                    // The lower bound of 0.001 prevents a division by zero.
                    if (!aMissed)
                        ratio[p].push_back(ms / std::max(base, 1e-3));
                }
            }
        }
        std::printf("   %s\n", qPrintable(size.label));
        if (!failure.isEmpty()) {
            std::printf("      FAILED: %s\n", qPrintable(failure));
            std::fflush(stdout);
            // Only this size is given up; the next one still runs.
            continue;
        }
        for (int p = 0; p < figure.pairs.size(); ++p) {
            const Pair& pair = figure.pairs.at(p);
            const QString unit = QLatin1String(pair.unit);
            // Notches are whole numbers and are shown without decimals; times get one.
            const int decimals = unit == QLatin1String("ms") ? 1 : 0;
            const auto sideText = [&](const Figures& f, int missedTurns) {
                QString text = f.empty ? QStringLiteral("-") : spread(f, decimals) + QLatin1Char(' ') + unit;
                if (missedTurns > 0)
                    text += QStringLiteral(" (not reached in %1 of %2 turns)").arg(missedTurns).arg(turns);
                return text;
            };
            const Figures a = bench::figures(program[p]);
            programMedians[p].push_back(a.median);
            QString line = QStringLiteral("      %1 program %2").arg(QLatin1String(pair.what), -14).arg(
                sideText(a, programMissed[p]));
            if (pair.floor) {
                const Figures b = bench::figures(floor[p]);
                const Figures r = bench::figures(ratio[p]);
                floorMedians[p].push_back(b.median);
                line += QStringLiteral("   floor %1   ratio %2")
                            .arg(sideText(b, floorMissed[p]), r.empty ? QStringLiteral("-") : spread(r, 2));
                // The goal counts as met only when the program reached its target in every counted
                // turn: a median ratio of 1.10 against 1.3 is still "over" if one of 7 turns was
                // missed.
                if (figure.goalRatio > 0 && pair.judged && s >= figure.goalFromSize)
                    line += !r.empty && !programMissed[p] && r.median <= figure.goalRatio
                        ? QStringLiteral("  (goal %1x met)").arg(figure.goalRatio)
                        : QStringLiteral("  (goal %1x: over)").arg(figure.goalRatio);
            }
            if (pair.limit > 0)
                line += !a.empty && !programMissed[p] && a.median <= pair.limit
                    ? QStringLiteral("  (goal %1 %2 met)").arg(pair.limit).arg(unit)
                    : QStringLiteral("  (goal %1 %2: over)").arg(pair.limit).arg(unit);
            std::printf("%s\n", qPrintable(line));
        }
        const Figures pa = bench::figures(programPeak), pb = bench::figures(floorPeak);
        QString memory = QStringLiteral("      peak           program %1 MiB   floor %2 MiB   ratio %3")
                             .arg(pa.median, 0, 'f', 0)
                             .arg(pb.median, 0, 'f', 0)
                             .arg(pa.median / std::max(pb.median, 1.0), 0, 'f', 2);
        // Compared as a product, so no division is needed: 120 MiB against a floor of 100 MiB
        // meets 1.3x, since 120 <= 130.
        if (figure.memoryGoal > 0)
            memory += pa.median <= figure.memoryGoal * pb.median
                ? QStringLiteral("  (goal %1x met)").arg(figure.memoryGoal)
                : QStringLiteral("  (goal %1x: over)").arg(figure.memoryGoal);
        std::printf("%s\n", qPrintable(memory));
        if (s >= figure.goalFromSize)
            for (const QString& c : std::as_const(checks))
                std::printf("      %s  (goal%s)\n", qPrintable(c.section(QLatin1Char('|'), 0, 0)),
                    c.endsWith(QLatin1String("|over")) ? ": over" : " met");
        // Notes are those of the last completed turn, not a collection from all of them.
        if (!programNotes.isEmpty())
            std::printf("      program: %s\n", qPrintable(programNotes.join(QStringLiteral("; "))));
        if (!floorNotes.isEmpty())
            std::printf("      floor: %s\n", qPrintable(floorNotes.join(QStringLiteral("; "))));
        std::fflush(stdout);
    }
    // The growth from the first size to the others: linear work doubles at 2N, fourfolds at 4N.
    for (int p = 0; p < figure.pairs.size(); ++p) {
        // Each later median is divided by the first: 10, 20 and 41 ms give "x2.00 x4.10".
        const auto growth = [](const std::vector<double>& medians) {
            QStringList steps;
            for (std::size_t i = 1; i < medians.size(); ++i)
                steps << QStringLiteral("x%1").arg(medians[i] / std::max(medians[0], 1e-3), 0, 'f', 2);
            return steps.join(QStringLiteral(" "));
        };
        if (programMedians[p].size() < 2)
            continue;
        QString line = QStringLiteral("   growth %1 (2N, 4N over N; linear x2 x4): program %2")
                           .arg(QLatin1String(figure.pairs.at(p).what))
                           .arg(growth(programMedians[p]));
        if (figure.pairs.at(p).floor)
            line += QStringLiteral(", floor %1").arg(growth(floorMedians[p]));
        // Only the ends are compared: a key at 0.30 ms for the first size and 0.42 ms for the last
        // gives 1.4, which meets a goal of 1.5. The middle size does not affect the verdict.
        if (figure.flatGoal > 0 && figure.pairs.at(p).judged) {
            const double last = programMedians[p].back() / std::max(programMedians[p].front(), 1e-3);
            line += last <= figure.flatGoal ? QStringLiteral("  (goal flat, at most x%1 at 4N: met)").arg(figure.flatGoal)
                                            : QStringLiteral("  (goal flat, at most x%1 at 4N: over)").arg(figure.flatGoal);
        }
        std::printf("%s\n", qPrintable(line));
    }
    std::fflush(stdout);
}

// Returns the argument after `name`, or the fallback when the name is absent or stands last with
// nothing behind it. Both the driver and the measuring process read their command lines with it.
QString option(const QStringList& args, const char* name, const QString& fallback)
{
    const qsizetype i = args.indexOf(QLatin1String(name));
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : fallback;
}

// The measuring process: its application on the platform the driver chose, the notes of the
// offscreen platform about raising and activating windows kept off standard error.
int measuring(int argc, char** argv)
{
    // Installed before the QApplication, so messages from the platform's start-up pass through it
    // too. The driver quotes only the end of standard error when a child fails, and repeated notes
    // would push the real reason out of that.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message.contains(QLatin1String("does not support")))
            return;
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    });
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    bench::Args a;
    a.figure = option(args, "--measure", QString());
    a.floor = option(args, "--side", QString()) == QLatin1String("floor");
    a.data = option(args, "--data", QString());
    a.extra = option(args, "--extra", QString());
    // Nanoseconds need 64 bits. The value comes from the driver's process, so it can be compared
    // here only with the same clock.
    a.t0 = option(args, "--t0", QStringLiteral("0")).toLongLong();
    return bench::measure(a);
}

} // namespace

int main(int argc, char* argv[])
{
    // Looked for in the raw arguments, before any application object exists: a process may have
    // only one, and the two roles need different kinds, QApplication for measuring and
    // QCoreApplication for the driver.
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--measure") == 0)
            return measuring(argc, argv);

    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // Text that is not a number converts to 0 and is raised to 1, so at least one turn is counted.
    const int turns = std::max(1, option(args, "--turns", QStringLiteral("7")).toInt());
    // An empty DISPLAY counts as unset and selects the offscreen platform.
    const QString platform = option(args, "--platform",
        qEnvironmentVariableIsEmpty("DISPLAY") ? QStringLiteral("offscreen") : QStringLiteral("xcb"));
    // Without --only the empty text gives an empty list, which the loop below takes as every
    // figure. A key that matches no figure is passed over without a message.
    const QStringList only = option(args, "--only", QString()).split(QLatin1Char(','), Qt::SkipEmptyParts);

    Driver driver(turns, platform);
    if (!driver.valid()) {
        std::printf("cannot make a scratch folder\n");
        return 1;
    }
    std::printf("quenlo bench: %d turns a size after one warm-up turn, program and floor by turns, each in a "
                "process of its own; platform %s; times in ms as median [fastest-slowest]; ratio = program / "
                "floor of each turn\n",
        turns, qPrintable(platform));
    if (args.contains(QLatin1String("--keep")))
        std::printf("scratch folder kept: %s\n", qPrintable(driver.keepScratch()));
    std::fflush(stdout);
    for (const Figure& figure : driver.figures())
        if (only.isEmpty() || only.contains(figure.key))
            driver.run(figure);
    return 0;
}
