/*
 * Finds the airports inside a rectangle dragged on the map. The corners become whole degrees
 * through gridCorner and gridBounds, and the airport list lines become signed degrees through
 * convertAirportLines. airportsInside compares the two, and gridResultLines looks up the record of
 * each match through the accelerator to write its text. The functions share no state, so the
 * converted list can serve many rectangles.
 */
#include "RectangleSearch.h"

#include <algorithm>
#include <cmath>

#include "FoldCase.h"
#include "SearchAccelerator.h"
#include "mapview/geo/AirportLine.h"
#include "mapview/database/AirportDatabase.h"

namespace search {

namespace {

// Units per degree in this search, as the map-to-degrees conversion has always written it.
constexpr double kUnitsPerDegree = 2.2222;

// Whole degrees and minutes to degrees, the minutes cut to hundredths of a degree.
double degreesCut(double degrees, double minutes)
{
    // 47 degrees 26.9 minutes: 26.9 / 60 x 100 is 44.83, cut to 44, giving 47.44. The degrees come
    // in without a sign and the caller negates afterwards, so southern and western values are cut
    // toward zero as well.
    return degrees + std::floor(minutes / 60 * 100) / 100;
}

// Gives the text from a position up to the next stop character and puts that character's position
// in *end. Without a stop character the rest of the text is returned and *end is -1; a start
// outside the text gives an empty view and -1.
QStringView between(QStringView text, qsizetype from, QChar until, qsizetype* end)
{
    if (from < 0 || from > text.size()) {
        *end = -1;
        return {};
    }
    const qsizetype stop = text.indexOf(until, from);
    *end = stop;
    return text.mid(from, (stop < 0 ? text.size() : stop) - from);
}

} // namespace

int roundHalfEven(double value)
{
    // Corners and airports both round through here, so a value on a half falls the same way on
    // both sides. std::round would take 46.5 to 47 instead.
    return int(std::nearbyint(value)); // the default rounding mode: halves to even
}

// The label is cut to hundredths while the whole degrees are rounded: x = 100 gives 134.99955, so
// the label reads "W 134.99" and the longitude is -135. At x = 820 the value is 189.004, so the
// label stops at "E 180" while the longitude is 189.
GridCorner gridCorner(int x, int y)
{
    GridCorner corner;
    double longitude = 0;
    QChar eastWest;
    if (x < 401) {
        longitude = 180 - x / kUnitsPerDegree;
        eastWest = QLatin1Char('W');
        corner.longitude = -roundHalfEven(longitude);
    } else {
        longitude = x / kUnitsPerDegree - 180;
        eastWest = QLatin1Char('E');
        corner.longitude = roundHalfEven(longitude);
    }
    double latitude = 0;
    QChar northSouth;
    if (y < 201) {
        latitude = 90 - y / kUnitsPerDegree;
        northSouth = QLatin1Char('N');
        corner.latitude = roundHalfEven(latitude);
    } else {
        latitude = y / kUnitsPerDegree - 90;
        northSouth = QLatin1Char('S');
        corner.latitude = -roundHalfEven(latitude);
    }
    const auto label = [](QChar letter, double value, double limit) -> QString {
        return QString(letter) + QLatin1Char(' ')
            + (value > limit ? plainDecimal(limit) : plainDecimal(std::floor(value * 100) / 100));
    };
    corner.longitudeText = label(eastWest, longitude, 180);
    corner.latitudeText = label(northSouth, latitude, 90);
    return corner;
}

GridBounds gridBounds(const GridCorner& a, const GridCorner& b)
{
    // Taking the smaller and larger values means the bounds never wrap around at 180 degrees.
    return { std::min(a.latitude, b.latitude), std::max(a.latitude, b.latitude), std::min(a.longitude, b.longitude),
        std::max(a.longitude, b.longitude) };
}

QString ConvertedAirport::text() const
{
    // The sign is written separately from the absolute value, so zero gets "+", even the negative
    // zero that negating a latitude of 0 gives.
    const auto signedText = [](double value) -> QString {
        return (value < 0 ? QStringLiteral("-") : QStringLiteral("+")) + plainDecimal(std::abs(value));
    };
    return signedText(latitude) + QLatin1Char('|') + signedText(longitude) + QLatin1Char('|') + code;
}

// In "ABCD,N47*26.9' W122*18.5'" the comma is at 4, the letter at 5 and the degrees start at 6.
// The quote is at 13, the second letter two places after it and its degrees three places after it.
// The result is 47.44 and -122.3. A part that cannot be found leaves its value at 0.
ConvertedAirport convertAirportLine(const QString& line)
{
    ConvertedAirport airport;
    const QStringView text(line);
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    airport.code = (comma < 0 ? text : text.left(comma)).toString();
    airport.key = foldCase(airport.code);
    if (comma < 0)
        return airport;

    qsizetype star = -1;
    // The star position set here is set again by the next call, which decides whether there are
    // minutes to read. Without an "N" before the star the latitude counts as south.
    const bool north = between(text, comma + 1, QLatin1Char('*'), &star).contains(QLatin1Char('N'));
    const double latDegrees = leadingNumber(between(text, comma + 2, QLatin1Char('*'), &star));
    qsizetype quote = -1;
    const double latMinutes = star < 0 ? 0 : leadingNumber(between(text, star + 1, QLatin1Char('\''), &quote));
    const double latitude = degreesCut(latDegrees, latMinutes);
    airport.latitude = north ? latitude : -latitude;
    if (star < 0 || quote < 0)
        return airport;

    const bool west = quote + 2 <= text.size() && text.mid(quote + 2).contains(QLatin1Char('W'));
    const double longDegrees = leadingNumber(between(text, quote + 3, QLatin1Char('*'), &star));
    const double longMinutes = star < 0 ? 0 : leadingNumber(between(text, star + 1, QLatin1Char('\''), &quote));
    const double longitude = degreesCut(longDegrees, longMinutes);
    airport.longitude = west ? -longitude : longitude;
    return airport;
}

QList<ConvertedAirport> convertAirportLines(const QStringList& lines)
{
    QList<ConvertedAirport> airports;
    airports.reserve(lines.size());
    for (const QString& line : lines)
        airports.append(convertAirportLine(line));
    return airports;
}

QList<ConvertedAirport> airportsInside(const QList<ConvertedAirport>& airports, const GridBounds& bounds)
{
    QList<ConvertedAirport> matches;
    for (const ConvertedAirport& airport : airports) {
        // An airport at 47.44 counts as 47 and one at 47.6 as 48, so with a northern bound of 47
        // only the first is inside.
        const int latitude = roundHalfEven(airport.latitude);
        const int longitude = roundHalfEven(airport.longitude);
        if (latitude >= bounds.south && latitude <= bounds.north && longitude >= bounds.west
            && longitude <= bounds.east)
            matches.append(airport);
    }
    return matches;
}

QStringList gridResultLines(
    const QList<ConvertedAirport>& matches, const SearchAccelerator& accelerator, const AirportDatabase& database)
{
    QStringList lines;
    lines.reserve(matches.size());
    for (const ConvertedAirport& match : matches) {
        // An entry with a code but no key was not made by convertAirportLine, so its code is
        // folded during the lookup.
        const int index = match.key.isEmpty() && !match.code.isEmpty() ? accelerator.recordOf(match.code)
                                                                       : accelerator.recordOfKey(match.key);
        // A code beyond the end of the records (an accelerator of another database) has none.
        if (index < 0 || index >= database.recordCount())
            continue;
        // Fields 1 to 5 as views into the record; a field without its closing "|" is empty.
        const QStringView record = database.line(index);
        // Declared anew for each match, so fields missing from a short record are empty and not
        // left over from the one before.
        QStringView field[5];
        qsizetype start = 0;
        for (QStringView& f : field) {
            const qsizetype end = record.indexOf(QLatin1Char('|'), start);
            if (end < 0)
                break;
            f = record.mid(start, end - start);
            start = end + 1;
        }
        if (field[0].isEmpty())
            continue;
        const QStringView country = field[0] == QLatin1String("United States") ? QStringView(u"USA") : field[0];
        QString line;
        // The 16 is the fixed text: six characters each for "is" and "at" with their spaces, and
        // two pairs of spaces.
        line.reserve(field[4].size() + field[3].size() + field[2].size() + field[1].size() + country.size() + 16);
        line.append(field[4]).append(u"  is  ").append(field[3]).append(u"  at  ").append(field[2]);
        line.append(u"  ").append(field[1]).append(u"  ").append(country);
        lines.append(std::move(line));
    }
    return lines;
}

void sortIgnoringCase(QStringList& lines)
{
    // Each line folded once, not in every comparison.
    QList<std::pair<QString, qsizetype>> keys;
    keys.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        keys.append({ foldCase(lines.at(i)), i });
    // The folded texts compare by character code, not by the rules of a language. "b", "A", "a"
    // becomes "A", "a", "b".
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList sorted;
    sorted.reserve(lines.size());
    for (const auto& key : std::as_const(keys))
        sorted.append(lines.at(key.second));
    lines = std::move(sorted);
}

QString gridCountText(qsizetype matches)
{
    // Without matches the result list is empty, so this text has no invitation to click.
    if (matches == 0)
        return QStringLiteral("splashdown! ... no airports here ");
    if (matches == 1)
        return QStringLiteral("1 airport found - click to enable Go There!");
    return QString::number(matches) + QStringLiteral(" airports found - click to enable Go There!");
}

} // namespace search
