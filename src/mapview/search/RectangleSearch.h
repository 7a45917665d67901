#pragma once
// The rectangle search of the visualizer without its window: map units to degrees for the
// corners of a dragged rectangle, the airport list converted once to signed degrees, the
// airports inside the rectangle and their result lines.
//
// The map is 800 x 400 units, x east from 180 W, y south from 90 N (2.2222 units a degree in
// this search).

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class AirportDatabase;
class SearchAccelerator;

namespace search {

// To the nearest whole number, halves to the even neighbour (46.5 -> 46, 47.5 -> 48).
int roundHalfEven(double value);

// One corner of the rectangle: its two labels and its whole degrees (south and west negative).
struct GridCorner {
    QString latitudeText; // "N 47.33", "S 90"
    QString longitudeText; // "W 122.3", "E 180"
    int latitude = 0;
    int longitude = 0;
    bool operator==(const GridCorner&) const = default;
};
// A corner at map units (x, y), already rounded to whole units. Beyond the right edge the
// label stays "E 180" while the whole degrees go on past 180, so that the rectangle reaches
// every airport east of its other edge.
GridCorner gridCorner(int x, int y);

// The bounds of a rectangle from its two corners, whichever way it was dragged.
struct GridBounds {
    int south = 0, north = 0, west = 0, east = 0;
};
GridBounds gridBounds(const GridCorner& a, const GridCorner& b);

// One line of the airport list in signed degrees (D + Int(M / 60 x 100) / 100): north and east
// positive. The code is the text of the line before its first ",".
struct ConvertedAirport {
    double latitude = 0;
    double longitude = 0;
    QString code;
    QString key; // the code in one case, for the search accelerator
    // "+47.44|-122.3|ABCD"
    QString text() const;
};
ConvertedAirport convertAirportLine(const QString& line);
QList<ConvertedAirport> convertAirportLines(const QStringList& lines);

// The entries whose latitude and longitude, rounded to whole degrees, lie within the bounds,
// the bounds included; in list order.
QList<ConvertedAirport> airportsInside(const QList<ConvertedAirport>& airports, const GridBounds& bounds);

// "ICAO  is  name  at  city  state  country" for each match that has a record with a country
// ("United States" written "USA"), found through the accelerator; no line for a match without
// a record. Not sorted (the result list sorts them).
QStringList gridResultLines(
    const QList<ConvertedAirport>& matches, const SearchAccelerator& accelerator, const AirportDatabase& database);

// The result list's order: ascending, letters ignoring case; equal lines keep their order.
void sortIgnoringCase(QStringList& lines);

// The count text over the result list for n matches.
QString gridCountText(qsizetype matches);

} // namespace search
