#pragma once
// What the plan creator reads from the text plans folder: the aircraft list (titles paired with
// their own keys) and the airport list (codes, and the elevation of each code).

#include <QAbstractListModel>
#include "frame/kit/HiddenList.h"
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// One line of Aircraft.txt: "AC#7,250,"Piper Cub"".
struct AircraftEntry {
    QString title; // from the first double quote on, quotes removed
    QString key; // before the first comma
    QString line; // the whole line
    QString keyListItem; // the tail after the second comma, quotes removed, " ," and the key
};

// False for a line without a double quote or without a comma.
bool parseAircraftLine(const QString& line, AircraftEntry& entry);

void sortAircraftByTitle(QList<AircraftEntry>& entries);

// The aircraft list as the creator holds it: the entries sorted by title (the shown titles),
// the whole lines and the "<title> ,<key>" items, each list in its own sorted order.
struct AircraftLists {
    QList<AircraftEntry> entries;
    QStringList titles;
    QStringList lines;
    QStringList keyItems;
};
// The lines of Aircraft.txt; empty lines are skipped, and a line that is no aircraft line
// refuses the whole list (nothing).
std::optional<AircraftLists> readAircraftLists(const QStringList& fileLines);

// The lines of Airports.txt (ANSI), split at CR LF, CR or LF; a last empty line is dropped.
QStringList splitAirportLines(const QByteArray& bytes);
// The codes of the non-empty airport lines, in file order; perLine runs once for every line.
QStringList airportLineCodes(const QStringList& lines, const std::function<void()>& perLine = {});

// The order in which a sorted list holds these texts: ignoring case, equal texts in their
// given order. Item i of the result is the index in texts of the i-th text in that order.
std::vector<qsizetype> listOrder(const QStringList& texts);
// Sorts the texts into that order.
void sortAsList(QStringList& texts);

// The airport code of an Airports.txt line: its first four characters, cut as the visualizer
// cuts the line.
QString airportCode(const QString& line);
// The elevation in feet: the whole part of the line's altitude part (after the longitude);
// nothing when there is none to read.
std::optional<int> airportElevation(const QString& line);

// Codes by their upper-case form. Of the lines of one code, the one found first in the list of
// items "<code> <the line's last five characters>" sorted as a list sorts wins (for
// "HKNY,N0*01.98',E37*01.61',0" and "HKNY,S0*03.74',E37*02.46',6250" the second: "HKNY ,6250"
// before "HKNY 61',0"); equal items keep the file's order. The lines are indexed at the first
// lookup, and a line's elevation is read when its code is looked up: the creator's open waits
// for none of it.
class ElevationIndex {
public:
    void clear()
    {
        m_lines.clear();
        m_packed.clear();
        m_others.clear();
        m_indexed = 0;
    }
    // The lines of a list in their order (empty ones pass unindexed).
    void addLines(const QStringList& lines) { m_lines.append(lines); }
    std::optional<int> elevation(const QString& code) const;
    int size() const;

private:
    void indexLines() const;

    QStringList m_lines;
    // The winning line of each code: the plain ASCII keys of up to four characters, nearly all,
    // packed into one number; any other key as its text. Both hold one above the line's index.
    mutable QHash<quint64, qsizetype> m_packed;
    mutable QHash<QString, qsizetype> m_others;
    mutable qsizetype m_indexed = 0; // the lines indexed
};

// The sorted airport codes, held once and shown by the departure list and every leg's list.
class AirportCodesModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit AirportCodesModel(QObject* parent = nullptr)
        : QAbstractListModel(parent)
    {
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // Without the base's checks through the virtual counts: a view lays out a list by asking
    // for the index of every row.
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void setCodes(QStringList codes); // sorts them
    const QStringList& codes() const { return m_codes; }
    // Index of the first code that begins with text, ignoring case, or -1.
    int findPrefix(const QString& text) const;

private:
    QStringList m_codes;
};
