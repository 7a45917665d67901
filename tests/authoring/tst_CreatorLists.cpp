// The creator's reading of aircraft and airport lines, and the leg numbering of its slots.

#include "authoring/creator/CreatorLists.h"
#include "authoring/creator/LegModel.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <numeric>
#include <vector>

// Checks how the creator turns lines of text into its lists and how it numbers legs, without its
// window. One group parses aircraft lines, sorts them and builds the three aircraft lists; a
// second splits airport lines, sorts and searches codes and looks up elevations; a third follows
// slots and leg numbers as legs are added and works out the tops of their buttons. The sorted
// lists lean on one order, ignoring case with ties kept, so it is tested by hand-made rows and
// against std::stable_sort.
class TestCreatorLists : public QObject {
    Q_OBJECT
private slots:
    void aircraftLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("keyItem");
        // The key is the text before the first comma. The key list's item is the title part, a
        // blank, a comma and the key, so AC#7 with Piper Cub gives "Piper Cub ,AC#7".
        QTest::newRow("plain") << "AC#7,250,\"Piper Cub\"" << true << "Piper Cub"
                               << "AC#7"
                               << "Piper Cub ,AC#7";
        QTest::newRow("text after the quote") << "AC#8,250,\"Cub\" old" << true << "Cub old"
                                              << "AC#8"
                                              << "Cub old ,AC#8";
        // The title loses its leading blanks but the key item keeps them, so the two lists may
        // sort the same aircraft differently.
        QTest::newRow("blanks before the title") << "AC#9,250,  \"Cub\"" << true << "Cub"
                                                 << "AC#9"
                                                 << "  Cub ,AC#9";
        QTest::newRow("one comma") << "AC#1,\"Cub\"" << true << "Cub"
                                   << "AC#1"
                                   << "Cub ,AC#1";
        // A line needs both a comma and a quote; with either one absent it is refused.
        QTest::newRow("no quote") << "AC#1,250,Cub" << false << ""
                                  << ""
                                  << "";
        QTest::newRow("no comma") << "AC#1 \"Cub\"" << false << ""
                                  << ""
                                  << "";
        QTest::newRow("blanks only") << "   " << false << ""
                                     << ""
                                     << "";
    }
    void aircraftLines()
    {
        QFETCH(QString, line);
        QFETCH(bool, ok);
        QFETCH(QString, title);
        QFETCH(QString, key);
        QFETCH(QString, keyItem);
        AircraftEntry e;
        QCOMPARE(parseAircraftLine(line, e), ok);
        // For a refused line the test asks nothing of the entry; the texts in those rows are only
        // there to fill the columns.
        if (!ok)
            return;
        QCOMPARE(e.title, title);
        QCOMPARE(e.key, key);
        QCOMPARE(e.keyListItem, keyItem);
        QCOMPARE(e.line, line);
    }

    // Sorted by title, each title keeps its own key, whatever the second list's order would be.
    void titlesKeepTheirKeys()
    {
        QList<AircraftEntry> entries;
        for (const char* line :
            { "AC#2,1,\"zeta\"", "AC#10,1,  \"Alpha\"", "AC#1,1,\"alpha\" b", "AC#3,1,\"Alpha\"" }) {
            AircraftEntry e;
            QVERIFY(parseAircraftLine(QLatin1String(line), e));
            entries << e;
        }
        sortAircraftByTitle(entries);
        QStringList pairs;
        for (const AircraftEntry& e : entries)
            pairs << e.title + QLatin1Char('=') + e.key;
        // Blanks before the quote do not count in the title order, so the second line's Alpha
        // leads. AC#10 was given before AC#3 and stays so, though 10 is the larger number.
        QCOMPARE(pairs, QStringList({ "Alpha=AC#10", "Alpha=AC#3", "alpha b=AC#1", "zeta=AC#2" }));
    }

    // The three aircraft lists, each in its own order: equal titles keep the file's order in
    // the shown list, and sort by key in the key list and by the whole line in the line list.
    void aircraftLists()
    {
        const std::optional<AircraftLists> lists = readAircraftLists(
            { "AC#9,1,\"Otter\"", "", "AC#10,1,\"otter\"", "AC#2,1,\"Beaver\"", "AC#1,1,\"Otter\"" });
        QVERIFY(lists);
        QCOMPARE(lists->titles, QStringList({ "Beaver", "Otter", "otter", "Otter" }));
        QStringList keys;
        for (const AircraftEntry& e : lists->entries)
            keys << e.key;
        QCOMPARE(keys, QStringList({ "AC#2", "AC#9", "AC#10", "AC#1" }));
        // Here the key breaks the tie between equal titles, as text and not as a number: AC#10
        // comes before AC#9 because 1 sorts before 9.
        QCOMPARE(lists->keyItems, QStringList({ "Beaver ,AC#2", "Otter ,AC#1", "otter ,AC#10", "Otter ,AC#9" }));
        QCOMPARE(lists->lines,
            QStringList({ "AC#1,1,\"Otter\"", "AC#10,1,\"otter\"", "AC#2,1,\"Beaver\"", "AC#9,1,\"Otter\"" }));
    }
    void aircraftListRefused()
    {
        // One line that does not parse refuses the whole list, even after a good one. No lines at
        // all is something else: that gives lists with nothing in them.
        QVERIFY(!readAircraftLists({ "AC#1,1,\"Otter\"", "AC#2 no quote, here" }));
        QVERIFY(readAircraftLists({}).has_value());
    }
    void airportLines()
    {
        // CR LF, a lone CR and a lone LF each end a line. The empty line in the middle is kept,
        // but the final line end adds no empty line after KDEN.
        const QStringList lines = splitAirportLines("KSEA,1\r\nKPDX,2\rKBOI,3\n\nKDEN,4\r\n");
        QCOMPARE(lines, QStringList({ "KSEA,1", "KPDX,2", "KBOI,3", "", "KDEN,4" }));
        int calls = 0;
        QCOMPARE(airportLineCodes(lines, [&calls] { ++calls; }), QStringList({ "KSEA", "KPDX", "KBOI", "KDEN" }));
        // The callback runs once per line, the empty one included: five calls for four codes.
        QCOMPARE(calls, 5);
    }

    // The sorted lists' order: ignoring case, equal texts in their given order; texts that
    // share a long beginning and texts beyond plain ASCII included.
    void listOrder_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("case ignored, ties kept")
            << QStringList { "b", "A", "a", "B" } << QStringList { "A", "a", "b", "B" };
        QTest::newRow("a beginning before its longer texts") << QStringList { "Boeing 737-800 Alaska", "Boeing 737-800",
            "BOEING 737-8" } << QStringList { "BOEING 737-8", "Boeing 737-800", "Boeing 737-800 Alaska" };
        QTest::newRow("differing after eight characters") << QStringList { "Airbus A320 Zeta", "airbus a320 Alpha",
            "AIRBUS A320 alpha" } << QStringList { "airbus a320 Alpha", "AIRBUS A320 alpha", "Airbus A320 Zeta" };
        QTest::newRow("title and key") << QStringList { "a b ,AC#2", "A ,AC#10", "a ,AC#1" }
                                       << QStringList { "a ,AC#1", "A ,AC#10", "a b ,AC#2" };
        // Case is ignored by comparing small letters: the underscore, 0x5F, lies before b, 0x62,
        // but after capital B, 0x42. Comparing capitals would turn the two around.
        QTest::newRow("underscore before the letters") << QStringList { "AB", "a_" } << QStringList { "a_", "AB" };
        // The literals are split after the escape because the c of clair is a hex digit and would
        // be read into it. Letters beyond ASCII sort by their code, so Eclair and Fly come first,
        // and the two accented spellings tie and keep their order.
        QTest::newRow("accented letters") << QStringList { QString::fromUtf8("\xC3\xA9"
                                                                             "clair"),
            QString::fromUtf8("\xC3\x89"
                              "clair"),
            "Eclair", "Fly" }
                                          << QStringList { "Eclair", "Fly",
                                                 QString::fromUtf8("\xC3\xA9"
                                                                   "clair"),
                                                 QString::fromUtf8("\xC3\x89"
                                                                   "clair") };
        // The order is by UTF-16 unit, not by code point: a surrogate pair begins with 0xD801 here
        // and so sorts before 0xFFFF. With the Deseret letters equal, a before x decides.
        QTest::newRow("beyond the first plane") // Deseret capital and small letters fold together
            << QStringList { QString::fromUtf8("\xEF\xBF\xBF"), QString::fromUtf8("\xF0\x90\x90\x80x"),
                   QString::fromUtf8("\xF0\x90\x90\xA8"
                                     "a") }
            << QStringList { QString::fromUtf8("\xF0\x90\x90\xA8"
                                               "a"),
                   QString::fromUtf8("\xF0\x90\x90\x80x"), QString::fromUtf8("\xEF\xBF\xBF") };
        QTest::newRow("runs already in order")
            << QStringList { "Delta", "echo", "Alpha", "bravo", "Foxtrot", "alpha" }
            << QStringList { "Alpha", "alpha", "bravo", "Delta", "echo", "Foxtrot" };
        QTest::newRow("empty text first") << QStringList { "a", "" } << QStringList { "", "a" };
    }
    void listOrder()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, sorted);
        sortAsList(texts);
        QCOMPARE(texts, sorted);
    }

    // A fixed-seed list against a plain stable sort ignoring case, the order the lists promise:
    // mixed case, Windows-1252 letters, long shared beginnings, equal texts and texts equal but
    // for case, every length from 0 to 23. The order of the indexes is compared, so that equal
    // texts must keep their order too.
    void listOrderAgainstAStableSort()
    {
        // All of these lie in the first plane, so each is a single QChar and units.at() cannot
        // pick half a letter.
        const QString units = QString::fromUtf8("aAbBmMyYzZ09 ,-_@[`{"
                                                "\xC3\xA9\xC3\x89\xC3\xB1\xC3\x91\xC3\xBC\xC3\x9C\xC3\x9F"
                                                "\xC3\xB8\xC3\x98\xC5\x93\xC5\x92\xC5\xA1\xC5\xA0\xC5\xBE"
                                                "\xC5\xBD\xC3\xBF\xC5\xB8");
        QRandomGenerator random(2027);
        const QStringList stems { "Boeing 737-8", "AIRBUS A320 ", "kSeA", "Zz" };
        QStringList texts;
        for (int i = 0; i < 3000; ++i) {
            const int kind = random.bounded(5);
            // About one text in five repeats an earlier one. The first round has none to repeat,
            // and at() on an empty list must not be reached, so it makes a new text.
            if (kind == 0 && !texts.isEmpty()) {
                // An earlier text again, as it was or with the case of its letters changed.
                QString again = texts.at(random.bounded(int(texts.size())));
                for (QChar& c : again)
                    if (random.bounded(2))
                        c = c.isUpper() ? c.toLower() : c.toUpper();
                texts << again;
                continue;
            }
            // One kind starts from a stem. A stem longer than the length drawn skips the loop and
            // is cut at the end: AIRBUS A320 with length 5 becomes AIRBU.
            QString t = kind == 1 ? stems.at(random.bounded(int(stems.size()))) : QString();
            const int length = random.bounded(24);
            while (t.size() < length)
                t += units.at(random.bounded(int(units.size())));
            texts << t.left(length);
        }
        std::vector<qsizetype> expected(size_t(texts.size()));
        std::iota(expected.begin(), expected.end(), 0);
        std::stable_sort(expected.begin(), expected.end(), [&texts](qsizetype a, qsizetype b) {
            return QString::compare(texts.at(a), texts.at(b), Qt::CaseInsensitive) < 0;
        });
        // The :: is needed: inside the class the test slot of the same name hides the function.
        const std::vector<qsizetype> order = ::listOrder(texts);
        QCOMPARE(order.size(), expected.size());
        for (size_t i = 0; i < order.size(); ++i)
            QVERIFY2(order[i] == expected[i],
                qPrintable(QStringLiteral("at %1: text %2 \"%3\" where text %4 \"%5\" belongs")
                        .arg(i)
                        .arg(order[i])
                        .arg(texts.at(order[i]))
                        .arg(expected[i])
                        .arg(texts.at(expected[i]))));
    }

    void elevations_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("elevation"); // -1: none
        QTest::newRow("four digits") << "KSEA,N47*26.94',W122*18.50',00433" << 433;
        QTest::newRow("five digits") << "KLXV,N39*13.23',W106*18.98',10000" << 10000;
        QTest::newRow("text after it") << "KSEA,N47*26.94',W122*18.50',433 ft" << 433;
        QTest::newRow("below sea") << "EHAM,N52*18.51',E004*45.83',-11" << -11;
        QTest::newRow("fraction rounds down") << "KSEA,N47*26.94',W122*18.50',433.7" << 433;
        // Rounding goes down and not toward zero, so -11.5 becomes -12 while 433.7 becomes 433.
        QTest::newRow("below sea with a fraction") << "EHAM,N52*18.51',E004*45.83',-11.5" << -12;
        QTest::newRow("no comma") << "KSEA" << -1;
        QTest::newRow("nothing readable") << "KSEA,N47*26.94',W122*18.50',n/a" << -1;
    }
    void elevations()
    {
        QFETCH(QString, line);
        QFETCH(int, elevation);
        const std::optional<int> e = airportElevation(line);
        QCOMPARE(e.value_or(-1), elevation);
        ElevationIndex index;
        index.addLines({ line });
        QCOMPARE(index.elevation(airportCode(line).toLower()).value_or(-1), elevation);
    }

    // Of the lines of one code, the one whose item "<code> <last five characters>" sorts first
    // gives the elevation, equal items the first of them; indexed at the first lookup and again
    // for lines added after it; a code in any case.
    void elevationOfTheFirstSortedItem()
    {
        ElevationIndex index;
        index.addLines({ "ksea,N47*26.94',W122*18.50',00200", "", "KSEA,N47*26.94',W122*18.50',00100",
            "KSEA,N47*26.94',W122*18.50',00100 x", "kBoi,N43*33.83',W116*13.33',02871",
            "KBOI,N43*33.83',W116*13.33',02871", "HKNY,N0*01.98',E37*01.61',0", "HKNY,S0*03.74',E37*02.46',6250" });
        // The items are "ksea 00200", "KSEA 00100" and "KSEA 100 x"; the second sorts first, hence
        // 100.
        QCOMPARE(index.elevation(QStringLiteral("Ksea")).value_or(-1), 100);
        // The last five characters are "61',0" and ",6250". The comma sorts before 6, so the
        // second line wins although it stands later.
        QCOMPARE(index.elevation(QStringLiteral("HKNY")).value_or(-1), 6250);
        index.addLines({ QStringLiteral("LOWI,N47*15.60',E011*20.65',01906") });
        QCOMPARE(index.elevation(QStringLiteral("lowi")).value_or(-1), 1906);
        // Codes beyond ASCII: one that stays so in upper case, one that becomes ASCII.
        index.addLines({ QString::fromUtf8("\xC3\xA9gll,N51*28.65',W000*27.68',00083"),
            QString::fromUtf8("\xC3\x89GLL,N51*28.65',W000*27.68',00090"),
            QString::fromUtf8("\xC4\xB1"
                              "abc,N51*28.65',W000*27.68',00042") });
        // Both lines share one code in upper case, and 00083 sorts before 00090.
        QCOMPARE(index.elevation(QString::fromUtf8("\xC3\x89GLL")).value_or(-1), 83);
        QCOMPARE(index.elevation(QStringLiteral("iabc")).value_or(-1), 42);
        // KSEA, KBOI, HKNY, LOWI and the two codes beyond ASCII make six: the index counts codes,
        // not lines.
        QCOMPARE(index.size(), 6);
    }

    void codesModel()
    {
        AirportCodesModel model;
        model.setCodes({ "KSEA", "egll", "LFPG", "LFPB", "KBOI" });
        QCOMPARE(model.codes(), QStringList({ "egll", "KBOI", "KSEA", "LFPB", "LFPG" }));
        // The search ignores case and gives the first row that fits, LFPB before LFPG; -1 means no
        // row.
        QCOMPARE(model.findPrefix(QStringLiteral("lfp")), 3);
        QCOMPARE(model.findPrefix(QStringLiteral("EG")), 0);
        QCOMPARE(model.findPrefix(QStringLiteral("ZZ")), -1);
        QCOMPARE(model.rowCount(), 5);
    }

    void legNumbering_data()
    {
        QTest::addColumn<QList<int>>("adds"); // slot to add at; a negative slot adds before
        QTest::addColumn<QString>("numbers");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("new window") << QList<int> {} << "2" << QStringList { "Leg 2 --> Return" };
        QTest::newRow("after leg 2") << QList<int> { 1 } << "23"
                                     << QStringList { "Leg 2 --> Leg 3", "Leg 3 --> Return" };
        QTest::newRow("before leg 2") << QList<int> { -1 } << "32"
                                      << QStringList { "Leg 3 --> Return", "Leg 2 --> Leg 3" };
        // Digit n of the numbers is the leg held by slot n. Adding after slot 1 gives 23; adding
        // before slot 1 then puts the new leg 2 into slot 3 and raises the others by one, 342. The
        // leg with the highest number returns.
        QTest::newRow("after, then before the first") << QList<int> { 1,
            -1 } << "342" << QStringList { "Leg 3 --> Leg 4", "Leg 4 --> Return", "Leg 2 --> Leg 3" };
    }
    void legNumbering()
    {
        QFETCH(QList<int>, adds);
        QFETCH(QString, numbers);
        QFETCH(QStringList, titles);
        LegNumbering legs;
        legs.reset();
        for (int add : adds)
            legs.addLeg(qAbs(add), add < 0);
        QCOMPARE(legs.legNumbers(), numbers);
        QCOMPARE(legs.legSetCount(), int(numbers.size()));
        QStringList shown;
        for (int s = 1; s <= legs.slotCount(); ++s)
            shown << legs.title(s);
        QCOMPARE(shown, titles);
    }

    void legLimits()
    {
        LegNumbering legs;
        legs.reset();
        for (int i = 0; i < 6; ++i)
            QVERIFY(legs.addLeg(1, false) > 0);
        QCOMPARE(legs.slotCount(), 7);
        // Six added legs fill the seven slots; a further one is refused with -1 in place of a
        // positive result.
        QCOMPARE(legs.addLeg(1, false), -1);
    }

    void buttonTops_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("slotCount");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("top");
        // Tops are in twips, which the window turns into pixels, and positions count from 0. A
        // lone button has a different top after loading, deleting and resequencing.
        QTest::newRow("load") << int(LegColumn::Load) << 1 << 0 << 2075;
        // Two buttons start at 1870 and stand 306 apart, so the second is at 1870 + 306 = 2176.
        QTest::newRow("two after add, second") << int(LegColumn::Add) << 2 << 1 << 2176;
        QTest::newRow("one after delete") << int(LegColumn::Delete) << 1 << 0 << 2040;
        QTest::newRow("one after resequence") << int(LegColumn::Resequence) << 1 << 0 << 1870;
        QTest::newRow("seven, last") << int(LegColumn::Resequence) << 7 << 6 << 1140 + 6 * 306;
        QTest::newRow("three") << int(LegColumn::Delete) << 3 << 0 << 1720;
    }
    void buttonTops()
    {
        QFETCH(int, column);
        QFETCH(int, slotCount);
        QFETCH(int, position);
        QFETCH(int, top);
        QCOMPARE(legButtonTop(LegColumn(column), slotCount, position), top);
    }
};

QTEST_GUILESS_MAIN(TestCreatorLists)
#include "tst_CreatorLists.moc"
