/*
 * Finds the simulator's saved flight, remembers its path and writes the edited copy that is to be
 * flown. The path is kept in a small file under the program folder, which the stored-flight
 * functions read, write and remove. writeFlyNowFile reads the saved flight into memory, has
 * editFlightLines change the lines there and writes them to a file of its own.
 */
#include "GoThere.h"

#include <QDir>

#include "mapview/database/FixedDriveSearch.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/TextFile.h"

namespace gothere {

QString userPartOfPath(const QString& path)
{
    QList<qsizetype> separators;
    for (qsizetype i = 0; i < path.size() && separators.size() < 3; ++i) {
        if (path.at(i) == QLatin1Char('\\') || path.at(i) == QLatin1Char('/'))
            separators.append(i);
    }
    if (separators.size() < 3)
        return path;
    // For "C:\Users\pilot\Saved\a" the separators are at 2, 8 and 14, so this takes 5 characters
    // from index 9: "pilot".
    return path.mid(separators.at(1) + 1, separators.at(2) - separators.at(1) - 1);
}

StoredFlight readStoredFlight(const QString& programFolder)
{
    StoredFlight stored;
    const QString file = platform::joinPath(programFolder, kLastInfoFile);
    if (!platform::isFile(file))
        return stored;
    stored.present = true;
    QStringList lines;
    // An unreadable or empty file leaves present true with an empty path, which differs from
    // having no file.
    if (platform::readLines(file, lines) && !lines.isEmpty())
        stored.path = lines.last();
    return stored;
}

bool writeStoredFlight(const QString& programFolder, const QString& path, QString* error)
{
    const QString folder = platform::joinPath(programFolder, QStringLiteral("Visualizer"));
    if (!platform::isDirectory(folder) && !platform::makeFolder(folder, error))
        return false;
    return platform::writeLines(platform::joinPath(programFolder, kLastInfoFile), { path }, error);
}

void forgetStoredFlight(const QString& programFolder)
{
    platform::removeFile(platform::joinPath(programFolder, kLastInfoFile));
}

QString searchSavedFlight(const std::function<bool()>& yield, bool* stopped)
{
    FixedDriveSearch search({ kSavedFlightName, Qt::CaseSensitive, {} }, yield);
    const QString found = search.findOnFixedDrives();
    // Lets the caller tell a search ended early through yield from one that found nothing.
    if (stopped)
        *stopped = search.stopped();
    return found;
}

FlyNowFile writeFlyNowFile(
    const QString& programFolder, const QString& savedFlight, const FlyNowValues& values, QString* detail)
{
    QStringList lines;
    if (savedFlight.isEmpty() || !platform::isFile(savedFlight) || !platform::readLines(savedFlight, lines))
        return FlyNowFile::Unreadable;
    const FlightEditResult edit = editFlightLines(lines, values);
    // detail holds a section header after a failed edit, but the platform's error text after a
    // failed write.
    if (detail)
        *detail = edit.header;
    switch (edit.outcome) {
    case FlightEditResult::Empty:
        return FlyNowFile::Empty;
    case FlightEditResult::MissingSection:
        return FlyNowFile::MissingSection;
    case FlightEditResult::ShortSection:
        return FlyNowFile::ShortSection;
    // Only a complete edit gets past the switch, so a failed one leaves an earlier output file
    // untouched.
    case FlightEditResult::Done:
        break;
    }
    const QString folder = platform::joinPath(programFolder, QStringLiteral("Visualizer"));
    if (!platform::isDirectory(folder) && !platform::makeFolder(folder, detail))
        return FlyNowFile::WriteFailed;
    if (!platform::writeLines(platform::joinPath(programFolder, kFlyNowFile), lines, detail))
        return FlyNowFile::WriteFailed;
    return FlyNowFile::Written;
}

} // namespace gothere
