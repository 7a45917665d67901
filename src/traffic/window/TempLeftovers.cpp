#include "traffic/window/TempLeftovers.h"

#include "frame/util/Simulator.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QSet>

int removeTempLeftovers(const SettingsRecord& settings)
{
    const QString program = QDir::currentPath();
    QStringList folders { program, platform::joinPath(program, QStringLiteral("ttools")),
        platform::joinPath(program, QStringLiteral("ttools\\source")),
        platform::joinPath(program, QStringLiteral("ttools\\result")) };
    if (!settings.simFolder.isEmpty())
        folders << sceneryFolderOf(settings.simFolder);
    for (const QString& folder : { settings.plansFolder, settings.trafficFolder })
        if (!folder.isEmpty())
            folders << folder;
    // Only an interruption leaves them, and that ends the run: a folder once cleared stays clear
    // for the rest of it, so a reload lists nothing more.
    static QSet<QString> cleared;
    int removed = 0;
    for (const QString& folder : std::as_const(folders)) {
        const QString path = platform::nativePath(folder);
        if (cleared.contains(path))
            continue;
        cleared.insert(path);
        removed += platform::removeOwnTempFiles(path);
    }
    return removed;
}
