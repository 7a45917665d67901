// The archive of the airport database: what the archiver writes, what the extractor reads out of
// it, and the archives it refuses.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>
#include <zip.h>

#include "mapview/database/ZipArchive.h"
#include "support/PipeInPlace.h"
#include "support/FileBytes.h"

using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

// An archive with the given members, written with libzip directly.
void makeZip(const QString& path, const QList<QPair<QByteArray, QByteArray>>& members)
{
    // A QVERIFY that fails in this helper returns from the helper alone: the test is marked as
    // failed, but its caller carries on with whatever archive is there.
    int code = 0;
    // ZIP_TRUNCATE drops the members of an archive already at that path, so a second call replaces
    // the first one's result instead of adding to it.
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    QVERIFY(archive);
    for (const auto& member : members) {
        // The last argument, 0, leaves the buffer with the caller. libzip reads it in zip_close(),
        // so the members must stay alive and unchanged until then.
        zip_source_t* data
            = zip_source_buffer(archive, member.second.constData(), zip_uint64_t(member.second.size()), 0);
        // The raw flag stores the name's bytes as given, which lets tests write names such as
        // "../o.oco" or one with a backslash.
        QVERIFY(zip_file_add(archive, member.first.constData(), data, ZIP_FL_ENC_RAW) >= 0);
    }
    QCOMPARE(zip_close(archive), 0);
}

// Hidden entries are listed too, so a scratch file left under a dot name would show up in the
// comparisons. Sorting by name puts capitals first, hence "QL.ql" before "o.oco".
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray sampleIndex()
{
    QByteArray bytes;
    for (int i = 0; i < 2000; ++i)
        bytes += "United States|Texas|Austin|Field " + QByteArray::number(i) + "|K" + QByteArray::number(i) + "|\r\n";
    // The length is given because the tail begins with a zero byte, at which a plain C string
    // would end: 3 bytes and the 12 characters of " binary tail" make 15. The tail shows whether
    // the bytes pass through without text conversion.
    return bytes + QByteArray("\x00\xff\x80 binary tail", 15);
}

} // namespace

// Each test works in a temporary folder of its own, so archives from one do not reach another.
// ZipArchiver and ZipExtractor are used without an object.
class TestZipArchive : public QObject {
    Q_OBJECT
private slots:
    void roundTrip()
    {
        QTemporaryDir program;
        const QByteArray bytes = sampleIndex();
        QVERIFY(writeBytes(program.filePath(QStringLiteral("o.oco")), bytes));
        const QString archive = program.filePath(QStringLiteral("QL.ql"));
        QString error;
        QVERIFY2(
            ZipArchiver::write(archive, program.filePath(QStringLiteral("o.oco")), QStringLiteral("o.oco"), &error),
            qPrintable(error));

        // One member under its bare name.
        int code = 0;
        // The archive is opened with libzip itself, so a naming mistake shared by the archiver and
        // the extractor would still show.
        zip_t* zip = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &code);
        QVERIFY(zip);
        QCOMPARE(zip_get_num_entries(zip, 0), zip_int64_t(1));
        QCOMPARE(QByteArray(zip_get_name(zip, 0, 0)), QByteArray("o.oco"));
        // The name is copied into a QByteArray before this, as the pointer from zip_get_name()
        // belongs to the open archive. Discarding closes it without writing.
        zip_discard(zip);

        QByteArray member;
        QVERIFY2(ZipExtractor::read(archive, QStringLiteral("o.oco"), member, &error), qPrintable(error));
        QCOMPARE(member, bytes);
        QCOMPARE(entries(program.path()), (QStringList { QStringLiteral("QL.ql"), QStringLiteral("o.oco") }));
    }

    // The source is called AirportIndex and lies two folders down, yet the member is found as
    // o.oco: neither the source's name nor its path may end up in the archive.
    void theMemberTakesItsBareNameWhateverTheSource()
    {
        QTemporaryDir program;
        QVERIFY(QDir(program.path()).mkpath(QStringLiteral("deep/er")));
        const QString source = program.filePath(QStringLiteral("deep/er/AirportIndex"));
        QVERIFY(writeBytes(source, "Spain|Madrid|Madrid|Barajas|LEMD|\r\n"));
        QVERIFY(ZipArchiver::write(program.filePath(QStringLiteral("QL.ql")), source));
        QByteArray member;
        QVERIFY(ZipExtractor::read(program.filePath(QStringLiteral("QL.ql")), QStringLiteral("o.oco"), member));
        QCOMPARE(member, QByteArray("Spain|Madrid|Madrid|Barajas|LEMD|\r\n"));
    }

    // Some kinds name a way of spoiling the archive. The others serve as the name of an extra
    // member, so a new row with a bad member name needs no new branch in refusals().
    void refusals_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("not a zip") << "text";
        QTest::newRow("empty file") << "empty";
        QTest::newRow("cut short") << "truncated";
        QTest::newRow("damaged member") << "corrupt";
        QTest::newRow("member leading up") << "../o.oco";
        QTest::newRow("member leading up, backslash") << "..\\o.oco";
        QTest::newRow("member in a folder leading up") << "a/../../o.oco";
        QTest::newRow("absolute member") << "/tmp/o.oco";
        QTest::newRow("drive member") << "C:\\o.oco";
        QTest::newRow("no o.oco") << "other.txt";
        QTest::newRow("missing archive") << "missing";
        QTest::newRow("member unpacking past the cap") << "bomb";
    }
    void refusals()
    {
        QFETCH(QString, kind);
        QTemporaryDir program;
        const QString archive = program.filePath(QStringLiteral("QL.ql"));
        const QByteArray bytes = sampleIndex();
        if (kind == QLatin1String("text")) {
            QVERIFY(writeBytes(archive, "United States|Texas|Austin|Bergstrom|KAUS|\r\n"));
        } else if (kind == QLatin1String("empty")) {
            QVERIFY(writeBytes(archive, QByteArray()));
        } else if (kind == QLatin1String("truncated") || kind == QLatin1String("corrupt")) {
            QVERIFY(writeBytes(program.filePath(QStringLiteral("src")), bytes));
            QVERIFY(ZipArchiver::write(archive, program.filePath(QStringLiteral("src"))));
            QByteArray zipped = readBytes(archive);
            if (kind == QLatin1String("truncated")) {
                // The directory of a zip file stands at its end, so cutting off the last third
                // removes what a reader needs to find the members.
                zipped.chop(zipped.size() / 3);
            } else {
                // A byte of the compressed data, well inside the member.
                zipped[60] = char(zipped.at(60) ^ 0x5a);
                zipped[61] = char(zipped.at(61) ^ 0x5a);
            }
            QVERIFY(writeBytes(archive, zipped));
        } else if (kind == QLatin1String("bomb")) {
            // Zeros pack into a small archive that unpacks to more than any airport index.
            makeZip(archive, { { "o.oco", QByteArray(kLargestMemberBytes + 1, '\0') } });
            // Checks that the archive itself is small, so a limit on the archive's size would not
            // catch it: the unpacked size has to be what is refused.
            QVERIFY(QFileInfo(archive).size() < 1024 * 1024);
        } else if (kind != QLatin1String("missing")) {
            // A sound o.oco stands beside the badly named member, and it is the sound one that is
            // asked for below. The read must still fail, so one such name refuses the whole
            // archive.
            makeZip(archive, { { "o.oco", "fine" }, { kind.toUtf8(), "escaped" } });
            // The archive just written does hold an o.oco, so it is replaced by one that lacks it.
            if (kind == QLatin1String("other.txt"))
                makeZip(archive, { { "other.txt", "not it" } });
        }
        QString error;
        QByteArray member;
        // For the "missing" kind nothing was written, so this read meets a path that does not
        // exist.
        QVERIFY(!ZipExtractor::read(archive, QStringLiteral("o.oco"), member, &error));
        QVERIFY(!error.isEmpty());
    }

    // The airport information utility archives what the drive search found under the index's
    // name: a named pipe there must fail at once, not hold the window until something writes.
    void aPipeAsTheSourceIsRefusedAtOnce()
    {
        QTemporaryDir folder;
        const QString source = folder.filePath(QStringLiteral("AirportIndex"));
        PipeInPlace pipe(source);
        QVERIFY(pipe.made());
        QString error;
        QVERIFY(!ZipArchiver::write(folder.filePath(QStringLiteral("QL.ql")), source, QStringLiteral("o.oco"), &error));
        QVERIFY(!pipe.wasHeld());
        QVERIFY(!error.isEmpty());
        // A refused source must not leave an archive behind, not even an empty one.
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("QL.ql"))));
    }

    void onlyTheMemberOfThatNameIsRead()
    {
        QTemporaryDir program;
        const QString archive = program.filePath(QStringLiteral("QL.ql"));
        // The member in a sub-folder comes first, so matching on the last part of the name would
        // return "y". A folder in a name is no ground for refusal so long as it does not lead up.
        makeZip(archive, { { "readme.txt", "x" }, { "sub/o.oco", "y" }, { "o.oco", "the one" } });
        QByteArray member;
        QVERIFY(ZipExtractor::read(archive, QStringLiteral("o.oco"), member));
        QCOMPARE(member, QByteArray("the one"));
    }

    void aFailedWriteKeepsTheOldArchive_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("source missing") << "source";
        QTest::newRow("folder not writable") << "folder";
        QTest::newRow("member name with a folder") << "name";
        QTest::newRow("source larger than a reader takes") << "large";
    }
    void aFailedWriteKeepsTheOldArchive()
    {
        QFETCH(QString, failure);
        QTemporaryDir program;
        const QString archive = program.filePath(QStringLiteral("QL.ql"));
        const QString source = program.filePath(QStringLiteral("o.oco"));
        QVERIFY(writeBytes(source, "old|||||\r\n"));
        QVERIFY(ZipArchiver::write(archive, source));
        const QByteArray old = readBytes(archive);
        // The source now differs from what the archive holds, so a write that went through by
        // mistake would change the archive's bytes and be noticed below.
        QVERIFY(writeBytes(source, sampleIndex()));

        QString member = QStringLiteral("o.oco");
        QString from = source;
        if (failure == QLatin1String("source"))
            from = program.filePath(QStringLiteral("gone"));
        if (failure == QLatin1String("name"))
            member = QStringLiteral("../o.oco");
        if (failure == QLatin1String("large")) {
            QFile large(source);
            QVERIFY(large.open(QIODevice::ReadWrite));
            // One byte over the cap: the archiver has to turn down what ZipExtractor would later
            // refuse to read.
            QVERIFY(large.resize(kLargestMemberBytes + 1)); // sparse: nothing is written
        }
        if (failure == QLatin1String("folder")) {
            if (::geteuid() == 0)
                QSKIP("the super-user writes into any folder");
            // Without write permission no new file can be made in the folder, while the archive in
            // it can still be read.
            QVERIFY(QFile::setPermissions(program.path(), QFile::ReadOwner | QFile::ExeOwner));
        }
        QString error;
        const bool written = ZipArchiver::write(archive, from, member, &error);
        // Permissions come back before the checks, because a failing check returns at once and the
        // temporary folder could then not be emptied and removed.
        QFile::setPermissions(program.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!written);
        QVERIFY(!error.isEmpty());
        QCOMPARE(readBytes(archive), old);
        // Besides the unchanged archive, no half-written file may remain next to it.
        QCOMPARE(entries(program.path()), (QStringList { QStringLiteral("QL.ql"), QStringLiteral("o.oco") }));
    }

    // The second write must replace the member rather than add another or fail because the archive
    // exists. The final listing shows that nothing else stays in the folder.
    void aNewArchiveReplacesTheOld()
    {
        QTemporaryDir program;
        const QString archive = program.filePath(QStringLiteral("QL.ql"));
        const QString source = program.filePath(QStringLiteral("src"));
        QVERIFY(writeBytes(source, "first"));
        QVERIFY(ZipArchiver::write(archive, source));
        QVERIFY(writeBytes(source, "second"));
        QVERIFY(ZipArchiver::write(archive, source));
        QByteArray member;
        QVERIFY(ZipExtractor::read(archive, QStringLiteral("o.oco"), member));
        QCOMPARE(member, QByteArray("second"));
        QCOMPARE(entries(program.path()), (QStringList { QStringLiteral("QL.ql"), QStringLiteral("src") }));
    }
};

QTEST_GUILESS_MAIN(TestZipArchive)
#include "tst_ZipArchive.moc"
