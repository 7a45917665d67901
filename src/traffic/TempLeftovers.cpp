/*
 * Removes the program's own temporary files from its working folders and from the folders named in
 * the settings, and returns the sum of the counts per folder.
 */
#include "TempLeftovers.h"

#include "frame/Simulator.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QDir>

int removeTempLeftovers(const QStringList& settingsLines)
{
    const QString program = QDir::currentPath();
    QStringList folders { program, platform::joinPath(program, QStringLiteral("ttools")),
        platform::joinPath(program, QStringLiteral("ttools\\source")),
        platform::joinPath(program, QStringLiteral("ttools\\result")) };
    if (settingsLines.size() > 1 && !settingsLines.at(1).isEmpty())
        folders << sceneryFolderOf(settingsLines.at(1));
    // Each line is checked by itself: with four settings lines, index 3 is used and index 4 is
    // skipped.
    for (int line : { 3, 4 })
        if (settingsLines.size() > line && !settingsLines.at(line).isEmpty())
            folders << settingsLines.at(line);
    int removed = 0;
    for (const QString& folder : std::as_const(folders))
        removed += platform::removeOwnTempFiles(folder);
    return removed;
}
