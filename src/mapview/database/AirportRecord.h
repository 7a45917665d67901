#pragma once
// One line of the airport database: fields separated by "|", counted from the start of the line
// (country, state or province, city, airport name, ICAO code, then anything). Field n is the
// text between the (n-1)th and the nth "|"; a field whose closing "|" is missing reads as empty,
// so a line that breaks the format still has its place and simply reads as empty fields.

#include <QString>
#include <QStringView>

struct AirportRecord {
    QString country; // field 1
    QString state; // field 2; empty for United States atolls and islands
    QString city; // field 3
    QString name; // field 4
    QString icao; // field 5

    bool operator==(const AirportRecord&) const = default;
};

// Field n (1 for the country) of a database line; empty when the line has fewer than n "|".
QString airportField(QStringView line, int n);

// Fields 1 to 5 of a database line.
AirportRecord airportRecordFromLine(QStringView line);

// Whether "|" + code + "|" occurs within "|" + line + "|": the code fills a whole field,
// whichever field it is. This is the test every lookup by code is measured against.
bool airportLineHoldsCode(QStringView line, QStringView code);
