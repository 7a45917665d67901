#include "GmtTime.h"

#include <QDateTime>

QString GmtTime::text() const
{
    return QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
}

std::optional<int> clockField(const QString& text, int lo, int hi)
{
    // Blanks around the digits are no part of the number (" 7" is 7), as for any number typed.
    const QStringView digits = QStringView(text).trimmed();
    if (digits.isEmpty() || digits.size() > 2)
        return std::nullopt;
    int value = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    if (value < lo || value > hi)
        return std::nullopt;
    return value;
}

int currentGmtOffsetSeconds()
{
    // The offset in force now, daylight saving included; never a conversion of a time on some
    // other date, which would go through the zone's history.
    return QDateTime::currentDateTime().offsetFromUtc();
}

GmtTime localTimeToGmt(int hour12, int minute, bool am, int offsetSeconds)
{
    int hour24 = hour12 % 12;
    if (!am)
        hour24 += 12;
    constexpr int kDay = 24 * 60 * 60;
    const int seconds = (hour24 * 60 + minute) * 60 - offsetSeconds;
    int dayShift = seconds / kDay;
    int rest = seconds % kDay;
    if (rest < 0) {
        rest += kDay;
        --dayShift;
    }
    return GmtTime { rest / 3600, (rest % 3600) / 60, dayShift };
}

std::optional<GmtTime> LocalTimeToGMT(const QString& hourText, const QString& minuteText, bool am)
{
    return LocalTimeToGMT(hourText, minuteText, am, currentGmtOffsetSeconds());
}

std::optional<GmtTime> LocalTimeToGMT(const QString& hourText, const QString& minuteText, bool am, int offsetSeconds)
{
    const std::optional<int> hour = clockField(hourText, 1, 12);
    const std::optional<int> minute = clockField(minuteText, 0, 59);
    if (!hour || !minute)
        return std::nullopt;
    return localTimeToGmt(*hour, *minute, am, offsetSeconds);
}
