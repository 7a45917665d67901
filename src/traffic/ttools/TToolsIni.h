#pragma once
// TTools' settings file ttools\TTools.ini, which makes TTools open exactly one plan, and the
// close delay of the compile run.

#include <QString>
#include <QStringList>

// A folder as TTools, a Windows program, sees it: unchanged (backslashes) on Windows; under
// Wine on Linux drive Z: is the root, so /home/me/quenlo becomes Z:\home\me\quenlo.
QString windowsViewOfPath(const QString& nativePath);

// The nine lines of TTools.ini for a run in `programFolder` on the plan FlightPlans<base>.txt.
QStringList ttoolsIniLines(const QString& programFolder, const QString& base);

// The close delay of the settings in milliseconds: the number cut to its whole part, times
// 1000 ("2.9" gives 2000). False when the line is not a number; a negative number gives 0.
bool closeDelayMs(const QString& settingsLine, int* milliseconds);
