/*
 * Builds the text of a plan: one comma-separated line and, below it, a comment line in two
 * wordings. The chosen frequency is used twice, as a field of its own and as the day number before
 * the times. Those day numbers follow GMT, so a late local departure can fall on the next weekday.
 * The comment is sorted into a case first, which settles how the comment line ends and the flag
 * returned with the texts.
 */
#include "PlanLine.h"

#include "frame/util/TextUtils.h"

namespace {
const char* const kWeekDays[] = { "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun" };

QString timeField(int day, const GmtTime& time)
{
    return dayPrefix(day, time.dayShift) + time.text() + QStringLiteral(":00");
}
} // namespace

QString frequencyField(const QString& frequencyItem)
{
    return weekDay(frequencyItem) ? QStringLiteral("WEEK") : frequencyItem;
}

// Days count from Monday as 1; 0 means the item is no single weekday, and dayPrefix then writes no
// day.
int weekDay(const QString& frequencyItem)
{
    for (int i = 0; i < 7; ++i)
        if (frequencyItem == QLatin1String(kWeekDays[i]))
            return i + 1;
    return 0;
}

QString dayPrefix(int localDay, int dayShift)
{
    if (localDay == 0)
        return QString();
    // Days wrap around the week: 7 with a shift of 1 gives 1, and 1 with a shift of -1 gives 7.
    // Adding 7 is needed because the remainder of a negative number is not positive.
    const int day = ((localDay - 1 + dayShift) % 7 + 7) % 7 + 1;
    return QString::number(day) + QLatin1Char('/');
}

QString composePlanLine(const PlanLineInput& input)
{
    const int day = weekDay(input.frequency);
    QStringList fields;
    fields << input.aircraftKey << input.tailNumber << QString::number(input.percent) + QLatin1Char('%')
           << frequencyField(input.frequency) << (input.vfr ? QStringLiteral("VFR") : QStringLiteral("IFR"));
    for (int k = 0; k < input.legs.size(); ++k) {
        const PlanLegLine& leg = input.legs.at(k);
        // Leg 1 departs from the home airport, which is written after the last leg instead.
        if (k > 0)
            fields << leg.departAirport;
        fields << timeField(day, leg.departure);
        // A zero arrival field carries the day of its leg's departure.
        fields << (leg.tng ? QStringLiteral("TNG") + timeField(day, *leg.tng)
                           : dayPrefix(day, leg.departure.dayShift) + QStringLiteral("00:00:00"));
        fields << leg.level << (leg.atcUsesTail ? QStringLiteral("R") : QStringLiteral("F")) << leg.flightNumber;
    }
    fields << input.homeAirport;
    QString line = fields.join(QLatin1Char(','));
    return Strip(line, QStringLiteral(" "));
}

CommentVariant commentVariant(const QString& comment)
{
    // An empty text lacks the marker too, so this test has to come before the next one.
    if (comment.isEmpty() || comment == QLatin1String(kCommentBoxStart) || comment == QLatin1String(kNoCommentsText))
        return CommentVariant::NoComment;
    // A comment already holding the marker stays as typed, so commentLine does not put it in
    // twice.
    if (!comment.contains(QLatin1String(kPlanEntryAbove)))
        return CommentVariant::PlanEntryAbove;
    return CommentVariant::AsTyped;
}

QString commentLine(int legCount, const QString& comment, const QString& dateTime, bool appended)
{
    QString line = QStringLiteral("//");
    if (appended)
        line += kAppendedMark;
    else
        line += QString::number(legCount) + kCreatorMark;
    line += QStringLiteral(" (") + dateTime + QStringLiteral(") ");
    switch (commentVariant(comment)) {
    case CommentVariant::NoComment:
        return line + QLatin1String(kNoCommentsText) + QLatin1Char(' ');
    case CommentVariant::PlanEntryAbove:
        return line + QLatin1String(kPlanEntryAbove) + QLatin1Char(' ') + comment;
    case CommentVariant::AsTyped:
        break;
    }
    return line + comment;
}

PlanText composePlanText(const PlanLineInput& input, const QString& comment, const QString& dateTime)
{
    const QString line = composePlanLine(input);
    const int legs = int(input.legs.size());
    PlanText text;
    text.appendedText = line + QStringLiteral("\r\n") + commentLine(legs, comment, dateTime, true);
    text.planText = line + QStringLiteral("\r\n") + commentLine(legs, comment, dateTime, false);
    text.noComments = commentVariant(comment) == CommentVariant::NoComment;
    return text;
}
