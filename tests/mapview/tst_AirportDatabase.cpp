// The airport database as its readers see it: the field rule, the lookup by code against a
// plain scan, the record order and the archive it is loaded from.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <zip.h>

#include "mapview/database/AirportDatabase.h"
#include "mapview/database/ZipArchive.h"

namespace {

// The lookup every reader is held to: the first record holding the code whose country is set.
int linearScan(const QStringList& lines, const QString& code)
{
    // Records are visited from index 0 up and the first match returns, so a code held by several
    // records answers with the lowest index: KLAX is the code of record 2 and the city of record
    // 7, and the scan gives 2.
    for (int i = 0; i < lines.size(); ++i) {
        // Bars go on both ends so that the first and last fields match like the inner ones: the
        // Mexican line has no closing bar of its own, yet once wrapped it contains "|MMGL|".
        const QString wrapped = QLatin1Char('|') + lines.at(i) + QLatin1Char('|');
        // A record without a country is passed over even when it holds the code, and the loop goes
        // on to later records. That is why KXXX and KNON give -1.
        if (wrapped.contains(QLatin1Char('|') + code + QLatin1Char('|')) && !airportField(lines.at(i), 1).isEmpty())
            return i;
    }
    return -1;
}

const QByteArray kSample = "United States|Washington|Seattle|Seattle Tacoma Intl|KSEA|x|\r\n"
                           "|||Nameless Field|KXXX|\r\n"
                           "United States|California|Los Angeles|Los Angeles Intl|KLAX|\r\n"
                           "\r\n"
                           "Broken line with KBRK\r\n"
                           "Bahamas, The||Nassau|Lynden Pindling Intl|MYNN|\r\n"
                           "|||Only Nameless|KNON|\r\n"
                           "Canada|Ontario|Toronto|Pearson Intl|CYYZ|\r\n"
                           "Canada|Ontario|KLAX|Not the first|CYKZ|\r\n"
                           "Mexico|Jalisco|Guadalajara|Miguel Hidalgo|MMGL\r\n"
                           "\xc7"
                           "ote d'Ivoire||Abidjan|F\xe9lix Houphou\xebt-Boigny|DIAP|\n"
                           "Spain|Madrid|Madrid|Barajas|LEMD|\x80uro|";

} // namespace

// The tests share no members: those that need a database build and fill their own, so they can run
// singly or in another order.
class TestAirportDatabase : public QObject {
    Q_OBJECT
private slots:
    // Fields count from 1 and must be closed by a bar, so MMGL at the end of a line reads as an
    // empty field 5. A number out of range gives an empty string rather than a failure.
    void field_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("expected");
        QTest::newRow("country") << "United States|WA|Seattle|Sea-Tac|KSEA|" << 1 << "United States";
        QTest::newRow("code") << "United States|WA|Seattle|Sea-Tac|KSEA|" << 5 << "KSEA";
        QTest::newRow("empty state") << "United States||Wake|Wake Island|PWAK|" << 2 << "";
        QTest::newRow("code without its closing bar") << "Mexico|Jalisco|Guadalajara|Hidalgo|MMGL" << 5 << "";
        QTest::newRow("no bar at all: no country") << "just text" << 1 << "";
        QTest::newRow("further field") << "A|B|C|D|E|F|" << 6 << "F";
        QTest::newRow("field past the end") << "A|B|" << 3 << "";
        QTest::newRow("field 0") << "A|B|" << 0 << "";
    }
    void field()
    {
        QFETCH(QString, line);
        QFETCH(int, n);
        QFETCH(QString, expected);
        QCOMPARE(airportField(line, n), expected);
        // Field numbers 1 to 5 map to places 0 to 4 of the array. Rows with n of 0 or 6 check
        // airportField() alone, as n - 1 would index outside it.
        if (n >= 1 && n <= 5) {
            const AirportRecord r = airportRecordFromLine(line);
            const QString fields[] = { r.country, r.state, r.city, r.name, r.icao };
            QCOMPARE(fields[n - 1], expected);
        }
    }

    // A record's index is its place among the non-empty lines, so a malformed line has to stay in
    // the count. Were it dropped, the Bahamas would move from 4 to 3 and later answers would shift
    // with it.
    void recordsKeepTheirPlaces()
    {
        AirportDatabase db;
        db.loadBytes(kSample);
        // The empty line is dropped; the broken line keeps its index and reads as empty fields.
        QCOMPARE(db.recordCount(), 11);
        QCOMPARE(db.line(3), QStringLiteral("Broken line with KBRK"));
        // A line without a bar has no closed field, so its record equals a default-built one,
        // while line() still gives the raw text.
        QCOMPARE(db.record(3), AirportRecord());
        QCOMPARE(db.record(4).country, QStringLiteral("Bahamas, The"));
        // The single byte 0xC7 has to arrive as U+00C7. Read as UTF-8 it would be malformed,
        // because the "o" after it is no continuation byte.
        QCOMPARE(db.record(9).country, QStringLiteral("\u00c7ote d'Ivoire"));
        QCOMPARE(db.record(9).name, QStringLiteral("F\u00e9lix Houphou\u00ebt-Boigny"));
        QCOMPARE(db.record(10).icao, QStringLiteral("LEMD"));
    }

    // Rows carry a code and no expected index, since findByIcao() works that out with
    // linearScan().
    void findByIcao_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("first record") << "KSEA";
        QTest::newRow("a nameless record first passes on") << "KXXX";
        QTest::newRow("code also a city later") << "KLAX";
        QTest::newRow("only nameless records") << "KNON";
        QTest::newRow("line without bars") << "KBRK";
        QTest::newRow("code of a record without its closing bar") << "MMGL";
        QTest::newRow("a city matches as a whole field") << "Toronto";
        QTest::newRow("a country matches as a whole field") << "Canada";
        QTest::newRow("part of a field does not") << "KSE";
        QTest::newRow("letters as they stand") << "ksea";
        QTest::newRow("further field") << "x";
        // Record 0 ends in a bar, so once wrapped it ends in "||" and the empty code matches
        // there: the expected answer is 0, not -1.
        QTest::newRow("empty code") << "";
        // The wrapped line of record 6 contains "|Ontario|Toronto|", so 6 is expected. A lookup
        // that compared single fields would miss it.
        QTest::newRow("code spanning two fields") << "Ontario|Toronto";
        QTest::newRow("last record without a final line end") << "LEMD";
        QTest::newRow("unknown") << "ZZZZ";
        QTest::newRow("letters beyond ASCII") << "F\u00e9lix Houphou\u00ebt-Boigny";
        QTest::newRow("a character of Windows-1252's own range") << "\u20acuro";
        QTest::newRow("a character no byte stands for") << "\u03a9SEA";
    }
    void findByIcao()
    {
        QFETCH(QString, code);
        AirportDatabase db;
        db.loadBytes(kSample);
        // The scan runs over db.lines(), so both sides see the same decoded text and the same
        // numbering.
        QCOMPARE(db.findByIcao(code), linearScan(db.lines(), code));
    }

    // Fixed indexes back up the comparison above, which would still pass if the lookup and the
    // scan were wrong in the same way.
    void findByIcaoAnswers()
    {
        AirportDatabase db;
        db.loadBytes(kSample);
        QCOMPARE(db.findByIcao(u"KXXX"), -1);
        QCOMPARE(db.findByIcao(u"KLAX"), 2);
        QCOMPARE(db.findByIcao(u"CYKZ"), 7);
    }

    // 39999 is past 32767, the largest signed 16-bit value, and would wrap to -25537 in such a
    // type. Record 32768 is the first one beyond that range.
    void moreRecordsThanSixteenBits()
    {
        QByteArray bytes;
        for (int i = 0; i < 40000; ++i)
            bytes += "Country|State|City|Airport " + QByteArray::number(i) + "|C" + QByteArray::number(i) + "|\r\n";
        AirportDatabase db;
        db.loadBytes(bytes);
        QCOMPARE(db.recordCount(), 40000);
        QCOMPARE(db.findByIcao(u"C39999"), 39999);
        QCOMPARE(db.record(32768).icao, QStringLiteral("C32768"));
    }

    void loadsFromTheProgramFolder()
    {
        QTemporaryDir program;
        QVERIFY(program.isValid());
        const QString index = program.filePath(QStringLiteral("index"));
        QFile file(index);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kSample);
        // Closing flushes the buffered bytes. Archiving before that could pack a short or empty
        // file.
        file.close();
        // No member name is passed, so this also checks that the archiver's default is the name
        // the database looks for.
        QVERIFY(ZipArchiver::write(program.filePath(QStringLiteral("QL.ql")), index));

        AirportDatabase db;
        QString error;
        QVERIFY2(db.loadFromProgramFolder(program.path(), &error), qPrintable(error));
        QCOMPARE(db.recordCount(), 11);
        QCOMPARE(db.findByIcao(u"CYYZ"), 6);
        // Nothing is left in the program folder but what was there.
        QCOMPARE(QDir(program.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    // The first load finds no archive, the second a readable one whose member has no bytes. Both
    // must fail, so a database without records does not count as loaded.
    void missingOrEmptyArchive()
    {
        QTemporaryDir program;
        AirportDatabase db;
        QString error;
        QVERIFY(!db.loadFromProgramFolder(program.path(), &error));
        QVERIFY(!error.isEmpty());

        const QString empty = program.filePath(QStringLiteral("empty"));
        QFile file(empty);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(ZipArchiver::write(program.filePath(QStringLiteral("QL.ql")), empty));
        QVERIFY(!db.loadFromProgramFolder(program.path(), &error));
        QCOMPARE(db.recordCount(), 0);
    }

    void anOversizedMemberIsRefused()
    {
        QTemporaryDir program;
        const QString source = program.filePath(QStringLiteral("index"));
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(QByteArray(kLargestMemberBytes + 1, '\n')) == kLargestMemberBytes + 1);
        file.close();
        // Written with libzip as an outside tool would; our own archiver refuses such a source.
        int code = 0;
        zip_t* archive
            = zip_open(QFile::encodeName(program.filePath(QStringLiteral("QL.ql"))).constData(), ZIP_CREATE, &code);
        QVERIFY(archive);
        // libzip reads a file source during zip_close(), so the source file has to stay in place
        // until then. A result of 0 or more is the new member's index, -1 a failure.
        QVERIFY(zip_file_add(archive, "o.oco", zip_source_file(archive, QFile::encodeName(source).constData(), 0, 0), 0)
            >= 0);
        QCOMPARE(zip_close(archive), 0);

        AirportDatabase db;
        QString error;
        QVERIFY(!db.loadFromProgramFolder(program.path(), &error));
        // The message is checked because these bytes are nothing but line ends and hold no
        // records: the load could also fail for being empty, which would prove nothing about size.
        QVERIFY(error.contains(QStringLiteral("too large")));
        QCOMPARE(db.recordCount(), 0);
    }

    void recordCap_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("records"); // -1: refused
        const int cap = AirportDatabase::kLargestRecordCount;
        QTest::newRow("at the cap") << QByteArray("a\n").repeated(cap) << cap;
        QTest::newRow("one more") << QByteArray("a\n").repeated(cap + 1) << -1;
        // Each repeat holds one record and one blank line, so the input has twice as many lines as
        // the cap. Counting line ends instead of records would refuse it.
        QTest::newRow("empty lines are no records") << QByteArray("a\r\n\r\n").repeated(cap) << cap;
    }
    void recordCap()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, records);
        AirportDatabase db;
        QCOMPARE(db.loadBytes(bytes), records >= 0);
        // A refused row holds -1, which becomes 0 here: a refused load must leave no records
        // behind.
        QCOMPARE(db.recordCount(), std::max(records, 0));
    }

    void tinyRecordsAtTheMemberCapAreRefused()
    {
        // 64 MiB of one-letter lines, 33 million records, packs to about 65 KB: refused as an
        // unreadable database rather than taking gigabytes for its lines.
        QTemporaryDir program;
        const QString source = program.filePath(QStringLiteral("index"));
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Two bytes repeated half the cap's number of times fill the member to exactly the size
        // cap. The size check lets that through, so the record count has to do the refusing.
        const QByteArray tiny = QByteArray("a\n").repeated(kLargestMemberBytes / 2);
        QCOMPARE(file.write(tiny), kLargestMemberBytes);
        file.close();
        QString error;
        QVERIFY2(ZipArchiver::write(program.filePath(QStringLiteral("QL.ql")), source, QStringLiteral("o.oco"), &error),
            qPrintable(error));
        QVERIFY(QFileInfo(program.filePath(QStringLiteral("QL.ql"))).size() < 1024 * 1024);

        AirportDatabase db;
        QVERIFY(!db.loadFromProgramFolder(program.path(), &error));
        QVERIFY2(error.contains(QStringLiteral("records")), qPrintable(error));
        QCOMPARE(db.recordCount(), 0);
        QCOMPARE(db.findByIcao(u"a"), -1);
    }

    void scratchLeftoversAreRemoved()
    {
        QTemporaryDir temp, elsewhere;
        QDir folder(temp.path());
        const QStringList leftovers { ".airports-a1B2c3", ".airports-4242-d4E5f6" };
        // The folders are given a sub-folder and a file because removing a folder that is not
        // empty takes a recursive removal.
        for (const QString& name : leftovers + QStringList { "unrelated" }) {
            QVERIFY(folder.mkpath(name + "/sub"));
            QFile member(folder.filePath(name + "/o.oco"));
            QVERIFY(member.open(QIODevice::WriteOnly));
        }
        // A link of that name is passed over, and what it leads to stays.
        QVERIFY(QDir(elsewhere.path()).mkdir(QStringLiteral("kept")));
        QVERIFY(QFile::link(elsewhere.path(), folder.filePath(QStringLiteral(".airports-link"))));

        AirportDatabase::removeScratchLeftovers(temp.path());
        // Hidden is needed for names that begin with a dot. System also lists a link whose target
        // is gone, so the link's own survival is checked apart from its target's.
        QStringList left = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
        left.sort();
        QCOMPARE(left, (QStringList { ".airports-link", "unrelated" }));
        QVERIFY(QFileInfo::exists(elsewhere.filePath(QStringLiteral("kept"))));
    }
};

// The guiless main creates a QCoreApplication, so the test runs without a display. The moc include
// after it is needed because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestAirportDatabase)
#include "tst_AirportDatabase.moc"
