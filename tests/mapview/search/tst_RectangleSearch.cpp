// The rectangle search without its window: corners of a drag in degrees, the airports inside,
// their result lines through the search accelerator and its cache, and the count texts.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "mapview/database/AirportDatabase.h"
#include "mapview/search/RectangleSearch.h"
#include "mapview/search/SearchAccelerator.h"
#include "platform/TextFile.h"

using namespace search;

namespace {

// Each record ends in CR LF, the last one too, so the lines go through the database's own parser
// in loadBytes just as the bytes of a file would.
AirportDatabase databaseOf(const QStringList& lines)
{
    AirportDatabase db;
    db.loadBytes(platform::toAnsi(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    return db;
}

// This must stay a void function, because QVERIFY returns without a value when its check fails.
void setModified(const QString& path, const QDateTime& when)
{
    QFile file(path);
    // setFileTime needs an open file, and ReadWrite keeps what is already in it, where WriteOnly
    // alone would empty the file and lose the cache lines under test.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
}

} // namespace

class TestRectangleSearch : public QObject {
    Q_OBJECT
private slots:
    // A map pixel is 0.45 degrees: x from 0 to 800 spans 180 W to 180 E, y from 0 to 400 spans 90
    // N to 90 S. Pixel (128, 94) gives 128 * 0.45 - 180 = -122.4 and 90 - 94 * 0.45 = 47.7, so the
    // whole degrees are -122 and 48. The north and west texts inside the map read a hundredth
    // lower, N 47.69 and W 122.39, while the south and east ones and the limits 90 and 180 are
    // exact.
    void corner_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("latText");
        QTest::addColumn<QString>("longText");
        QTest::addColumn<int>("lat");
        QTest::addColumn<int>("lon");
        QTest::newRow("top left corner") << 0 << 0 << "N 90"
                                         << "W 180" << 90 << -180;
        QTest::newRow("bottom right corner") << 800 << 400 << "S 90"
                                             << "E 180" << -90 << 180;
        // 900 * 0.45 - 180 = 225: the text stops at E 180 but the number used for searching does
        // not, so a drag past the edge keeps an east bound beyond 180.
        QTest::newRow("beyond the right edge: E 180, degrees go on") << 900 << 200 << "N -0.01"
                                                                     << "E 180" << 0 << 225;
        QTest::newRow("prime meridian reads W -0.01") << 400 << 100 << "N 44.99"
                                                      << "W -0.01" << 45 << 0;
        QTest::newRow("Seattle area") << 128 << 94 << "N 47.69"
                                      << "W 122.39" << 48 << -122;
        QTest::newRow("south and east") << 700 << 280 << "S 36"
                                        << "E 135" << -36 << 135;
    }
    void corner()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        const GridCorner c = gridCorner(x, y);
        QTEST(c.latitudeText, "latText");
        QTEST(c.longitudeText, "longText");
        QTEST(c.latitude, "lat");
        QTEST(c.longitude, "lon");
    }

    // A half goes to the even neighbour, so 47.5 goes up to 48 but 46.5 goes down to 46, and -46.5
    // to -46. Rounding halves away from zero would give 47 and -47 and move airports across a
    // bound.
    void roundingHalvesToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("rounded");
        QTest::newRow("47.5") << 47.5 << 48;
        QTest::newRow("46.5") << 46.5 << 46;
        QTest::newRow("-46.5") << -46.5 << -46;
        QTest::newRow("46.51") << 46.51 << 47;
    }
    void roundingHalvesToEven()
    {
        QFETCH(double, value);
        QTEST(roundHalfEven(value), "rounded");
    }

    void boundsDoNotDependOnTheDragDirection()
    {
        // The corners are 54 N 135 W and 36 N 99 W.
        const GridCorner northWest = gridCorner(100, 80);
        const GridCorner southEast = gridCorner(180, 120);
        const GridBounds a = gridBounds(northWest, southEast);
        const GridBounds b = gridBounds(southEast, northWest);
        QCOMPARE(a.north, b.north);
        QCOMPARE(a.south, b.south);
        QCOMPARE(a.west, b.west);
        QCOMPARE(a.east, b.east);
        // Bounds mixed up in the same way by both calls would pass the four comparisons above, so
        // the order of each pair is checked as well.
        QVERIFY(a.north > a.south);
        QVERIFY(a.east > a.west);
    }

    // Minutes become a fraction of a degree that is cut after two decimals, not rounded: 26.94 /
    // 60 = 0.449 gives 47.44. Trailing zeros go, so 18.50 / 60 = 0.308 reads 122.3. North and east
    // get a plus, south and west a minus, and the text runs latitude, longitude, code.
    void convertedLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("converted");
        QTest::newRow("north west") << "ABCD,N47*26.94',W122*18.50',433"
                                    << "+47.44|-122.3|ABCD";
        QTest::newRow("south east") << "YSSY,S33*56.77',E151*10.63',21"
                                    << "-33.94|+151.17|YSSY";
        QTest::newRow("three-letter code") << "ABC,N10*30.00',E020*00.00',1"
                                           << "+10.5|+20|ABC";
        // A line that ends after the code is still converted, to position 0, 0, and keeps its
        // code.
        QTest::newRow("no coordinates") << "ZZZZ"
                                        << "+0|+0|ZZZZ";
    }
    void convertedLine()
    {
        QFETCH(QString, line);
        QTEST(convertAirportLine(line).text(), "converted");
    }

    // Airports are compared with the bounds by their rounded degrees, both ends included. HALF at
    // 47.5 counts as 48 and LOWR at 46.5 as 46, so from south bound 46 LOWR is found as soon as
    // north is 46, HALF only at 48. With north at 45 the range is empty.
    void insideRoundsToWholeDegrees_data()
    {
        QTest::addColumn<int>("north");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("bound 48 takes 47.5") << 48 << QStringList { "HALF", "LOWR" };
        QTest::newRow("bound 47 leaves 47.5 out") << 47 << QStringList { "LOWR" };
        QTest::newRow("46.5 rounds to 46") << 46 << QStringList { "LOWR" };
        QTest::newRow("bound 45 takes none") << 45 << QStringList {};
    }
    void insideRoundsToWholeDegrees()
    {
        QFETCH(int, north);
        QFETCH(QStringList, codes);
        const QList<ConvertedAirport> airports
            = convertAirportLines({ "HALF,N47*30.00',W100*00.00',1", "LOWR,N46*30.00',W100*00.00',1" });
        QStringList found;
        // The bounds are given as south, north, west, east. Both airports lie at -100, between
        // -101 and -99, so latitude alone decides.
        for (const ConvertedAirport& a : airportsInside(airports, { 46, north, -101, -99 }))
            found << a.code;
        QCOMPARE(found, codes);
    }

    void resultLinesAndCount()
    {
        const AirportDatabase db = databaseOf({
            "United States|Washington|Seattle|Seattle Tacoma|KSEA|",
            "||||KNUL|",
            "Canada|British Columbia|Vancouver|Vancouver Intl|CYVR|",
        });
        SearchAccelerator accelerator;
        accelerator.build(db);
        // Three matches: one has no record, so two lines and the count of three.
        const QList<ConvertedAirport> matches = convertAirportLines(
            { "KSEA,N47*26.94',W122*18.50',433", "XXXX,N47*00.00',W122*00.00',1", "cyvr,N49*11.67',W123*10.50',14" });
        // Lines come in the order of the matches. The lower-case "cyvr" still finds its record and
        // the line shows the record's spelling; the country United States is shortened to USA,
        // Canada is left as it is.
        const QStringList lines = gridResultLines(matches, accelerator, db);
        QCOMPARE(lines,
            QStringList({ "KSEA  is  Seattle Tacoma  at  Seattle  Washington  USA",
                "CYVR  is  Vancouver Intl  at  Vancouver  British Columbia  Canada" }));
        QCOMPARE(gridCountText(matches.size()), QStringLiteral("3 airports found - click to enable Go There!"));
        // A record with an empty country gives no line.
        QVERIFY(gridResultLines(convertAirportLines({ "KNUL,N1*00.00',W1*00.00',1" }), accelerator, db).isEmpty());
    }

    // Zero has a text of its own, which ends in a space, one alone is singular, and large counts
    // get no thousands separator.
    void countTexts_data()
    {
        QTest::addColumn<int>("matches");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << "splashdown! ... no airports here ";
        QTest::newRow("one, singular") << 1 << "1 airport found - click to enable Go There!";
        QTest::newRow("two") << 2 << "2 airports found - click to enable Go There!";
        QTest::newRow("40,000") << 40000 << "40000 airports found - click to enable Go There!";
    }
    void countTexts()
    {
        QFETCH(int, matches);
        QTEST(gridCountText(matches), "text");
    }

    void acceleratorFindsWholeCodesIgnoringCase()
    {
        SearchAccelerator accelerator;
        // A record number is the code's place in this list, so the empty entry keeps its slot and
        // KBFI is 2, not 1. Of the two KSEA entries the first wins. An empty code is not found,
        // although entry 1 is empty.
        accelerator.setCodes({ "KSEA", "", "KBFI", "KSEA" });
        QCOMPARE(accelerator.recordOf("ksea"), 0);
        QCOMPARE(accelerator.recordOf("KBFI"), 2);
        QCOMPARE(accelerator.recordOf("KSE"), -1);
        QCOMPARE(accelerator.recordOf(""), -1);
    }

    void aCodeBeyondTheRecordsGivesNoLine()
    {
        const AirportDatabase db = databaseOf({ "Canada|Ontario|Toronto|Pearson|CYYZ|" });
        SearchAccelerator accelerator;
        accelerator.setCodes({ "CYYZ", "CYOW" }); // a cache of a larger, older database
        // CYOW stands at place 1 of the codes, but the database only has record 0, so the number
        // found must be checked against the database before it is used.
        QVERIFY(gridResultLines(convertAirportLines({ "CYOW,N45*19.35',W75*40.16',374" }), accelerator, db).isEmpty());
    }

    // The cached codes ABCD and EFGH occur in no record, so the first code shows whether the list
    // was read from the file or built from the database.
    void acceleratorCache_data()
    {
        QTest::addColumn<QStringList>("cache"); // empty: no cache file
        QTest::addColumn<bool>("olderThanDatabase");
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("firstCode");
        QTest::newRow("missing: built and written")
            << QStringList {} << false << int(SearchAccelerator::Source::Built) << "KSEA";
        QTest::newRow("current: read") << QStringList { "ABCD", "EFGH" } << false
                                       << int(SearchAccelerator::Source::Cache) << "ABCD";
        QTest::newRow("one line short: made again")
            << QStringList { "ABCD" } << false << int(SearchAccelerator::Source::Built) << "KSEA";
        QTest::newRow("older than QL.ql: made again")
            << QStringList { "ABCD", "EFGH" } << true << int(SearchAccelerator::Source::Built) << "KSEA";
    }
    void acceleratorCache()
    {
        QFETCH(QStringList, cache);
        QFETCH(bool, olderThanDatabase);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString archive = dir.filePath("QL.ql");
        QFile ql(archive);
        QVERIFY(ql.open(QIODevice::WriteOnly));
        ql.close();
        const QString cacheFile = dir.filePath("Visualizer/ICAOlist.txt");
        if (!cache.isEmpty()) {
            // The folder is made only for rows that have a cache file. In the "missing" row load
            // has to create it, since the file is read back at the end.
            QVERIFY(QDir(dir.path()).mkpath("Visualizer"));
            QVERIFY(platform::writeLines(cacheFile, cache));
        }
        // Files written one after the other can end up with equal times, so both are set by hand,
        // with the cache a minute before or after QL.ql.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        setModified(archive, now);
        if (!cache.isEmpty())
            setModified(cacheFile, olderThanDatabase ? now.addSecs(-60) : now.addSecs(60));

        // "short|" lacks most fields but still counts as a record. The count is therefore 2, which
        // the two-line cache matches and the one-line cache does not.
        const AirportDatabase db = databaseOf({ "United States|Washington|Seattle|Seattle Tacoma|KSEA|", "short|" });
        SearchAccelerator accelerator;
        QTEST(int(accelerator.load(dir.path(), db)), "source");
        QTEST(accelerator.codes().value(0), "firstCode");
        QCOMPARE(accelerator.count(), 2);
        QStringList written;
        QVERIFY(platform::readLines(cacheFile, written));
        // This holds in all rows: a built list has been written out, and a current cache still has
        // the codes that were read from it.
        QCOMPARE(written, accelerator.codes());
        QByteArray bytes;
        QVERIFY(platform::readBytes(cacheFile, bytes));
        QVERIFY(bytes.endsWith("\r\n"));
    }
};

// Nothing here needs a window or a font, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestRectangleSearch)
#include "tst_RectangleSearch.moc"
