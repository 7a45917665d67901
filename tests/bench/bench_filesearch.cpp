// How long the fixed-drive file search takes over a generated tree of many files, beside
// `find` over the same tree: the search hands control back after every entry, and that must not
// make a walk of a whole drive much slower than the system's own tool. Prints the median,
// fastest and slowest of several runs. Not a test.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

#include "mapview/database/AirportIndexImport.h"
#include "mapview/database/FixedDriveSearch.h"

#include "BenchSupport.h"

namespace {

struct Sizes {
    int files = 100000;
    int runs = 7;
};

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

} // namespace

int main(int argc, char* argv[])
{
    bench::Application app(argc, argv);
    Sizes sizes;
    sizes.files = app.option("--files", sizes.files, 0);
    sizes.runs = app.option("--runs", sizes.runs);

    QTemporaryDir tree;
    const int folders = makeTree(tree.path(), sizes.files);
    std::printf("fixed-drive search: %d files in %d folders, no hit (the whole tree walked); %d runs\n", sizes.files,
        folders, sizes.runs);

    const FileSearchRule rule { kAirportIndexName, Qt::CaseInsensitive, isAirportIndexHit };
    QString found;
    qint64 entries = 0;
    bench::print("search, no yield", bench::time(sizes.runs, [&] {
        FixedDriveSearch search(rule);
        found = search.findFirst({ tree.path() });
        entries = search.entriesSeen();
    }));
    std::printf("  %lld entries examined%s\n", static_cast<long long>(entries), found.isEmpty() ? "" : " (a hit?)");
    bench::print("search, event loop run after every entry", bench::time(sizes.runs, [&] {
        FixedDriveSearch search(rule, [] {
            QCoreApplication::processEvents();
            return true;
        });
        found = search.findFirst({ tree.path() });
    }));

    const QString find = QStandardPaths::findExecutable(QStringLiteral("find"));
    if (!find.isEmpty()) {
        bench::print("find -xdev -iname ... -size +700000c -quit", bench::time(sizes.runs, [&] {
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
