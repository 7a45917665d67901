/*
 * Maps airport codes to record indexes by keeping one code per record, in record order, and a hash
 * from the folded code to its first index. load() takes the codes from the cache or the records,
 * and both ways end in setCodes.
 */
#include "SearchAccelerator.h"

#include "FoldCase.h"
#include "VisualizerCache.h"
#include "mapview/database/AirportDatabase.h"

SearchAccelerator::Source SearchAccelerator::load(const QString& programFolder, const AirportDatabase& database)
{
    // Cache here means only that this call built nothing; the codes are not compared with the
    // database again.
    if (!isEmpty())
        return Source::Cache;
    const QString cache = QString::fromLatin1(kCacheFile);
    QStringList lines;
    // One line per record, or the positions of the two lists would not meet.
    if (search::readCurrentCache(programFolder, cache, lines) && lines.size() == database.recordCount()) {
        setCodes(std::move(lines));
        return Source::Cache;
    }
    build(database);
    search::writeCache(programFolder, cache, m_codes);
    return Source::Built;
}

void SearchAccelerator::build(const AirportDatabase& database)
{
    QStringList codes;
    codes.reserve(database.recordCount());
    // Empty codes are added too, so that each position remains a record index.
    for (int i = 0; i < database.recordCount(); ++i)
        codes.append(airportField(database.line(i), 5));
    setCodes(std::move(codes));
}

void SearchAccelerator::setCodes(QStringList codes)
{
    m_codes = std::move(codes);
    m_first.clear();
    m_first.reserve(m_codes.size());
    // Backwards, so that the first entry of a code is the one kept.
    for (int i = int(m_codes.size()) - 1; i >= 0; --i) {
        // With a code at 3 and 9, the later insert of 3 replaces 9.
        if (!m_codes.at(i).isEmpty())
            m_first.insert(search::foldCase(m_codes.at(i)), i);
    }
}

int SearchAccelerator::recordOf(const QString& code) const
{
    if (code.isEmpty())
        return -1;
    return m_first.value(search::foldCase(code), -1);
}
