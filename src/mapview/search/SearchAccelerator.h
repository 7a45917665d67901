#pragma once
// The search accelerator: the airport code (field 5) of every database record, in record order,
// so that a code leads to its record without a scan of the records. Kept in the cache
// Visualizer\ICAOlist.txt, one line per record; a cache that does not have one line per record
// or that is older than the database archive QL.ql is made again.

#include <QHash>
#include <QString>
#include <QStringList>

class AirportDatabase;

class SearchAccelerator {
public:
    static constexpr const char* kCacheFile = "Visualizer\\ICAOlist.txt";

    enum class Source { Cache, Built };
    // Fills the accelerator from the cache when it belongs to the database, else from the
    // records, and then writes the cache (a cache that cannot be written is noted in the debug
    // log; the accelerator works from memory). Does nothing when already filled.
    Source load(const QString& programFolder, const AirportDatabase& database);
    void build(const AirportDatabase& database);
    void setCodes(QStringList codes);

    bool isEmpty() const { return m_codes.isEmpty(); }
    int count() const { return int(m_codes.size()); }
    const QStringList& codes() const { return m_codes; }

    // The record index of the first entry equal to the code, letters compared ignoring case;
    // -1 when there is none or the code is empty.
    int recordOf(const QString& code) const;
    // The same for a code already in one case (search::foldCase).
    int recordOfKey(const QString& key) const { return key.isEmpty() ? -1 : m_first.value(key, -1); }

private:
    QStringList m_codes;
    QHash<QString, int> m_first; // code in small letters -> first index
};
