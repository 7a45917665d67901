#include "FinderScan.h"

#include "frame/TextUtils.h"
#include "platform/FileList.h"
#include "platform/Paths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>

#include <algorithm>

#include <dirent.h>
#include <sys/stat.h>

QString winePrefix()
{
    const QString prefix = qEnvironmentVariable("WINEPREFIX");
    if (!prefix.isEmpty())
        return prefix;
    return QDir::homePath() + QStringLiteral("/.wine");
}

QString finderFolder(const QString& typed, const QString& prefix)
{
    const bool drivePath = typed.size() >= 2 && typed.at(1) == QLatin1Char(':') && typed.at(0).isLetter()
        && (typed.size() == 2 || typed.at(2) == QLatin1Char('\\') || typed.at(2) == QLatin1Char('/'));
    if (!drivePath)
        return platform::nativePath(typed);
    const QChar drive = typed.at(0).toLower();
    const QString root = drive == QLatin1Char('c')
        ? QString(prefix + QStringLiteral("/drive_c"))
        : QString(prefix + QStringLiteral("/dosdevices/") + drive + QLatin1Char(':'));
    return platform::joinPath(root, typed.mid(2));
}

QString AddBackslash(const QString& path)
{
    const QChar separator = QDir::separator();
    return path.endsWith(separator) ? path : path + separator;
}

namespace {

struct FolderId {
    dev_t device;
    ino_t inode;
    bool operator==(const FolderId&) const = default;
};
size_t qHash(const FolderId& id, size_t seed = 0)
{
    return qHashMulti(seed, quint64(id.device), quint64(id.inode));
}

class Walk {
public:
    Walk(const QString& pattern, bool recurse, const std::function<bool(int)>& progress)
        : m_pattern(pattern)
        , m_recurse(recurse)
        , m_progress(progress)
    {
        m_clock.start();
    }

    // False when the walk was stopped.
    bool folder(const QString& path)
    {
        const QByteArray encoded = QFile::encodeName(path);
        struct stat self {};
        if (::stat(encoded.constData(), &self) != 0 || !S_ISDIR(self.st_mode))
            return true;
        if (m_visited.contains({ self.st_dev, self.st_ino }))
            return true; // reached again through a link: entering it would never end
        m_visited.insert({ self.st_dev, self.st_ino });
        DIR* dir = ::opendir(encoded.constData());
        if (!dir)
            return true; // cannot be read: passed over
        QStringList subfolders;
        const QString base = AddBackslash(path);
        while (const dirent* entry = ::readdir(dir)) {
            const QString name = QFile::decodeName(entry->d_name);
            if (name == QLatin1String(".") || name == QLatin1String(".."))
                continue;
            const QString full = base + name;
            bool isFolder = entry->d_type == DT_DIR;
            bool isFile = entry->d_type == DT_REG;
            if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
                struct stat target {};
                if (::stat(QFile::encodeName(full).constData(), &target) != 0)
                    continue; // a dangling link
                isFolder = S_ISDIR(target.st_mode);
                isFile = S_ISREG(target.st_mode);
            }
            if (isFolder) {
                if (m_recurse && !name.startsWith(QLatin1Char('.')))
                    subfolders.append(full);
            } else if (isFile && platform::wildcardMatch(m_pattern, name)) {
                // Only plain files: reading a pipe or a device of that name would never end.
                m_found.append(full);
            }
        }
        ::closedir(dir);
        if (m_progress && m_clock.elapsed() >= 100) {
            m_clock.restart();
            if (!m_progress(int(m_found.size())))
                return false;
        }
        std::sort(subfolders.begin(), subfolders.end(),
            [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
        for (const QString& sub : std::as_const(subfolders))
            if (!folder(sub))
                return false;
        return true;
    }

    QStringList m_found;

private:
    QString m_pattern;
    bool m_recurse;
    const std::function<bool(int)>& m_progress;
    QSet<FolderId> m_visited;
    QElapsedTimer m_clock;
};

} // namespace

QStringList SearchFolderTree(const QString& folder, const QString& pattern, bool recurse,
    const std::function<bool(int)>& progress)
{
    if (folder.isEmpty())
        return {};
    Walk walk(pattern, recurse, progress);
    QString start = folder;
    while (start.size() > 1 && start.endsWith(QDir::separator()))
        start.chop(1);
    walk.folder(start);
    return walk.m_found;
}

QStringList descriptionTitles(const QString& text)
{
    static const QString kTitle = QStringLiteral("title=");
    QStringList titles;
    const qsizetype size = text.size();
    qsizetype begin = 0;
    while (begin <= size) {
        qsizetype end = begin;
        while (end < size && text.at(end) != QLatin1Char('\n') && text.at(end) != QLatin1Char('\r'))
            ++end;
        if (text.mid(begin, std::min<qsizetype>(end - begin, 6)) == kTitle) {
            QString line = text.mid(begin, std::min<qsizetype>(end - begin, 512));
            titles.append(line.remove(kTitle));
        }
        if (end >= size)
            break;
        begin = end + 1;
        if (text.at(end) == QLatin1Char('\r') && begin < size && text.at(begin) == QLatin1Char('\n'))
            ++begin;
    }
    return titles;
}

QString relativeDescriptionPath(const QString& path, QChar separator)
{
    const qsizetype at = path.indexOf(QStringLiteral("or 9") + separator);
    return path.mid(at >= 0 ? at + 14 : 13);
}

QSet<QString> repeatedTitles(const QStringList& titles)
{
    QHash<QString, int> seen;
    seen.reserve(titles.size());
    QSet<QString> repeated;
    for (const QString& title : titles)
        if (++seen[title] == 2)
            repeated.insert(title);
    return repeated;
}

void sortLikeList(QStringList& items)
{
    std::stable_sort(items.begin(), items.end(),
        [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
}

FinderOutput finderOutput(const QList<DescriptionFile>& files, qint64 start, qint64 step, const QString& speed,
    QChar separator)
{
    const QString blanks(10, QLatin1Char(' '));
    const QString marker = QString::fromLatin1(kDuplicateMarker);

    QStringList all;
    for (const DescriptionFile& file : files)
        all += file.titles;
    const QSet<QString> repeated = repeatedTitles(all);

    FinderOutput out;
    QStringList entries;
    entries.reserve(all.size());
    bool first = true;
    for (const DescriptionFile& file : files) {
        if (file.titles.isEmpty())
            continue;
        if (!first)
            out.listLines << QStringLiteral(" ") << QStringLiteral(" ");
        first = false;
        out.listLines << relativeDescriptionPath(file.path, separator) << QStringLiteral(" ");
        for (const QString& title : file.titles) {
            if (repeated.contains(title)) {
                out.duplicateFound = true;
                out.listLines << blanks + title + blanks + marker;
                entries << title + QStringLiteral("\"//") + blanks + marker;
            } else {
                out.listLines << blanks + title;
                entries << title;
            }
            ++out.titleCount;
        }
    }

    sortLikeList(entries);
    out.aircraftLines.reserve(entries.size());
    const QString middle = QLatin1Char(',') + speed + QStringLiteral(",\"");
    qint64 number = start;
    for (const QString& entry : std::as_const(entries)) {
        QString line = QStringLiteral("AC#") + QString::number(number) + middle + entry;
        if (!entry.contains(marker))
            line += QLatin1Char('"');
        out.aircraftLines << line;
        number += step;
    }
    return out;
}
