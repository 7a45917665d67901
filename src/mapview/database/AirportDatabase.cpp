#include "AirportDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>

#include "ZipArchive.h"
#include "platform/System.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <cstring>

void AirportDatabase::removeScratchLeftovers(const QString& tempFolder)
{
    const QDir folder(tempFolder.isEmpty() ? platform::tempFolder() : tempFolder);
    const QFileInfoList found = folder.entryInfoList(
        { QStringLiteral(".airports-*") }, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& entry : found)
        QDir(entry.absoluteFilePath()).removeRecursively();
}

bool AirportDatabase::loadFromProgramFolder(const QString& programFolder, QString* error)
{
    const QDir folder(programFolder.isEmpty() ? QDir::currentPath() : programFolder);
    return loadArchive(folder.absoluteFilePath(QString::fromLatin1(kArchiveName)), error);
}

bool AirportDatabase::loadArchive(const QString& archivePath, QString* error)
{
    clear();
    if (!QFileInfo(archivePath).isFile()) {
        if (error)
            *error = QStringLiteral("%1 is missing").arg(archivePath);
        return false;
    }
    // Unpacked into memory: a scratch copy in the temp folder would only be written, read back
    // and removed again, and a load that ends badly would leave it behind.
    QByteArray bytes;
    if (!ZipExtractor::read(archivePath, QString::fromLatin1(kMemberName), bytes, error))
        return false;
    if (bytes.isEmpty()) {
        if (error)
            *error = QStringLiteral("The airport database is empty");
        return false;
    }
    if (!loadBytes(bytes)) {
        if (error)
            *error = QStringLiteral("The airport database holds more than %1 records").arg(kLargestRecordCount);
        return false;
    }
    return true;
}

namespace {

// One line of Windows-1252 text.
QString decodeLine(const char* data, qsizetype length)
{
    return platform::fromAnsi(QByteArray::fromRawData(data, length));
}

quint32 hashOf(const char* data, qsizetype length)
{
    return quint32(qHashBits(data, size_t(length), 0));
}

std::size_t tableSizeFor(qsizetype fields)
{
    std::size_t size = 16;
    while (size < std::size_t(fields) + std::size_t(fields) / 2)
        size *= 2;
    return size;
}

} // namespace

bool AirportDatabase::loadBytes(const QByteArray& bytes)
{
    clear();
    m_bytes = bytes;
    const char* data = m_bytes.constData();
    const qsizetype size = m_bytes.size();
    // Room for lines of 96 bytes or more: the lists grow past it on shorter ones (counting the
    // line ends first would read all the bytes once more).
    const qsizetype expected = size / 96 + 1;
    m_lines.reserve(expected);
    m_spans.reserve(std::size_t(expected));
    qsizetype start = 0;
    while (start < size) {
        // A line ends at CR LF, CR or LF.
        const void* lf = std::memchr(data + start, '\n', std::size_t(size - start));
        qsizetype end = lf ? static_cast<const char*>(lf) - data : size;
        if (const void* cr = std::memchr(data + start, '\r', std::size_t(end - start)))
            end = static_cast<const char*>(cr) - data;
        if (end > start) {
            if (m_lines.size() == kLargestRecordCount) {
                clear();
                return false;
            }
            m_spans.emplace_back(qint32(start), qint32(end - start));
            m_lines.append(decodeLine(data + start, end - start));
        }
        start = end + 1;
        if (end < size && data[end] == '\r' && start < size && data[start] == '\n')
            ++start;
    }
    return true;
}

void AirportDatabase::buildIndex() const
{
    const char* data = m_bytes.constData();
    // Room for every field of every line; most values repeat and take no slot of their own.
    const qsizetype bars = std::count(data, data + m_bytes.size(), '|');
    m_slots.assign(tableSizeFor(bars + qsizetype(m_spans.size())), Slot());
    m_previous.clear();
    for (std::size_t i = 0; i < m_spans.size(); ++i)
        index(m_spans[i].first, m_spans[i].first + m_spans[i].second, int(i));
    m_previous = {};
    m_current = {};
}

void AirportDatabase::clear()
{
    m_lines.clear();
    m_bytes.clear();
    m_spans.clear();
    m_slots.clear();
    m_previous.clear();
    m_current.clear();
}

void AirportDatabase::index(qsizetype start, qsizetype end, int record) const
{
    const char* data = m_bytes.constData();
    const char* line = data + start;
    const qsizetype length = end - start;
    const void* firstBar = std::memchr(line, '|', std::size_t(length));
    if (!firstBar || firstBar == line)
        return; // no country: a lookup passes over it
    const std::size_t mask = m_slots.size() - 1;
    m_current.clear();
    qsizetype from = start;
    for (std::size_t n = 0;; ++n) {
        const void* bar = std::memchr(data + from, '|', std::size_t(end - from));
        const qsizetype to = bar ? static_cast<const char*>(bar) - data : end;
        const qint32 fieldLength = qint32(to - from);
        m_current.emplace_back(qint32(from), fieldLength);
        // The same value as this field of the record before is in the index already, for that
        // record or an earlier one: the runs of a country, a state, a type cost nothing.
        const bool repeated = n < m_previous.size() && m_previous[n].second == fieldLength
            && std::memcmp(data + m_previous[n].first, data + from, std::size_t(fieldLength)) == 0;
        if (!repeated) {
            const quint32 hash = hashOf(data + from, fieldLength);
            for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
                Slot& slot = m_slots[i];
                if (slot.record < 0) {
                    slot = { hash, record, qint32(from), fieldLength };
                    break;
                }
                if (slot.hash == hash && slot.length == fieldLength
                    && std::memcmp(data + slot.offset, data + from, std::size_t(fieldLength)) == 0)
                    break; // an earlier record holds it
            }
        }
        if (!bar)
            break;
        from = to + 1;
    }
    std::swap(m_previous, m_current);
}

int AirportDatabase::findByIcao(QStringView code) const
{
    // A code with a "|" in it would span two fields: the index knows single fields only.
    if (code.contains(QLatin1Char('|')))
        return scanFor(code);
    if (m_lines.isEmpty())
        return -1;
    if (m_slots.empty())
        buildIndex();
    // The lines came from these bytes one for one; a code with a character that no byte
    // stands for is in no line.
    const QString text = code.toString();
    const QByteArray key = platform::toAnsi(text);
    if (platform::fromAnsi(key) != text)
        return -1;
    const char* data = m_bytes.constData();
    const quint32 hash = hashOf(key.constData(), key.size());
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = m_slots[i];
        if (slot.record < 0)
            return -1;
        if (slot.hash == hash && slot.length == key.size()
            && std::memcmp(data + slot.offset, key.constData(), std::size_t(key.size())) == 0)
            return slot.record;
    }
}

int AirportDatabase::scanFor(QStringView code) const
{
    for (int i = 0; i < m_lines.size(); ++i) {
        const QStringView line = m_lines.at(i);
        if (line.indexOf(QLatin1Char('|')) > 0 && airportLineHoldsCode(line, code))
            return i;
    }
    return -1;
}
