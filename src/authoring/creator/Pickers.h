#pragma once
// What the creator's pickers compute without the window: the airport information text of a
// code and the Random flight number.

#include <QString>

class AirportDatabase;

inline constexpr const char* kNoInformation = "No Information";

// The tooltip of an airport code (blanks removed first): "<code> is <name> at <city> <state>
// <country>" from the first record in file order that holds the code in a whole field and whose
// country, with ", The" removed, is not empty ("United States" shown as "USA"); "No
// Information" when there is none. Answered from the database's index, not a scan per call.
QString airportToolTipText(const AirportDatabase& database, const QString& code);

// A whole number from lower to upper inclusive.
int randomNumber(int upper, int lower);
