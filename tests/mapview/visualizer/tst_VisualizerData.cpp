// The visualizer's data without its window: the two airport lists and their lookup by the start of
// a code, the country list and its cache, the Sim Hour captions.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "mapview/gothere/FlightFile.h"
#include "mapview/visualizer/AirportLines.h"
#include "mapview/visualizer/CountryList.h"
#include "mapview/visualizer/SimHour.h"

// These tests call plain functions and the list class, with no window and no running event loop.
// Most come in pairs: the _data function fills a table and its partner runs once for each row.
class TestVisualizerData : public QObject {
    Q_OBJECT
private slots:
    void airportLists_data()
    {
        // "codes" and "lines" run side by side: entry i of one belongs to entry i of the other, so
        // sorting must move both together.
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QStringList>("lines");
        // "egll" stands between CYVR and KSEA only because case is ignored; by plain character
        // values a small e would come after K.
        QTest::newRow("sorted ignoring case, empty lines skipped")
            << QStringList { "KSEA,N47*26.95',W122*18.67',433", "", "egll,N51*28.65',W000*27.68',83", "",
                   "CYVR,N49*11.68',W123*11.02',14" }
            << QStringList { "CYVR", "egll", "KSEA" }
            << QStringList { "CYVR,N49*11.68',W123*11.02',14", "egll,N51*28.65',W000*27.68',83",
                   "KSEA,N47*26.95',W122*18.67',433" };
        // A code is the first four characters of a line, so "KSE" simply gives three.
        QTest::newRow("a short line gives a code of its own length")
            << QStringList { "KSE", "AB" } << QStringList { "AB", "KSE" } << QStringList { "AB", "KSE" };
        // With equal codes the rest of the line decides. The texts first differ after "N47*",
        // where 0 comes before 2, so the second input line moves to the front.
        QTest::newRow("two lines with the same code, each with its line")
            << QStringList { "KSEA,N47*26.95',W122*18.67',433", "KSEA,N47*00.00',W122*00.00',1" }
            << QStringList { "KSEA", "KSEA" }
            << QStringList { "KSEA,N47*00.00',W122*00.00',1", "KSEA,N47*26.95',W122*18.67',433" };
        QTest::newRow("only empty lines") << QStringList { "", "" } << QStringList() << QStringList();
    }
    void airportLists()
    {
        QFETCH(QStringList, file);
        QFETCH(QStringList, codes);
        QFETCH(QStringList, lines);
        AirportLines airports;
        airports.setLines(file);
        QCOMPARE(airports.codes(), codes);
        QCOMPARE(airports.lines(), lines);
        QCOMPARE(airports.count(), codes.size());
    }

    // The row counts in the sorted list, not in the order given to setLines, and -1 means that no
    // code begins with the prefix.
    void codePrefix_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("row");
        // KSAN, KSEA and KSMF all begin with KS; the first of them, KSAN, is at row 2.
        QTest::newRow("KS: the first code beginning with it") << "KS" << 2;
        QTest::newRow("letters ignoring case") << "ks" << 2;
        QTest::newRow("whole code") << "KSEA" << 3;
        QTest::newRow("before every code") << "A" << -1;
        QTest::newRow("after every code") << "Z" << -1;
        // KQ would be sorted in just before KSAN at row 2, but KSAN does not begin with it.
        // Finding the place is therefore not enough; the code there must be compared too.
        QTest::newRow("between codes") << "KQ" << -1;
        QTest::newRow("a whole line of its own") << "KPDX" << 1;
        // The line "KSEA,..." yields a four-letter code, so a fifth letter can match nothing.
        QTest::newRow("longer than a code") << "KSEAX" << -1;
        // The blank counts as a character and is not trimmed; otherwise this would find KSEA.
        QTest::newRow("three letters and a blank") << "KSE " << -1;
        QTest::newRow("first of all") << "K" << 0;
    }
    void codePrefix()
    {
        QFETCH(QString, prefix);
        QFETCH(int, row);
        AirportLines airports;
        airports.setLines({ "KSEA,N47*26.95',W122*18.67',433", "KBFI,N47*31.80',W122*18.12',21",
            "KSAN,N32*44.01',W117*11.37',17", "KSMF,N38*41.72',W121*35.48',27", "KPDX" });
        // KBFI, KPDX, KSAN, KSEA, KSMF
        QCOMPARE(airports.findCodePrefix(prefix), row);
    }

    void readMissingFile()
    {
        QTemporaryDir dir;
        AirportLines airports;
        // Gives the list an entry first, so the count of 0 below shows that a failed read empties
        // it and does not leave old airports standing.
        airports.setLines({ "KSEA" });
        QString error;
        QVERIFY(!airports.read(dir.filePath(QStringLiteral("Airports.txt")), &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(airports.count(), 0);
    }

    void countries_data()
    {
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QStringList>("countries");
        // Niger is the beginning of Nigeria. Whole names must be compared, since a search for the
        // text among those already found would drop Niger.
        QTest::newRow("Niger after Nigeria is kept") << QStringList { "Nigeria|Lagos|Lagos|Murtala Muhammed|DNMM|",
            "Niger||Niamey|Diori Hamani|DRRN|" } << QStringList { "Nigeria", "Niger" };
        QTest::newRow("Guinea after Guinea-Bissau is kept")
            << QStringList { "Guinea-Bissau||Bissau|Osvaldo Vieira|GGOV|", "Guinea||Conakry|Gbessia|GUCY|" }
            << QStringList { "Guinea-Bissau", "Guinea" };
        // The first spelling met is the one kept, so "CANADA" adds nothing.
        QTest::newRow("a name in another case is the same name")
            << QStringList { "Canada|Ontario|Toronto|Pearson|CYYZ|", "CANADA|Quebec|Montreal|Trudeau|CYUL|",
                   "Canada|BC|Vancouver|Vancouver|CYVR|" }
            << QStringList { "Canada" };
        QTest::newRow("records without a bar, with three bars first or no country are passed over") << QStringList {
            "no bars here", "|||Nameless|XXXX|", "|State|City|Name|YYYY|", "Spain|Madrid|Madrid|Barajas|LEMD|"
        } << QStringList { "Spain" };
        QTest::newRow("order of first appearance") << QStringList { "B|x|x|x|B1|", "A|x|x|x|A1|", "B|x|x|x|B2|",
            "C|x|x|x|C1|" } << QStringList { "B", "A", "C" };
        QTest::newRow("no records") << QStringList() << QStringList();
    }
    void countries()
    {
        QFETCH(QStringList, records);
        QFETCH(QStringList, countries);
        QCOMPARE(countriesFromRecords(records), countries);
    }

    // Walks one cache through its three states: no file, older than the archive, younger than the
    // archive.
    void cacheStates()
    {
        QTemporaryDir dir;
        const QString cache = dir.filePath(QStringLiteral("Visualizer/Country.txt"));
        const QString archive = dir.filePath(QStringLiteral("QL.ql"));
        QCOMPARE(cacheState(cache, archive), CacheState::Missing);

        QFile ql(archive);
        QVERIFY(ql.open(QIODevice::WriteOnly));
        // These bytes are no real zip. The state depends on the files being there and on their
        // times, so the archive need not be readable.
        ql.write("zip");
        ql.close();
        // The Visualizer folder does not exist yet, so writeCache has to create it. Each name, the
        // last included, ends in CR LF.
        QVERIFY(writeCache(cache, { "Nigeria", "Niger" }));
        QFile written(cache);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("Nigeria\r\nNiger\r\n"));
        written.close();

        // The times are set by hand because two files written one after the other may get the same
        // time. An hour before the archive makes the cache stale; a minute after makes it current.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // Qt sets a file's time only while the file is open. ReadWrite keeps the content, where
        // WriteOnly alone would empty it.
        QVERIFY(written.open(QIODevice::ReadWrite));
        QVERIFY(written.setFileTime(now.addSecs(-3600), QFileDevice::FileModificationTime));
        written.close();
        QVERIFY(ql.open(QIODevice::ReadWrite));
        QVERIFY(ql.setFileTime(now, QFileDevice::FileModificationTime));
        ql.close();
        QCOMPARE(cacheState(cache, archive), CacheState::Stale);

        QVERIFY(written.open(QIODevice::ReadWrite));
        QVERIFY(written.setFileTime(now.addSecs(60), QFileDevice::FileModificationTime));
        written.close();
        QCOMPARE(cacheState(cache, archive), CacheState::Current);
    }

    void unwritableCache()
    {
        QTemporaryDir dir;
        // A file where the folder should be.
        QFile blocker(dir.filePath(QStringLiteral("Visualizer")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Must be registered before the call. It also makes the test fail if the warning does not
        // come, so the warning is part of what is checked.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("visualizer: cannot .*Country.txt")));
        QVERIFY(!writeCache(dir.filePath(QStringLiteral("Visualizer/Country.txt")), { "Spain" }));
    }

    // Minutes are dropped, not rounded: 09:59 is still 9. A one-digit hour has an extra blank
    // after it, " 9  AM" beside " 10 AM", to keep the captions the same length.
    void simHour_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("hour");
        QTest::newRow("00:30") << QTime(0, 30) << " 12 AM" << 0;
        QTest::newRow("01:00") << QTime(1, 0) << " 1  AM" << 1;
        QTest::newRow("09:59") << QTime(9, 59) << " 9  AM" << 9;
        QTest::newRow("10:00") << QTime(10, 0) << " 10 AM" << 10;
        QTest::newRow("12:00") << QTime(12, 0) << " 12 PM" << 12;
        QTest::newRow("13:05") << QTime(13, 5) << " 1  PM" << 13;
        QTest::newRow("23:59") << QTime(23, 59) << " 11 PM" << 23;
    }
    void simHour()
    {
        QFETCH(QTime, time);
        QFETCH(QString, caption);
        QFETCH(int, hour);
        QCOMPARE(simHourCaptions().size(), 24);
        // The index is only the link between caption and hour, and the table does not state it.
        // 13:05 must lead to an entry that reads " 1  PM" and that simHourOfItem turns back into
        // 13.
        const int index = simHourIndex(time);
        QCOMPARE(simHourCaptions().at(index), caption);
        QCOMPARE(simHourOfItem(index), hour); // the hour Go There! writes
    }
};

// This macro creates no application object, so a test added here must not need one.
QTEST_APPLESS_MAIN(TestVisualizerData)
#include "tst_VisualizerData.moc"
