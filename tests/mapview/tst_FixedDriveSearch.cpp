// The fixed-drive file search: which file it takes, in which order it walks, and what it never
// enters.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "mapview/database/FixedDriveSearch.h"
#include "platform/fakes/Fakes.h"

namespace {

void makeFile(const QString& path, qint64 size)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(size));
}

// The airport index rule: the whole name ignoring case, larger than 700,000 bytes.
FileSearchRule indexRule()
{
    return { QStringLiteral("AirportIndex"), Qt::CaseInsensitive,
        [](const QString&, qint64 size) { return size > 700000; } };
}

// Names of a folder in the order the file system gives them.
QStringList listingOrder(const QString& folder)
{
    QStringList names;
    if (DIR* dir = ::opendir(QFile::encodeName(folder).constData())) {
        while (dirent* entry = ::readdir(dir)) {
            const QString name = QFile::decodeName(entry->d_name);
            if (name != QLatin1String(".") && name != QLatin1String(".."))
                names.append(name);
        }
        ::closedir(dir);
    }
    return names;
}

} // namespace

class TestFixedDriveSearch : public QObject {
    Q_OBJECT
private slots:
    void whichFileIsTaken_data()
    {
        QTest::addColumn<QStringList>("files"); // "relative path:size"
        QTest::addColumn<QString>("expected");
        QTest::newRow("small letters, one byte over")
            << QStringList { "d1/a/airportindex:700001" } << "d1/a/airportindex";
        QTest::newRow("exactly 700,000 passed over, later drive taken")
            << QStringList { "d1/AirportIndex:700000", "d2/x/AirportIndex:900000" } << "d2/x/AirportIndex";
        QTest::newRow("small one passed over, same folder tree goes on")
            << QStringList { "d1/AirportIndex:10", "d1/deeper/AIRPORTINDEX:800000" } << "d1/deeper/AIRPORTINDEX";
        QTest::newRow("an extension is another name")
            << QStringList { "d1/AirportIndex.txt:900000", "d1/AirportIndex.:900000" } << "";
        QTest::newRow("first drive wins")
            << QStringList { "d2/AirportIndex:900000", "d3/AirportIndex:900000" } << "d2/AirportIndex";
        QTest::newRow("a folder's files before its sub-folders")
            << QStringList { "d1/aaa/AirportIndex:900000", "d1/AirportIndex:900000" } << "d1/AirportIndex";
        QTest::newRow("a folder as the name is no candidate") << QStringList { "d1/AirportIndex/x:1" } << "";
        QTest::newRow("nothing anywhere") << QStringList {} << "";
    }
    void whichFileIsTaken()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, expected);
        QTemporaryDir top;
        for (const char* root : { "d1", "d2", "d3" })
            QVERIFY(QDir(top.path()).mkpath(root));
        for (const QString& entry : files) {
            const QStringList parts = entry.split(QLatin1Char(':'));
            makeFile(top.filePath(parts.at(0)), parts.at(1).toLongLong());
        }
        platform::FakeDriveRoots roots({ top.filePath("d1"), top.filePath("d2"), top.filePath("d3") });
        FixedDriveSearch search(indexRule());
        QCOMPARE(search.findOnFixedDrives(), expected.isEmpty() ? QString() : top.filePath(expected));
    }

    void depthFirstInListingOrder()
    {
        // Two sub-folders, each with a hit deep down: the one listed first is walked whole first.
        QTemporaryDir top;
        makeFile(top.filePath("r/left/1/2/AirportIndex"), 900000);
        makeFile(top.filePath("r/right/AirportIndex"), 900000);
        const QStringList order = listingOrder(top.filePath("r"));
        const QString expected = order.first() == QLatin1String("left") ? top.filePath("r/left/1/2/AirportIndex")
                                                                        : top.filePath("r/right/AirportIndex");
        FixedDriveSearch search(indexRule());
        QCOMPARE(search.findFirst({ top.filePath("r") }), expected);
    }

    void noLinkIsFollowed()
    {
        QTemporaryDir top;
        makeFile(top.filePath("elsewhere/AirportIndex"), 900000);
        QVERIFY(QDir(top.path()).mkpath("r/sub"));
        QVERIFY(QFile::link(top.filePath("elsewhere"), top.filePath("r/linked")));
        QVERIFY(QFile::link(top.filePath("elsewhere/AirportIndex"), top.filePath("r/sub/AirportIndex")));
        QVERIFY(QFile::link(top.filePath("r"), top.filePath("r/sub/loop")));
        FixedDriveSearch search(indexRule());
        QCOMPARE(search.findFirst({ top.filePath("r") }), QString());
        QCOMPARE(search.entriesSeen(), 4); // linked, sub, sub/AirportIndex, sub/loop
    }

    void aRootUnderARootIsWalkedOnce()
    {
        // "inner" lies under "outer" but is a root of its own, listed after it.
        QTemporaryDir top;
        makeFile(top.filePath("outer/a/file"), 1);
        makeFile(top.filePath("outer/inner/b/file"), 1);
        makeFile(top.filePath("outer/inner/c"), 1);
        FixedDriveSearch search(indexRule());
        QCOMPARE(search.findFirst({ top.filePath("outer"), top.filePath("outer/inner/") }), QString());
        QCOMPARE(search.entriesSeen(), 6); // a, a/file, inner (an entry of outer), b, b/file, c

        // Its own hit is found there, after the hit-less rest of the outer root.
        makeFile(top.filePath("outer/inner/AirportIndex"), 900000);
        QCOMPARE(search.findFirst({ top.filePath("outer"), top.filePath("outer/inner") }),
            top.filePath("outer/inner/AirportIndex"));
        QCOMPARE(search.findFirst({ top.filePath("outer/inner"), top.filePath("outer") }),
            top.filePath("outer/inner/AirportIndex"));
    }

    void anotherFileSystemIsNotEntered()
    {
        // The memory file system on /dev/shm is mounted under /dev: a walk of /dev stays out of it.
        struct stat dev {
        }, shm {};
        if (::stat("/dev", &dev) != 0 || ::stat("/dev/shm", &shm) != 0 || dev.st_dev == shm.st_dev)
            QSKIP("no file system of its own on /dev/shm here");
        QTemporaryDir inShm(QStringLiteral("/dev/shm/quenlo-search-XXXXXX"));
        QVERIFY(inShm.isValid());
        makeFile(inShm.filePath("AirportIndex"), 900000);
        FixedDriveSearch search(indexRule());
        QCOMPARE(search.findFirst({ QStringLiteral("/dev") }), QString());
        QCOMPARE(
            search.findFirst({ QStringLiteral("/dev"), QStringLiteral("/dev/shm") }), inShm.filePath("AirportIndex"));
    }

    void unlistableFoldersArePassedOver()
    {
        QTemporaryDir top;
        makeFile(top.filePath("r/closed/AirportIndex"), 900000);
        makeFile(top.filePath("r/gone/AirportIndex"), 900000);
        makeFile(top.filePath("r/open/x/AirportIndex"), 900000);
        // "gone" is noted while its parent is listed and has vanished when its turn comes.
        bool removed = false;
        FixedDriveSearch search(indexRule(), [&] {
            if (!removed)
                removed = QDir(top.filePath("r/gone")).removeRecursively();
            return true;
        });
        qint64 clock = 0; // every look at the clock finds a yield due
        search.setClock([&] { return clock += FixedDriveSearch::kYieldEveryMs; });
        const bool canClose = ::geteuid() != 0;
        if (canClose)
            QVERIFY(QFile::setPermissions(top.filePath("r/closed"), QFileDevice::Permissions()));
        const QString found = search.findFirst({ top.filePath("r") });
        QFile::setPermissions(top.filePath("r/closed"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(removed);
        if (canClose)
            QCOMPARE(found, top.filePath("r/open/x/AirportIndex"));
        else
            QVERIFY(found != top.filePath("r/gone/AirportIndex"));
    }

    void yieldsByWalkingTimeAndCanStop()
    {
        // Each entry takes a millisecond of the search's clock here: the yields come with the
        // first entry and then after every kYieldEveryMs of walking, not after every entry.
        QTemporaryDir top;
        for (int i = 0; i < 40; ++i)
            makeFile(top.filePath(QStringLiteral("r/f%1").arg(i)), 1);
        makeFile(top.filePath("r/zz/AirportIndex"), 900000);
        const FixedDriveSearch* walking = nullptr;
        QList<qint64> yieldsAt;
        FixedDriveSearch counting(indexRule(), [&] {
            yieldsAt.append(walking->entriesSeen());
            return true;
        });
        walking = &counting;
        counting.setClock([&] { return walking->entriesSeen(); });
        QCOMPARE(counting.findFirst({ top.filePath("r") }), top.filePath("r/zz/AirportIndex"));
        QCOMPARE(yieldsAt, QList<qint64>({ 1, 13, 25, 37 })); // 41 entries in r; the hit ends the walk at once
        QVERIFY(!counting.stopped());

        // The time spent in the yield is not walking time.
        qint64 extra = 0;
        yieldsAt.clear();
        FixedDriveSearch slowYield(indexRule(), [&] {
            yieldsAt.append(walking->entriesSeen());
            extra += 100;
            return true;
        });
        walking = &slowYield;
        slowYield.setClock([&] { return walking->entriesSeen() + extra; });
        QCOMPARE(slowYield.findFirst({ top.filePath("r") }), top.filePath("r/zz/AirportIndex"));
        QCOMPARE(yieldsAt, QList<qint64>({ 1, 13, 25, 37 }));

        FixedDriveSearch stopping(indexRule(), [] { return false; });
        walking = &stopping;
        stopping.setClock([&] { return walking->entriesSeen(); });
        QCOMPARE(stopping.findFirst({ top.filePath("r") }), QString());
        QVERIFY(stopping.stopped());
        QCOMPARE(stopping.entriesSeen(), 1);
    }

    void exactLettersAndEveryCandidate()
    {
        // The other use of the search: exact letters, any size.
        QTemporaryDir top;
        makeFile(top.filePath("r/a/previous flight.flt"), 5);
        makeFile(top.filePath("r/a/b/Previous flight.FLT"), 0);
        FixedDriveSearch search({ QStringLiteral("Previous flight.FLT"), Qt::CaseSensitive, {} });
        QCOMPARE(search.findFirst({ top.filePath("r") }), top.filePath("r/a/b/Previous flight.FLT"));
    }

    void noFixedDrive()
    {
        platform::FakeDriveRoots roots;
        FixedDriveSearch search(indexRule());
        QCOMPARE(search.findOnFixedDrives(), QString());
        QCOMPARE(search.entriesSeen(), 0);
    }
};

QTEST_GUILESS_MAIN(TestFixedDriveSearch)
#include "tst_FixedDriveSearch.moc"
