#include "platform/FileList.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

#include "platform/Paths.h"

namespace platform {

namespace {

bool matchFrom(QStringView pattern, QStringView name)
{
    // Greedy match with one back-track point for the latest '*', linear in practice.
    qsizetype p = 0, n = 0, starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            starP = p++;
            starN = n;
        } else if (p < pattern.size()
            && (pattern[p] == QLatin1Char('?') || pattern[p].toCaseFolded() == name[n].toCaseFolded())) {
            ++p;
            ++n;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}

void sortIgnoringCase(QStringList& names)
{
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
}

} // namespace

bool wildcardMatch(const QString& pattern, const QString& name)
{
    if (matchFrom(pattern, name))
        return true;
    // As on Windows, a final ".*" also takes names without an extension ("*.*" is everything).
    if (pattern.endsWith(QLatin1String(".*")))
        return matchFrom(QStringView(pattern).chopped(2), name);
    return false;
}

QStringList listFiles(const QString& folder, const QString& pattern, bool* ok)
{
    const QString dir = nativePath(folder);
    if (dir.isEmpty() || !QFileInfo(dir).isDir()) {
        if (ok)
            *ok = false;
        return {};
    }
    // Dot files are hidden files here; the file list control leaves hidden files out.
    QStringList names;
    const QStringList entries = QDir(dir).entryList(QDir::Files, QDir::NoSort);
    for (const QString& entry : entries)
        if (pattern.isEmpty() || wildcardMatch(pattern, entry))
            names.append(entry);
    sortIgnoringCase(names);
    if (ok)
        *ok = true;
    return names;
}

QStringList listFolders(const QString& folder, bool* ok)
{
    const QString dir = nativePath(folder);
    if (dir.isEmpty() || !QFileInfo(dir).isDir()) {
        if (ok)
            *ok = false;
        return {};
    }
    QStringList names = QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    sortIgnoringCase(names);
    if (ok)
        *ok = true;
    return names;
}

int countFiles(const QString& folder)
{
    const QString dir = nativePath(folder);
    if (dir.isEmpty() || !QFileInfo(dir).isDir())
        return 0;
    // Every entry that is not a folder counts, hidden ones too, as a directory search sees them.
    int count = 0;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}

QDateTime lastWriteUtc(const QString& path)
{
    const QFileInfo info(nativePath(path));
    if (!info.exists())
        return QDateTime();
    return info.lastModified().toUTC();
}

} // namespace platform
