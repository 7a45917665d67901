// How long the fixed-drive file search takes over a generated tree of many files, beside
// `find` over the same tree: the search hands control back after every entry, and that must not
// make a walk of a whole drive much slower than the system's own tool. Prints the median,
// fastest and slowest of several runs. Not a test.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "mapview/database/AirportIndexImport.h"
#include "mapview/database/FixedDriveSearch.h"

namespace {

struct Sizes {
    int files = 100000;
    int runs = 7;
};

struct Figures {
    double median = 0, fastest = 0, slowest = 0;
};

Figures figures(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return { values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2, values.front(), values.back() };
}

// Folders of 100 files, ten to a parent.
int makeTree(const QString& root, int files)
{
    int made = 0;
    int folders = 0;
    for (int top = 0; made < files; ++top) {
        for (int sub = 0; sub < 10 && made < files; ++sub) {
            const QString folder = QStringLiteral("%1/t%2/s%3").arg(root).arg(top, 3, 10, QLatin1Char('0')).arg(sub);
            QDir().mkpath(folder);
            ++folders;
            for (int i = 0; i < 100 && made < files; ++i, ++made) {
                QFile file(QStringLiteral("%1/file%2.dat").arg(folder).arg(i));
                if (file.open(QIODevice::WriteOnly))
                    file.write("x");
            }
        }
    }
    // A small one only: no hit, so every run walks the whole tree.
    QFile index(root + QStringLiteral("/t000/s0/AirportIndex"));
    if (index.open(QIODevice::WriteOnly))
        index.write("too small");
    return folders;
}

template <class F> Figures time(int runs, F&& run)
{
    std::vector<double> ms;
    run(); // warm the caches
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        run();
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    return figures(ms);
}

void print(const char* what, const Figures& f)
{
    std::printf("%-44s median %8.1f ms   fastest %8.1f ms   slowest %8.1f ms\n", what, f.median, f.fastest, f.slowest);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Sizes sizes;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--files"))
            sizes.files = args.at(i + 1).toInt();
        else if (args.at(i) == QLatin1String("--runs"))
            sizes.runs = std::max(1, args.at(i + 1).toInt());
    }

    QTemporaryDir tree;
    const int folders = makeTree(tree.path(), sizes.files);
    std::printf("fixed-drive search: %d files in %d folders, no hit (the whole tree walked); %d runs\n", sizes.files,
        folders, sizes.runs);

    const FileSearchRule rule { kAirportIndexName, Qt::CaseInsensitive, isAirportIndexHit };
    QString found;
    qint64 entries = 0;
    print("search, no yield", time(sizes.runs, [&] {
        FixedDriveSearch search(rule);
        found = search.findFirst({ tree.path() });
        entries = search.entriesSeen();
    }));
    std::printf("  %lld entries examined%s\n", static_cast<long long>(entries), found.isEmpty() ? "" : " (a hit?)");
    print("search, event loop run after every entry", time(sizes.runs, [&] {
        FixedDriveSearch search(rule, [] {
            QCoreApplication::processEvents();
            return true;
        });
        found = search.findFirst({ tree.path() });
    }));

    const QString find = QStandardPaths::findExecutable(QStringLiteral("find"));
    if (!find.isEmpty()) {
        print("find -xdev -iname ... -size +700000c -quit", time(sizes.runs, [&] {
            QProcess process;
            process.start(find,
                { tree.path(), QStringLiteral("-xdev"), QStringLiteral("-type"), QStringLiteral("f"),
                    QStringLiteral("-iname"), kAirportIndexName, QStringLiteral("-size"), QStringLiteral("+700000c"),
                    QStringLiteral("-print"), QStringLiteral("-quit") });
            process.waitForFinished(-1);
        }));
    }
    return 0;
}
