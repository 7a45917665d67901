#pragma once
// The group list file (kGroupFile): one group name a line, in the case-insensitive alphabetical order of
// the main window's sorted list, CR LF line ends, always written whole.

#include <QString>
#include <QStringList>

class HiddenList;

// Reads the group names into the sorted list, one line an item; false when the file cannot be
// read (the list is then left empty).
bool readGroupList(const QString& path, HiddenList& groups);
// Writes the names through a temporary file and a rename; false with *error when it fails,
// and the old file is then whole.
bool writeGroupList(const QString& path, const QStringList& names, QString* error = nullptr);

// Why a name cannot be a new group, as the notice says it; empty when it can.
QString newGroupRefusal(const HiddenList& groups, const QString& name);
