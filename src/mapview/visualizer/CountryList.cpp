/*
 * Turns the database records into the visualizer's list of countries and decides when a cached
 * copy on disk may be used instead. A caller asks cacheState first, reads the file when it is
 * Current, and otherwise runs countriesFromRecords and hands the result to writeCache.
 */
#include "CountryList.h"

#include <QDebug>
#include <QFileInfo>

#include "mapview/search/LocationSearch.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

QStringList countriesFromRecords(const QStringList& records)
{
    QStringList names;
    search::OnceList once(names);
    QStringView previous;
    for (const QString& record : records) {
        const qsizetype bar = record.indexOf(QLatin1Char('|'));
        if (bar <= 0 || record.startsWith(QLatin1String("|||")))
            continue;
        // The records of a country stand together: most records name the country of the one before.
        const QStringView view = QStringView(record).left(bar);
        if (view == previous)
            continue;
        // The view points into a string of `records`, which stays unchanged during the loop, so it
        // is still valid on the next pass. The shortcut compares exactly; a name that differs only
        // in case goes on to OnceList.
        previous = view;
        once.add(view.toString());
    }
    return names;
}

CacheState cacheState(const QString& cachePath, const QString& archivePath)
{
    const QString cache = platform::nativePath(cachePath);
    if (!platform::isFile(cache))
        return CacheState::Missing;
    const QString archive = platform::nativePath(archivePath);
    // Without an archive to compare with, an existing cache counts as Current, and so does one
    // with the same time as the archive.
    if (platform::isFile(archive) && QFileInfo(cache).lastModified() < QFileInfo(archive).lastModified())
        return CacheState::Stale;
    return CacheState::Current;
}

bool writeCache(const QString& cachePath, const QStringList& entries)
{
    const QString path = platform::nativePath(cachePath);
    const QString folder = QFileInfo(path).absolutePath();
    QString error;
    if (!platform::isDirectory(folder) && !platform::makeFolder(folder, &error)) {
        qWarning().noquote() << "visualizer: cannot make the folder for" << path << ":" << error;
        return false;
    }
    if (!platform::writeLines(path, entries, &error)) {
        qWarning().noquote() << "visualizer: cannot write" << path << ":" << error;
        return false;
    }
    return true;
}
