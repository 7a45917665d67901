/*
 * Turns the text of a plan back into the values the creator shows, or into nothing at the first
 * check that fails. readCreatorPlan takes the leg count from the creator mark, splits the first
 * line at its commas and then reads the fields by position. Times pass through timeField and
 * gmtToLocal, whose day shift also moves the weekday of a weekly plan.
 */
#include "PlanReader.h"

#include "PlanLine.h"

#include <QRegularExpression>

namespace {
// The position in this list becomes frequencyIndex, and the loop in readCreatorPlan counts on
// seven entries.
const char* const kHourly[] = { "1Hr", "2Hr", "4Hr", "6Hr", "8Hr", "12Hr", "24Hr" };

struct GmtField {
    int day = 0; // 1 .. 7 in a weekly plan
    int hour = 0;
    int minute = 0;
};

std::optional<GmtField> timeField(const QString& text, bool week, bool tng)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(TNG)?(?:([1-7])/)?([01][0-9]|2[0-3]):([0-5][0-9]):([0-5][0-9])$"));
    const QRegularExpressionMatch m = pattern.match(text);
    // The TNG mark and the day prefix must be present exactly when the caller expects them:
    // "3/14:05:00" fits a weekly departure but is refused in an hourly plan.
    if (!m.hasMatch() || m.hasCaptured(1) != tng || m.hasCaptured(2) != week)
        return std::nullopt;
    return GmtField { week ? m.captured(2).toInt() : 0, m.captured(3).toInt(), m.captured(4).toInt() };
}

// An arrival field: a "TNG" time, or the zero time.
bool arrivalField(const QString& text, bool week, std::optional<GmtField>& tng)
{
    if (text.startsWith(QLatin1String("TNG"))) {
        tng = timeField(text, week, true);
        return tng.has_value();
    }
    const std::optional<GmtField> zero = timeField(text, week, false);
    return zero && zero->hour == 0 && zero->minute == 0;
}
} // namespace

std::optional<int> creatorLegCount(const QString& text)
{
    // One pass: the appended mark anywhere refuses; every creator mark right behind "//" and a
    // digit 2 to 8 offers that leg count, and the lowest one found wins.
    int legs = 9;
    bool creatorMark = false;
    const QChar* c = text.constData();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (c[i] == kAppendedMark)
            return std::nullopt;
        if (c[i] != kCreatorMark)
            continue;
        creatorMark = true;
        // The test for i keeps the look back inside the text. "//3" before the mark offers 3; if
        // no mark offers a count, legs stays 9 and the text is refused.
        if (i >= 3 && c[i - 3] == QLatin1Char('/') && c[i - 2] == QLatin1Char('/') && c[i - 1] >= QLatin1Char('2')
            && c[i - 1] <= QLatin1Char('8'))
            legs = qMin(legs, c[i - 1].unicode() - '0');
    }
    if (!creatorMark || legs > 8)
        return std::nullopt;
    return legs;
}

QString firstLine(const QString& text)
{
    const QChar* c = text.constData();
    qsizetype end = 0;
    while (end < text.size() && c[end] != QLatin1Char('\r') && c[end] != QLatin1Char('\n'))
        ++end;
    return text.left(end);
}

LocalClock gmtToLocal(int hour, int minute, int offsetSeconds)
{
    constexpr int kDay = 24 * 60 * 60;
    // For 01:00 GMT and an offset of -18000 the sum is -14400. Division gives day 0 with a
    // negative remainder, so a day is added and the shift becomes -1, leaving 72000 seconds: 8:00
    // PM on the day before.
    const int seconds = (hour * 60 + minute) * 60 + offsetSeconds;
    int dayShift = seconds / kDay;
    int rest = seconds % kDay;
    if (rest < 0) {
        rest += kDay;
        --dayShift;
    }
    const int hour24 = rest / 3600;
    LocalClock clock;
    clock.hour12 = hour24 % 12 == 0 ? 12 : hour24 % 12;
    clock.minute = (rest % 3600) / 60;
    clock.am = hour24 < 12;
    clock.dayShift = dayShift;
    return clock;
}

QString loadedComment(const QString& text)
{
    // The 7 added below covers the five letters of the word and the two characters after it; qMin
    // holds the start at the end of a text that stops sooner.
    const qsizetype above = text.indexOf(QLatin1String("above"));
    if (above < 0)
        return QString();
    // To the end of the text: note lines added below the comment line stay with it.
    return text.mid(qMin(above + 7, text.size()));
}

std::optional<LoadedPlan> readCreatorPlan(const QString& text, int offsetSeconds)
{
    const std::optional<int> legCount = creatorLegCount(text);
    if (!legCount)
        return std::nullopt;
    const int legs = *legCount;
    const QStringList f = firstLine(text).split(QLatin1Char(','));
    // Two legs need 17 fields: five for the plan, five for leg 1, six for leg 2 and the home
    // airport last. The fixed positions read below stay in range because of this test.
    if (f.size() != 11 + 6 * (legs - 1))
        return std::nullopt;

    LoadedPlan plan;
    plan.aircraftKey = f.at(0);
    plan.tailNumber = f.at(1);
    static const QRegularExpression percent(QStringLiteral("^([0-9]{1,3})%$"));
    const QRegularExpressionMatch p = percent.match(f.at(2));
    if (!p.hasMatch() || p.captured(1).toInt() < 1 || p.captured(1).toInt() > 100)
        return std::nullopt;
    plan.percentIndex = p.captured(1).toInt() - 1;
    const bool week = f.at(3) == QLatin1String("WEEK");
    int hourly = -1;
    for (int i = 0; i < 7; ++i)
        if (f.at(3) == QLatin1String(kHourly[i]))
            hourly = i;
    if (!week && hourly < 0)
        return std::nullopt;
    if (f.at(4) != QLatin1String("IFR") && f.at(4) != QLatin1String("VFR"))
        return std::nullopt;
    plan.homeAirport = f.last();

    for (int k = 0; k < legs; ++k) {
        // Leg 1 from field 5; leg k + 1 from field 10 + 6(k - 1), its departure airport first.
        const int at = k == 0 ? 5 : 10 + 6 * (k - 1) + 1;
        LoadedLeg leg;
        if (k > 0)
            leg.airport = f.at(at - 1);
        const std::optional<GmtField> departure = timeField(f.at(at), week, false);
        std::optional<GmtField> tng;
        if (!departure || !arrivalField(f.at(at + 1), week, tng))
            return std::nullopt;
        leg.departure = gmtToLocal(departure->hour, departure->minute, offsetSeconds);
        if (tng)
            leg.tng = gmtToLocal(tng->hour, tng->minute, offsetSeconds);
        leg.level = f.at(at + 2);
        leg.flightNumberCalls = f.at(at + 3) == QLatin1String("F");
        leg.flightNumber = f.at(at + 4);
        // GMT day 1 with a shift of -1 leaves a remainder of -1, which the added 7 turns into 6,
        // giving index 13, "Sun". Without that step the index would be 6, an hourly one.
        if (k == 0) {
            // The day of a weekly plan is the GMT day of leg 1's departure, shown as the local day.
            plan.frequencyIndex = week ? 6 + ((departure->day - 1 + leg.departure.dayShift) % 7 + 7) % 7 + 1 : hourly;
        }
        plan.legs << leg;
    }
    plan.comment = loadedComment(text);
    return plan;
}
