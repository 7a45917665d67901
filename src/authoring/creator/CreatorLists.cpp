#include "CreatorLists.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
bool listLess(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}
} // namespace

bool parseAircraftLine(const QString& line, AircraftEntry& entry)
{
    const qsizetype quote = line.indexOf(QLatin1Char('"'));
    const qsizetype comma = line.indexOf(QLatin1Char(','));
    if (quote < 0 || comma < 0)
        return false;
    entry.line = line;
    entry.key = line.left(comma);
    entry.title = line.mid(quote);
    entry.title.remove(QLatin1Char('"'));
    const QString rest = line.mid(comma + 1);
    const qsizetype second = rest.indexOf(QLatin1Char(','));
    QString tail = second < 0 ? rest : rest.mid(second + 1);
    tail.remove(QLatin1Char('"'));
    entry.keyListItem = tail + QStringLiteral(" ,") + entry.key;
    return true;
}

void sortAircraftByTitle(QList<AircraftEntry>& entries)
{
    sortByFoldedText(entries, [](const AircraftEntry& e) -> const QString& { return e.title; });
}

QString airportCode(const QString& line)
{
    return line.left(4);
}

std::optional<int> airportElevation(const QString& line)
{
    const qsizetype comma = line.lastIndexOf(QLatin1Char(','));
    if (comma < 0)
        return std::nullopt;
    const QStringView text = QStringView(line).mid(comma + 1).trimmed();
    qsizetype at = 0;
    const bool negative = at < text.size() && text.at(at) == QLatin1Char('-');
    if (at < text.size() && (text.at(at) == QLatin1Char('-') || text.at(at) == QLatin1Char('+')))
        ++at;
    const qsizetype digitsStart = at;
    qint64 value = 0;
    while (at < text.size() && text.at(at).isDigit() && value < 1000000000)
        value = value * 10 + text.at(at++).digitValue();
    if (at == digitsStart || value >= 1000000000)
        return std::nullopt;
    // A fraction rounds the number down: below zero that is one foot lower.
    bool fraction = false;
    if (at < text.size() && text.at(at) == QLatin1Char('.'))
        for (qsizetype i = at + 1; i < text.size() && text.at(i).isDigit(); ++i)
            fraction = fraction || text.at(i) != QLatin1Char('0');
    if (negative)
        return int(-value - (fraction ? 1 : 0));
    return int(value);
}

void ElevationIndex::addLine(const QString& line)
{
    const QString code = airportCode(line).toUpper();
    if (!m_elevations.contains(code))
        m_elevations.insert(code, airportElevation(line));
}

std::optional<int> ElevationIndex::elevation(const QString& code) const
{
    const auto it = m_elevations.constFind(code.toUpper());
    return it == m_elevations.constEnd() ? std::nullopt : *it;
}

int AirportCodesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_codes.size());
}

QVariant AirportCodesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_codes.size() || role != Qt::DisplayRole)
        return {};
    return m_codes.at(index.row());
}

void AirportCodesModel::setCodes(QStringList codes)
{
    sortLikeList(codes);
    beginResetModel();
    m_codes = std::move(codes);
    endResetModel();
}

int AirportCodesModel::findPrefix(const QString& text) const
{
    // The codes are sorted ignoring case: the first code not below the text is the candidate.
    const auto it = std::lower_bound(m_codes.begin(), m_codes.end(), text, listLess);
    if (it != m_codes.end() && it->startsWith(text, Qt::CaseInsensitive))
        return int(it - m_codes.begin());
    return -1;
}
