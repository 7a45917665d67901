// The plan line and its comment line, and the conversion of the creator's local times to GMT.

#include "authoring/creator/GmtTime.h"
#include "authoring/creator/PlanLine.h"

#include <QtTest>

#include <ctime>

namespace {

// Offsets are passed in seconds, positive east of GMT, so 8 hours behind is -8 * kHour.
constexpr int kHour = 3600;
// A fixed time text keeps the expected comment lines the same on every run; it appears in them
// unchanged.
const QString kWhen = QStringLiteral("7/4/2006 3:22:15 PM");

// Builds a three-leg round trip from home, with the departure times already turned into GMT by the
// given offset in seconds. At 8 hours behind, 7:30 AM, 10:15 AM and 2:45 PM become 15:30, 18:15
// and 22:45, all still on the same day.
PlanLineInput seattleTour(const QString& frequency, int offset)
{
    PlanLineInput in;
    in.aircraftKey = QStringLiteral("AC#4000");
    in.tailNumber = QStringLiteral("N512RW");
    in.percent = 50;
    in.frequency = frequency;
    in.homeAirport = QStringLiteral("KSEA");
    auto leg = [offset](const QString& airport, int h, int m, bool am, const QString& level, bool tail,
                   const QString& flight) {
        PlanLegLine l;
        l.departAirport = airport;
        l.departure = localTimeToGmt(h, m, am, offset);
        l.level = level;
        l.atcUsesTail = tail;
        l.flightNumber = flight;
        return l;
    };
    // Leg 1 has no airport of its own because it departs from homeAirport, which is also where the
    // last leg arrives.
    in.legs << leg(QString(), 7, 30, true, QStringLiteral("120"), true, QStringLiteral("101"))
            << leg(QStringLiteral("KPDX"), 10, 15, true, QStringLiteral("240"), false, QStringLiteral("102"))
            << leg(QStringLiteral("KBOI"), 2, 45, false, QStringLiteral("330"), false, QStringLiteral("103"));
    return in;
}

// Changes the time zone of the whole process. tzset makes the C library read TZ again; without it
// the earlier zone could stay in force.
void setZone(const QByteArray& tz)
{
    qputenv("TZ", tz);
    tzset();
}

} // namespace

class TestPlanLine : public QObject {
    Q_OBJECT
private slots:
    // QTest calls this after each test function and each data row, so a zone set by setZone does
    // not carry over into the next one.
    void cleanup()
    {
        qunsetenv("TZ");
        tzset();
    }

    // Holds complete expected texts. planText marks its comment line with the leg count and a
    // middle dot, while the appended text has a bullet and no count; the plan line above is the
    // same in both.
    void workedPlans_data()
    {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<bool>("tngOnLeg2");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("planText");
        QTest::addColumn<QString>("appendedLine");
        QTest::newRow("hourly tour with comment")
            << "24Hr" << false << "Morning shuttle"
            << QString::fromUtf8(
                   "AC#4000,N512RW,50%,24Hr,IFR,15:30:00,00:00:00,120,R,101,KPDX,18:15:00,00:00:00,240,F,102,"
                   "KBOI,22:45:00,00:00:00,330,F,103,KSEA\r\n"
                   "//3\u00b7 (7/4/2006 3:22:15 PM) Plan entry above: Morning shuttle")
            << QString::fromUtf8("//\u2022 (7/4/2006 3:22:15 PM) Plan entry above: Morning shuttle");
        // A weekday turns the frequency into WEEK and puts the day number before each time, 3 for
        // Wednesday. The TNG time takes the place of the zero arrival time on leg 2. The untouched
        // start text of the comment box counts as no comment.
        QTest::newRow("Wednesdays with TNG, no comment typed")
            << "Wed" << true << kCommentBoxStart
            << QString::fromUtf8("AC#4000,N512RW,50%,WEEK,IFR,3/15:30:00,3/00:00:00,120,R,101,KPDX,3/18:15:00,"
                                 "TNG3/19:00:00,240,F,102,KBOI,3/22:45:00,3/00:00:00,330,F,103,KSEA\r\n"
                                 "//3\u00b7 (7/4/2006 3:22:15 PM) No comments for plan entry above ")
            << QString::fromUtf8("//\u2022 (7/4/2006 3:22:15 PM) No comments for plan entry above ");
    }
    void workedPlans()
    {
        QFETCH(QString, frequency);
        QFETCH(bool, tngOnLeg2);
        QFETCH(QString, comment);
        QFETCH(QString, planText);
        QFETCH(QString, appendedLine);
        PlanLineInput in = seattleTour(frequency, -8 * kHour);
        // 11:00 AM at 8 hours behind is 19:00 GMT, the time after TNG3/ in the expected line.
        if (tngOnLeg2)
            in.legs[1].tng = localTimeToGmt(11, 0, true, -8 * kHour);
        const PlanText text = composePlanText(in, comment, kWhen);
        QCOMPARE(text.planText, planText);
        // The first line is taken from the expected plan text, so the table has to spell out only
        // the differing comment line.
        QCOMPARE(
            text.appendedText, planText.section(QStringLiteral("\r\n"), 0, 0) + QStringLiteral("\r\n") + appendedLine);
        // Works because the row with TNG is also the one without a comment. A new row that breaks
        // this pairing would need its own column.
        QCOMPARE(text.noComments, tngOnLeg2);
    }

    void fieldCountsAndBlanks_data()
    {
        QTest::addColumn<int>("legs");
        QTest::addRow("two legs") << 2;
        QTest::addRow("eight legs") << 8;
    }
    // Checks the shape of the line at both leg counts, and that blanks are dropped from the plan
    // line but kept in the comment, double ones included.
    void fieldCountsAndBlanks()
    {
        QFETCH(int, legs);
        PlanLineInput in = seattleTour(QStringLiteral("1Hr"), 0);
        in.tailNumber = QStringLiteral("N 512 RW");
        // The tour starts with three legs, so it is either cut to two or filled up to eight with
        // copies of its last leg.
        while (in.legs.size() > legs)
            in.legs.removeLast();
        while (in.legs.size() < legs)
            in.legs << in.legs.last();
        const PlanText text = composePlanText(in, QStringLiteral("keep  my blanks"), kWhen);
        const QString line = text.planText.section(QStringLiteral("\r\n"), 0, 0);
        // Five leading fields and six for each leg: 5 + 6 * 2 = 17 for two legs and 5 + 6 * 8 = 53
        // for eight. A stray comma in a value would change the count.
        QCOMPARE(line.split(QLatin1Char(',')).size(), 5 + 6 * legs);
        QVERIFY(!line.contains(QLatin1Char(' ')));
        QVERIFY(line.startsWith(QStringLiteral("AC#4000,N512RW,")));
        // The final arrival is home whatever the number of legs, even when the last ones are
        // copies.
        QVERIFY(line.endsWith(QStringLiteral(",KSEA")));
        QVERIFY(text.planText.section(QStringLiteral("\r\n"), 1)
                    .startsWith(QStringLiteral("//") + QString::number(legs) + kCreatorMark + QStringLiteral(" (")));
        QVERIFY(text.planText.endsWith(QStringLiteral("Plan entry above: keep  my blanks")));
    }

    void commentVariants_data()
    {
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("tail");
        QTest::newRow("empty") << ""
                               << "No comments for plan entry above ";
        QTest::newRow("box start") << "Type Comments Here"
                                   << "No comments for plan entry above ";
        QTest::newRow("no-comment text") << "No comments for plan entry above"
                                         << "No comments for plan entry above ";
        // A comment that already contains the words "Plan entry above:" is kept as it is, so they
        // are not written twice.
        QTest::newRow("already holds the words") << "Night run Plan entry above: x"
                                                 << "Night run Plan entry above: x";
        // The search for those words is case-sensitive: a small p does not count, and the usual
        // words are put in front.
        QTest::newRow("other case is another text") << "plan entry above: x"
                                                    << "Plan entry above: plan entry above: x";
    }
    // With false as the last argument the line has the form with the leg count, here 2, and
    // kCreatorMark.
    void commentVariants()
    {
        QFETCH(QString, comment);
        QFETCH(QString, tail);
        QCOMPARE(
            commentLine(2, comment, kWhen, false), QStringLiteral("//2") + kCreatorMark + " (" + kWhen + ") " + tail);
    }

    // GMT is the local time minus the offset, wrapped into one day, and dayShift tells how many
    // days the wrap moved it. The offsets in this table are minutes.
    void gmtConversion_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<bool>("am");
        QTest::addColumn<int>("offsetMinutes");
        QTest::addColumn<QString>("gmt");
        QTest::addColumn<int>("shift");
        QTest::newRow("8 behind, morning") << 7 << 30 << true << -480 << "15:30" << 0;
        // 23:30 plus 8 hours is 31:30, which wraps to 07:30 on the next day, so the shift is 1.
        QTest::newRow("8 behind, late evening") << 11 << 30 << false << -480 << "07:30" << 1;
        // The 12-hour clock needs care at 12: 12 AM is hour 0 and 12 PM stays 12, while other PM
        // hours gain 12.
        QTest::newRow("12 AM is hour 0") << 12 << 0 << true << 0 << "00:00" << 0;
        QTest::newRow("12 PM is hour 12") << 12 << 5 << false << 0 << "12:05" << 0;
        // 1:15 minus 2 hours falls before midnight, giving 23:15 on the day before and a shift of
        // -1.
        QTest::newRow("east, early morning") << 1 << 15 << true << 120 << "23:15" << -1;
        QTest::newRow("half-hour zone") << 9 << 0 << true << 330 << "03:30" << 0;
    }
    void gmtConversion()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(bool, am);
        QFETCH(int, offsetMinutes);
        QFETCH(QString, gmt);
        QFETCH(int, shift);
        const GmtTime t = localTimeToGmt(hour, minute, am, offsetMinutes * 60);
        QCOMPARE(t.text(), gmt);
        QCOMPARE(t.dayShift, shift);
    }

    void clockTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("clock");
        QTest::newRow("5 reads as 05") << "5" << true;
        QTest::newRow("two digits") << "05" << true;
        QTest::newRow("trailing point") << "1." << false;
        QTest::newRow("sign") << "+1" << false;
        QTest::newRow("leading blank") << " 7" << true;
        QTest::newRow("trailing blank") << "7 " << true;
        QTest::newRow("empty") << "" << false;
    }
    // Tries the same text once as the hour and once as the minute. A row meant to pass must
    // therefore be valid as both, and "12" would not fit: as an AM hour it reads as 0, not as the
    // 12 compared below.
    void clockTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, clock);
        const std::optional<GmtTime> asHour = LocalTimeToGMT(text, QStringLiteral("00"), true, 0);
        const std::optional<GmtTime> asMinute = LocalTimeToGMT(QStringLiteral("1"), text, true, 0);
        QCOMPARE(asHour.has_value(), clock);
        QCOMPARE(asMinute.has_value(), clock);
        // Refused texts have no value to read, so the numbers are compared only for accepted ones.
        // With offset 0 and AM the digits come through unchanged.
        if (clock) {
            QCOMPARE(asHour->hour, text.trimmed().toInt());
            QCOMPARE(asMinute->minute, text.trimmed().toInt());
        }
    }

    // The machine's offset is the one in force now, whatever the zone's history says about 1899.
    void currentZoneOffset_data()
    {
        // TZ strings of this POSIX form count westward, the opposite of the offsets used here:
        // UTC+5 is 5 hours behind GMT, hence -300 minutes.
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<int>("offsetMinutes");
        QTest::newRow("west of GMT") << QByteArray("UTC+5") << -300;
        QTest::newRow("east of GMT") << QByteArray("UTC-3") << 180;
        QTest::newRow("half-hour east") << QByteArray("UTC-5:30") << 330;
    }
    void currentZoneOffset()
    {
        QFETCH(QByteArray, tz);
        QFETCH(int, offsetMinutes);
        // The zone must be set before either call below, since both depend on the machine's
        // offset.
        setZone(tz);
        QCOMPARE(currentGmtOffsetSeconds(), offsetMinutes * 60);
        // Called without an offset, the function uses the machine's own, so the result has to
        // match the conversion given that offset explicitly.
        const std::optional<GmtTime> t = LocalTimeToGMT(QStringLiteral("7"), QStringLiteral("5"), true);
        QVERIFY(t);
        QCOMPARE(*t, localTimeToGmt(7, 5, true, offsetMinutes * 60));
    }

    void namedZoneHasWholeMinutes()
    {
        // New York's history starts at local mean time (-4:56:02); the conversion must not see it.
        if (!QFile::exists(QStringLiteral("/usr/share/zoneinfo/America/New_York")))
            QSKIP("no zone data");
        setZone("America/New_York");
        const std::optional<GmtTime> t = LocalTimeToGMT(QStringLiteral("7"), QStringLiteral("30"), true);
        QVERIFY(t);
        // With local mean time 7:30 would become 12:26, so an unchanged minute shows that a
        // whole-hour offset was used.
        QCOMPARE(t->minute, 30);
        // The hour depends on the date of the run: 11 in summer time, 4 hours behind, and 12 in
        // standard time, 5 hours behind.
        QVERIFY(t->hour == 11 || t->hour == 12);
    }

    // Each time of a weekly line carries the day of its own GMT time.
    void weeklyDayPerGmtTime_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<int>("hour");
        QTest::addColumn<bool>("am");
        QTest::addColumn<int>("offsetHours");
        QTest::addColumn<QString>("departField");
        QTest::addColumn<QString>("arrivalField");
        // Sunday 23:30 plus 5 hours is Monday 04:30, so day 7 wraps to 1. The zero arrival time
        // takes the shifted day as well.
        QTest::newRow("Sunday late, 5 behind: Monday") << "Sun" << 11 << false << -5 << "1/04:30:00"
                                                       << "1/00:00:00";
        QTest::newRow("Wednesday late, 5 behind") << "Wed" << 11 << false << -5 << "4/04:30:00"
                                                  << "4/00:00:00";
        // Monday 1:30 minus 9 hours is Sunday 16:30, so the day wraps the other way, from 1 to 7.
        QTest::newRow("Monday early, 9 ahead: Sunday") << "Mon" << 1 << true << 9 << "7/16:30:00"
                                                       << "7/00:00:00";
        QTest::newRow("same day") << "Fri" << 9 << true << 2 << "5/07:30:00"
                                  << "5/00:00:00";
    }
    void weeklyDayPerGmtTime()
    {
        QFETCH(QString, day);
        QFETCH(int, hour);
        QFETCH(bool, am);
        QFETCH(int, offsetHours);
        QFETCH(QString, departField);
        QFETCH(QString, arrivalField);
        PlanLineInput in = seattleTour(day, offsetHours * kHour);
        // Only the departure of leg 1 is replaced; the rows look at no other leg.
        in.legs[0].departure = localTimeToGmt(hour, 30, am, offsetHours * kHour);
        const QStringList fields = composePlanLine(in).split(QLatin1Char(','));
        QCOMPARE(fields.at(3), QStringLiteral("WEEK"));
        // The five leading fields have indexes 0 to 4, so leg 1 starts at 5 with its departure,
        // followed by its arrival time.
        QCOMPARE(fields.at(5), departField);
        QCOMPARE(fields.at(6), arrivalField);
    }

    // Days run from 1 for Monday to 7 for Sunday and wrap at both ends. Day 0 means no weekday and
    // gives no prefix, whatever the shift, and an hourly frequency passes through unchanged.
    void dayPrefixWraps()
    {
        QCOMPARE(dayPrefix(7, 1), QStringLiteral("1/"));
        QCOMPARE(dayPrefix(1, -1), QStringLiteral("7/"));
        QCOMPARE(dayPrefix(0, 1), QString());
        QCOMPARE(weekDay(QStringLiteral("Sun")), 7);
        QCOMPARE(frequencyField(QStringLiteral("12Hr")), QStringLiteral("12Hr"));
    }
};

// No display is needed, as the tests only compare texts and times. The moc include must come after
// the class, which is declared in this source file.
QTEST_GUILESS_MAIN(TestPlanLine)
#include "tst_PlanLine.moc"
