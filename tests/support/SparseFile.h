#pragma once
// A file of any size that takes no room on disk, as `truncate -s 40G` makes one: a hole read
// back as zero bytes.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace testsupport {

inline constexpr qint64 kFortyGigabytes = qint64(40) << 30;

// A new file of `size` bytes at `path` (its folder made as needed); false when it cannot be made.
inline bool makeSparseFile(const QString& path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.resize(size);
}

} // namespace testsupport
