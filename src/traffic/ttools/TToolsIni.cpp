/*
 * Turns the program folder and a plan's base into the lines of the TTools settings file, with the
 * folders in Windows form, and turns the delay setting into milliseconds. The functions keep no
 * state and write no file.
 */
#include "traffic/ttools/TToolsIni.h"

#include "traffic/ttools/BaseName.h"

#include <QDir>

#include <algorithm>
#include <cmath>

QString windowsViewOfPath(const QString& nativePath)
{
#ifdef Q_OS_WIN
    return QDir::toNativeSeparators(nativePath);
#else
    QString path = nativePath;
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    if (!path.startsWith(QLatin1Char('\\')))
        path.prepend(QLatin1Char('\\'));
    return QStringLiteral("Z:") + path;
#endif
}

QStringList ttoolsIniLines(const QString& programFolder, const QString& base)
{
    QString folder = windowsViewOfPath(programFolder);
    while (folder.endsWith(QLatin1Char('\\')))
        folder.chop(1);
    return {
        QStringLiteral("[General]"),
        QStringLiteral("FS2004Folder=C:\\Program Files\\Microsoft Games\\Flight Simulator 9"),
        QStringLiteral("UserDefinedSourceFolder=") + folder + QStringLiteral("\\ttools\\source\\"),
        QStringLiteral("ActiveSourceFolder=USER_DEFINED"),
        QStringLiteral("UserDefinedTrafficFolder=") + folder + QStringLiteral("\\ttools\\result\\"),
        QStringLiteral("ActiveTrafficFolder=USER_DEFINED"),
        QStringLiteral("SelectedAirportsFile=AIRPORTS.TXT"),
        QStringLiteral("SelectedAircraftFile=AIRCRAFT.TXT"),
        QStringLiteral("SelectedFlightPlansFile=") + ttoolsPlanFileName(base),
    };
}

bool closeDelayMs(const QString& settingsLine, int* milliseconds)
{
    bool ok = false;
    const double seconds = settingsLine.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(seconds))
        return false;
    // A day is more than any compile needs; a larger figure is a typing slip, not a delay.
    const double whole = std::clamp(std::trunc(seconds), 0.0, 86400.0);
    *milliseconds = int(whole) * 1000;
    return true;
}
