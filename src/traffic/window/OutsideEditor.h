#pragma once
// Text plans written or changed with the editor the settings name: an outside program the
// main window waits for, or the program's own text editor.

#include <QDateTime>
#include <QString>

#include "frame/kit/Settings.h"

class frmSG;

// What the settings name the program's own editor by.
inline constexpr const char* kInternalEditor = kInternalEditorText;

// Name of a new plan: month, day, hour and minute, two digits each, and ".txt".
QString newPlanName(const QDateTime& local);

// A moment as a stamp that compares as text: year, month, day, hour, minute and second of the
// UTC time (yyyyMMddHHmmss). The full year is kept so an edit across the turn of a year or a
// century still compares right. Empty for an invalid time.
QString fileStamp(const QDateTime& utc);

// Refreshes FileTxtPlan and finds the text plan written last (the airport and aircraft lists
// left out): sets NewestPlanStamp and returns its name. With no plan at all the stamp is empty
// and the first listed file is returned; with no file at all nothing changes and "" is returned.
QString FindNewestTextPlan(frmSG& sg);
