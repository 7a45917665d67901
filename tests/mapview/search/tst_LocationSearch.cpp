// The location search without its window: country runs, the United States state list and its
// cache, provinces, "Atoll or Island", cities and result lines, names matched whole, a scan that
// is stopped, and the mark of an airport.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "mapview/database/AirportDatabase.h"
#include "mapview/search/LocationSearch.h"
#include "platform/TextFile.h"

using namespace search;

namespace {

// Runs of countries in file order, as the outside index keeps them.
const QStringList kRecords = {
    "|||Nowhere|XXXX|", // 0
    "Nigeria|Lagos|Lagos|Murtala Muhammed|DNMM|", // 1
    "Nigeria|Kano|Kano|Mallam Aminu Kano|DNKN|", // 2
    "Niger||Niamey|Diori Hamani|DRRN|", // 3
    "Niger||Niamey East|Niamey East Strip|DRNE|", // 4
    "Papua New Guinea||Port Moresby|Jacksons|AYPY|", // 5
    "Guinea-Bissau||Bissau|Osvaldo Vieira|GGOV|", // 6
    "Guinea||Conakry|Gbessia|GUCY|", // 7
    "Canada|British Columbia|Vancouver|Vancouver Intl|CYVR|", // 8
    "Canada|British Columbia|Victoria|Victoria Intl|CYYJ|", // 9
    "Canada|Ontario|Toronto|Pearson|CYYZ|", // 10
    "United States|Washington|Spokane Valley|Felts Field|KSFF|", // 11
    "United States|Washington|Spokane|Spokane Intl|KGEG|", // 12
    "United States|Washington|Seattle|Seattle Tacoma|KSEA|", // 13
    "United States|Washington|Seattle|Boeing Field|KBFI|", // 14
    "United States|Washington|Seattle|Boeing Field|KBFI|", // 15: the same line again
    "United States||Wake Island|Wake Island Airfield|PWAK|", // 16
    "United States|Oregon|Portland|Portland Intl|KPDX|", // 17
    "United States||Midway|Henderson Field|PMDY|", // 18
    "United States|Oregon|Seattle|Not In Washington|KXXX|", // 19
    "Australia|New South Wales|Sydney|Kingsford Smith|YSSY|", // 20
    "Australia|Victoria|Melbourne|Tullamarine|YMML|", // 21
    "France|Ile-de-France|Paris|Charles de Gaulle|LFPG|", // 22
};

// Joins the records with "\r\n" and ends the last one too, then passes them as ANSI bytes, so the
// tests go through the database's own parsing of file content.
AirportDatabase databaseOf(const QStringList& lines)
{
    AirportDatabase db;
    db.loadBytes(platform::toAnsi(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    return db;
}

} // namespace

class TestLocationSearch : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    // Shared by most tests and only read by them; each test makes its own LocationSearch, which
    // carries the choices and results.
    AirportDatabase m_db = databaseOf(kRecords);

private slots:
    // The state list is kept on disk in m_dir, which lasts for the whole class. Without this
    // removal a United States test could read the list of an earlier test and skip the scan it
    // means to check.
    void init()
    {
        QFile::remove(m_dir.filePath("Visualizer/USstates.txt"));
        QDir(m_dir.filePath("Visualizer")).removeRecursively();
    }

    void countries_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<int>("next");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<int>("lastScanned"); // records read up to the end of the run
        // Nigeria comes first in the file and begins with the same letters, so a comparison of
        // beginnings would start the run too early. Niger's records are 3 and 4; counted from the
        // top of the file, five records have been read by then.
        QTest::newRow("Niger after Nigeria: its own cities only")
            << "Niger" << int(LocationSearch::Next::Cities) << QStringList { "Niamey", "Niamey East" } << 5;
        QTest::newRow("Nigeria") << "Nigeria" << int(LocationSearch::Next::Cities) << QStringList { "Lagos", "Kano" }
                                 << 3;
        // Records 5 and 6 contain "Guinea" as part of a longer name and must be passed over; the
        // run is record 7 alone, the eighth one read.
        QTest::newRow("Guinea, not Papua New Guinea or Guinea-Bissau")
            << "Guinea" << int(LocationSearch::Next::Cities) << QStringList { "Conakry" } << 8;
        QTest::newRow("Canada by province")
            << "Canada" << int(LocationSearch::Next::Provinces) << QStringList { "British Columbia", "Ontario" } << 11;
        QTest::newRow("Australia by state") << "Australia" << int(LocationSearch::Next::Provinces)
                                            << QStringList { "New South Wales", "Victoria" } << 22;
        // Without a match the scan reads all the records, and the choice still ends as Done with
        // an empty list.
        QTest::newRow("a country without records")
            << "Atlantis" << int(LocationSearch::Next::Cities) << QStringList {} << int(kRecords.size());
    }
    void countries()
    {
        QFETCH(QString, country);
        QFETCH(QStringList, list);
        LocationSearch location(m_db, m_dir.path());
        int lastScanned = 0;
        // The callback gets the number of records read so far, and returning true lets the scan go
        // on. The last number received therefore tells where the scan ended.
        location.setYield([&](int scanned) {
            lastScanned = scanned;
            return true;
        });
        QCOMPARE(location.chooseCountry(country), LocationSearch::Outcome::Done);
        QTEST(int(location.next()), "next");
        QCOMPARE(location.next() == LocationSearch::Next::Cities ? location.cities() : location.states(), list);
        QTEST(lastScanned, "lastScanned");
    }

    void unitedStatesStateListAndItsCache()
    {
        // States come in the order they first appear, and an empty state is listed as "Atoll or
        // Island". The last two items are not states but the limits of the United States run, end
        // first: 19, then 10.
        const QStringList expected { "Washington", "Atoll or Island", "Oregon", "19", "10" };
        {
            LocationSearch location(m_db, m_dir.path());
            QCOMPARE(location.chooseCountry("United States"), LocationSearch::Outcome::Done);
            QVERIFY(!location.statesFromCache());
            QCOMPARE(location.states(), expected);
            // The first number is the record before the run and the second its last record, so {
            // 10, 19 } means records 11 to 19.
            QCOMPARE(location.usRun(), (RecordRun { 10, 19 }));
            QStringList cache;
            QVERIFY(platform::readLines(m_dir.filePath("Visualizer/USstates.txt"), cache));
            QCOMPARE(cache, expected);
            // The next choice works at once.
            location.chooseState("Washington");
            QCOMPARE(location.cities(), QStringList({ "Spokane Valley", "Spokane", "Seattle" }));
        }
        // A second search shares nothing with the first except the folder, so what it knows must
        // come from the file. The first one has already gone out of scope.
        LocationSearch later(m_db, m_dir.path());
        int scanned = 0;
        later.setYield([&](int) {
            ++scanned;
            return true;
        });
        later.chooseCountry("United States");
        QVERIFY(later.statesFromCache());
        // The callback was never called: with a usable cache no record is read.
        QCOMPARE(scanned, 0);
        QCOMPARE(later.states(), expected);
        QCOMPARE(later.usRun(), (RecordRun { 10, 19 }));
    }

    void aStaleStateCacheIsMadeAgain()
    {
        QVERIFY(QDir(m_dir.path()).mkpath("Visualizer"));
        // The closing numbers claim a run from 800 to 900, while the database has 23 records. The
        // limits are what shows that the cache belongs to other data; the state names alone would
        // not.
        QVERIFY(platform::writeLines(m_dir.filePath("Visualizer/USstates.txt"), { "Old State", "900", "800" }));
        LocationSearch location(m_db, m_dir.path());
        location.chooseCountry("United States");
        QVERIFY(!location.statesFromCache()); // the run lies beyond the records
        QCOMPARE(location.states().first(), QStringLiteral("Washington"));
    }

    void citiesAndResults_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QStringList>("cities");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QString>("lastCode");
        // Records 14 and 15 are identical and give one line. Record 19 has a city of the same name
        // but lies in Oregon, so choosing a city must keep to the chosen state.
        QTest::newRow("a state's city, a repeated line once, not Oregon's Seattle")
            << "United States"
            << "Washington"
            << "Seattle" << QStringList { "Spokane Valley", "Spokane", "Seattle" }
            << QStringList { "KSEA ...... Seattle Tacoma", "KBFI ...... Boeing Field" } << "KBFI";
        // "Spokane Valley" comes first and begins with the whole name "Spokane"; the shorter city
        // must still enter the list, and its result must leave out Felts Field.
        QTest::newRow("a city A after a city AB") << "United States"
                                                  << "Washington"
                                                  << "Spokane" << QStringList { "Spokane Valley", "Spokane", "Seattle" }
                                                  << QStringList { "KGEG ...... Spokane Intl" } << "KGEG";
        // This item stands for the records with an empty state, 16 and 18. Their result lines have
        // five dots after the code, where airports with a state have six.
        QTest::newRow("Atoll or Island") << "United States"
                                         << "Atoll or Island"
                                         << "Midway" << QStringList { "Wake Island", "Midway" }
                                         << QStringList { "PMDY ..... Henderson Field" } << "PMDY";
        // The numbers that close the state list can be chosen like any other item. "19" is no
        // state, so the choice must end with empty lists and not with an error.
        QTest::newRow("a number item gives no cities") << "United States"
                                                       << "19"
                                                       << "" << QStringList {} << QStringList {} << "";
        QTest::newRow("a province") << "Canada"
                                    << "British Columbia"
                                    << "Victoria" << QStringList { "Vancouver", "Victoria" }
                                    << QStringList { "CYYJ ...... Victoria Intl" } << "CYYJ";
        QTest::newRow("an Australian state")
            << "Australia"
            << "Victoria"
            << "Melbourne" << QStringList { "Melbourne" } << QStringList { "YMML ...... Tullamarine" } << "YMML";
        // For a country without provinces the cities come straight from the country choice, and
        // their result lines also have five dots.
        QTest::newRow("no state list: the city's own airports only")
            << "Niger"
            << ""
            << "Niamey" << QStringList { "Niamey", "Niamey East" } << QStringList { "DRRN ..... Diori Hamani" }
            << "DRRN";
    }
    void citiesAndResults()
    {
        QFETCH(QString, country);
        QFETCH(QString, state);
        QFETCH(QString, city);
        LocationSearch location(m_db, m_dir.path());
        location.chooseCountry(country);
        // Countries such as Niger have no second step, so the state choice is made only where a
        // list of states exists.
        if (!location.noStateList())
            location.chooseState(state);
        QTEST(location.cities(), "cities");
        if (!city.isEmpty())
            location.chooseCity(city);
        QTEST(location.results(), "results");
        QTEST(location.lastAddedCode(), "lastCode");
    }

    void aStateScanReadsOnlyItsRun()
    {
        LocationSearch location(m_db, m_dir.path());
        location.chooseCountry("United States");
        int scanned = 0;
        location.setYield([&](int n) {
            scanned = n;
            return true;
        });
        // This scan starts at the country's run and not at the top of the file, and its count
        // starts afresh: five records, not sixteen.
        location.chooseState("Washington");
        // Records 11 to 15; 16, a United States record of another state, ends the scan.
        QCOMPARE(scanned, 5);
        QCOMPARE(location.stateRun(), (RecordRun { 10, 15 }));
    }

    void aStoppedScanLeavesNothing()
    {
        LocationSearch location(m_db, m_dir.path());
        // Stops at the tenth record, number 9, in the middle of Canada's run from 8 to 10. A
        // province has been met by then, so the empty list checked below shows that partial
        // findings are thrown away.
        location.setYield([](int scanned) { return scanned < 10; });
        QCOMPARE(location.chooseCountry("Canada"), LocationSearch::Outcome::Stopped);
        QVERIFY(location.states().isEmpty());
        QCOMPARE(location.next(), LocationSearch::Next::Nothing);
        // An empty callback is allowed and lets the scan run to its end; the same object must be
        // usable again after a stop.
        location.setYield({});
        QCOMPARE(location.chooseCountry("Canada"), LocationSearch::Outcome::Done);
        QCOMPARE(location.states().size(), 2);
    }

    void runsBeyond32767Records()
    {
        QStringList records;
        // Fills records 0 to 39989 with 400 made-up countries, so the United States begins at
        // 39990. The run { 39989, 39999 } is beyond a signed 16-bit number, whose largest value is
        // 32767.
        for (int i = 0; i < 39990; ++i)
            records << QStringLiteral("Country %1||City|Airport %1|C%1|").arg(i / 100);
        for (int i = 0; i < 10; ++i)
            records << QStringLiteral("United States|Texas|Austin|Field %1|K%1|").arg(i);
        const AirportDatabase db = databaseOf(records);
        LocationSearch location(db, m_dir.path());
        location.chooseCountry("United States");
        QCOMPARE(location.usRun(), (RecordRun { 39989, 39999 }));
        location.chooseState("Texas");
        location.chooseCity("Austin");
        // The ten airports differ in name and code, so none is dropped as a repetition.
        QCOMPARE(location.results().size(), 10);
        QCOMPARE(location.lastAddedCode(), QStringLiteral("K9"));
        LocationSearch later(db, m_dir.path()); // the cache keeps the large numbers
        later.chooseCountry("United States");
        QVERIFY(later.statesFromCache());
        QCOMPARE(later.usRun(), (RecordRun { 39989, 39999 }));
    }

    void onceListComparesWholeTexts()
    {
        QStringList list;
        // OnceList adds to the caller's list and reports whether the text was new. "A" is accepted
        // after "AB", so a match inside a longer text does not count, while "ab" is refused
        // because case is ignored. The first spelling stays.
        OnceList once(list);
        QVERIFY(once.add("AB"));
        QVERIFY(once.add("A"));
        QVERIFY(!once.add("ab"));
        QCOMPARE(list, QStringList({ "AB", "A" }));
    }

    void mark_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("lat");
        QTest::addColumn<QString>("lon");
        // The decimals are cut, not rounded: 26.94 / 60 = 0.449 gives 47.44 and 18.50 / 60 =
        // 0.3083 gives 122.3.
        QTest::newRow("Seattle") << "KSEA,N47*26.94',W122*18.50',433" << true << "N 47.44"
                                 << "W 122.3";
        QTest::newRow("Sydney") << "YSSY,S33*56.77',E151*10.63',21" << true << "S 33.94"
                                << "E 151.17";
        // A latitude on its own is not enough for a mark: ok is false and both texts stay empty,
        // even the one that could be read.
        QTest::newRow("no longitude") << "KBAD,N47*26.94'" << false << ""
                                      << "";
        QTest::newRow("short") << "KBAD" << false << ""
                               << "";
    }
    void mark()
    {
        QFETCH(QString, line);
        const AirportMark m = locationMark(line);
        QTEST(m.ok, "ok");
        QTEST(m.latitudeText, "lat");
        QTEST(m.longitudeText, "lon");
        if (m.ok && line.startsWith("KSEA")) {
            // The position is taken from the cut label value 47.44 and not from 47.449. The two
            // differ by 0.009 * 2.22222 = 0.02 on the map, far more than the tolerance, so the
            // mark agrees with the text shown.
            QVERIFY(qAbs(m.y - (90 - 47.44) * 2.22222) < 1e-9);
            QVERIFY(qAbs(m.x - (180 - 122.3) * 2.22222) < 1e-9);
        }
    }

    void airportLineByWholeCode()
    {
        const QStringList lines { "KSEAX,N1*00.00',W1*00.00',1", "ksea,N47*26.94',W122*18.50',433" };
        // "KSEAX" begins with the code but is a longer one and is passed over; the second line
        // matches although it is in small letters.
        QCOMPARE(findAirportLine(lines, "KSEA"), 1);
        // A code that is only the beginning of others must give -1 and not the nearest line.
        QCOMPARE(findAirportLine(lines, "KSE"), -1);
    }
};

QTEST_GUILESS_MAIN(TestLocationSearch)
#include "tst_LocationSearch.moc"
