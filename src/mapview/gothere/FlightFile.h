#pragma once
// The flight file Go There! opens: a copy of the simulator's saved flight with the chosen
// airport's position, today's date at the chosen hour and a title of our own put into three of
// its sections. Every other line keeps its text and its place.

#include <QDateTime>
#include <QString>
#include <QStringList>

// The hour of the 24-hour clock that item i of the Sim Hour list stands for: " 1  AM" (0) is
// hour 1, " 12 PM" (11) hour 12, " 12 AM" (23) hour 0.
int simHourOfItem(int item);
// "Season=Winter", "Season=Spring", "Season=Summer" or "Season=Fall" for a day of the year
// (1 January is 1).
QString seasonLine(int dayOfYear);

struct FlyNowValues {
    QString latitudeLine; // Latitude=N47° 26.94'
    QString longitudeLine; // Longitude=W122° 18.50'
    QString altitudeLine; // Altitude=+433
    QString icao; // the chosen airport's code
    int hour = 0; // from the Sim Hour list
    QDateTime now; // day, year, minute and second come from here
};

// The new lines of one section, in the order they are written.
struct FlightSection {
    QString header; // "[SimVars.0]"
    int replaced = 0; // lines after the header that the new ones take the place of
    QStringList lines;
};
QList<FlightSection> flyNowSections(const FlyNowValues& values);

struct FlightEditResult {
    enum Outcome {
        Done,
        Empty, // the saved flight has no lines at all
        MissingSection, // a section's header is not there
        ShortSection, // a section holds fewer lines than the edit replaces
    };
    Outcome outcome = Done;
    QString header; // the section at fault
};

// Edits the lines of a saved flight in place, section by section: the first line that begins
// with the header (letters ignoring case) keeps its place, the lines after it that the section
// replaces go, and the new ones come right after the header. A section is the lines up to the
// next header line ("[" at its start) or the end; one that is too short, or missing, leaves
// every line as it was, so the simulator is never handed a flight with a section torn apart.
FlightEditResult editFlightLines(QStringList& lines, const FlyNowValues& values);
