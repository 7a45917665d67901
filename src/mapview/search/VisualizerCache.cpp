/*
 * Reads and writes the text caches in the folder Visualizer, judging their age by the database
 * archive.
 */
#include "VisualizerCache.h"

#include <QDebug>
#include <QFileInfo>

#include "mapview/database/AirportDatabase.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace search {

bool readCurrentCache(const QString& programFolder, const QString& relativePath, QStringList& lines)
{
    // Cleared first, so a cache that is turned down leaves no old lines.
    lines.clear();
    const QFileInfo cache(platform::nativePath(platform::joinPath(programFolder, relativePath)));
    if (!cache.isFile())
        return false;
    const QFileInfo archive(
        platform::nativePath(platform::joinPath(programFolder, QString::fromLatin1(AirportDatabase::kArchiveName))));
    // A database made again after the cache was written: the cache belongs to the old one.
    if (archive.exists() && cache.lastModified() < archive.lastModified())
        return false;
    return platform::readLines(cache.filePath(), lines);
}

bool writeCache(const QString& programFolder, const QString& relativePath, const QStringList& lines)
{
    const QString folder = platform::joinPath(programFolder, QStringLiteral("Visualizer"));
    QString error;
    // The folder must exist before the file is written. Callers here ignore a failure and go on
    // with their lists in memory.
    if ((platform::isDirectory(folder) || platform::makeFolder(folder, &error))
        && platform::writeLines(platform::joinPath(programFolder, relativePath), lines, &error))
        return true;
    qDebug().noquote() << "visualizer cache" << relativePath << "not written:" << error;
    return false;
}

} // namespace search
