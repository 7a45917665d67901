#pragma once
// The country list of the visualizer and its cache Visualizer\Country.txt: the distinct country
// names of the airport database (field 1 of the records), in order of first appearance.
//
// Names are told apart as whole names, ignoring case, so Niger is listed after Nigeria and
// Guinea after Guinea-Bissau. The cache belongs to the database it was made from: one older than
// QL.ql is made again, and a cache is always written whole, never added to.

#include <QString>
#include <QStringList>

// The names of the records in order of first appearance. A record without "|", one beginning
// with "|||" and one with an empty country are passed over.
QStringList countriesFromRecords(const QStringList& records);

enum class CacheState { Missing, Stale, Current };
// Missing when the cache does not exist (or cannot be read); Stale when it is older than the
// database archive it was made from.
CacheState cacheState(const QString& cachePath, const QString& archivePath);

// Writes a cache file whole (one entry a line, CR LF), making its folder when needed. A cache
// that cannot be written is told to the debug log; the caller goes on from memory.
bool writeCache(const QString& cachePath, const QStringList& entries);
