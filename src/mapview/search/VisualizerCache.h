#pragma once
// The visualizer's cache files under the program folder (Visualizer\ICAOlist.txt,
// Visualizer\USstates.txt): lists made from the airport database and kept for later runs.

#include <QString>
#include <QStringList>

namespace search {

// The cache's lines when it is there, readable and not older than the database archive QL.ql
// of the program folder; false otherwise, and the cache is to be made again.
bool readCurrentCache(const QString& programFolder, const QString& relativePath, QStringList& lines);
// Makes the folder Visualizer when needed and writes the lines (CR LF each) through a temporary
// file and a rename. A cache that cannot be written gives a debug-log line; false then.
bool writeCache(const QString& programFolder, const QString& relativePath, const QStringList& lines);

} // namespace search
