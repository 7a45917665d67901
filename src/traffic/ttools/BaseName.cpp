/*
 * Cuts a plan's file name down to its base and builds the plan and traffic file names from a base.
 */
#include "traffic/ttools/BaseName.h"

QString planStem(const QString& fileName, bool* isText)
{
    const int at = fileName.indexOf(QLatin1String(".TXT"), 0, Qt::CaseInsensitive);
    if (isText)
        *isText = at >= 0;
    return at >= 0 ? fileName.left(at) : QString();
}

QString planBaseName(const QString& fileName, bool* isText)
{
    const QString stem = planStem(fileName, isText);
    // The longer prefix must be tried first: with FLIGHTPLAN ahead of it, FlightPlansKLAX would
    // lose only ten letters and give sKLAX.
    for (const QLatin1String prefix : { QLatin1String("FLIGHTPLANS"), QLatin1String("FLIGHTPLAN") }) {
        if (stem.startsWith(prefix, Qt::CaseInsensitive))
            return stem.size() > prefix.size() ? stem.mid(prefix.size()) : stem;
    }
    return stem;
}

QString ttoolsPlanFileName(const QString& base)
{
    return QStringLiteral("FlightPlans") + base + QStringLiteral(".txt");
}

QString trafficFileName(const QString& base)
{
    return QStringLiteral("Traffic") + base + QStringLiteral(".bgl");
}
