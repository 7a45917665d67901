#include "AirportLines.h"

#include <algorithm>

#include "frame/kit/HiddenList.h"
#include "platform/TextFile.h"

bool AirportLines::read(const QString& path, QString* error)
{
    QStringList fileLines;
    if (!platform::readLines(path, fileLines)) {
        clear();
        if (error)
            *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    setLines(fileLines);
    return true;
}

void AirportLines::setLines(const QStringList& fileLines)
{
    clear();
    QStringList kept;
    kept.reserve(fileLines.size());
    for (const QString& line : fileLines) {
        if (!line.isEmpty())
            kept.append(line);
    }
    const auto before
        = [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; };
    // TTools writes its list in order already; only a list out of order is sorted, as a sorted
    // list orders its items: two lines that differ only in case keep the order of the file.
    if (!std::is_sorted(kept.cbegin(), kept.cend(), before))
        sortLikeList(kept);
    m_lines = std::move(kept);
    m_codes.reserve(m_lines.size());
    for (const QString& line : m_lines)
        m_codes.append(line.left(4));
}

void AirportLines::clear()
{
    m_codes.clear();
    m_lines.clear();
}

int AirportLines::findLinePrefix(QStringView prefix) const
{
    // Every line that begins with the prefix sorts at or after it, and they stand together.
    const auto it = std::lower_bound(m_lines.cbegin(), m_lines.cend(), prefix,
        [](const QString& line, QStringView key) { return QStringView(line).compare(key, Qt::CaseInsensitive) < 0; });
    if (it == m_lines.cend() || !it->startsWith(prefix, Qt::CaseInsensitive))
        return -1;
    return int(it - m_lines.cbegin());
}

int AirportLines::findCodePrefix(QStringView prefix) const
{
    // A code is the first four characters of its line, so a prefix longer than that begins no code.
    if (prefix.size() > 4)
        return -1;
    return findLinePrefix(prefix);
}
