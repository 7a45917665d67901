#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/FileList.h"
#include "platform/TextFile.h"

namespace platform {

namespace {

QString joined(const QString& prefix, const QString& name)
{
    if (prefix.isEmpty())
        return name;
    if (prefix.endsWith(QLatin1Char('/')))
        return prefix + name;
    return prefix + QLatin1Char('/') + name;
}

// An entry of the folder whose name equals the given one ignoring case; the folder's listing is
// sorted so that the pick is the same on every run when several spellings exist.
QString findIgnoringCase(const QString& folder, const QString& name)
{
    const QStringList entries
        = QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
              .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries)
        if (QString::compare(entry, name, Qt::CaseInsensitive) == 0)
            return entry;
    return QString();
}

bool entryExists(const QString& path)
{
    QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Failures end up in notices after the caller's own words, which name the file: a failure says
// why, briefly, and names at most a file, never a whole path.
QString named(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? path : name;
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

bool hasWildcard(const QString& name)
{
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

} // namespace

QString nativePath(const QString& path)
{
    if (path.isEmpty())
        return path;
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool absolute = p.startsWith(QLatin1Char('/'));
    const bool trailing = p.size() > 1 && p.endsWith(QLatin1Char('/'));
    const QStringList parts = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);

    QString current = absolute ? QStringLiteral("/") : QString();
    bool resolving = true; // once a component is missing, nothing below it can exist
    for (const QString& part : parts) {
        QString name = part;
        if (resolving && part != QLatin1String(".") && part != QLatin1String("..")) {
            if (!entryExists(joined(current, part))) {
                const QString found = hasWildcard(part) ? QString() : findIgnoringCase(current, part);
                if (found.isEmpty())
                    resolving = false;
                else
                    name = found;
            }
        }
        current = joined(current, name);
    }
    if (trailing && !current.endsWith(QLatin1Char('/')))
        current += QLatin1Char('/');
    return current;
}

QString joinPath(const QString& folder, const QString& relative)
{
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (rel.startsWith(QLatin1Char('/')))
        rel.remove(0, 1);
    if (folder.isEmpty())
        return nativePath(rel);
    if (rel.isEmpty())
        return nativePath(folder);
    return nativePath(folder + QLatin1Char('/') + rel);
}

bool pathExists(const QString& path)
{
    if (path.isEmpty() || path.endsWith(QLatin1Char('\\')) || path.endsWith(QLatin1Char('/')))
        return false;
    const QString p = nativePath(path);
    const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
    const QString last = p.mid(slash + 1);
    if (hasWildcard(last)) {
        const QString folder = slash < 0 ? QStringLiteral(".") : (slash == 0 ? QStringLiteral("/") : p.left(slash));
        const QStringList entries
            = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& entry : entries)
            if (wildcardMatch(last, entry))
                return true;
        return false;
    }
    return QFileInfo::exists(p);
}

bool isDirectory(const QString& path)
{
    return !path.isEmpty() && QFileInfo(nativePath(path)).isDir();
}

bool isFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo(nativePath(path)).isFile();
}

bool removeFile(const QString& path, QString* error)
{
    const QString p = nativePath(path);
    if (QFileInfo(p).isDir()) {
        setError(error, QStringLiteral("it is a folder"));
        return false;
    }
    if (::unlink(QFile::encodeName(p).constData()) != 0) {
        setError(error, errnoText());
        return false;
    }
    return true;
}

bool makeFolder(const QString& path, QString* error)
{
    const QString p = nativePath(path);
    if (p.isEmpty()) {
        setError(error, QStringLiteral("no folder name given"));
        return false;
    }
    const QStringList parts = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = p.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
    for (const QString& part : parts) {
        current = joined(current, part);
        QFileInfo info(current);
        if (info.isDir())
            continue;
        if (info.exists()) {
            setError(error, QStringLiteral("a file named %1 is in the way").arg(named(current)));
            return false;
        }
        if (::mkdir(QFile::encodeName(current).constData(), 0777) != 0 && errno != EEXIST) {
            setError(error, QStringLiteral("cannot make %1: %2").arg(named(current), errnoText()));
            return false;
        }
    }
    return true;
}

bool copyFileReplacing(const QString& from, const QString& to, QString* error)
{
    const QString src = nativePath(from);
    const QString dst = nativePath(to);
    const QFileInfo srcInfo(src);
    if (srcInfo.isDir()) {
        setError(error, QStringLiteral("it is a folder"));
        return false;
    }
    // Copying a file onto itself would otherwise be a pointless rewrite.
    const QString srcCanonical = srcInfo.canonicalFilePath();
    if (!srcCanonical.isEmpty() && srcCanonical == QFileInfo(dst).canonicalFilePath())
        return true;

    // The whole copy lies in a temporary file of our own before it replaces the old target.
    const QString staged = stageCopy(src, dst, error);
    if (staged.isEmpty())
        return false;
    const QFileInfo dstInfo(dst);
    const QString target = dstInfo.isSymLink() && !dstInfo.symLinkTarget().isEmpty() ? dstInfo.symLinkTarget() : dst;
    if (std::rename(QFile::encodeName(staged).constData(), QFile::encodeName(target).constData()) != 0) {
        setError(error, errnoText());
        ::unlink(QFile::encodeName(staged).constData());
        return false;
    }
    return true;
}

bool renameReplacing(const QString& from, const QString& to, QString* error)
{
    const QString src = nativePath(from);
    const QString dst = nativePath(to);
    if (std::rename(QFile::encodeName(src).constData(), QFile::encodeName(dst).constData()) == 0)
        return true;
    if (errno == EXDEV) {
        // Another file system: copy, and delete the original only once the copy is whole.
        if (!copyFileReplacing(src, dst, error))
            return false;
        return removeFile(src, error);
    }
    setError(error, errnoText());
    return false;
}

} // namespace platform
