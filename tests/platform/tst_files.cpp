// Text files, paths and file lists as the program's Windows-born files need them.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/FileList.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include "support/FileBytes.h"
#include "support/PipeInPlace.h"
#include "support/SparseFile.h"

using namespace platform;

namespace {

// The marker lets a comparison tell a file that is not there from an empty one, which
// writeLinesAsWindowsText relies on. The call is qualified because platform has a readBytes of its
// own, and checks should not lean on the code they check.
QByteArray get(const QString& path)
{
    return testsupport::readBytes(path, "<missing>");
}

} // namespace

// Each test builds its files below m_root, calls one platform function and compares the result,
// often along with the bytes or names left on disk. The _data slots supply rows for the slot of
// the same name. Tests of relative paths make m_root the current folder and switch back to m_dir
// when done.
class TestFiles : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Absolute and without a trailing slash, so tests append "/name" to it. init() sets it anew.
    QString m_root;

private slots:
    // Runs once, before the first init(). The current folder is moved into the temporary one
    // because relative paths are looked up from there.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir::setCurrent(m_dir.path()));
    }

    void init()
    {
        // A fresh folder per test, so one test's files never decide another's result.
        static int n = 0;
        // QtTest calls init() before each data row too, so in a full run the seven rows of
        // codePage use case1 to case7.
        m_root = m_dir.path() + QStringLiteral("/case") + QString::number(++n);
        QVERIFY(QDir().mkpath(m_root));
    }

    // Bytes 0x80 to 0x9F are where Windows-1252 departs from Latin-1: 0x80 is the euro sign
    // U+20AC, not U+0080. Bytes with no character there, such as 0x81, become the control
    // character of the same number, so they can be written back.
    void codePage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << QByteArray("Ab1 ~") << QStringLiteral("Ab1 ~");
        QTest::newRow("euro 0x80") << QByteArray("\x80") << QString(QChar(0x20AC));
        // The x after \x93 is not a hex digit and so ends the escape; a letter from a to f would
        // have been taken into it.
        QTest::newRow("quotes 0x93 0x94") << QByteArray("\x93x\x94") << QString(QChar(0x201C)) + 'x' + QChar(0x201D);
        QTest::newRow("Y diaeresis 0x9F") << QByteArray("\x9F") << QString(QChar(0x0178));
        QTest::newRow("hole 0x81 kept") << QByteArray("\x81") << QString(QChar(0x0081));
        QTest::newRow("hole 0x9D kept") << QByteArray("\x9D") << QString(QChar(0x009D));
        QTest::newRow("latin-1 0xA0..0xFF") << QByteArray("\xA0\xE9\xFF") << QStringLiteral(u"\u00A0\u00E9\u00FF");
    }
    // Each row must hold in both directions, so the decoder and the encoder cannot drift apart.
    void codePage()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(fromAnsi(bytes), text);
        QCOMPARE(toAnsi(text), bytes);
    }

    // A file that is read and written back unchanged must not lose a byte, including NUL and the
    // bytes without a character.
    void codePageKeepsEveryByte()
    {
        QByteArray all;
        // The counter is an int because an 8-bit one could not reach 256 and the loop would not
        // end.
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        QCOMPARE(toAnsi(fromAnsi(all)), all);
    }

    // A character the code page lacks becomes one question mark, so the rest of the line still
    // survives.
    void unmappableCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("star") << QStringLiteral(u"a\u2605b") << QByteArray("a?b");
        // Byte 0x80 already means the euro sign, so U+0080 has no byte left. U+0081 does have one,
        // as codePage shows.
        QTest::newRow("C1 control without a byte") << QString(QChar(0x0080)) << QByteArray("?");
        QTest::newRow("outside the basic plane is one ?") << QStringLiteral(u"x\U0001F600y") << QByteArray("x?y");
    }
    // Checked in one direction only: the question mark does not tell which character it replaced.
    void unmappableCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(toAnsi(text), bytes);
    }

    // CR, LF and CR LF each close a line rather than separate two. So "a\r\n" is one line with no
    // empty one after it, and a last line without an end still counts.
    void readLinesSplitting_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        // No bytes means no lines at all, not one empty line.
        QTest::newRow("empty file") << QByteArray() << QStringList();
        QTest::newRow("no line end") << QByteArray("a") << QStringList { "a" };
        QTest::newRow("final CR LF") << QByteArray("a\r\n") << QStringList { "a" };
        QTest::newRow("CR LF") << QByteArray("a\r\nb") << QStringList { "a", "b" };
        QTest::newRow("mixed ends") << QByteArray("a\rb\nc\r\nd") << QStringList { "a", "b", "c", "d" };
        QTest::newRow("empty line kept") << QByteArray("a\r\n\r\nb\r\n") << QStringList { "a", "", "b" };
        QTest::newRow("only a line end") << QByteArray("\r\n") << QStringList { "" };
        // LF closes a first empty line and CR a second one; only CR followed by LF counts as a
        // single end.
        QTest::newRow("LF CR is two ends") << QByteArray("\n\r") << QStringList { "", "" };
        // The first CR closes "a", then CR LF together close an empty line.
        QTest::newRow("CR CR LF") << QByteArray("a\r\r\n") << QStringList { "a", "" };
        QTest::newRow("decoded") << QByteArray("\x80 5\r\n") << QStringList { QStringLiteral(u"\u20AC 5") };
    }
    void readLinesSplitting()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        const QString path = m_root + "/f.txt";
        QVERIFY(testsupport::writeBytes(path, bytes));
        // The old entry must be gone afterwards: readLines replaces the list and does not append
        // to it.
        QStringList got { "stale" };
        QVERIFY(readLines(path, got));
        QCOMPARE(got, lines);
    }

    // A missing file is reported through the return value by all three readers.
    void readMissingFile()
    {
        QStringList lines;
        QByteArray bytes;
        QString text;
        QVERIFY(!readLines(m_root + "/none.txt", lines));
        QVERIFY(!readBytes(m_root + "/none.txt", bytes));
        QVERIFY(!readText(m_root + "/none.txt", text));
    }

    // The cap itself is still allowed; the first refused size is one byte above it.
    void largestFileRead_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("read");
        QTest::newRow("at the cap") << kLargestReadBytes << true;
        QTest::newRow("one byte more") << kLargestReadBytes + 1 << false;
        QTest::newRow("40 GB") << testsupport::kFortyGigabytes << false;
    }
    void largestFileRead()
    {
        // Refused before anything is allocated: a sparse file of 40 GB costs no room on disk,
        // reading it whole would end the program.
        QFETCH(qint64, size);
        QFETCH(bool, read);
        const QString path = m_root + "/big.txt";
        QVERIFY(testsupport::makeSparseFile(path, size));
        // A refused read must also empty the buffer, so a caller who ignores the result does not
        // go on with old content.
        QByteArray bytes("stale");
        QCOMPARE(readBytes(path, bytes), read);
        QCOMPARE(bytes.size(), read ? size : 0);
        // Frees the bytes before the same file is read again as text; at the cap both copies would
        // otherwise be in memory together.
        bytes.clear();
        QString text;
        QCOMPARE(readText(path, text), read);
        text.clear();
        if (!read) {
            QStringList lines;
            QVERIFY(!readLines(path, lines));
        }
        // Opening works for every size here. The cap is applied again by readOpenFile, so a caller
        // who opens the file first does not get round it.
        QFile file;
        QVERIFY(openPlainForReading(path, file));
        QCOMPARE(readOpenFile(file, bytes), read);
    }

    // The cap counts lines, not line ends, so the result must be the same with and without a final
    // CR LF.
    void largestLineCount_data()
    {
        QTest::addColumn<qsizetype>("count");
        QTest::addColumn<QByteArray>("end"); // after the last line
        QTest::addColumn<bool>("read");
        QTest::newRow("at the cap") << kLargestLineCount << QByteArray("\r\n") << true;
        QTest::newRow("at the cap, no final line end") << kLargestLineCount << QByteArray() << true;
        QTest::newRow("one line more") << kLargestLineCount + 1 << QByteArray("\r\n") << false;
        QTest::newRow("one line more, no final line end") << kLargestLineCount + 1 << QByteArray() << false;
    }
    void largestLineCount()
    {
        // One-letter lines, far under the byte cap: more lines than the cap are refused whole.
        QFETCH(qsizetype, count);
        QFETCH(QByteArray, end);
        QFETCH(bool, read);
        // For a count of 3 this gives "a\r\na\r\na" plus the end: three lines, with two line ends
        // or three.
        QByteArray bytes = QByteArray("a\r\n").repeated(count - 1) + "a" + end;
        const QString path = m_root + "/lines.txt";
        QVERIFY(writeBytesAtomic(path, bytes));
        bytes.clear();
        QStringList lines { QStringLiteral("stale") };
        QCOMPARE(readLines(path, lines), read);
        // Too many lines leave an empty list, neither the first part of the file nor the old
        // entry.
        QCOMPARE(lines.size(), read ? count : 0);
    }

    // Opening a pipe for reading normally blocks until a writer comes, and a link hides what it
    // points to, so the kind must be judged at the link's target.
    void onlyPlainFilesAreRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("link to a named pipe") << "link to pipe";
        QTest::newRow("device") << "device";
        QTest::newRow("folder") << "folder";
    }
    void onlyPlainFilesAreRead()
    {
        // Something put in a plan's place between listing and reading: the read fails at once,
        // it never waits for a writer, and a copy of it fails the same way.
        QFETCH(QString, kind);
        const QString path = m_root + "/plan.txt";
        const QString pipe = m_root + "/pipe";
        // A reader held in the open of the pipe is let go after a while.
        PipeInPlace fifo(kind == QLatin1String("pipe") ? path : pipe);
        // The pipe is made in every row, but sits at plan.txt only in the first. The link row
        // points to it; the device and folder rows leave it unused.
        QVERIFY(fifo.made());
        if (kind == QLatin1String("link to pipe"))
            QVERIFY(QFile::link(pipe, path));
        else if (kind == QLatin1String("device"))
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(path));
        // The target has content beforehand to show that a failed copy does not touch it.
        QVERIFY(testsupport::writeBytes(m_root + "/to.txt", "old"));

        QByteArray bytes;
        QString text;
        QStringList lines;
        QString error;
        // Results are collected first and checked later, so that a read which hung is reported as
        // such and not merely as a wrong result.
        const bool readB = readBytes(path, bytes);
        const bool readT = readText(path, text);
        const bool readL = readLines(path, lines);
        const bool copied = copyFileReplacing(path, m_root + "/to.txt", &error);
        QVERIFY2(!fifo.wasHeld(), "a read waited for a writer");
        QVERIFY(!readB);
        QVERIFY(!readT);
        QVERIFY(!readL);
        QVERIFY(!copied);
        QVERIFY(!error.isEmpty());
        QCOMPARE(get(m_root + "/to.txt"), QByteArray("old"));
    }

    void writeLinesAsWindowsText()
    {
        const QString path = m_root + "/out.txt";
        QString error;
        QVERIFY2(writeLines(path, { QStringLiteral(u"caf\u00E9"), "", QStringLiteral(u"\u20AC") }, &error),
            qPrintable(error));
        QCOMPARE(get(path), QByteArray("caf\xE9\r\n\r\n\x80\r\n"));
        // An empty list still replaces the old content and leaves a file of no bytes; a deleted
        // file would show up as the marker from get().
        QVERIFY(writeLines(path, {}));
        QCOMPARE(get(path), QByteArray());
    }

    void writeReplacesLongerFileWhole()
    {
        const QString path = m_root + "/settings.cfg";
        // Writing 5 bytes over these 5000 without cutting the file would leave 4995 of them
        // behind.
        QVERIFY(testsupport::writeBytes(path, QByteArray(5000, 'x')));
        QVERIFY(writeBytesAtomic(path, "short"));
        QCOMPARE(get(path), QByteArray("short"));
        // No temporary file is left beside it.
        QCOMPARE(QDir(m_root).entryList(QDir::Files | QDir::Hidden), QStringList { "settings.cfg" });
    }

    // Names differing only in case mean the same file to the program. On a case-sensitive disk,
    // writing the name as given would leave two settings files side by side.
    void writeFindsExistingSpelling()
    {
        QVERIFY(testsupport::writeBytes(m_root + "/QL_Settings.cfg", "old"));
        QVERIFY(writeBytesAtomic(m_root + "/ql_settings.CFG", "new"));
        QCOMPARE(get(m_root + "/QL_Settings.cfg"), QByteArray("new"));
        QCOMPARE(QDir(m_root).entryList(QDir::Files), QStringList { "QL_Settings.cfg" });
    }

    void writeFailureInReadOnlyFolderKeepsOldFile()
    {
        // Root may write into the folder whatever its permissions, so the expected failure would
        // not happen.
        if (::geteuid() == 0)
            QSKIP("folder permissions do not hold back root");
        const QString folder = m_root + "/ro";
        QVERIFY(testsupport::writeBytes(folder + "/keep.txt", "old text"));
        // Without write permission on the folder no entry can be created or renamed in it, though
        // keep.txt itself can still be reached.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        QString error;
        // The result is kept and checked later because a failing QVERIFY leaves the function at
        // once, and the folder would stay read-only and hinder the clean-up of m_dir.
        const bool ok = writeBytesAtomic(folder + "/keep.txt", "new", &error);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!ok);
        QVERIFY(!error.isEmpty());
        QCOMPARE(get(folder + "/keep.txt"), QByteArray("old text"));
    }

    // In the first row 65536 bytes meet a limit of 1024, in the second 100 bytes meet a limit of
    // 4. The second catches code that checks its writes but not the final flush.
    void writeFailureMidwayKeepsOldFile_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("size");
        QTest::newRow("larger than the write buffer") << 1024 << 64 * 1024;
        QTest::newRow("inside the write buffer") << 4 << 100;
    }

    void writeFailureMidwayKeepsOldFile()
    {
        // A size limit makes the write itself fail, even for root; a small write that stays in
        // the write buffer fails only when it is flushed.
        QFETCH(int, limit);
        QFETCH(int, size);
        const QString path = m_root + "/plan.txt";
        QVERIFY(testsupport::writeBytes(path, "old text"));
        struct rlimit old { };
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
        struct rlimit small = old;
        // Only the soft limit is lowered; an ordinary user could not raise the hard limit again.
        small.rlim_cur = rlim_t(limit);
        // The default action of SIGXFSZ ends the process. With the signal ignored, the write
        // returns an error instead.
        auto previous = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        QString error;
        // The limit holds for the whole process, including QtTest's own output to a file, so it is
        // lifted before anything is checked.
        const bool ok = writeBytesAtomic(path, QByteArray(size, 'n'), &error);
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previous);
        QVERIFY(!ok);
        // The failure says why; the caller's notice names the file, and no path fits a notice.
        QVERIFY(!error.isEmpty() && !error.contains(m_root));
        QCOMPARE(get(path), QByteArray("old text"));
        // The half-written temporary file must be gone as well, hidden or not.
        QCOMPARE(QDir(m_root).entryList(QDir::Files | QDir::Hidden), QStringList { "plan.txt" });
    }

    // The missing parent folder is not created; callers that need it use makeFolder first.
    void writeIntoMissingFolderFails()
    {
        QString error;
        QVERIFY(!writeBytesAtomic(m_root + "/nofolder/x.txt", "x", &error));
        QVERIFY(!error.isEmpty());
    }

    // Case and the kind of slash do not matter, and a wildcard in the last part asks whether at
    // least one entry matches.
    void pathExistsCases_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("exists");
        QTest::newRow("folder") << "Plans" << true;
        // A trailing separator of either kind makes the answer false even though the folder
        // exists.
        QTest::newRow("folder with trailing slash") << "Plans/" << false;
        QTest::newRow("folder with trailing backslash") << "Plans\\" << false;
        QTest::newRow("file") << "Plans/KLAX.txt" << true;
        QTest::newRow("file with backslash") << "Plans\\KLAX.txt" << true;
        QTest::newRow("other case") << "PLANS/klax.TXT" << true;
        QTest::newRow("wildcard hit") << "Plans/*.TXT" << true;
        QTest::newRow("question mark hit") << "plans/K?AX.txt" << true;
        QTest::newRow("wildcard miss") << "Plans/*.bgl" << false;
        QTest::newRow("wildcard in missing folder") << "Nope/*.txt" << false;
        QTest::newRow("missing file") << "Plans/EGLL.txt" << false;
        QTest::newRow("empty") << "" << false;
    }
    void pathExistsCases()
    {
        QFETCH(QString, relative);
        QFETCH(bool, exists);
        QVERIFY(testsupport::writeBytes(m_root + "/Plans/KLAX.txt", "x"));
        // The empty row is passed on as it is; with m_root in front it would test a folder with a
        // trailing slash instead.
        const QString path = relative.isEmpty() ? relative : m_root + "/" + relative;
        QCOMPARE(pathExists(path), exists);
    }

    void pathExistsRootAndRelative()
    {
        QVERIFY(!pathExists("/"));
        // Relative paths are found from the program folder, the current directory.
        QVERIFY(QDir::setCurrent(m_root));
        QVERIFY(testsupport::writeBytes(m_root + "/ttools/source/Airports.txt", "x"));
        QVERIFY(pathExists("ttools\\source\\*.txt"));
        QVERIFY(pathExists("TTools\\Source"));
        QVERIFY(!pathExists("ttools\\result\\*.bgl"));
        // Later tests expect to start from m_dir, not from this test's folder.
        QVERIFY(QDir::setCurrent(m_dir.path()));
    }

    // Each part of the path is looked up on disk without regard to case and takes the spelling
    // found there. From the first part that is missing, the rest stays as given, so a new file can
    // be created under its own name.
    void joinPathLooksUpCase_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("expected");
        QTest::newRow("existing file") << "\\SCENERY\\world\\Scenery\\demcat19.BGL"
                                       << "Scenery/World/scenery/demcat19.bgl";
        QTest::newRow("missing leaf keeps its spelling") << "scenery\\WORLD\\scenery\\QuenloNEW.bgl"
                                                         << "Scenery/World/scenery/QuenloNEW.bgl";
        // SCENERY becomes Scenery, Nope is not found, and WORLD therefore stays, although a World
        // exists directly under Scenery.
        QTest::newRow("missing middle stops the lookup") << "SCENERY\\Nope\\WORLD"
                                                         << "Scenery/Nope/WORLD";
        QTest::newRow("trailing separator kept") << "scenery\\world\\"
                                                 << "Scenery/World/";
        QTest::newRow("doubled separators") << "Scenery\\\\World"
                                            << "Scenery/World";
        QTest::newRow("exact spelling first") << "data"
                                              << "data";
        // DATA equals neither folder exactly, so the sorted order decides: "D" comes before "d",
        // which makes the choice the same on each run.
        QTest::newRow("other spelling takes the first sorted") << "DATA"
                                                               << "Data";
    }
    void joinPathLooksUpCase()
    {
        QFETCH(QString, relative);
        QFETCH(QString, expected);
        QVERIFY(testsupport::writeBytes(m_root + "/Scenery/World/scenery/demcat19.bgl", "x"));
        // Both spellings can exist side by side only on a case-sensitive file system, which these
        // rows need.
        QDir().mkpath(m_root + "/data");
        QDir().mkpath(m_root + "/Data");
        QCOMPARE(joinPath(m_root, relative), m_root + "/" + expected);
    }

    // An absolute path stays absolute and a relative one stays relative. An empty base in joinPath
    // means the current folder and must not put a slash in front, which would point to the root.
    void nativePathOfAbsoluteAndRelative()
    {
        QVERIFY(testsupport::writeBytes(m_root + "/Folder/File.txt", "x"));
        QCOMPARE(nativePath(m_root + "\\folder\\FILE.TXT"), m_root + "/Folder/File.txt");
        QVERIFY(QDir::setCurrent(m_root));
        QCOMPARE(nativePath("FOLDER\\file.txt"), QString("Folder/File.txt"));
        QCOMPARE(joinPath("", "folder"), QString("Folder"));
        QVERIFY(QDir::setCurrent(m_dir.path()));
        QCOMPARE(nativePath(QString()), QString());
    }

    // The pattern must cover the whole name, a star may stand for nothing, and a question mark
    // stands for exactly one character.
    void wildcardMatching_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("match");
        QTest::newRow("ext any case") << "*.bgl*"
                                      << "x.BGL" << true;
        QTest::newRow("ext and more") << "*.bgl*"
                                      << "TrafficX.bgl.bak" << true;
        QTest::newRow("plain ext exact end") << "*.txt"
                                             << "a.txt.bak" << false;
        // "*.*" means every file, as on Windows, so a name without a dot matches too.
        QTest::newRow("star dot star takes no dot") << "*.*"
                                                    << "README" << true;
        QTest::newRow("question mark one char") << "?.txt"
                                                << "ab.txt" << false;
        // If the star takes only X, the pattern ends at the first b with "Yb" left over. The
        // matcher has to go back and let the star take "XbY".
        QTest::newRow("star backtracks") << "a*b"
                                         << "aXbYb" << true;
        QTest::newRow("star needs the tail") << "a*b"
                                             << "aXbY" << false;
        QTest::newRow("no wildcard") << "AIRPORTS.TXT"
                                     << "Airports.txt" << true;
        QTest::newRow("empty name") << "*"
                                    << "" << true;
    }
    void wildcardMatching()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, name);
        QFETCH(bool, match);
        QCOMPARE(wildcardMatch(pattern, name), match);
    }

    void listFilesPatternAndOrder()
    {
        for (const char* name : { "b.bgl", "TrafficX.bgl", "a.bgl", "A.bgl", "C.BGL", "x.bgl.bak", "plan.txt" })
            QVERIFY(testsupport::writeBytes(m_root + "/" + name, "x"));
        // This folder's name fits the pattern, but listFiles must leave it out.
        QDir().mkpath(m_root + "/folder.bgl");
        bool ok = false;
        // Sorting ignores case first, so C.BGL comes after b.bgl; names equal but for case are
        // then ordered by character code, A.bgl before a.bgl.
        QCOMPARE(listFiles(m_root, "*.bgl*", &ok),
            (QStringList { "A.bgl", "a.bgl", "b.bgl", "C.BGL", "TrafficX.bgl", "x.bgl.bak" }));
        QVERIFY(ok);
        QCOMPARE(listFiles(m_root + "\\", "*.TXT"), QStringList { "plan.txt" });
        // Without a pattern all seven files are listed, and the folder is still left out.
        QCOMPARE(listFiles(m_root).size(), 7);
    }

    // An empty list alone could also mean an empty folder; the flag tells the two apart.
    void listFilesOfMissingFolder()
    {
        bool ok = true;
        QVERIFY(listFiles(m_root + "/missing", "*", &ok).isEmpty());
        QVERIFY(!ok);
        QVERIFY(listFolders(m_root + "/missing", &ok).isEmpty());
        QVERIFY(!ok);
    }

    // Same order as listFiles, with the plain file left out.
    void listFoldersSorted()
    {
        for (const char* name : { "beta", "Alpha", "alpha", "Gamma" })
            QDir().mkpath(m_root + "/" + name);
        QVERIFY(testsupport::writeBytes(m_root + "/file", "x"));
        QCOMPARE(listFolders(m_root), (QStringList { "Alpha", "alpha", "beta", "Gamma" }));
    }

    // Hidden files count, subfolders and their content do not: a.txt and .hidden make 2. A missing
    // folder gives 0, the same as an empty one.
    void countFilesCountsOnlyFiles()
    {
        QCOMPARE(countFiles(m_root), 0);
        QDir().mkpath(m_root + "/sub");
        QCOMPARE(countFiles(m_root), 0);
        QVERIFY(testsupport::writeBytes(m_root + "/a.txt", "x"));
        QVERIFY(testsupport::writeBytes(m_root + "/.hidden", "x"));
        QVERIFY(testsupport::writeBytes(m_root + "/sub/inner.txt", "x"));
        QCOMPARE(countFiles(m_root), 2);
        QCOMPARE(countFiles(m_root + "/missing"), 0);
    }

    void lastWriteTime()
    {
        const QString path = m_root + "/stamp.txt";
        QVERIFY(!lastWriteUtc(path).isValid());
        QVERIFY(testsupport::writeBytes(path, "x"));
        const QDateTime when(QDate(2004, 7, 1), QTime(12, 30, 0), Qt::UTC);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
        f.close();
        QCOMPARE(lastWriteUtc(path), when);
        // Comparing two QDateTime values compares the moment only, so a result in local time would
        // pass the check above; the time spec needs its own.
        QCOMPARE(lastWriteUtc(path).timeSpec(), Qt::UTC);
    }

    void copyReplacesTargetWhole()
    {
        QVERIFY(testsupport::writeBytes(m_root + "/from.bgl", "new"));
        QVERIFY(testsupport::writeBytes(m_root + "/to.bgl", QByteArray(3000, 'o')));
        // Sets the execute bit on the source, which the copy has to carry over.
        QFile::setPermissions(m_root + "/from.bgl", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QString error;
        QVERIFY2(copyFileReplacing(m_root + "/FROM.bgl", m_root + "/to.bgl", &error), qPrintable(error));
        QCOMPARE(get(m_root + "/to.bgl"), QByteArray("new"));
        QCOMPARE(get(m_root + "/from.bgl"), QByteArray("new"));
        // A copied program must stay runnable.
        QVERIFY(QFileInfo(m_root + "/to.bgl").isExecutable());
        // Copying a file onto itself succeeds and keeps it; emptying the target before reading
        // would lose the content.
        QVERIFY(copyFileReplacing(m_root + "/from.bgl", m_root + "/from.bgl"));
        QCOMPARE(get(m_root + "/from.bgl"), QByteArray("new"));
    }

    // Three ways to fail: no source, a folder as the source, and a target folder that does not
    // exist. The file to.bgl must come through all of them unchanged.
    void copyFailuresLeaveTarget()
    {
        QVERIFY(testsupport::writeBytes(m_root + "/to.bgl", "old"));
        QString error;
        QVERIFY(!copyFileReplacing(m_root + "/missing.bgl", m_root + "/to.bgl", &error));
        QVERIFY(!error.isEmpty() && !error.contains(m_root));
        QCOMPARE(get(m_root + "/to.bgl"), QByteArray("old"));
        QVERIFY(!copyFileReplacing(m_root, m_root + "/to.bgl", &error));
        QCOMPARE(get(m_root + "/to.bgl"), QByteArray("old"));
        QVERIFY(!copyFileReplacing(m_root + "/to.bgl", m_root + "/nofolder/x.bgl", &error));
        QCOMPARE(get(m_root + "/to.bgl"), QByteArray("old"));
    }

    void renameRemoveMakeFolder()
    {
        QVERIFY(testsupport::writeBytes(m_root + "/a.txt", "a"));
        QVERIFY(testsupport::writeBytes(m_root + "/b.txt", "b"));
        QString error;
        QVERIFY(renameReplacing(m_root + "/a.txt", m_root + "/b.txt", &error));
        QCOMPARE(get(m_root + "/b.txt"), QByteArray("a"));
        QVERIFY(!QFile::exists(m_root + "/a.txt"));
        // The first rename moved a.txt away, so the same source is now missing.
        QVERIFY(!renameReplacing(m_root + "/a.txt", m_root + "/c.txt", &error));
        QVERIFY(!error.isEmpty());

        QVERIFY(removeFile(m_root + "/B.TXT", &error));
        QVERIFY(!QFile::exists(m_root + "/b.txt"));
        // Cleared because the failed rename left its text here, and the check below must see a
        // message from removeFile.
        error.clear();
        QVERIFY(!removeFile(m_root + "/b.txt", &error));
        QVERIFY(!error.isEmpty());

        // Both levels are missing and are made in one call. Asking again for a folder that exists
        // counts as success.
        QVERIFY(makeFolder(m_root + "\\ttools\\source", &error));
        QVERIFY(QFileInfo(m_root + "/ttools/source").isDir());
        QVERIFY(makeFolder(m_root + "/ttools/source"));
        QVERIFY(!removeFile(m_root + "/ttools", &error));
        QVERIFY(testsupport::writeBytes(m_root + "/blocker", "x"));
        error.clear();
        // A plain file stands where the parent folder would have to be. Unlike the write and copy
        // errors, this message must name the path that is in the way.
        QVERIFY(!makeFolder(m_root + "/blocker/sub", &error));
        QVERIFY(error.contains("blocker"));
    }
};

// Runs without a GUI application object, so no display is needed.
QTEST_GUILESS_MAIN(TestFiles)
#include "tst_files.moc"
