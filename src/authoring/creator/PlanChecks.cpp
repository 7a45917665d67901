/*
 * Turns the texts of the creator's boxes into either one failure to report or the values of a plan
 * line. The form is to be checked before it is converted, because the conversion puts in default
 * times rather than reporting bad ones. Elevations are compared separately, through a lookup the
 * caller supplies. The numeric checks and the rounding to whole numbers share one number reader,
 * so they accept the same texts.
 */
#include "PlanChecks.h"

#include <QRegularExpression>

#include <cmath>

namespace {

QString cleanedNumber(const QString& text)
{
    QString t = text.trimmed();
    return t;
}

// Gives nothing for text that is no number or is too large for a double. The patterns decide what
// is allowed before any conversion, so "1,000" is refused here.
std::optional<double> numberValue(const QString& text)
{
    const QString t = cleanedNumber(text);
    if (t.isEmpty())
        return std::nullopt;
    // Both prefixes share the hexadecimal digit class, so &O9 matches and is then refused by the
    // base 8 conversion. &H1F gives 31 and &O17 gives 15.
    static const QRegularExpression radix(QStringLiteral("^&([HhOo])([0-9A-Fa-f]+)$"));
    if (const QRegularExpressionMatch m = radix.match(t); m.hasMatch()) {
        bool ok = false;
        const bool hex = m.captured(1).compare(QLatin1String("H"), Qt::CaseInsensitive) == 0;
        const qlonglong v = m.captured(2).toLongLong(&ok, hex ? 16 : 8);
        return ok ? std::optional<double>(double(v)) : std::nullopt;
    }
    static const QRegularExpression decimal(
        QStringLiteral("^[+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eEdD][+-]?[0-9]+)?$"));
    if (!decimal.match(t).hasMatch())
        return std::nullopt;
    QString c = t;
    c.replace(QLatin1Char('d'), QLatin1Char('e')).replace(QLatin1Char('D'), QLatin1Char('e'));
    bool ok = false;
    const double v = c.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

CheckFailure failure(int leg, CheckField field, const QString& message, bool sendKeys = false)
{
    return CheckFailure { leg, field, message, sendKeys };
}

// The clock field is stricter than the numeric test: "1." is a number but no hour. The default
// "00" fails as well, so an untouched hour box is reported.
bool hourFails(const QString& text)
{
    return !isNumeric(text) || !clockField(text, 1, 12);
}
bool minuteFails(const QString& text)
{
    return !isNumeric(text) || !clockField(text, 0, 59);
}

QString legText(const char* before, int n, const char* after)
{
    return QLatin1String(before) + QString::number(n) + QLatin1String(after);
}

} // namespace

bool isNumeric(const QString& text)
{
    return numberValue(text).has_value();
}

qint64 wholePart(const QString& text)
{
    const std::optional<double> v = numberValue(text);
    if (!v)
        return 0;
    // Rounds downwards, not towards zero: 350.9 gives 350 and -0.5 gives -1.
    const double f = std::floor(*v);
    // Casting a double outside the qint64 range is undefined, so the value is limited first. The
    // limit also leaves room for checkElevations to multiply by 100.
    if (f > 9e15)
        return qint64(9e15);
    if (f < -9e15)
        return qint64(-9e15);
    return qint64(f);
}

// The order of the tests decides which message appears when several fields are wrong. Emptiness is
// tested before isNumeric, which refuses empty text too, so an empty box gets the request to enter
// something. Clock failures are the ones that set sendKeys.
std::optional<CheckFailure> checkPlanForm(const PlanForm& form)
{
    if (!form.aircraftChosen)
        return failure(1, CheckField::Aircraft, QStringLiteral("Please select aircraft"));
    if (form.tailNumber.isEmpty())
        return failure(1, CheckField::TailNumber, QStringLiteral("Please enter tail #"));
    if (form.frequency.isEmpty())
        return failure(1, CheckField::Frequency, QStringLiteral("Please enter flight frequency"));
    if (form.percent.isEmpty())
        return failure(1, CheckField::Percent, QStringLiteral("Please enter AI traffic %"));
    if (form.homeAirport.isEmpty())
        return failure(1, CheckField::Home, QStringLiteral("Please select depart from airport"));
    if (form.legs.isEmpty())
        return std::nullopt;
    const LegForm& head = form.legs.first();
    if (hourFails(head.hour))
        return failure(1, CheckField::Hour, QStringLiteral("Depart hour must be between 1 - 12"), true);
    if (minuteFails(head.minute))
        return failure(1, CheckField::Minute, QStringLiteral("Depart mins must be between 0 - 59"), true);
    if (head.flightNumber.isEmpty())
        return failure(1, CheckField::Flight, QStringLiteral("Please enter depart --> leg flight #"));
    if (!isNumeric(head.flightNumber))
        return failure(1, CheckField::Flight, QStringLiteral("Depart --> leg flight # must be numeric"));
    if (head.level.isEmpty())
        return failure(1, CheckField::Level, QStringLiteral("Please enter depart --> leg 2 flight level"));
    if (!isNumeric(head.level))
        return failure(1, CheckField::Level, QStringLiteral("Depart --> leg flight level must be numeric"));
    // The TNG texts count only while TNG is on; otherwise their default hour "00" would fail every
    // plain leg.
    if (head.tng && hourFails(head.tngHour))
        return failure(1, CheckField::TngHour, QStringLiteral("Depart TNG hour must be between 1 - 12"), true);
    if (head.tng && minuteFails(head.tngMinute))
        return failure(1, CheckField::TngMinute, QStringLiteral("Depart TNG mins must be between 0 - 59"), true);

    // Index 0 was the head, so index 1 is leg 2. These legs need an airport of their own, while
    // leg 1 uses the home airport tested above.
    for (int k = 1; k < form.legs.size(); ++k) {
        const LegForm& leg = form.legs.at(k);
        const int n = k + 1;
        if (leg.airport.isEmpty())
            return failure(n, CheckField::Airport, legText("Please select leg ", n, " airport"));
        if (hourFails(leg.hour))
            return failure(n, CheckField::Hour, legText("Leg ", n, " hour must be between 1 - 12"), true);
        if (minuteFails(leg.minute))
            return failure(n, CheckField::Minute, legText("Leg ", n, " mins must be between 0 - 59"), true);
        if (leg.flightNumber.isEmpty())
            return failure(n, CheckField::Flight, legText("Please enter leg ", n, " flight #"));
        if (!isNumeric(leg.flightNumber))
            return failure(n, CheckField::Flight, legText("Leg ", n, " flight # must be numeric"));
        if (leg.level.isEmpty())
            return failure(n, CheckField::Level, legText("Please enter leg ", n, " flight level"));
        if (!isNumeric(leg.level))
            return failure(n, CheckField::Level, legText("Leg ", n, " flight level must be numeric"));
        if (leg.tng && hourFails(leg.tngHour))
            return failure(n, CheckField::TngHour, legText("Leg ", n, " TNG hour must be between 1 - 12"), true);
        if (leg.tng && minuteFails(leg.tngMinute))
            return failure(n, CheckField::TngMinute, legText("Leg ", n, " TNG mins must be between 0 - 59"), true);
    }
    return std::nullopt;
}

PlanLineInput planLineInput(const PlanForm& form, int offsetSeconds)
{
    PlanLineInput input;
    input.aircraftKey = form.aircraftKey;
    input.tailNumber = form.tailNumber;
    input.percent = int(wholePart(form.percent));
    input.frequency = form.frequency;
    input.vfr = form.vfr;
    input.homeAirport = form.homeAirport;
    for (const LegForm& leg : form.legs) {
        PlanLegLine line;
        line.departAirport = leg.airport;
        // A time that does not convert becomes 00:00 on the same day. With an offset of -18000,
        // 7:30 PM is 70200 + 18000 = 88200 seconds, which gives 00:30 and a day shift of 1.
        line.departure = LocalTimeToGMT(leg.hour, leg.minute, leg.am, offsetSeconds).value_or(GmtTime {});
        if (leg.tng)
            line.tng = LocalTimeToGMT(leg.tngHour, leg.tngMinute, leg.tngAm, offsetSeconds).value_or(GmtTime {});
        line.level = leg.level;
        line.atcUsesTail = leg.atcUsesTail;
        line.flightNumber = leg.flightNumber;
        input.legs << line;
    }
    return input;
}

std::optional<ElevationFailure> checkElevations(const PlanForm& form, const ElevationLookup& elevation)
{
    const int legs = int(form.legs.size());
    for (int j = 0; j < legs; ++j) {
        const qint64 altitude = wholePart(form.legs.at(j).level) * 100;
        const QString from = j == 0 ? form.homeAirport : form.legs.at(j).airport;
        // A leg ends where the next one departs, and the last ends at home; with a single leg both
        // ends are the home airport.
        const QString to = j + 1 < legs ? form.legs.at(j + 1).airport : form.homeAirport;
        for (const QString& code : { from, to }) {
            const std::optional<int> elev = elevation(code);
            // An airport exactly at the leg's altitude passes.
            if (elev && *elev > altitude)
                return ElevationFailure { j + 1,
                    QStringLiteral("FL %1 ft. for leg %2 is below %3 elev of %4 ft.")
                        .arg(altitude)
                        .arg(j + 1)
                        .arg(code)
                        .arg(*elev) };
        }
    }
    return std::nullopt;
}
