#include "CreatorLists.h"

#include "mapview/geo/AirportLine.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <cmath>
#include <vector>

namespace {
// Plain ASCII throughout: one pass that the compiler runs many units at a time.
bool isAscii(QStringView text)
{
    const char16_t* units = text.utf16();
    unsigned bits = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        bits |= units[i];
    return bits < 0x80;
}

bool listLess(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

// Appends the text without its double quotes.
void appendUnquoted(QString& to, QStringView text)
{
    const qsizetype start = to.size();
    to.resize(start + text.size());
    QChar* out = to.data() + start;
    qsizetype n = 0;
    for (const QChar c : text)
        if (c != QLatin1Char('"'))
            out[n++] = c;
    to.resize(start + n);
}
} // namespace

bool parseAircraftLine(const QString& line, AircraftEntry& entry)
{
    const qsizetype quote = line.indexOf(QLatin1Char('"'));
    const qsizetype comma = line.indexOf(QLatin1Char(','));
    if (quote < 0 || comma < 0)
        return false;
    const QStringView text(line);
    entry.line = line;
    entry.key = line.left(comma);
    entry.title.clear();
    entry.title.reserve(line.size() - quote);
    appendUnquoted(entry.title, text.mid(quote));
    const QStringView rest = text.mid(comma + 1);
    const qsizetype second = rest.indexOf(QLatin1Char(','));
    const QStringView tail = second < 0 ? rest : rest.mid(second + 1);
    entry.keyListItem.clear();
    entry.keyListItem.reserve(tail.size() + 2 + comma);
    // Most lines ("AC#7,250,"Piper Cub"") have the title as their tail.
    if (tail.data() == text.data() + quote)
        entry.keyListItem.append(entry.title);
    else
        appendUnquoted(entry.keyListItem, tail);
    entry.keyListItem.append(QLatin1String(" ,")).append(entry.key);
    return true;
}

std::vector<qsizetype> listOrder(const QStringList& texts)
{
    // Every text is folded once into one buffer, and its first eight folded code units are
    // packed into two integers: most comparisons are then two integer compares, and only texts
    // that share their first eight units compare the rest. The folded texts compare by code
    // unit, as QString's own order does; the index breaks ties, which keeps equal texts in
    // their order.
    struct Key {
        quint64 head[2];
        qsizetype at;
        qsizetype size;
        qsizetype index;
    };
    qsizetype total = 0;
    for (const QString& t : texts)
        total += t.size();
    std::vector<char16_t> folded(static_cast<size_t>(total));
    // Simple case folding maps every code point to one of the same length, as QString's own
    // folding does: the folded texts fill the buffer text by text.
    std::vector<Key> keys;
    keys.reserve(size_t(texts.size()));
    qsizetype at = 0;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QString& t = texts.at(i);
        const char16_t* from = reinterpret_cast<const char16_t*>(t.constData());
        char16_t* to = folded.data() + at;
        qsizetype c = 0;
        // Four plain ASCII units at a time: a unit from "A" to "Z" gains 0x20.
        for (; c + 4 <= t.size(); c += 4) {
            quint64 w;
            std::memcpy(&w, from + c, sizeof w);
            if (w & 0xFF80FF80FF80FF80ull)
                break;
            const quint64 atLeastA = w + 0x003F003F003F003Full; // bit 7 set from "A" on
            const quint64 beyondZ = w + 0x0025002500250025ull; // bit 7 set beyond "Z"
            w += ((atLeastA & ~beyondZ) & 0x0080008000800080ull) >> 2;
            std::memcpy(to + c, &w, sizeof w);
        }
        for (; c < t.size(); ++c) {
            const char16_t u = from[c];
            if (u < 0x80) {
                to[c] = char16_t(u + (unsigned(u - u'A') < 26u ? 32 : 0));
            } else if (QChar::isHighSurrogate(u) && c + 1 < t.size() && QChar::isLowSurrogate(from[c + 1])) {
                // Folding keeps a code point in its plane, so the pair stays a pair.
                const char32_t folded32 = QChar::toCaseFolded(QChar::surrogateToUcs4(u, from[c + 1]));
                to[c] = QChar::highSurrogate(folded32);
                to[c + 1] = QChar::lowSurrogate(folded32);
                ++c;
            } else {
                to[c] = char16_t(QChar::toCaseFolded(char32_t(u)));
            }
        }
        const qsizetype size = t.size();
        const char16_t* key = folded.data() + at;
        Key k { { 0, 0 }, at, size, i };
        for (qsizetype c = 0; c < 8 && c < size; ++c)
            k.head[c / 4] |= quint64(key[c]) << (16 * (3 - c % 4));
        keys.push_back(k);
        at += size;
    }
    const char16_t* base = folded.data();
    const auto less = [base](const Key& a, const Key& b) {
        if (a.head[0] != b.head[0])
            return a.head[0] < b.head[0];
        if (a.head[1] != b.head[1])
            return a.head[1] < b.head[1];
        // The first eight units are equal (or both texts ended): compare on from there, four
        // units at a time; the lowest differing bits of the two words mark the first unit
        // that differs.
        const qsizetype n = qMin(a.size, b.size);
        const char16_t* x = base + a.at;
        const char16_t* y = base + b.at;
        qsizetype c = 8;
        static_assert(std::endian::native == std::endian::little, "the first unit is the lowest of a word");
        for (; c + 4 <= n; c += 4) {
            quint64 u, v;
            std::memcpy(&u, x + c, sizeof u);
            std::memcpy(&v, y + c, sizeof v);
            if (u != v) {
                const int shift = (std::countr_zero(u ^ v) / 16) * 16;
                return ((u >> shift) & 0xFFFF) < ((v >> shift) & 0xFFFF);
            }
        }
        for (; c < n; ++c)
            if (x[c] != y[c])
                return x[c] < y[c];
        return a.size != b.size ? a.size < b.size : a.index < b.index;
    };
    // No two keys are equal (the index breaks ties), so any sort gives the one order there is.
    std::sort(keys.begin(), keys.end(), less);
    std::vector<qsizetype> order;
    order.reserve(keys.size());
    for (const Key& k : keys)
        order.push_back(k.index);
    return order;
}

namespace {
template <class Items> void applyOrder(Items& items, const std::vector<qsizetype>& order)
{
    Items sorted;
    sorted.reserve(items.size());
    for (const qsizetype i : order)
        sorted.push_back(std::move(items[i]));
    items = std::move(sorted);
}
} // namespace

void sortAsList(QStringList& texts)
{
    applyOrder(texts, listOrder(texts));
}

void sortAircraftByTitle(QList<AircraftEntry>& entries)
{
    QStringList titles;
    titles.reserve(entries.size());
    for (const AircraftEntry& e : std::as_const(entries))
        titles << e.title;
    applyOrder(entries, listOrder(titles));
}

std::optional<AircraftLists> readAircraftLists(const QStringList& fileLines)
{
    AircraftLists lists;
    lists.entries.reserve(fileLines.size());
    lists.lines.reserve(fileLines.size());
    for (const QString& text : fileLines) {
        if (text.isEmpty())
            continue;
        AircraftEntry entry;
        if (!parseAircraftLine(text, entry))
            return std::nullopt;
        lists.entries.push_back(std::move(entry));
        lists.lines << text;
    }
    // The whole lines are sorted from the file's order, which runs by key in most lists; lines
    // equal but for case have equal titles, so they stand in the file's order either way.
    sortAsList(lists.lines);
    sortAircraftByTitle(lists.entries);
    lists.titles.reserve(lists.entries.size());
    lists.keyItems.reserve(lists.entries.size());
    for (const AircraftEntry& e : std::as_const(lists.entries)) {
        lists.titles << e.title;
        lists.keyItems << e.keyListItem;
    }
    sortAsList(lists.keyItems);
    return lists;
}

QStringList splitAirportLines(const QByteArray& bytes)
{
    const QString text = platform::fromAnsi(bytes);
    const QChar* data = text.constData();
    const qsizetype size = text.size();
    QStringList lines;
    lines.reserve(size / 32 + 1); // about the length of a line, a first guess to grow from
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i].unicode();
        if (c != u'\n' && c != u'\r')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < size && data[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    lines.append(text.mid(start));
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList airportLineCodes(const QStringList& lines, const std::function<void()>& perLine)
{
    QStringList codes;
    codes.reserve(lines.size());
    for (const QString& text : lines) {
        if (perLine)
            perLine();
        if (!text.isEmpty())
            codes << airportCode(text);
    }
    return codes;
}

QString airportCode(const QString& line)
{
    return QStringView(line).left(4).toString();
}

std::optional<int> airportElevation(const QString& line)
{
    const QStringView text = cutAirportLineView(line).altitude.trimmed();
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

namespace {
// A key of up to four ASCII characters as one number (each character one more than its code,
// so that no character reads as a missing one); 0 for any other key.
quint64 packedKey(QStringView key)
{
    if (key.size() > 4 || !isAscii(key))
        return 0;
    quint64 packed = 0;
    for (const QChar c : key)
        packed = (packed << 16) | quint64(c.unicode() + 1);
    return packed;
}
} // namespace

namespace {
// Whether line a's item of the sorted elevation list ("<code> <last five characters>") stands
// before line b's; a tie keeps the file's order. Only lines of one code are compared.
bool itemBefore(const QString& a, const QString& b)
{
    const auto item = [](const QString& line) -> QString {
        return QStringView(line).left(4).toString() + QLatin1Char(' ') + QStringView(line).right(5);
    };
    return QString::compare(item(a), item(b), Qt::CaseInsensitive) < 0;
}
} // namespace

void ElevationIndex::indexLines() const
{
    if (m_indexed == m_lines.size())
        return;
    m_packed.reserve(m_packed.size() + m_lines.size() - m_indexed);
    for (; m_indexed < m_lines.size(); ++m_indexed) {
        const QString& line = m_lines.at(m_indexed);
        if (line.isEmpty())
            continue;
        const QStringView code = QStringView(line).left(4);
        quint64 packed = 0;
        if (isAscii(code)) {
            // The common case, upper-cased here without the general case mapping.
            for (const QChar c : code) {
                const char16_t u = c.unicode();
                packed = (packed << 16) | quint64(u - (u >= u'a' && u <= u'z' ? 32 : 0) + 1);
            }
        }
        QString key;
        if (!packed) {
            key = code.toString().toUpper();
            packed = packedKey(key);
        }
        // Stored one above the line's index: a new entry reads 0. Of the lines of one code the
        // one whose item sorts first wins, as the lookup in the sorted list finds it.
        qsizetype& first = packed ? m_packed[packed] : m_others[key];
        if (first == 0 || itemBefore(line, m_lines.at(first - 1)))
            first = m_indexed + 1;
    }
}

std::optional<int> ElevationIndex::elevation(const QString& code) const
{
    indexLines();
    const QString key = code.toUpper();
    const quint64 packed = packedKey(key);
    const qsizetype line = packed ? m_packed.value(packed) : m_others.value(key);
    return line ? airportElevation(m_lines.at(line - 1)) : std::nullopt;
}

int ElevationIndex::size() const
{
    indexLines();
    return int(m_packed.size() + m_others.size());
}

int AirportCodesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_codes.size());
}

QModelIndex AirportCodesModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || row >= m_codes.size() || column != 0 || parent.isValid())
        return {};
    return createIndex(row, column);
}

QVariant AirportCodesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_codes.size() || role != Qt::DisplayRole)
        return {};
    return m_codes.at(index.row());
}

void AirportCodesModel::setCodes(QStringList codes)
{
    sortAsList(codes);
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
