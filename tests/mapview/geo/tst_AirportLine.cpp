// The airport list line as the map, the searches and Go There! read it: where the parts are cut,
// the three precisions, the labels, the flight-file lines and the map positions of each use.
#include <QTest>

#include <cmath>

#include "mapview/geo/AirportLine.h"
#include "mapview/geo/MapScale.h"

// Qt Test keeps table values in QVariant, so the type must be declared before addColumn and QFETCH
// can use it.
Q_DECLARE_METATYPE(AirportLineParts)

class TestAirportLine : public QObject {
    Q_OBJECT
private slots:
    // The braces fill the fields by position: code, north, latitude degrees and minutes,
    // hasLongitude, west, longitude degrees and minutes, altitude. A change in the order of the
    // struct's members would silently shift these expectations.
    void cut_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<AirportLineParts>("expected");
        QTest::newRow("whole line") << "KSEA,N47*26.95',W122*18.67',00433"
                                    << AirportLineParts { "KSEA", true, "47", "26.95", true, true, "122", "18.67",
                                           "00433" };
        QTest::newRow("south east") << "AGGH,S09*25.68',E160*03.30',00028"
                                    << AirportLineParts { "AGGH", false, "09", "25.68", true, false, "160", "03.30",
                                           "00028" };
        // The cuts are fixed for codes of four letters. Here the first four characters are "ABC,",
        // the N is the fifth and falls away with the cut, and the degrees begin at the seventh
        // character, leaving "0" of "10". With its N gone, the line reads as south.
        QTest::newRow("code of three: cut at character 5 all the same")
            << "ABC,N10*30.00',E020*15.00',5"
            << AirportLineParts { "ABC,", false, "0", "30.00", true, false, "020", "15.00", "5" };
        QTest::newRow("short line") << "KS" << AirportLineParts { "KS", false, "", "", false, false, "", "", "" };
        QTest::newRow("code and comma only")
            << "KSEA," << AirportLineParts { "KSEA", false, "", "", false, false, "", "", "" };
        // Without a second comma there is no longitude; hasLongitude tells this apart from a
        // longitude whose texts are merely empty.
        QTest::newRow("no longitude") << "KSEA,N47*26.95'"
                                      << AirportLineParts { "KSEA", true, "47", "26.95", false, false, "", "", "" };
        QTest::newRow("no star: degrees to the end")
            << "KSEA,N47" << AirportLineParts { "KSEA", true, "47", "", false, false, "", "", "" };
        QTest::newRow("no altitude") << "KSEA,N47*26.95',W122*18.67'"
                                     << AirportLineParts { "KSEA", true, "47", "26.95", true, true, "122", "18.67",
                                            "" };
        // The latitude says S10, but the N in the altitude's place decides. North is thus found by
        // looking for the letter in the rest of the line, not by reading the character before the
        // degrees.
        QTest::newRow("N anywhere makes it north")
            << "XXXX,S10*00.00',E010*00.00',N"
            << AirportLineParts { "XXXX", true, "10", "00.00", true, false, "010", "00.00", "N" };
    }
    void cut()
    {
        QFETCH(QString, line);
        QFETCH(AirportLineParts, expected);
        // The fields are compared one at a time, so a failure names the part that was cut wrongly.
        const AirportLineParts parts = cutAirportLine(line);
        QCOMPARE(parts.code, expected.code);
        QCOMPARE(parts.north, expected.north);
        QCOMPARE(parts.latDegrees, expected.latDegrees);
        QCOMPARE(parts.latMinutes, expected.latMinutes);
        QCOMPARE(parts.hasLongitude, expected.hasLongitude);
        QCOMPARE(parts.west, expected.west);
        QCOMPARE(parts.lonDegrees, expected.lonDegrees);
        QCOMPARE(parts.lonMinutes, expected.lonMinutes);
        QCOMPARE(parts.altitude, expected.altitude);
    }

    void values_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("latLabel");
        QTest::addColumn<QString>("lonLabel");
        QTest::addColumn<double>("exactLat");
        QTest::addColumn<double>("exactLon");
        // Labels keep two decimals, cut off and not rounded, and drop a trailing zero: 26.94 / 60
        // = 0.449 gives 47.44, and 18.50 / 60 = 0.3083 gives 122.3.
        QTest::newRow("example") << "ABCD,N47*26.94',W122*18.50',433"
                                 << "N 47.44"
                                 << "W 122.3" << 47.449 << -122.308333333;
        // 59.9 / 60 = 0.9983. Rounding would show 48, a whole degree that the airport does not
        // reach.
        QTest::newRow("59.9 minutes truncate to .99") << "ABCD,N47*59.9',E008*00.00',1"
                                                      << "N 47.99"
                                                      << "E 8" << 47.998333333 << 8.0;
        QTest::newRow("south west") << "SAEZ,S34*49.35',W058*32.10',67"
                                    << "S 34.82"
                                    << "W 58.53" << -34.8225 << -58.535;
        QTest::newRow("equator and prime meridian") << "ZERO,N00*00.00',E000*00.00',0"
                                                    << "N 0"
                                                    << "E 0" << 0.0 << 0.0;
        // The numbers fall back to 0 but the letters are still read, so the longitude label is "W
        // 0" and not "E 0".
        QTest::newRow("unreadable numbers read as 0") << "BADX,Nxx*yy',Wzz*qq',0"
                                                      << "N 0"
                                                      << "W 0" << 0.0 << 0.0;
    }
    void values()
    {
        QFETCH(QString, line);
        QFETCH(QString, latLabel);
        QFETCH(QString, lonLabel);
        QFETCH(double, exactLat);
        QFETCH(double, exactLon);
        const AirportLineParts parts = cutAirportLine(line);
        QCOMPARE(latitudeLabel(parts), latLabel);
        QCOMPARE(longitudeLabel(parts), lonLabel);
        // The value functions return sizes without a sign, so the hemisphere is applied here from
        // north and west. The tolerance allows for expected values written with at most nine
        // decimals.
        QVERIFY(std::abs((parts.north ? 1 : -1) * latitudeValue(parts, Precision::Exact) - exactLat) < 1e-6);
        QVERIFY(std::abs((parts.west ? -1 : 1) * longitudeValue(parts, Precision::Exact) - exactLon) < 1e-6);
    }

    // The flight lines take the degrees and minutes as text from the airport line, so "26.94" must
    // arrive without any conversion to decimal degrees.
    void flightLines()
    {
        const AirportLineParts parts = cutAirportLine(u"ABCD,N47*26.94',W122*18.50',433");
        QCOMPARE(flightLatitudeLine(parts), QString::fromUtf8("Latitude=N47° 26.94'"));
        QCOMPARE(flightLongitudeLine(parts), QString::fromUtf8("Longitude=W122° 18.50'"));
        QCOMPARE(flightAltitudeLine(parts), QStringLiteral("Altitude=+433"));
    }

    void mapPoints_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QPointF>("hub");
        QTest::addColumn<QPointF>("location");
        QTest::addColumn<QPointF>("paint");
        // The three uses differ in precision. The hub measures from (400, 200) with whole degrees,
        // 47; the location uses the label's cut value, 47.99; painting uses the full 47 + 59.9 /
        // 60. The last two measure from the top left corner of the map.
        QTest::newRow("47 degrees 59.9 north: the hub ignores the minutes")
            << "ABCD,N47*59.9',W122*30.00',1" << QPointF(400 - 2.2222222 * 122, 200 - 2.2222222 * 47)
            << QPointF((180 - 122.5) * 2.22222, (90 - 47.99) * 2.22222)
            << QPointF((180 - 122.5) * 2.22222, (90 - (47 + 59.9 / 60)) * 2.22222);
        // The hub's factor has one more 2 for south and east than for north and west. At 160
        // degrees this shifts the point by 0.00000002 * 160 = 0.0000032, which the comparison
        // still notices, so the two factors must not be merged. The location cuts 3.30 / 60 =
        // 0.055 to 0.05.
        QTest::newRow("south east uses eight 2s in the hub")
            << "AGGH,S09*25.68',E160*03.30',28" << QPointF(400 + 2.22222222 * 160, 200 + 2.22222222 * 9)
            << QPointF((180 + 160.05) * 2.22222, (90 + 9.42) * 2.22222)
            << QPointF((180 + 160.055) * 2.22222, (90 + 9.428) * 2.22222);
    }
    void mapPoints()
    {
        QFETCH(QString, line);
        QFETCH(QPointF, hub);
        QFETCH(QPointF, location);
        QFETCH(QPointF, paint);
        const AirportLineParts parts = cutAirportLine(line);
        QCOMPARE(mapscale::hubPoint(parts), hub);
        QCOMPARE(mapscale::locationPoint(parts), location);
        QCOMPARE(mapscale::paintPoint(parts), paint);
    }
};

QTEST_APPLESS_MAIN(TestAirportLine)
#include "tst_AirportLine.moc"
