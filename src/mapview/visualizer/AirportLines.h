#pragma once
// The visualizer's two airport lists, held once: the ICAO list (the first four characters of every
// non-empty line of TTools' airport list) and the airport line list (the whole lines), both in
// ascending order ignoring case, position i of one belonging to position i of the other.
//
// The type-ahead and the result lists look a code up by its beginning; the lists are sorted, so
// that is a binary search, not a walk of 24,000 entries per key press.

#include <QString>
#include <QStringList>
#include <QStringView>

class AirportLines {
public:
    // Reads <path> (Windows text); false, and empty lists, when it cannot be read.
    bool read(const QString& path, QString* error = nullptr);
    // Takes the lines of an airport list: empty lines are skipped, the rest sorted.
    void setLines(const QStringList& fileLines);
    void clear();

    int count() const { return int(m_lines.size()); }
    const QStringList& codes() const { return m_codes; } // LstDepart
    const QStringList& lines() const { return m_lines; } // LstDepart2

    // The first position whose code begins with `prefix`, letters compared ignoring case; -1
    // when none does. An empty prefix finds the first entry.
    int findCodePrefix(QStringView prefix) const;
    // The same for whole lines (the location search's mark).
    int findLinePrefix(QStringView prefix) const;

private:
    QStringList m_codes;
    QStringList m_lines;
};
