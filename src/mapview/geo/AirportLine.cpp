/*
 * Cuts one line of the airport list into its parts and turns those parts into degrees, labels and
 * flight file lines. cutAirportLineView does the cutting; cutAirportLine copies its views into
 * strings that can outlive the line. Both kinds of parts go through leadingNumber and combine, so
 * they give the same value at the same precision. The hemisphere is kept apart from the value, in
 * the flags north and west, which the labels, the flight lines and the map code read.
 */
#include "AirportLine.h"

#include <charconv>
#include <cmath>

namespace {

// The text of `line` from `from` up to (not including) the next `stop`; *next is the index after
// that stop, or the length when it is missing.
QStringView cutUpTo(QStringView line, qsizetype from, QChar stop, qsizetype* next)
{
    if (from >= line.size()) {
        *next = line.size();
        return {};
    }
    const qsizetype at = line.indexOf(stop, from);
    if (at < 0) {
        *next = line.size();
        return line.mid(from);
    }
    *next = at + 1;
    return line.mid(from, at - from);
}

double combine(double degrees, double minutes, Precision precision)
{
    switch (precision) {
    case Precision::WholeDegrees:
        return degrees;
    case Precision::Hundredths:
        // 26.94 minutes give 26.94 / 60 x 100 = 44.9, cut to 44, so 47 degrees become 47.44, where
        // Exact gives 47.449.
        return degrees + std::floor(minutes / 60 * 100) / 100;
    case Precision::Exact:
        return degrees + minutes / 60;
    }
    return degrees;
}

} // namespace

AirportLineView cutAirportLineView(QStringView line)
{
    AirportLineView parts;
    parts.code = line.left(4);
    if (line.size() <= 5)
        return parts;

    parts.north = line.mid(5).contains(QLatin1Char('N'));
    qsizetype next = 0;
    // In "ABCD,N47*26.94',W122*18.50',433" index 5 is the hemisphere letter, so the degrees start
    // at 6. next carries the place from cut to cut: 9 after the "*", 15 after the "'".
    parts.latDegrees = cutUpTo(line, 6, QLatin1Char('*'), &next);
    parts.latMinutes = cutUpTo(line, next, QLatin1Char('\''), &next);

    const qsizetype comma = line.indexOf(QLatin1Char(','), 5);
    // Without a comma the longitude texts stay empty and read as 0 degrees; only hasLongitude
    // tells that from a real 0.
    if (comma < 0)
        return parts;
    parts.hasLongitude = true;
    parts.west = line.mid(comma + 1).contains(QLatin1Char('W'));
    parts.lonDegrees = cutUpTo(line, comma + 2, QLatin1Char('*'), &next);
    // In the same line next is now 27, so the altitude starts at 28. If the "'" is missing, next
    // is the line's length and the altitude stays empty.
    parts.lonMinutes = cutUpTo(line, next, QLatin1Char('\''), &next);
    // The longitude's "'" and the separator after it.
    if (next < line.size() && line.at(next - 1) == QLatin1Char('\''))
        parts.altitude = line.mid(next + 1);
    return parts;
}

AirportLineParts cutAirportLine(QStringView line)
{
    const AirportLineView view = cutAirportLineView(line);
    // Filled by position, so the order must follow the fields of AirportLineParts; swapping the
    // neighbouring bools hasLongitude and west would still compile.
    return { view.code.toString(), view.north, view.latDegrees.toString(), view.latMinutes.toString(),
        view.hasLongitude, view.west, view.lonDegrees.toString(), view.lonMinutes.toString(),
        view.altitude.toString() };
}

double leadingNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    // The number's characters, copied into a small buffer so the conversion allocates nothing.
    char buffer[64];
    int n = 0;
    bool digits = false;
    bool point = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        if (text.at(i) == QLatin1Char('-'))
            buffer[n++] = '-';
        // from_chars accepts a leading minus but no plus, so a "+" is skipped without being
        // copied.
        ++i;
    }
    for (; i < text.size() && n < int(sizeof buffer) - 1; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= u'0' && c <= u'9') {
            buffer[n++] = char(c);
            digits = true;
        } else if (c == u'.' && !point) {
            buffer[n++] = '.';
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return 0;
    double value = 0;
    const auto result = std::from_chars(buffer, buffer + n, value);
    return result.ec == std::errc() ? value : 0;
}

double latitudeValue(const AirportLineParts& parts, Precision precision)
{
    return combine(leadingNumber(parts.latDegrees), leadingNumber(parts.latMinutes), precision);
}

double longitudeValue(const AirportLineParts& parts, Precision precision)
{
    return combine(leadingNumber(parts.lonDegrees), leadingNumber(parts.lonMinutes), precision);
}

double latitudeValue(const AirportLineView& parts, Precision precision)
{
    return combine(leadingNumber(parts.latDegrees), leadingNumber(parts.latMinutes), precision);
}

double longitudeValue(const AirportLineView& parts, Precision precision)
{
    return combine(leadingNumber(parts.lonDegrees), leadingNumber(parts.lonMinutes), precision);
}

QString plainDecimal(double value)
{
    // Also catches negative zero, which would otherwise be written "-0".
    if (value == 0)
        return QStringLiteral("0");
    return QString::number(value, 'g', 15);
}

QString latitudeLabel(const AirportLineParts& parts)
{
    return (parts.north ? QStringLiteral("N ") : QStringLiteral("S "))
        + plainDecimal(latitudeValue(parts, Precision::Hundredths));
}

QString longitudeLabel(const AirportLineParts& parts)
{
    return (parts.west ? QStringLiteral("W ") : QStringLiteral("E "))
        + plainDecimal(longitudeValue(parts, Precision::Hundredths));
}

QString flightLatitudeLine(const AirportLineParts& parts)
{
    return QStringLiteral("Latitude=") + (parts.north ? QLatin1Char('N') : QLatin1Char('S')) + parts.latDegrees
        + QChar(0xB0) + QLatin1Char(' ') + parts.latMinutes + QLatin1Char('\'');
}

QString flightLongitudeLine(const AirportLineParts& parts)
{
    // Joins the texts, not the numbers, so "18.50" keeps its final zero.
    return QStringLiteral("Longitude=") + (parts.west ? QLatin1Char('W') : QLatin1Char('E')) + parts.lonDegrees
        + QChar(0xB0) + QLatin1Char(' ') + parts.lonMinutes + QLatin1Char('\'');
}

QString flightAltitudeLine(const AirportLineParts& parts)
{
    return QStringLiteral("Altitude=+") + parts.altitude;
}
