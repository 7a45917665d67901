#pragma once
// The steps of Go There! that need no window: where the simulator's saved flight lies (the
// path remembered in Visualizer\Lastinfo.txt, or a search of the fixed drives), the flight
// file Visualizer\flynow.flt made from it, and whether the simulator runs already. The window
// shows the status line and the notices and opens the file (platform/Shell.h).

#include <QString>
#include <QStringList>

#include <functional>

#include "FlightFile.h"

namespace gothere {

inline const QString kSavedFlightName = QStringLiteral("Previous flight.FLT");
inline const QString kLastInfoFile = QStringLiteral("Visualizer\\Lastinfo.txt");
inline const QString kFlyNowFile = QStringLiteral("Visualizer\\flynow.flt");

// The text of a path between its second and third separator ("\" or "/"): the user's folder
// in C:\Documents and Settings\name\... and in /home/name/...; the whole path when it has
// fewer than three separators.
QString userPartOfPath(const QString& path);

struct StoredFlight {
    bool present = false; // Visualizer\Lastinfo.txt is there
    QString path; // its last line
};
StoredFlight readStoredFlight(const QString& programFolder);
// Makes the folder Visualizer when needed and writes the path as the file's one line.
bool writeStoredFlight(const QString& programFolder, const QString& path, QString* error = nullptr);
// Forgets the stored path, so that the next Go There! searches the drives again.
void forgetStoredFlight(const QString& programFolder);

// Searches the fixed drives (platform::fixedDriveRoots) for the saved flight, its name compared
// exactly, every file of that name a hit. `yield` runs as the drive search yields (by walking time); false stops the
// search. Empty when nothing was found or the search was stopped (*stopped says which).
QString searchSavedFlight(const std::function<bool()>& yield, bool* stopped = nullptr);

enum class FlyNowFile {
    Written,
    Unreadable, // the saved flight cannot be read
    Empty,
    MissingSection,
    ShortSection,
    WriteFailed,
};
// Reads the saved flight, edits it and writes Visualizer\flynow.flt through a temporary file
// and a rename. The saved flight itself is only read. *detail names the section at fault or
// says why the write failed.
FlyNowFile writeFlyNowFile(
    const QString& programFolder, const QString& savedFlight, const FlyNowValues& values, QString* detail = nullptr);

} // namespace gothere
