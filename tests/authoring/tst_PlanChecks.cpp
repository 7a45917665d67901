// The checks of Make New Plan in their order, and the elevation check.

#include "authoring/creator/PlanChecks.h"

#include <QtTest>

namespace {

// Builds a form that passes the checks, so a test can spoil one value and know what caused the
// failure. Valid for 0 to 8 legs, the size of the airports array. The AM/PM choice stays at its
// default, which lineFromForm relies on being morning: 7:30 becomes 15:30 GMT at 8 hours behind.
PlanForm goodForm(int legs = 3)
{
    PlanForm f;
    f.aircraftChosen = true;
    f.aircraftKey = QStringLiteral("AC#4000");
    f.tailNumber = QStringLiteral("N512RW");
    f.frequency = QStringLiteral("24Hr");
    f.percent = QStringLiteral("50");
    f.homeAirport = QStringLiteral("KSEA");
    // The first entry is empty because leg 1 departs from homeAirport. Each later entry is the
    // departure of its own leg and so the arrival of the leg before it.
    const char* airports[] = { "", "KPDX", "KBOI", "KDEN", "KORD", "KJFK", "KLAX", "KSFO" };
    for (int k = 0; k < legs; ++k) {
        LegForm leg;
        leg.airport = QLatin1String(airports[k]);
        leg.hour = QStringLiteral("7");
        leg.minute = QStringLiteral("30");
        // Numbered from 101 upwards, so a composed line shows which leg a flight number came from.
        leg.flightNumber = QString::number(101 + k);
        leg.level = QStringLiteral("120");
        f.legs << leg;
    }
    return f;
}

using Breaker = std::function<void(PlanForm&)>;

} // namespace

// QTest passes column values through QVariant, so both types must be known to the meta-type system
// before addColumn and QFETCH can use them. The macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Breaker)
Q_DECLARE_METATYPE(CheckField)

class TestPlanChecks : public QObject {
    Q_OBJECT
private slots:
    // The baseline for the failure rows: if the unspoiled form failed, their messages would say
    // nothing about the value each row breaks.
    void goodFormPasses() { QVERIFY(!checkPlanForm(goodForm())); }

    // Each row spoils a good form and names the one failure expected back. Legs count from 1 in
    // the result but from 0 in f.legs, and failures of the form's own fields are reported on leg
    // 1. In these rows sendKeys is true for hours and minutes, TNG ones included, and false for
    // the other fields.
    void firstFailure_data()
    {
        QTest::addColumn<Breaker>("breakIt");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("leg");
        QTest::addColumn<CheckField>("field");
        QTest::addColumn<bool>("keys");
        // Taking a Breaker parameter turns each bare lambda into the std::function type of the
        // first column. A lambda streamed directly would have its own type and not match that
        // column.
        auto row = [](const char* name, Breaker b, const char* msg, int leg, CheckField field, bool keys) {
            QTest::newRow(name) << b << QString::fromLatin1(msg) << leg << field << keys;
        };
        // Nearly everything is missing here, so the row pins the aircraft check as the first one.
        // One blank leg is kept so that the form is not without legs.
        row(
            "nothing filled in",
            [](PlanForm& f) {
                f = PlanForm {};
                f.legs << LegForm {};
            },
            "Please select aircraft", 1, CheckField::Aircraft, false);
        // Two fields are cleared on purpose: getting the tail message proves that the tail number
        // is checked before the frequency.
        row(
            "tail",
            [](PlanForm& f) {
                f.tailNumber.clear();
                f.frequency.clear();
            },
            "Please enter tail #", 1, CheckField::TailNumber, false);
        row(
            "frequency", [](PlanForm& f) { f.frequency.clear(); }, "Please enter flight frequency", 1,
            CheckField::Frequency, false);
        row(
            "percent", [](PlanForm& f) { f.percent.clear(); }, "Please enter AI traffic %", 1, CheckField::Percent,
            false);
        row(
            "home", [](PlanForm& f) { f.homeAirport.clear(); }, "Please select depart from airport", 1,
            CheckField::Home, false);
        // Together with the next row this brackets the range: 0 is just below 1 and 13 just above
        // 12.
        row(
            "hour 0", [](PlanForm& f) { f.legs[0].hour = "0"; }, "Depart hour must be between 1 - 12", 1,
            CheckField::Hour, true);
        row(
            "hour 13", [](PlanForm& f) { f.legs[0].hour = "13"; }, "Depart hour must be between 1 - 12", 1,
            CheckField::Hour, true);
        // Its value would be 1 and within range, so this row and the next show that the form of
        // the text counts too: a point or a sign is refused in a time.
        row(
            "hour with a point", [](PlanForm& f) { f.legs[0].hour = "1."; }, "Depart hour must be between 1 - 12", 1,
            CheckField::Hour, true);
        row(
            "hour with a sign", [](PlanForm& f) { f.legs[0].hour = "+1"; }, "Depart hour must be between 1 - 12", 1,
            CheckField::Hour, true);
        row(
            "minute 60", [](PlanForm& f) { f.legs[0].minute = "60"; }, "Depart mins must be between 0 - 59", 1,
            CheckField::Minute, true);
        row(
            "flight empty", [](PlanForm& f) { f.legs[0].flightNumber.clear(); }, "Please enter depart --> leg flight #",
            1, CheckField::Flight, false);
        // Empty and non-numeric text give different messages for the same field, so the empty
        // check has to run first.
        row(
            "flight text", [](PlanForm& f) { f.legs[0].flightNumber = "1A"; },
            "Depart --> leg flight # must be numeric", 1, CheckField::Flight, false);
        row(
            "level empty", [](PlanForm& f) { f.legs[0].level.clear(); }, "Please enter depart --> leg 2 flight level",
            1, CheckField::Level, false);
        // A comma is not accepted as part of a number, in line with the "1,000" row of
        // numbers_data. The plan line is itself separated by commas.
        row(
            "level with a comma", [](PlanForm& f) { f.legs[0].level = "1,2"; },
            "Depart --> leg flight level must be numeric", 1, CheckField::Level, false);
        // The box must be ticked or the hour is not read at all. "00" is well formed but has the
        // value 0, below the lowest hour of 1.
        row(
            "TNG hour",
            [](PlanForm& f) {
                f.legs[0].tng = true;
                f.legs[0].tngHour = "00";
            },
            "Depart TNG hour must be between 1 - 12", 1, CheckField::TngHour, true);
        // The TNG hour is set to a valid 3 so that the check gets past it and reaches the minutes.
        row(
            "TNG mins",
            [](PlanForm& f) {
                f.legs[0].tng = true;
                f.legs[0].tngHour = "3";
                f.legs[0].tngMinute = "x";
            },
            "Depart TNG mins must be between 0 - 59", 1, CheckField::TngMinute, true);
        // Both the airport and the hour of leg 3 are bad, and the airport is reported, which fixes
        // their order within a leg. Index 2 needs the three legs that goodForm makes by default.
        row(
            "leg 3 airport",
            [](PlanForm& f) {
                f.legs[2].airport.clear();
                f.legs[2].hour = "0";
            },
            "Please select leg 3 airport", 3, CheckField::Airport, false);
        // From leg 2 on the messages name the leg by number, where those of leg 1 speak of the
        // departure. The good first leg must pass before this one is reached.
        row(
            "leg 2 hour", [](PlanForm& f) { f.legs[1].hour = "13"; }, "Leg 2 hour must be between 1 - 12", 2,
            CheckField::Hour, true);
        row(
            "leg 2 mins", [](PlanForm& f) { f.legs[1].minute = "99"; }, "Leg 2 mins must be between 0 - 59", 2,
            CheckField::Minute, true);
        row(
            "leg 3 flight", [](PlanForm& f) { f.legs[2].flightNumber.clear(); }, "Please enter leg 3 flight #", 3,
            CheckField::Flight, false);
        row(
            "leg 3 flight text", [](PlanForm& f) { f.legs[2].flightNumber = "F1"; }, "Leg 3 flight # must be numeric",
            3, CheckField::Flight, false);
        row(
            "leg 2 level", [](PlanForm& f) { f.legs[1].level.clear(); }, "Please enter leg 2 flight level", 2,
            CheckField::Level, false);
        row(
            "leg 2 level text", [](PlanForm& f) { f.legs[1].level = "FL"; }, "Leg 2 flight level must be numeric", 2,
            CheckField::Level, false);
        row(
            "leg 3 TNG hour",
            [](PlanForm& f) {
                f.legs[2].tng = true;
                f.legs[2].tngHour = "13";
            },
            "Leg 3 TNG hour must be between 1 - 12", 3, CheckField::TngHour, true);
        row(
            "leg 3 TNG mins",
            [](PlanForm& f) {
                f.legs[2].tng = true;
                f.legs[2].tngHour = "1";
                f.legs[2].tngMinute = "60";
            },
            "Leg 3 TNG mins must be between 0 - 59", 3, CheckField::TngMinute, true);
    }
    // Compares all four parts of the failure, so a right message tied to the wrong leg or field
    // still fails the row.
    void firstFailure()
    {
        QFETCH(Breaker, breakIt);
        QFETCH(QString, message);
        QFETCH(int, leg);
        QFETCH(CheckField, field);
        QFETCH(bool, keys);
        PlanForm f = goodForm();
        breakIt(f);
        const std::optional<CheckFailure> failure = checkPlanForm(f);
        // QVERIFY leaves the function when there is no failure, which keeps the comparisons below
        // from reading an empty optional.
        QVERIFY(failure);
        QCOMPARE(failure->message, message);
        QCOMPARE(failure->leg, leg);
        QCOMPARE(failure->field, field);
        QCOMPARE(failure->sendKeys, keys);
    }

    // A number with blanks around it is numeric and its whole part is within range.
    void blanksAroundTimesPass_data()
    {
        QTest::addColumn<Breaker>("edit");
        // The explicit Breaker is needed because these rows stream the lambda straight into the
        // column, without the helper that firstFailure_data uses.
        QTest::newRow("hour blank first") << Breaker([](PlanForm& f) { f.legs[0].hour = " 7"; });
        QTest::newRow("hour blank last") << Breaker([](PlanForm& f) { f.legs[0].hour = "7 "; });
        QTest::newRow("minute blank first") << Breaker([](PlanForm& f) { f.legs[0].minute = " 7"; });
        QTest::newRow("leg hour") << Breaker([](PlanForm& f) { f.legs[1].hour = "9 "; });
        // Without ticking the box the row would pass for the wrong reason, since the hour would
        // not be read.
        QTest::newRow("TNG hour") << Breaker([](PlanForm& f) {
            f.legs[2].tng = true;
            f.legs[2].tngHour = " 3";
        });
    }
    void blanksAroundTimesPass()
    {
        QFETCH(Breaker, edit);
        PlanForm f = goodForm();
        edit(f);
        const std::optional<CheckFailure> failure = checkPlanForm(f);
        // The message is read only when there is a failure, so a failing row prints which check
        // refused the text.
        QVERIFY2(!failure, failure ? qPrintable(failure->message) : "");
    }

    // Both texts would be refused if their boxes were ticked: "xx" is no hour and 99 is above 59.
    void unticked_tng_boxes_are_not_read()
    {
        PlanForm f = goodForm();
        f.legs[0].tngHour = QStringLiteral("xx");
        f.legs[1].tngMinute = QStringLiteral("99");
        QVERIFY(!checkPlanForm(f));
    }

    // Pairs the numeric test with the whole part. Text that is not numeric gives 0, the same as a
    // real zero, so a caller must ask isNumeric to tell them apart.
    void numbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<qint64>("whole");
        QTest::newRow("plain") << "240" << true << qint64(240);
        QTest::newRow("decimal rounds down") << "2.9" << true << qint64(2);
        // Rounding goes towards minus infinity, not towards zero: -1.5 gives -2, where a plain
        // integer cast would give -1.
        QTest::newRow("negative rounds down") << "-1.5" << true << qint64(-2);
        QTest::newRow("blanks around") << " 12 " << true << qint64(12);
        // The &H prefix marks hexadecimal digits, so 10 reads as 1 * 16 + 0 = 16.
        QTest::newRow("hex") << "&H10" << true << qint64(16);
        QTest::newRow("exponent") << "1e2" << true << qint64(100);
        QTest::newRow("empty") << "" << false << qint64(0);
        QTest::newRow("letters") << "abc" << false << qint64(0);
        QTest::newRow("thousands separator") << "1,000" << false << qint64(0);
    }
    void numbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, numeric);
        QFETCH(qint64, whole);
        QCOMPARE(isNumeric(text), numeric);
        QCOMPARE(wholePart(text), whole);
    }

    // A level counts hundreds of feet, so "3" means 300 ft. Home lies at 433 ft and KPDX at 600
    // ft; an empty message means that no leg is too low.
    void elevations_data()
    {
        QTest::addColumn<QString>("level1");
        QTest::addColumn<QString>("level2");
        QTest::addColumn<QString>("message");
        QTest::newRow("leg 1 below home") << "3"
                                          << "120"
                                          << "FL 300 ft. for leg 1 is below KSEA elev of 433 ft.";
        // 500 ft clears the 433 ft of the departure but not the 600 ft of the arrival, so both
        // ends of a leg are compared.
        QTest::newRow("clears home, not the arrival") << "5"
                                                      << "120"
                                                      << "FL 500 ft. for leg 1 is below KPDX elev of 600 ft.";
        // 600 ft against 600 ft passes: only a level strictly below the elevation fails.
        QTest::newRow("equal passes") << "6"
                                      << "120"
                                      << "";
        // Leg 1 is far above both of its airports, so the check moves on to leg 2, whose 200 ft is
        // below its departure KPDX.
        QTest::newRow("departure before arrival") << "120"
                                                  << "2"
                                                  << "FL 200 ft. for leg 2 is below KPDX elev of 600 ft.";
    }
    void elevations()
    {
        QFETCH(QString, level1);
        QFETCH(QString, level2);
        QFETCH(QString, message);
        PlanForm f = goodForm(3);
        f.legs[0].level = level1;
        f.legs[1].level = level2;
        const QHash<QString, int> known { { "KSEA", 433 }, { "KPDX", 600 } };
        // An unlisted airport gets elevation 0, which these levels clear, while KBOI gets no value
        // at all.
        const ElevationLookup lookup = [&](const QString& code) -> std::optional<int> {
            if (code == QLatin1String("KBOI"))
                return std::nullopt; // an airport without a readable elevation is passed over
            return known.value(code, 0);
        };
        const std::optional<ElevationFailure> failure = checkElevations(f, lookup);
        // A null QString equals an empty one, so a run without failure matches the empty message
        // of the "equal passes" row.
        QCOMPARE(failure ? failure->message : QString(), message);
    }

    // Follows a form all the way to its text line. With two legs, leg 1 arrives at the airport of
    // leg 2, and leg 2 arrives back at home. Clearing atcUsesTail on leg 2 turns its R into F.
    void lineFromForm()
    {
        PlanForm f = goodForm(2);
        f.legs[1].atcUsesTail = false;
        const QString line = composePlanLine(planLineInput(f, -8 * 3600));
        QCOMPARE(line,
            QStringLiteral("AC#4000,N512RW,50%,24Hr,IFR,15:30:00,00:00:00,120,R,101,KPDX,15:30:00,00:00:00,120,F,"
                           "102,KSEA"));
    }
};

// Runs the slots with a QCoreApplication, so no display is needed. The moc include has to follow
// because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestPlanChecks)
#include "tst_PlanChecks.moc"
