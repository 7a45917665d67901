#include "FinderScan.h"

#include "frame/TextUtils.h"
#include "platform/FileList.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>

#include <algorithm>
#include <vector>

#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The whole file, read through the folder's own handle; false when it cannot be read.
bool readAt(int folder, const char* name, QByteArray& bytes)
{
    const int fd = ::openat(folder, name, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat info { };
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    bytes.clear();
    if (ok) {
        bytes.resize(qsizetype(info.st_size));
        qsizetype done = 0;
        for (;;) {
            if (done == bytes.size())
                bytes.resize(done + 4096 + done / 2); // grown since it was measured
            const ssize_t got = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
            if (got < 0) {
                ok = false;
                break;
            }
            if (got == 0)
                break;
            done += got;
        }
        bytes.resize(done);
    }
    ::close(fd);
    return ok;
}

// Folders are opened relative to their parent's handle, so no path is looked up twice.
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
    bool folder(int parent, const QByteArray& name, const QString& path)
    {
        const int fd = ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return true; // cannot be read: passed over
        struct stat self { };
        if (::fstat(fd, &self) != 0 || m_visited.contains({ self.st_dev, self.st_ino })) {
            ::close(fd); // reached again through a link: entering it would never end
            return true;
        }
        m_visited.insert({ self.st_dev, self.st_ino });
        DIR* dir = ::fdopendir(fd);
        if (!dir) {
            ::close(fd);
            return true;
        }
        struct Sub {
            QString name;
            QByteArray encoded;
        };
        QList<Sub> subfolders;
        const QString base = AddBackslash(path);
        QByteArray bytes;
        while (const dirent* entry = ::readdir(dir)) {
            const char* raw = entry->d_name;
            if (raw[0] == '.' && (raw[1] == 0 || (raw[1] == '.' && raw[2] == 0)))
                continue;
            bool isFolder = entry->d_type == DT_DIR;
            bool isFile = entry->d_type == DT_REG;
            if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
                struct stat target { };
                if (::fstatat(fd, raw, &target, 0) != 0)
                    continue; // a dangling link
                isFolder = S_ISDIR(target.st_mode);
                isFile = S_ISREG(target.st_mode);
            }
            if (isFolder) {
                if (m_recurse && raw[0] != '.')
                    subfolders.append({ QFile::decodeName(raw), QByteArray(raw) });
                continue;
            }
            // Only plain files: reading a pipe or a device of that name would never end.
            const QString fileName = QFile::decodeName(raw);
            if (!isFile || !platform::wildcardMatch(m_pattern, fileName))
                continue;
            DescriptionFile file { base + fileName, {} };
            if (readAt(fd, raw, bytes))
                file.titles = descriptionTitles(bytes);
            m_found.append(std::move(file));
        }
        bool going = true;
        if (m_progress && m_clock.elapsed() >= 100) {
            m_clock.restart();
            going = m_progress(int(m_found.size()));
        }
        std::sort(subfolders.begin(), subfolders.end(),
            [](const Sub& a, const Sub& b) { return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0; });
        for (const Sub& sub : std::as_const(subfolders))
            if (!going || !(going = folder(fd, sub.encoded, base + sub.name)))
                break;
        ::closedir(dir); // closes fd as well
        return going;
    }

    QList<DescriptionFile> m_found;

private:
    QString m_pattern;
    bool m_recurse;
    const std::function<bool(int)>& m_progress;
    QSet<FolderId> m_visited;
    QElapsedTimer m_clock;
};

} // namespace

QList<DescriptionFile> scanDescriptionFiles(
    const QString& folder, const QString& pattern, bool recurse, const std::function<bool(int)>& progress)
{
    if (folder.isEmpty())
        return {};
    Walk walk(pattern, recurse, progress);
    QString start = folder;
    while (start.size() > 1 && start.endsWith(QDir::separator()))
        start.chop(1);
    walk.folder(AT_FDCWD, QFile::encodeName(start), start);
    QList<DescriptionFile> files = std::move(walk.m_found);
    std::stable_sort(files.begin(), files.end(), [](const DescriptionFile& a, const DescriptionFile& b) {
        return QString::compare(a.path, b.path, Qt::CaseInsensitive) < 0;
    });
    return files;
}

QStringList descriptionTitles(const QByteArray& bytes)
{
    QStringList titles;
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype begin = 0;
    while (begin <= size) {
        const char* lineEnd = static_cast<const char*>(std::memchr(data + begin, '\n', size_t(size - begin)));
        qsizetype end = lineEnd ? lineEnd - data : size;
        // A CR ends a line too.
        if (const void* cr = std::memchr(data + begin, '\r', size_t(end - begin)))
            end = static_cast<const char*>(cr) - data;
        const qsizetype length = end - begin;
        if (length >= 6 && std::memcmp(data + begin, "title=", 6) == 0) {
            // Windows-1252 has one byte a character, so the limit counts bytes.
            QString line = platform::fromAnsi(QByteArray::fromRawData(data + begin, std::min<qsizetype>(length, 512)));
            titles.append(line.remove(QStringLiteral("title=")));
        }
        if (end >= size)
            break;
        begin = end + 1;
        if (data[end] == '\r' && begin < size && data[begin] == '\n')
            ++begin;
    }
    return titles;
}

QString relativeDescriptionPath(const QString& path, QChar separator)
{
    const qsizetype at = path.indexOf(QStringLiteral("or 9") + separator);
    if (at >= 0)
        return path.mid(at + 14);
    // A simulator folder of another name ("FS9", a copy): the part below its Aircraft folder,
    // as the rule above gives for the simulator's own folder, rather than a cut-off path.
    const QString aircraft = separator + QStringLiteral("Aircraft") + separator;
    if (const qsizetype below = path.indexOf(aircraft, 0, Qt::CaseInsensitive); below >= 0)
        return path.mid(below + aircraft.size());
    return path.mid(13);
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

FinderOutput finderOutput(
    const QList<DescriptionFile>& files, qint64 start, qint64 step, const QString& speed, QChar separator)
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
