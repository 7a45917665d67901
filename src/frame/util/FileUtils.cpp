/*
 * Answers path and text-file questions through the platform layer, adding checks on the form of
 * the path and the kind of file.
 */
#include "frame/util/FileUtils.h"

#include <QFileInfo>

#include "platform/FileList.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

bool PathExists(const QString& path)
{
    return platform::pathExists(path);
}

bool PathExistsExactly(const QString& path)
{
    if (path.isEmpty() || path.endsWith(QLatin1Char('\\')) || path.endsWith(QLatin1Char('/')))
        return false;
    return QFileInfo::exists(platform::nativePath(path));
}

bool ReadTextFile(const QString& path, QString& text)
{
    // Leaves before readText is reached, so text is untouched here.
    if (!platform::isFile(path))
        return false;
    return platform::readText(path, text);
}
