#pragma once
// The airport database: the records of the member o.oco of the archive QL.ql in the program
// folder, held once and read by the plan creator and the visualizer.
//
// Records are the non-empty lines of o.oco in file order, numbered from 0 (the record index
// every reader shares). A line that breaks the record format keeps its place and reads as empty
// fields. A database of more than kLargestRecordCount records is refused as unreadable.
//
//     AirportDatabase db;
//     if (db.loadFromProgramFolder()) {
//         const int i = db.findByIcao(QStringLiteral("KLAX"));
//         if (i >= 0)
//             show(db.record(i).name);
//     }

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "AirportRecord.h"

#include <utility>
#include <vector>

class AirportDatabase {
public:
    static constexpr const char* kArchiveName = "QL.ql";
    static constexpr const char* kMemberName = "o.oco";
    // The most records a database may hold. A real airport index holds about 24,000; a member of
    // tiny lines within the member's size cap would hold tens of millions, whose lines alone
    // would take gigabytes.
    static constexpr int kLargestRecordCount = 1'000'000;

    // Reads QL.ql of the program folder (the current directory when `programFolder` is empty)
    // and unpacks its member o.oco in memory. false (and no records) when the archive is missing,
    // cannot be unpacked, or its member is empty, unreadable or holds more than
    // kLargestRecordCount records; *error says why.
    bool loadFromProgramFolder(const QString& programFolder = QString(), QString* error = nullptr);
    // The same from any archive.
    bool loadArchive(const QString& archivePath, QString* error = nullptr);
    // Removes the scratch folders ".airports-*" that loads of earlier builds unpacked o.oco into
    // and left in `tempFolder` (the program's temp folder when empty) when they crashed; the temp
    // folder is often a small RAM disk. The program does it at start.
    static void removeScratchLeftovers(const QString& tempFolder = QString());
    // Records from the bytes of o.oco (Windows-1252; lines end in CR LF, CR or LF). false (and no
    // records) when they hold more than kLargestRecordCount records.
    bool loadBytes(const QByteArray& bytes);
    void clear();

    bool isEmpty() const { return m_lines.isEmpty(); }
    int recordCount() const { return int(m_lines.size()); }
    // The whole line of record i (0 <= i < recordCount()).
    const QString& line(int i) const { return m_lines.at(i); }
    const QStringList& lines() const { return m_lines; }
    // Fields 1 to 5 of record i.
    AirportRecord record(int i) const { return airportRecordFromLine(m_lines.at(i)); }

    // The index of the first record, in file order, that holds the code in a whole field
    // (airportLineHoldsCode) and whose country is not empty; -1 when there is none. Letters
    // are compared as they stand. The same answer as a scan of every record, from an index
    // built once per load, at its first lookup.
    int findByIcao(QStringView code) const;

private:
    int scanFor(QStringView code) const;
    void buildIndex() const;
    void index(qsizetype start, qsizetype end, int record) const;

    // One field value of the index: where it stands in m_bytes and its first record.
    struct Slot {
        quint32 hash = 0;
        qint32 record = -1; // -1: a free slot
        qint32 offset = 0;
        qint32 length = 0;
    };

    QStringList m_lines;
    // The bytes of o.oco and where each line stands in them (offset, length), kept for the
    // index: every field of every record with a country, to the first such record holding it,
    // in an open-addressed table. The fields are hashed and compared as bytes, which stand one
    // for one for the characters of the lines. Built at the first lookup, not by the load: a
    // window that opens with the database waits for its lines only.
    QByteArray m_bytes;
    std::vector<std::pair<qint32, qint32>> m_spans;
    mutable std::vector<Slot> m_slots;
    // The fields of the record before, whose values are in the index already.
    mutable std::vector<std::pair<qint32, qint32>> m_previous;
    mutable std::vector<std::pair<qint32, qint32>> m_current;
};
