#pragma once
// The base name of a text plan, which names every TTools file of its compile run:
// FlightPlans<base>.txt for TTools and Traffic<base>.bgl for the compiled traffic file.

#include <QString>

// The part of the file name before its first ".txt" (any case); empty with *isText false
// when the name holds no ".txt".
QString planStem(const QString& fileName, bool* isText = nullptr);

// The stem less a leading "FlightPlans" or "FlightPlan" (any case): FlightPlansKLAX.txt,
// FlightPlanKLAX.txt and KLAX.txt all give KLAX. Only a leading prefix is cut, so
// MyFlightPlans.txt keeps its whole stem; a name that is nothing but the prefix keeps it too,
// since an empty base would name a traffic file "Traffic.bgl" that matches every other.
QString planBaseName(const QString& fileName, bool* isText = nullptr);

QString ttoolsPlanFileName(const QString& base); // FlightPlans<base>.txt
QString trafficFileName(const QString& base); // Traffic<base>.bgl
