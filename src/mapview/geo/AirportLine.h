#pragma once
// One line of TTools' airport list, as the visualizer and Go There! read it:
//
//     ABCD,N47*26.94',W122*18.50',433
//
// The line is cut at the characters it holds, never refused: a part whose separator is missing
// runs to the end of the line, the parts after it are empty. The hemisphere tests are loose: the
// latitude is north when the text from the sixth character on holds an "N", the longitude west
// when the text after the first "," found from there holds a "W".
//
//     const AirportLineParts parts = cutAirportLine(line);
//     const double degrees = latitudeValue(parts, Precision::Exact);  // Paint All
//     const QString label = latitudeLabel(parts);                       // "N 47.44"

#include <QString>
#include <QStringView>

struct AirportLineParts {
    QString code; // characters 1 to 4 (fewer on a short line)
    bool north = false;
    QString latDegrees; // from character 7 up to the first "*"
    QString latMinutes; // after that "*" up to the next "'"
    bool hasLongitude = false; // a "," was found from character 6 on
    bool west = false;
    QString lonDegrees;
    QString lonMinutes;
    QString altitude; // after the longitude's "'" and the character that follows it

    bool operator==(const AirportLineParts&) const = default;
};

AirportLineParts cutAirportLine(QStringView line);

// The same parts as views into the line, for passes over the whole list that keep nothing
// (Paint All): no text is copied. Valid while the line is.
struct AirportLineView {
    QStringView code;
    bool north = false;
    QStringView latDegrees;
    QStringView latMinutes;
    bool hasLongitude = false;
    bool west = false;
    QStringView lonDegrees;
    QStringView lonMinutes;
    QStringView altitude;
};
AirportLineView cutAirportLineView(QStringView line);

// How a part's degrees and minutes become one value.
enum class Precision {
    WholeDegrees, // D alone (the hub's map mark)
    Hundredths, // D + Int(M / 60 x 100) / 100 (labels, the location search, the converted list)
    Exact, // D + M / 60 (Paint All)
};

// The number at the start of a text, as the windows read numbers: leading blanks, a sign, digits
// with "." as the decimal point; 0 when there is none.
double leadingNumber(QStringView text);

// Unsigned values of latitude and longitude in degrees.
double latitudeValue(const AirportLineParts& parts, Precision precision);
double longitudeValue(const AirportLineParts& parts, Precision precision);
double latitudeValue(const AirportLineView& parts, Precision precision);
double longitudeValue(const AirportLineView& parts, Precision precision);

// A number as the windows write one: plain decimal, up to 15 significant digits, no trailing
// zeros, "." as the decimal point.
QString plainDecimal(double value);

// The coordinate labels: "N 47.44", "W 122.3" (hundredths, truncated).
QString latitudeLabel(const AirportLineParts& parts);
QString longitudeLabel(const AirportLineParts& parts);

// The three position lines of the flight file: Latitude=N47° 26.94', Longitude=W122° 18.50',
// Altitude=+433. Degrees and minutes as written in the line.
QString flightLatitudeLine(const AirportLineParts& parts);
QString flightLongitudeLine(const AirportLineParts& parts);
QString flightAltitudeLine(const AirportLineParts& parts);
