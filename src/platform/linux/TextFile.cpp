#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Paths.h"

namespace platform {

namespace {

// Bytes 0x80 to 0x9F of Windows-1252. The five holes of the code page (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) map to the same code points, as Windows' own conversion does, so every byte survives
// a read and a write.
constexpr char16_t kHigh[32] = {
    0x20AC,
    0x0081,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0x008D,
    0x017D,
    0x008F,
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0x009D,
    0x017E,
    0x0178,
};

char ansiByteOf(char16_t unit)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return char(unit);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == unit)
            return char(0x80 + i);
    return '?';
}

QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// The file a write of `target` replaces: the target itself, or what a link to it names.
QString writtenFile(const QString& target)
{
    const QFileInfo info(target);
    if (info.isSymLink()) {
        const QString linked = info.symLinkTarget();
        if (!linked.isEmpty())
            return linked;
    }
    return target;
}

// The longest name the folder's file system takes, in bytes.
long nameMax(const QString& folder)
{
    const long max = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return max > 0 ? max : 255;
}

QString randomTempPath(const QString& target)
{
    const QFileInfo info(target);
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString random;
    for (int i = 0; i < 6; ++i)
        random += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    const QString folder = info.dir().path();
    const QString named = QLatin1Char('.') + info.fileName() + QLatin1Char('.') + random + QLatin1String(kTempSuffix);
    const QString path = info.dir().filePath(named);
    // The name tells whose file it is; a name the file system takes may leave no room for that,
    // and then the short form (no name of the target) stands in for it.
    if (QFile::encodeName(named).size() <= nameMax(folder) && QFile::encodeName(path).size() < PATH_MAX)
        return path;
    return info.dir().filePath(QLatin1Char('.') + random + QLatin1String(kTempSuffix));
}

// Opens a plain file for reading, never waiting: a named pipe or a device put where a file was
// would hold the program until something wrote into it. -1 (errno set) for anything else.
int openPlainFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st { };
    if (::stat(name.constData(), &st) != 0)
        return -1;
    if (!S_ISREG(st.st_mode)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return -1;
    }
    // Replaced since the look: the open itself does not wait, and the file it gives is checked.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return -1;
    }
    return fd;
}

// Opens a new temporary file of our own beside the target; -1 with *error when none can be made.
int openTemp(const QString& target, QString& tempPath, QString* error)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = randomTempPath(target);
        const int fd = ::open(QFile::encodeName(tempPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST) {
            setError(error, errnoText());
            return -1;
        }
    }
    setError(error, QStringLiteral("no free temporary name"));
    return -1;
}

bool writeAll(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

// Writes what `fill` gives into a new temporary file beside the target and syncs it; the file's
// mode is `mode` when it is not negative. Its path, or "" (and no file) with *error.
template <class Fill> QString stage(const QString& target, int mode, Fill fill, QString* error)
{
    QString tempPath;
    const int fd = openTemp(target, tempPath, error);
    if (fd < 0)
        return QString();
    bool ok = fill(fd);
    if (!ok)
        setError(error, errnoText());
    if (ok && mode >= 0)
        ::fchmod(fd, mode_t(mode));
    if (ok && ::fsync(fd) != 0) {
        setError(error, errnoText());
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        setError(error, errnoText());
        ok = false;
    }
    if (!ok) {
        ::unlink(QFile::encodeName(tempPath).constData());
        return QString();
    }
    return tempPath;
}

int modeOf(const QString& path)
{
    struct stat st { };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

} // namespace

bool isOwnTempFileName(const QString& fileName)
{
    return fileName.startsWith(QLatin1Char('.')) && fileName.endsWith(QLatin1String(kTempSuffix));
}

QString freeTempPath(const QString& target)
{
    const QString file = nativePath(target);
    QString path;
    do
        path = randomTempPath(file);
    while (QFileInfo::exists(path));
    return path;
}

int removeOwnTempFiles(const QString& folder)
{
    const QString dir = nativePath(folder);
    if (dir.isEmpty() || !QFileInfo(dir).isDir())
        return 0;
    int removed = 0;
    const QStringList names = QDir(dir).entryList(
        { QLatin1Char('*') + QLatin1String(kTempSuffix) }, QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QString& name : names)
        if (isOwnTempFileName(name) && QFile::remove(QDir(dir).filePath(name)))
            ++removed;
    return removed;
}

QString stageBytes(const QString& target, const QByteArray& bytes, QString* error)
{
    const QString file = writtenFile(nativePath(target));
    return stage(
        file, modeOf(file), [&](int fd) { return writeAll(fd, bytes.constData(), bytes.size()); }, error);
}

QString stageCopy(const QString& from, const QString& target, QString* error)
{
    const QString src = nativePath(from);
    const QString file = writtenFile(nativePath(target));
    QFile in;
    if (!openPlainForReading(from, in)) {
        setError(error,
            errno == EISDIR       ? QStringLiteral("it is a folder")
                : errno == EINVAL ? QStringLiteral("it is not a plain file")
                                  : errnoText());
        return QString();
    }
    bool readFailed = false;
    const QString staged = stage(
        file, modeOf(src),
        [&](int fd) {
            QByteArray chunk;
            while (!in.atEnd()) {
                chunk = in.read(1 << 16);
                if (in.error() != QFileDevice::NoError) {
                    readFailed = true;
                    return false;
                }
                if (!writeAll(fd, chunk.constData(), chunk.size()))
                    return false;
            }
            return true;
        },
        error);
    if (readFailed)
        setError(error, in.errorString());
    if (staged.isEmpty())
        return QString();
    // A copy keeps what Windows' copy keeps: the last-write time stays the original's, also
    // for a read-only original.
    struct stat st { };
    if (::stat(QFile::encodeName(src).constData(), &st) == 0) {
        const struct timespec times[2] = { { 0, UTIME_OMIT }, st.st_mtim };
        ::utimensat(AT_FDCWD, QFile::encodeName(staged).constData(), times, 0);
    }
    return staged;
}

QString fromAnsi(const QByteArray& bytes)
{
    // Windows-1252 is Latin-1 but for the bytes 0x80 to 0x9F: Qt's own (quick) Latin-1 decoding,
    // then those bytes, which plain ASCII text never holds.
    QString text = QString::fromLatin1(bytes);
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    QChar* out = nullptr;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (unsigned(in[i]) - 0x80u < 0x20u) {
            if (!out)
                out = text.data();
            out[i] = QChar(kHigh[in[i] - 0x80]);
        }
    }
    return text;
}

QByteArray toAnsi(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A character outside the basic plane is one character: one '?', not two.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            bytes.append('?');
            ++i;
            continue;
        }
        bytes.append(ansiByteOf(c.unicode()));
    }
    return bytes;
}

bool openPlainForReading(const QString& path, QFile& file)
{
    const int fd = openPlainFile(nativePath(path));
    if (fd < 0)
        return false;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool readOpenFile(QFile& file, QByteArray& bytes)
{
    bytes.clear();
    const qint64 told = file.size() - file.pos();
    if (told > kLargestReadBytes) {
        errno = EFBIG;
        return false;
    }
    // At most one byte more than the cap is read: that byte tells a file larger than the cap,
    // one that grew since it was measured or one that tells no size.
    QByteArray read(qsizetype(std::max<qint64>(told, 0) + 1), Qt::Uninitialized);
    qsizetype done = 0;
    while (done <= kLargestReadBytes) {
        if (done == read.size())
            read.resize(qsizetype(std::min<qint64>(kLargestReadBytes + 1, done + 4096 + done / 2)));
        const qint64 got = file.read(read.data() + done, read.size() - done);
        if (got < 0)
            return false;
        if (got == 0)
            break;
        done += qsizetype(got);
    }
    if (done > kLargestReadBytes) {
        errno = EFBIG;
        return false;
    }
    read.truncate(done);
    bytes = std::move(read);
    return true;
}

bool readBytes(const QString& path, QByteArray& bytes)
{
    QFile file;
    if (!openPlainForReading(path, file))
        return false;
    return readOpenFile(file, bytes);
}

bool readText(const QString& path, QString& text)
{
    QByteArray bytes;
    if (!readBytes(path, bytes))
        return false;
    text = fromAnsi(bytes);
    return true;
}

bool readLines(const QString& path, QStringList& lines)
{
    QByteArray bytes;
    if (!readBytes(path, bytes))
        return false;
    lines.clear();
    const auto add = [&](qsizetype from, qsizetype to) {
        if (lines.size() == kLargestLineCount)
            return false;
        lines.append(fromAnsi(bytes.mid(from, to - from)));
        return true;
    };
    qsizetype start = 0;
    qsizetype i = 0;
    bool taken = true;
    while (taken && i < bytes.size()) {
        const char c = bytes.at(i);
        if (c == '\r' || c == '\n') {
            taken = add(start, i);
            if (c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
                ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    if (taken && start < bytes.size())
        taken = add(start, bytes.size());
    if (!taken) {
        lines.clear();
        errno = EFBIG;
    }
    return taken;
}

bool writeBytesAtomic(const QString& path, const QByteArray& bytes, QString* error)
{
    // Every byte is written and synced to the temporary file before it replaces the old one.
    const QString target = writtenFile(nativePath(path));
    const QString staged = stageBytes(target, bytes, error);
    if (staged.isEmpty())
        return false;
    if (std::rename(QFile::encodeName(staged).constData(), QFile::encodeName(target).constData()) != 0) {
        setError(error, errnoText());
        ::unlink(QFile::encodeName(staged).constData());
        return false;
    }
    return true;
}

bool writeLines(const QString& path, const QStringList& lines, QString* error)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += toAnsi(line);
        bytes += "\r\n";
    }
    return writeBytesAtomic(path, bytes, error);
}

} // namespace platform
