#pragma once
// Reading back a plan the creator wrote (Edit Existing): the marker test, the split of the plan
// line into its fields and every field checked against the creator's own form, and the GMT
// times turned back into the local 12-hour times the creator shows.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

inline constexpr const char* kNotQuenloFile = "Not a quenlo file";
inline constexpr const char* kAircraftInvalid = " QL file but aircraft is invalid ";

// The leg count of a creator plan: refused (nothing) when the text holds the appended mark or
// no creator mark; otherwise the first N of 2 .. 8 for which "//" N and the creator mark occur,
// anywhere in the text. One pass over the text.
std::optional<int> creatorLegCount(const QString& text);

// The text up to its first line break: a plan's plan line.
QString firstLine(const QString& text);

// A time as the creator's boxes show it.
struct LocalClock {
    int hour12 = 12; // 1 .. 12
    int minute = 0;
    bool am = true;
    int dayShift = 0; // the local day against the GMT day: -1, 0 or +1
    QString hourText() const { return QString::number(hour12); }
    QString minuteText() const { return QString::number(minute).rightJustified(2, QLatin1Char('0')); }
    bool operator==(const LocalClock&) const = default;
};
// A GMT time of day in local time with offsetSeconds east of GMT.
LocalClock gmtToLocal(int hour, int minute, int offsetSeconds);

struct LoadedLeg {
    QString airport; // the leg's departure airport (slots); empty for leg 1
    LocalClock departure;
    std::optional<LocalClock> tng;
    QString level;
    bool flightNumberCalls = false; // "F": ATC uses the flight number
    QString flightNumber;
};

struct LoadedPlan {
    QString aircraftKey;
    QString tailNumber;
    int percentIndex = 0; // the percentage list's index (number - 1)
    int frequencyIndex = 0; // 0 .. 6 hourly, 7 "Mon" .. 13 "Sun" (the local day)
    QString homeAirport;
    QList<LoadedLeg> legs; // leg 1 (head) first
    QString comment; // "" when the plan has none
};

// The whole reading; nothing when the text is not a plan of the creator's own form (the
// marker test, or a plan line edited out of that form: a field count that does not fit the leg
// count, a time that is no time, a percentage outside 1 to 100, an unknown frequency).
std::optional<LoadedPlan> readCreatorPlan(const QString& text, int offsetSeconds);

// The comment of a creator plan: the text after the first "above" and the two characters
// after it, to the end of the text (lines below the comment line included).
QString loadedComment(const QString& text);
