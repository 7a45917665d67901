// The aircraft finder's scan apart from its window: the walk, the title rules, duplicates,
// numbering and the layouts of both output files.
#include <QtTest>

#include "FileLimit.h"
#include "authoring/finder/FinderScan.h"
#include "frame/kit/HiddenList.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include "support/FileBytes.h"
#include "support/SparseFile.h"

using testsupport::writeBytes;

namespace {

// The paths the folder walk finds, without their titles.
QStringList foundPaths(const QString& folder, const QString& pattern, bool recurse)
{
    QStringList paths;
    for (const DescriptionFile& file : scanDescriptionFiles(folder, pattern, recurse))
        paths << file.path;
    return paths;
}

// Strips the temporary folder's changing name and sorts by character code, so the tests using it
// compare which files were found and not the order of the walk. Capitals come first: C172 stands
// before aircraft.cfg.
QStringList relativeTo(const QString& root, const QStringList& paths)
{
    QStringList result;
    for (const QString& path : paths)
        result << QDir(root).relativeFilePath(path);
    result.sort();
    return result;
}

const QString kSep = QStringLiteral("/");

// A chain of `depth` folders "d" under root with an aircraft.cfg at its end. Made and removed
// through handles: its paths are far longer than the system takes in one piece.
bool makeChain(const QString& root, int depth)
{
    // One folder handle is held between steps. Each child is made and opened relative to its
    // parent's handle, so no path longer than one name is passed on after the root.
    int fd = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY);
    for (int i = 0; i < depth && fd >= 0; ++i) {
        const int next = ::mkdirat(fd, "d", 0755) == 0 ? ::openat(fd, "d", O_RDONLY | O_DIRECTORY) : -1;
        ::close(fd);
        fd = next;
    }
    // When a level fails, its parent's handle is already closed and fd is -1, so there is nothing
    // left to close.
    if (fd < 0)
        return false;
    const int file = ::openat(fd, "aircraft.cfg", O_WRONLY | O_CREAT, 0644);
    // The 12 bytes are title= (6), Deep (4) and CR LF (2); a shorter write counts as failure.
    const bool written = file >= 0 && ::write(file, "title=Deep\r\n", 12) == 12;
    ::close(file);
    ::close(fd);
    return written;
}

void removeChain(const QString& root, int depth)
{
    int fd = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY);
    // Counts the levels really entered, so a chain that ended early is taken down from where it
    // stops.
    int levels = 0;
    for (; levels < depth; ++levels) {
        const int next = ::openat(fd, "d", O_RDONLY | O_DIRECTORY);
        if (next < 0)
            break;
        ::close(fd);
        fd = next;
    }
    ::unlinkat(fd, "aircraft.cfg", 0);
    for (; levels > 0; --levels) {
        // The parent is opened through .. before the child's handle is closed, as no usable path
        // leads back. A folder can only be removed when empty: the file goes first, then each
        // removal empties the level above.
        const int up = ::openat(fd, "..", O_RDONLY | O_DIRECTORY);
        ::close(fd);
        fd = up;
        ::unlinkat(fd, "d", AT_REMOVEDIR);
    }
    ::close(fd);
}

} // namespace

// The first tests hand text, paths or ready DescriptionFile lists to the parsing and layout
// functions; the walk tests build real trees in temporary folders and scan them. QtTest runs a
// slot once for each row of the slot with the same name plus _data. FileLimit changes the limit of
// the whole process, so each use sits in a block that ends before the results are checked.
class TestFinderScan : public QObject {
    Q_OBJECT
private slots:
    void titles_data();
    void titles();
    void relativePath_data();
    void relativePath();
    void duplicatesAcrossFiles();
    void caseDifferentTitlesAreNotDuplicates();
    void numberingBySortedEntry_data();
    void numberingBySortedEntry();
    void listLayout();
    void sortedLikeTheSortedList();
    void sameAsComparingEveryPair();
    void walkFindsDescriptionFiles();
    void walkSurvivesLinkLoops();
    void walkReadsOnlyPlainFiles();
    void walkPassesOverUnreadableFolders();
    void walkPassesOverTooLargeFiles();
    void walkAnyDepthWithFewHandles();
    void walkLeavesAFolderReachedThroughALink();
    void walkCutShortBySystemSaysSo();
    void windowsFolderUnderWine();
};

void TestFinderScan::titles_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("titles");
    // Lines not beginning with title=, such as the section head and sim=, give nothing, and the
    // titles keep their order in the file.
    QTest::newRow("CR LF") << "[fltsim.0]\r\ntitle=Boeing 737-800\r\nsim=b737\r\ntitle=B 2\r\n"
                           << QStringList { "Boeing 737-800", "B 2" };
    QTest::newRow("LF only") << "[fltsim.0]\ntitle=Boeing 737-800\nsim=b737\ntitle=B 2\n"
                             << QStringList { "Boeing 737-800", "B 2" };
    QTest::newRow("CR only, no final line end") << "title=A\rtitle=B" << QStringList { "A", "B" };
    // The empty line between LF and CR adds no title.
    QTest::newRow("LF CR is two line ends") << "title=A\n\rtitle=B" << QStringList { "A", "B" };
    // The word must stand at the very start of the line and in lower case, as the next row shows.
    QTest::newRow("blank before title=") << " title=A\r\n\ttitle=B" << QStringList {};
    QTest::newRow("capital Title=") << "Title=A\r\nTITLE=B" << QStringList {};
    // The line gives one title, with the second title= taken out of its middle.
    QTest::newRow("every title= removed") << "title=A title=B" << QStringList { "A B" };
    QTest::newRow("blanks and bar kept") << "title= Cessna | C172 \r\n" << QStringList { " Cessna | C172 " };
    // A title= with nothing after it still counts as a title, an empty one, unlike a line without
    // the word.
    QTest::newRow("empty title") << "title=\r\n" << QStringList { "" };
    // title= and 506 characters fill the 512 exactly. What follows is dropped and not read as a
    // line of its own, so yz does not appear.
    QTest::newRow("only 512 characters") << "title=" + QString(506, 'x') + "title=yz"
                                         << QStringList { QString(506, 'x') };
    // Here 6 + 504 = 510 characters come before the second title=, so only its ti fits. The cut
    // happens before the word is removed, and the two letters stay in the title.
    QTest::newRow("title= cut by the limit")
        << "title=" + QString(504, 'x') + "title=" << QStringList { QString(504, 'x') + "ti" };
}

void TestFinderScan::titles()
{
    QFETCH(QString, text);
    QFETCH(QStringList, titles);
    // The parser takes the file's bytes, hence the conversion to Latin-1.
    QCOMPARE(descriptionTitles(text.toLatin1()), titles);
}

void TestFinderScan::relativePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("relative");
    // Everything up to and including the simulator's Aircraft folder is cut. The next rows show
    // that this works with either separator and ignores case.
    QTest::newRow("wine default folder")
        << "/root/.wine/drive_c/Program Files/Microsoft Games/Flight Simulator 9/Aircraft/b737/aircraft.cfg"
        << "/"
        << "b737/aircraft.cfg";
    QTest::newRow("Windows default folder")
        << "c:\\program files\\microsoft games\\Flight Simulator 9\\Aircraft\\b737\\aircraft.cfg"
        << "\\"
        << "b737\\aircraft.cfg";
    QTest::newRow("lower-case aircraft folder") << "/w/drive_c/flight simulator 9/aircraft/c172/aircraft.cfg"
                                                << "/"
                                                << "c172/aircraft.cfg";
    QTest::newRow("a simulator folder of another name") << "/home/u/demo/FS9/Aircraft/Quenlo_Amphibian/aircraft.cfg"
                                                        << "/"
                                                        << "Quenlo_Amphibian/aircraft.cfg";
    // Without a simulator folder in the path, the first 13 characters are dropped whatever they
    // are: /home/user/pl goes and anes remains. The next row loses /srv/models/S in the same way.
    QTest::newRow("outside the simulator") << "/home/user/planes/b737/aircraft.cfg"
                                           << "/"
                                           << "anes/b737/aircraft.cfg";
    // The 9 must be followed directly by the separator; 9x does not count as the simulator's
    // folder.
    QTest::newRow("or 9 without a separator") << "/srv/models/Simulator 9x/a.cfg"
                                              << "/"
                                              << "imulator 9x/a.cfg";
}

void TestFinderScan::relativePath()
{
    QFETCH(QString, path);
    QFETCH(QString, separator);
    QFETCH(QString, relative);
    QCOMPARE(relativeDescriptionPath(path, separator.at(0)), relative);
}

void TestFinderScan::duplicatesAcrossFiles()
{
    // The repeated title stands in two different files, so duplicates have to be looked for across
    // the whole scan.
    const QList<DescriptionFile> files { { "/sim/or 9/Aircraft/a/aircraft.cfg", { "Boeing 737-800", "Alpha" } },
        { "/sim/or 9/Aircraft/b/aircraft.cfg", { "Boeing 737-800" } } };
    const FinderOutput out = finderOutput(files, 4000, 10, "300", '/');
    QVERIFY(out.duplicateFound);
    // Numbers follow the sorted entries: Alpha takes 4000, and each copy of the repeated title
    // keeps a line and a number of its own, 4010 and 4020, with the marker behind the closing
    // quote.
    QCOMPARE(out.aircraftLines,
        QStringList({ "AC#4000,300,\"Alpha\"", "AC#4010,300,\"Boeing 737-800\"//          ----DUPLICATE----",
            "AC#4020,300,\"Boeing 737-800\"//          ----DUPLICATE----" }));
    // Index 2 is the first title of the first file, after its path and a blank line. The list
    // keeps the titles in file order, so the Boeing stands before Alpha here.
    QCOMPARE(out.listLines.at(2), QStringLiteral("          Boeing 737-800          ----DUPLICATE----"));
    QCOMPARE(out.listLines.last(), QStringLiteral("          Boeing 737-800          ----DUPLICATE----"));
}

void TestFinderScan::caseDifferentTitlesAreNotDuplicates()
{
    // Two comparisons are at work: duplicates are matched by exact case, while sorting ignores
    // case.
    const QList<DescriptionFile> files { { "x", { "cessna", "Boeing", "CESSNA" } } };
    const FinderOutput out = finderOutput(files, 1, 1, "250", '/');
    QVERIFY(!out.duplicateFound);
    // Alphabetical ignoring case; equal ones keep the order they were found in.
    QCOMPARE(out.aircraftLines, QStringList({ "AC#1,250,\"Boeing\"", "AC#2,250,\"cessna\"", "AC#3,250,\"CESSNA\"" }));
}

void TestFinderScan::numberingBySortedEntry_data()
{
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("step");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QStringList>("lines");
    // The number is start + step * position in the sorted list: 4000, 4010, 4020.
    QTest::newRow("4000 by 10") << qint64(4000) << qint64(10) << "300"
                                << QStringList { "AC#4000,300,\"A320\"", "AC#4010,300,\"B737\"",
                                       "AC#4020,300,\"C172\"" };
    QTest::newRow("1 by 1, speed 250") << qint64(1) << qint64(1) << "250"
                                       << QStringList { "AC#1,250,\"A320\"", "AC#2,250,\"B737\"", "AC#3,250,\"C172\"" };
    // The speed is copied as text and never has to be a number. A start of 0 is allowed.
    QTest::newRow("speed as typed") << qint64(0) << qint64(100) << "fast"
                                    << QStringList { "AC#0,fast,\"A320\"", "AC#100,fast,\"B737\"",
                                           "AC#200,fast,\"C172\"" };
}

void TestFinderScan::numberingBySortedEntry()
{
    QFETCH(qint64, start);
    QFETCH(qint64, step);
    QFETCH(QString, speed);
    QFETCH(QStringList, lines);
    // The titles are found in the reverse of their sorted order, so numbers given out during the
    // walk would not match.
    const QList<DescriptionFile> files { { "f1", { "C172" } }, { "f2", { "B737", "A320" } } };
    QCOMPARE(finderOutput(files, start, step, speed, '/').aircraftLines, lines);
}

void TestFinderScan::listLayout()
{
    const QList<DescriptionFile> files { { "/x/Flight Simulator 9/Aircraft/a/aircraft.cfg", { "A1", "A2" } },
        { "/x/Flight Simulator 9/Aircraft/empty/aircraft.cfg", {} },
        { "/x/Flight Simulator 9/Aircraft/b/aircraft.cfg", { "B1" } } };
    const FinderOutput out = finderOutput(files, 4000, 10, "300", '/');
    // Each file gives its path, a blank line and its indented titles, with two blank lines before
    // the next file. The file without titles leaves no trace, not even its path. The blank lines
    // hold one space and are not empty.
    QCOMPARE(out.listLines,
        QStringList({ "a/aircraft.cfg", " ", "          A1", "          A2", " ", " ", "b/aircraft.cfg", " ",
            "          B1" }));
    QCOMPARE(out.titleCount, 3);
}

void TestFinderScan::sortedLikeTheSortedList()
{
    // The items include pairs that differ only in case, letters with unusual case rules (sharp s,
    // the micro sign and Greek mu, the Kelvin sign, the three sigmas, dotted capital I) and near
    // neighbours such as A, A with a blank, the empty text and a single blank.
    const QStringList items { "b", "B", "a", "\u00e9t\u00e9", "\u00c9T\u00c9", "Stra\u00dfe", "STRASSE", "stra\u1e9ee",
        "\u00b5", "\u03bc", "\u212a", "k", "K", "\u03c3", "\u03c2", "\u03a3", "\u0130", "i", "I", "A\"//", "A ", "A",
        "a-b", "ab", "", " " };
    HiddenList list(true);
    for (const QString& item : items)
        list.AddItem(item);
    // The HiddenList places its items one at a time and serves as the reference; sortLikeList must
    // give the same order in one go, including the order among items that compare as equal.
    QStringList sorted = items;
    sortLikeList(sorted);
    QCOMPARE(sorted, list.items());
}

// The sorted entries carry the duplicate marker, so a duplicate sorts by its quote.
void TestFinderScan::sameAsComparingEveryPair()
{
    QList<DescriptionFile> files;
    QStringList all;
    // The remainders make titles repeat at different rates: T0 comes in files 0, 17, 34 and 51, t0
    // in every fifth. T3 and t3 differ only in case and must both turn up in the result.
    for (int i = 0; i < 60; ++i) {
        const QStringList titles { QStringLiteral("T%1").arg(i % 17), QStringLiteral("t%1").arg(i % 5),
            QStringLiteral("T%1 X").arg(i % 23) };
        files.append({ QStringLiteral("/f%1").arg(i), titles });
        all += titles;
    }
    QStringList pairwise; // every title against every other, as LstTemp2 was filled
    for (int i = 0; i < all.size(); ++i)
        for (int j = 0; j < all.size(); ++j)
            if (i != j && all.at(i) == all.at(j))
                pairwise << all.at(i);
    // The pairs name a title many times over: T0, present 4 times, is listed 4 * 3 = 12 times. The
    // set keeps one of each.
    QSet<QString> expected(pairwise.begin(), pairwise.end());
    QCOMPARE(repeatedTitles(all), expected);
    // Compared as bare titles, A would come before A B. With the marker the entry goes on with a
    // quote where the other has a blank, and the blank sorts first, so A B takes number 1.
    QCOMPARE(finderOutput({ { "/a", { "A", "A B" } }, { "/b", { "A" } } }, 1, 1, "1", '/').aircraftLines,
        QStringList({ "AC#1,1,\"A B\"", "AC#2,1,\"A\"//          ----DUPLICATE----",
            "AC#3,1,\"A\"//          ----DUPLICATE----" }));
}

void TestFinderScan::walkFindsDescriptionFiles()
{
    QTemporaryDir dir;
    const QString root = dir.path();
    QVERIFY(writeBytes(root + "/b737/aircraft.cfg", "title=B"));
    // File names are matched ignoring case and reported as they are spelled on disk.
    QVERIFY(writeBytes(root + "/C172/AIRCRAFT.CFG", "title=C"));
    QVERIFY(writeBytes(root + "/deep/a/b/c/aircraft.cfg", "title=D"));
    // Folders whose name begins with a dot are not entered, so this file must be absent from the
    // result.
    QVERIFY(writeBytes(root + "/.hidden/aircraft.cfg", "title=H"));
    QVERIFY(writeBytes(root + "/aircraft.cfg", "title=R"));
    // The whole name has to match; a longer name that merely begins with it does not count.
    QVERIFY(writeBytes(root + "/b737/aircraft.cfg.bak", "title=X"));
    QVERIFY(writeBytes(root + "/b737/panel.cfg", "title=X"));
    QVERIFY(QDir(root).mkpath("folder.cfg/aircraft.cfg")); // a folder of that name is no file
    QCOMPARE(relativeTo(root, foundPaths(root, "aircraft.cfg", true)),
        QStringList({ "C172/AIRCRAFT.CFG", "aircraft.cfg", "b737/aircraft.cfg", "deep/a/b/c/aircraft.cfg" }));
    // Without recursion only the root's own file is found, and a slash at the end of the folder is
    // accepted.
    QCOMPARE(relativeTo(root, foundPaths(root + "/", "aircraft.cfg", false)), QStringList({ "aircraft.cfg" }));
    QVERIFY(foundPaths(root + "/missing", "aircraft.cfg", true).isEmpty());
}

void TestFinderScan::walkSurvivesLinkLoops()
{
    QTemporaryDir dir;
    const QString root = dir.path();
    QVERIFY(writeBytes(root + "/a/aircraft.cfg", "title=A"));
    // Following this link would give a/up/a/up and so on without end; the next one loops on its
    // own folder.
    QVERIFY(QFile::link(root, root + "/a/up"));
    QVERIFY(QFile::link(root + "/a", root + "/a/self"));
    QVERIFY(QFile::link(root + "/nowhere", root + "/dangling"));
    // This link matches the wanted name but leads nowhere, so it must not be listed as a file.
    QVERIFY(QFile::link(root + "/nowhere", root + "/a/AIRCRAFT.cfg"));
    const QStringList found = foundPaths(root, "aircraft.cfg", true);
    // Only the number is checked: one file, although the links offer many paths to it.
    QCOMPARE(found.size(), 1);
}

void TestFinderScan::walkReadsOnlyPlainFiles()
{
    // A pipe of that name could never be read to its end.
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.path() + "/a/aircraft.cfg", "title=A"));
    QVERIFY(QDir(dir.path()).mkdir("b"));
    // Opening a pipe that has no writer normally blocks, so a walk that did not check the kind of
    // file first could hang here instead of failing.
    QCOMPARE(::mkfifo(QFile::encodeName(dir.path() + "/b/aircraft.cfg").constData(), 0644), 0);
    QCOMPARE(relativeTo(dir.path(), foundPaths(dir.path(), "aircraft.cfg", true)), QStringList({ "a/aircraft.cfg" }));
}

void TestFinderScan::walkPassesOverUnreadableFolders()
{
    // Permissions do not stop root, so the locked folder would be read and the expected list would
    // be wrong.
    if (::geteuid() == 0)
        QSKIP("root reads every folder");
    QTemporaryDir dir;
    const QString root = dir.path();
    QVERIFY(writeBytes(root + "/a/aircraft.cfg", "title=A"));
    QVERIFY(writeBytes(root + "/locked/aircraft.cfg", "title=L"));
    QVERIFY(writeBytes(root + "/z/aircraft.cfg", "title=Z"));
    QFile::setPermissions(root + "/locked", QFileDevice::Permissions());
    const QStringList found = relativeTo(root, foundPaths(root, "aircraft.cfg", true));
    // The rights come back before the comparison, because a failing QCOMPARE leaves the test at
    // once and the temporary folder could then not be cleared away.
    QFile::setPermissions(root + "/locked", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(found, QStringList({ "a/aircraft.cfg", "z/aircraft.cfg" }));
}

void TestFinderScan::walkPassesOverTooLargeFiles()
{
    // A 40 GB aircraft.cfg (a sparse file here) is passed over as an unreadable one; the walk
    // goes on with the next.
    QTemporaryDir dir;
    const QString root = dir.path();
    QVERIFY(writeBytes(root + "/a/aircraft.cfg", "title=A"));
    QVERIFY(testsupport::makeSparseFile(root + "/b/aircraft.cfg", testsupport::kFortyGigabytes));
    QVERIFY(writeBytes(root + "/c/aircraft.cfg", "title=C"));
    QStringList titles;
    // Starts as true so that the check at the end proves the scan itself set it to false.
    bool cutShort = true;
    for (const DescriptionFile& file : scanDescriptionFiles(root, "aircraft.cfg", true, {}, &cutShort))
        titles << QDir(root).relativeFilePath(file.path) + QLatin1Char(':') + file.titles.join(QLatin1Char(','));
    // The large file stays in the result with no titles, so its entry ends at the colon. The list
    // is not sorted here, which also checks that the walk goes through folders by name.
    QCOMPARE(titles, QStringList({ "a/aircraft.cfg:A", "b/aircraft.cfg:", "c/aircraft.cfg:C" }));
    QVERIFY(!cutShort);
}

void TestFinderScan::walkAnyDepthWithFewHandles()
{
    // Deeper than the usual limit of open files (and than the sanitizer build's stack allows
    // levels of recursion), with folders after it that the walk reaches on its way back up.
    constexpr int depth = 6000;
    QTemporaryDir dir;
    const QString root = dir.path();
    QVERIFY(writeBytes(root + "/a/aircraft.cfg", "title=A"));
    QVERIFY(writeBytes(root + "/z/aircraft.cfg", "title=Z"));
    QVERIFY(makeChain(root, depth));
    QList<DescriptionFile> files;
    bool cutShort = true;
    {
        // With 1024 handles for 6000 levels, a walk that kept one open per level would run out
        // long before the end and report itself cut short.
        FileLimit limit(1024);
        QVERIFY(limit.ok());
        files = scanDescriptionFiles(root, "aircraft.cfg", true, {}, &cutShort);
    }
    // The chain is taken down before any result is checked, since a failing check returns at once
    // and would leave it behind.
    removeChain(root, depth);
    QVERIFY(!cutShort);
    QCOMPARE(files.size(), 3);
    QCOMPARE(files.at(0).path, root + "/a/aircraft.cfg");
    QString deep = root;
    // Adds 2 * 6000 = 12000 characters to the root. The path must be reported in full although it
    // is too long to open the file by, and the title below proves that the file was read.
    for (int i = 0; i < depth; ++i)
        deep += "/d";
    QCOMPARE(files.at(1).path, deep + "/aircraft.cfg");
    QCOMPARE(files.at(1).titles, QStringList { "Deep" });
    QCOMPARE(files.at(2).path, root + "/z/aircraft.cfg");
}

void TestFinderScan::walkLeavesAFolderReachedThroughALink()
{
    // ".." of a linked folder is the link target's parent: the walk must come back to its own.
    QTemporaryDir dir, outside;
    const QString root = dir.path();
    QVERIFY(writeBytes(outside.path() + "/x/aircraft.cfg", "title=X"));
    QVERIFY(writeBytes(outside.path() + "/x/y/aircraft.cfg", "title=Y"));
    // Lies beside the link's target, where a wrong step up from the link would end.
    QVERIFY(writeBytes(outside.path() + "/elsewhere/aircraft.cfg", "title=E"));
    QVERIFY(QDir(root).mkdir("a"));
    QVERIFY(QFile::link(outside.path() + "/x", root + "/a/l"));
    // Comes after the link l by name, so it is found only if the walk returns from the link to a
    // and not to the target's parent; b then checks the next step up.
    QVERIFY(writeBytes(root + "/a/m/aircraft.cfg", "title=M"));
    QVERIFY(writeBytes(root + "/b/aircraft.cfg", "title=B"));
    // Files behind the link are listed under the link's path, not under that of its target.
    QCOMPARE(relativeTo(root, foundPaths(root, "aircraft.cfg", true)),
        QStringList({ "a/l/aircraft.cfg", "a/l/y/aircraft.cfg", "a/m/aircraft.cfg", "b/aircraft.cfg" }));
}

void TestFinderScan::walkCutShortBySystemSaysSo()
{
    QTemporaryDir dir;
    // The tree has to exist before the limit drops, since writing it needs handles too.
    QVERIFY(writeBytes(dir.path() + "/a/aircraft.cfg", "title=A"));
    bool cutShort = false;
    QList<DescriptionFile> files;
    {
        // The limit equals the lowest free number, and a new handle must be below the limit. If 0
        // to 4 are taken, the limit becomes 5 and the next open fails.
        FileLimit limit(FileLimit::noneFree());
        QVERIFY(limit.ok());
        files = scanDescriptionFiles(dir.path(), "aircraft.cfg", true, {}, &cutShort);
    }
    QVERIFY(cutShort);
    QVERIFY(files.isEmpty());
    // A folder that is missing is no fault of the system's.
    files = scanDescriptionFiles(dir.path() + "/missing", "aircraft.cfg", true, {}, &cutShort);
    // The flag was still true from the scan before, so a scan must also clear it and not only set
    // it.
    QVERIFY(!cutShort);
}

void TestFinderScan::windowsFolderUnderWine()
{
    QTemporaryDir dir;
    const QString prefix = dir.path();
    QVERIFY(QDir(prefix).mkpath("drive_c/Program Files/Microsoft Games/Flight Simulator 9/Aircraft"));
    // Drive C leads to drive_c in the prefix, and the backslashes become slashes.
    QCOMPARE(finderFolder(QString::fromLatin1(kFinderDefaultFolder), prefix),
        prefix + "/drive_c/Program Files/Microsoft Games/Flight Simulator 9/Aircraft");
    QVERIFY(QDir(prefix).mkpath("dosdevices/d:/planes"));
    // Other drives are looked up under dosdevices by their letter. Both the letter and the folder
    // are typed in capitals here and found in the lower case they have on disk.
    QCOMPARE(finderFolder("D:\\PLANES", prefix), prefix + "/dosdevices/d:/planes");
    // A native folder is taken as typed, names ignoring case.
    QCOMPARE(finderFolder(prefix + "/DRIVE_C", prefix), prefix + "/drive_c");

    qputenv("WINEPREFIX", prefix.toLocal8Bit());
    QCOMPARE(winePrefix(), prefix);
    qunsetenv("WINEPREFIX");
    // Without the variable the prefix falls back to .wine in the home folder; the variable has to
    // be unset first, as it would win.
    QCOMPARE(winePrefix(), QDir::homePath() + "/.wine");
}

// Runs without a GUI application object, so the scan tests need no display.
QTEST_GUILESS_MAIN(TestFinderScan)
#include "tst_FinderScan.moc"
