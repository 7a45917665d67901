#include "platform/TextFile.h"

#include <QFile>
#include <QSaveFile>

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

} // namespace

QString fromAnsi(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes.at(i));
        out[i] = (b >= 0x80 && b <= 0x9F) ? QChar(kHigh[b - 0x80]) : QChar(char16_t(b));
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

bool readBytes(const QString& path, QByteArray& bytes)
{
    QFile file(nativePath(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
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
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const char c = bytes.at(i);
        if (c == '\r' || c == '\n') {
            lines.append(fromAnsi(bytes.mid(start, i - start)));
            if (c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
                ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    if (start < bytes.size())
        lines.append(fromAnsi(bytes.mid(start)));
    return true;
}

bool writeBytesAtomic(const QString& path, const QByteArray& bytes, QString* error)
{
    const QString target = nativePath(path);
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // A buffered write can report every byte taken and fail only when flushed, and a flush
    // can stop short without an error: the temporary file must hold all of it before it
    // replaces the old one.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()
        || file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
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
