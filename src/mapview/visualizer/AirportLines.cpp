#include "AirportLines.h"

#include <algorithm>
#include <numeric>
#include <vector>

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
    QStringList folded;
    folded.reserve(kept.size());
    for (const QString& line : kept)
        folded.append(line.toCaseFolded());

    std::vector<int> order(size_t(kept.size()));
    std::iota(order.begin(), order.end(), 0);
    // Stable, so two lines that differ only in case keep the order of the file.
    std::stable_sort(order.begin(), order.end(), [&folded](int a, int b) { return folded.at(a) < folded.at(b); });

    m_lines.reserve(kept.size());
    m_codes.reserve(kept.size());
    m_foldedLines.reserve(kept.size());
    for (int i : order) {
        m_lines.append(kept.at(i));
        m_codes.append(kept.at(i).left(4));
        m_foldedLines.append(folded.at(i));
    }
}

void AirportLines::clear()
{
    m_codes.clear();
    m_lines.clear();
    m_foldedLines.clear();
}

int AirportLines::findLinePrefix(QStringView prefix) const
{
    const QString key = prefix.toString().toCaseFolded();
    // Every line that begins with the key sorts at or after it, and they stand together.
    const auto it = std::lower_bound(m_foldedLines.cbegin(), m_foldedLines.cend(), key);
    if (it == m_foldedLines.cend() || !it->startsWith(key))
        return -1;
    return int(it - m_foldedLines.cbegin());
}

int AirportLines::findCodePrefix(QStringView prefix) const
{
    // A code is the first four characters of its line, so a prefix longer than that begins no code.
    if (prefix.size() > 4)
        return -1;
    return findLinePrefix(prefix);
}
