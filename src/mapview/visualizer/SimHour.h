#pragma once
// The Sim Hour list: 24 captions, item i standing for hour (i + 1) modulo 24 of the clock, so
// " 12 AM" (the last) is midnight and " 12 PM" noon.

#include <QStringList>
#include <QTime>

const QStringList& simHourCaptions();
// The item showing the hour of `time`.
int simHourIndex(const QTime& time);
// Go There! reads the hour of an item with simHourOfItem (mapview/gothere/FlightFile.h).
