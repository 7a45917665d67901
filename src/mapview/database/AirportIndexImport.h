#pragma once
// Packs a copy of an outside airport index file into the airport database archive QL.ql of the
// program folder, the way the airport information utility does it: the index is copied to the
// scratch file o.oco of the program folder, archived from there and the scratch file removed.
// Whatever fails, no o.oco is left behind and no half-written QL.ql appears; an archive that
// was there stays until the new one is whole.

#include <QString>

// The search rule for the outside index: this whole name (letters compared ignoring case), and
// a file larger than this many bytes.
inline const QString kAirportIndexName = QStringLiteral("AirportIndex");
constexpr qint64 kAirportIndexMinimumBytes = 700000;
bool isAirportIndexHit(const QString& path, qint64 size);

enum class AirportIndexImport {
    Done,
    CopyFailed, // the index could not be read, is larger than kLargestMemberBytes, or the scratch
                // copy could not be written
    ArchiveFailed, // the archive could not be written
};

AirportIndexImport importAirportIndex(const QString& indexPath, const QString& programFolder, QString* error = nullptr);

// Removes scratch files that an interrupted import left in the program folder.
void removeImportLeftovers(const QString& programFolder);
