#pragma once
// The airport database: the records of the member o.oco of the archive QL.ql in the program
// folder, held once and read by the plan creator and the visualizer.
//
// Records are the non-empty lines of o.oco in file order, numbered from 0 (the record index
// every reader shares). A line that breaks the record format keeps its place and reads as empty
// fields. There is no limit on the number of records.
//
//     AirportDatabase db;
//     if (db.loadFromProgramFolder()) {
//         const int i = db.findByIcao(QStringLiteral("KLAX"));
//         if (i >= 0)
//             show(db.record(i).name);
//     }

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "AirportRecord.h"

class AirportDatabase {
public:
    static constexpr const char* kArchiveName = "QL.ql";
    static constexpr const char* kMemberName = "o.oco";

    // Unpacks QL.ql of the program folder (the current directory when `programFolder` is empty)
    // into a private scratch folder under the user's temp folder, reads o.oco there and removes
    // it again. false (and no records) when the archive is missing, cannot be unpacked or its
    // member is empty or unreadable; *error says why.
    bool loadFromProgramFolder(const QString& programFolder = QString(), QString* error = nullptr);
    // The same from any archive.
    bool loadArchive(const QString& archivePath, QString* error = nullptr);
    // Removes the scratch folders that a load ended by a crash left in `tempFolder` (the
    // program's temp folder when empty): every one but those of another running copy. The temp
    // folder is often a small RAM disk. Each load does it first; the program does it at start.
    static void removeScratchLeftovers(const QString& tempFolder = QString());
    // Records from the bytes of o.oco (Windows-1252; lines end in CR LF, CR or LF).
    void loadBytes(const QByteArray& bytes);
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
    // built once per load.
    int findByIcao(QStringView code) const;

private:
    void buildIndex();
    int scanFor(QStringView code) const;

    QStringList m_lines;
    // Every field of every record with a country, to the first such record holding it. The
    // views point into m_lines, which does not change between loads.
    QHash<QStringView, int> m_index;
};
