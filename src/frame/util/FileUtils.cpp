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
    if (!platform::isFile(path))
        return false;
    return platform::readText(path, text);
}

bool WriteTextFile(const QString& path, const QString& text, bool failIfExists)
{
    if (path.isEmpty())
        return false;
    if (failIfExists && PathExists(path))
        return false;
    // A folder of that name cannot be replaced by a file.
    if (platform::isDirectory(path))
        return false;
    return platform::writeBytesAtomic(path, platform::toAnsi(text));
}

int CountFiles(const QString& folder)
{
    return platform::countFiles(folder);
}
