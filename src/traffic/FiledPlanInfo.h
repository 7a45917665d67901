#pragma once
// The information text written beside a filed plan (Quenlo<group>.txt) and what the info
// window adds to it.

#include <QDateTime>
#include <QString>

#include "frame/Simulator.h"

// Local date and time in the system's general form: short date, a blank, long time.
QString generalDateTime(const QDateTime& when);

// The eleven lines, separated by CR LF, with no line end after the last. `filedPath` is the
// full path of Quenlo<group>.bgl; `trafficFolder` as the settings give it.
QString filedPlanInfoText(const QString& group, const QString& filedPath, const QString& base,
    const QString& trafficFolder, const QString& filedWhen);

// The base name the text says was filed (the name after "copy of:", "Traffic" and up to
// ".bgl"); empty when the text does not hold one.
QString baseNameFromInfo(const QString& infoText);

// What the info window shows below the information text for the plan <base>.txt (active) or
// <base>.bak (archived). A text is only used when its `exists` flag is set.
struct PlanLookup {
    QString activePath;
    bool activeExists = false;
    QString activeText;
    QString archivedPath;
    bool archivedExists = false;
    QString archivedText;
};
QString filedPlanAddition(const PlanLookup& plan);
