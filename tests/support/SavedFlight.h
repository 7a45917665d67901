#pragma once
// The simulator's saved flight (Previous flight.FLT) as Go There! finds it: the three sections it
// edits, London Heathrow at 14:10 on day 200 of 2003.

#include <QStringList>

inline const QStringList kSavedFlight {
    "[Main]",
    "Title=Previous flight",
    "Description=Saved by FS9",
    "MissionType=0",
    "",
    "[DateTimeSeason]",
    "Season=Summer",
    "Year=2003",
    "Day=200",
    "Hours=14",
    "Minutes=10",
    "Seconds=1",
    "",
    "[SimVars.0]",
    "Latitude=N51° 28.00'",
    "Longitude=W000° 27.00'",
    "Altitude=+83",
    "Heading=270",
};
