#include "FinderScan.h"

#include "frame/util/TextUtils.h"
#include "platform/FileList.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>

#include <algorithm>
#include <vector>

#include <cerrno>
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

// The whole file, read through the folder's own handle; false when it cannot be read, also
// when it is larger than any file the program reads.
bool readAt(int folder, const char* name, QByteArray& bytes)
{
    bytes.clear();
    const int fd = ::openat(folder, name, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat info { };
    QFile file;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return false;
    }
    return platform::readOpenFile(file, bytes);
}

// An open that failed for want of the system's means (handles, memory) rather than because of
// the folder or file itself.
bool systemShort(int error)
{
    return error == EMFILE || error == ENFILE || error == ENOMEM || error == ENOBUFS;
}

// The walk goes depth first without recursion and keeps one folder open at a time, however deep
// the tree: the stack of a folder tree thousands deep would overflow the program's, and a handle
// per level would run out of the system's. A folder is opened relative to its parent's handle
// (so no path is ever longer than one name), read whole and left for the next one; going back
// up reopens the parent through "..", or from the top when ".." leads elsewhere (the folder was
// reached through a link).
class Walk {
public:
    Walk(const QString& pattern, bool recurse, const std::function<bool(int)>& progress)
        : m_pattern(pattern)
        , m_recurse(recurse)
        , m_progress(progress)
    {
        m_clock.start();
    }
    ~Walk() { closeCurrent(); }

    void run(const QByteArray& start, const QString& path)
    {
        m_path = path;
        if (!enter(AT_FDCWD, start))
            return;
        while (!m_stack.empty() && !m_stopped) {
            Frame& top = m_stack.back();
            if (top.next < top.subfolders.size()) {
                const Sub sub = top.subfolders.at(top.next++);
                // The path of the top frame is m_path; a subfolder's is the same and its name.
                // Grown in place: a copy per level would cost the square of the depth.
                const qsizetype length = m_path.size();
                if (!m_path.endsWith(QDir::separator()))
                    m_path += QDir::separator();
                m_path += sub.name;
                if (!enter(m_fd, sub.encoded))
                    m_path.truncate(length);
                continue;
            }
            m_stack.pop_back();
            // Back to the parent; one that cannot be reached again is left with what it gave.
            while (!m_stack.empty() && !reopenTop() && !m_stopped)
                m_stack.pop_back();
            if (!m_stack.empty())
                m_path.truncate(m_stack.back().pathLength);
        }
    }

    QList<DescriptionFile> m_found;
    bool m_cutShort = false;

private:
    struct Sub {
        QString name;
        QByteArray encoded;
    };
    struct Frame {
        FolderId id;
        QByteArray encoded; // its name in its parent (the start path for the first)
        qsizetype pathLength = 0; // of m_path while it is the current folder
        QList<Sub> subfolders;
        qsizetype next = 0;
    };

    void closeCurrent()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

    void noteFailure(int error)
    {
        if (systemShort(error)) {
            m_cutShort = true;
            m_stopped = true;
        }
    }

    // Opens the folder `name` under `parent`, reads it and makes it the current one, its path
    // being m_path. False when it cannot be opened or was seen before; the current folder then
    // stays as it was.
    bool enter(int parent, const QByteArray& name)
    {
        const int fd = ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            noteFailure(errno); // otherwise it cannot be read: passed over
            return false;
        }
        struct stat self { };
        if (::fstat(fd, &self) != 0 || m_visited.contains({ self.st_dev, self.st_ino })) {
            ::close(fd); // reached again through a link: entering it would never end
            return false;
        }
        m_visited.insert({ self.st_dev, self.st_ino });
        closeCurrent();
        m_fd = fd;
        Frame frame { { self.st_dev, self.st_ino }, name, m_path.size(), {}, 0 };
        read(frame);
        m_stack.push_back(std::move(frame));
        return true;
    }

    // Makes the folder of the top frame the current one again.
    bool reopenTop()
    {
        const Frame& top = m_stack.back();
        int fd = ::openat(m_fd, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0 && !isFolder(fd, top.id)) {
            ::close(fd);
            fd = -1;
        }
        // Reached through a link, or moved meanwhile: down again from the top, name by name.
        if (fd < 0)
            fd = openFromTop();
        closeCurrent();
        m_fd = fd;
        return fd >= 0;
    }

    // The handle of the top frame's folder, opened level by level from the start; -1 when a
    // level is gone or is no longer the folder it was.
    int openFromTop()
    {
        int fd = AT_FDCWD;
        for (const Frame& frame : m_stack) {
            const int next = ::openat(fd, frame.encoded.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            const int error = errno;
            if (fd != AT_FDCWD)
                ::close(fd);
            if (next < 0) {
                noteFailure(error);
                return -1;
            }
            if (!isFolder(next, frame.id)) {
                ::close(next);
                return -1;
            }
            fd = next;
        }
        return fd == AT_FDCWD ? -1 : fd;
    }

    static bool isFolder(int fd, const FolderId& id)
    {
        struct stat info { };
        return ::fstat(fd, &info) == 0 && FolderId { info.st_dev, info.st_ino } == id;
    }

    // Lists the current folder: its matching files are read at once, its subfolders noted.
    void read(Frame& frame)
    {
        // fdopendir takes the handle; a duplicate keeps ours for the walk.
        const int listing = ::dup(m_fd);
        DIR* dir = listing >= 0 ? ::fdopendir(listing) : nullptr;
        if (!dir) {
            noteFailure(errno);
            if (listing >= 0)
                ::close(listing);
            return;
        }
        QByteArray bytes;
        for (;;) {
            errno = 0;
            const dirent* entry = ::readdir(dir);
            if (!entry) {
                noteFailure(errno);
                break;
            }
            const char* raw = entry->d_name;
            if (raw[0] == '.' && (raw[1] == 0 || (raw[1] == '.' && raw[2] == 0)))
                continue;
            bool isFolder = entry->d_type == DT_DIR;
            bool isFile = entry->d_type == DT_REG;
            if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
                struct stat target { };
                if (::fstatat(m_fd, raw, &target, 0) != 0)
                    continue; // a dangling link
                isFolder = S_ISDIR(target.st_mode);
                isFile = S_ISREG(target.st_mode);
            }
            if (isFolder) {
                if (m_recurse && raw[0] != '.')
                    frame.subfolders.append({ QFile::decodeName(raw), QByteArray(raw) });
                continue;
            }
            // Only plain files: reading a pipe or a device of that name would never end.
            const QString fileName = QFile::decodeName(raw);
            if (!isFile || !platform::wildcardMatch(m_pattern, fileName))
                continue;
            DescriptionFile file { AddBackslash(m_path) + fileName, {} };
            errno = 0;
            if (readAt(m_fd, raw, bytes))
                file.titles = descriptionTitles(bytes);
            else
                noteFailure(errno);
            m_found.append(std::move(file));
        }
        ::closedir(dir);
        if (m_progress && m_clock.elapsed() >= 100) {
            m_clock.restart();
            if (!m_progress(int(m_found.size())))
                m_stopped = true;
        }
        std::sort(frame.subfolders.begin(), frame.subfolders.end(),
            [](const Sub& a, const Sub& b) { return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0; });
    }

    QString m_pattern;
    bool m_recurse;
    const std::function<bool(int)>& m_progress;
    QSet<FolderId> m_visited;
    QElapsedTimer m_clock;
    QString m_path; // of the current folder
    std::vector<Frame> m_stack;
    int m_fd = -1;
    bool m_stopped = false;
};

} // namespace

QList<DescriptionFile> scanDescriptionFiles(const QString& folder, const QString& pattern, bool recurse,
    const std::function<bool(int)>& progress, bool* cutShort)
{
    if (cutShort)
        *cutShort = false;
    if (folder.isEmpty())
        return {};
    Walk walk(pattern, recurse, progress);
    QString start = folder;
    while (start.size() > 1 && start.endsWith(QDir::separator()))
        start.chop(1);
    walk.run(QFile::encodeName(start), start);
    if (cutShort)
        *cutShort = walk.m_cutShort;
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
