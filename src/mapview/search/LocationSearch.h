#pragma once
// The location search of the visualizer without its window: a country, then for the United
// States, Canada and Australia a state or province, then a city, and the airports of that city.
//
// The search reads the database records by index and relies on their grouping: the records of
// one country stand together (its run), and within the United States, Canada and Australia the
// records of one state or province. Each choice keeps the run the next choice scans, so a
// country choice reads only the records up to and in its run and the later choices only their
// runs. The United States' state list comes from one scan of all records, kept in the cache
// Visualizer\USstates.txt (the states, then the end and the start of the run).
//
// Names are matched whole: a country by its exact field 1 (choosing Niger never gives Nigeria's
// cities), a state by its field 2, a city by its field 3; a list takes a text once, letters
// compared ignoring case.

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class AirportDatabase;

namespace search {

inline const QString kUnitedStates = QStringLiteral("United States");
inline const QString kCanada = QStringLiteral("Canada");
inline const QString kAustralia = QStringLiteral("Australia");
inline const QString kAtollOrIsland = QStringLiteral("Atoll or Island");
inline const QString kUsStatesCache = QStringLiteral("Visualizer\\USstates.txt");
inline const QString kStateSeparator = QStringLiteral(" ...... ");
inline const QString kPlaceSeparator = QStringLiteral(" ..... ");

// Appends a text to a list unless the list holds it already, letters compared ignoring case.
// What the list holds is kept in a set as well, so that a long scan does not compare every text
// with the whole list.
class OnceList {
public:
    explicit OnceList(QStringList& list);
    bool add(const QString& text);

private:
    QStringList& m_list;
    QSet<QString> m_seen; // case-folded
};

// A run of records: the index just before its first record and the index of its last one; a
// scan covers start + 1 to end.
struct RecordRun {
    int start = 0;
    int end = 0;
    bool operator==(const RecordRun&) const = default;
};

class LocationSearch {
public:
    // Called after every record scanned with the number scanned so far in this scan; returning
    // false stops the scan, which then leaves its list empty.
    using Yield = std::function<bool(int scanned)>;

    enum class Next { Nothing, States, Provinces, Cities };
    enum class Outcome { Done, Stopped };

    LocationSearch(const AirportDatabase& database, QString programFolder);
    void setYield(Yield yield) { m_yield = std::move(yield); }

    // Each choice empties what the choices after it had found.
    Outcome chooseCountry(const QString& country);
    Outcome chooseState(const QString& state);
    Outcome chooseCity(const QString& city);

    Next next() const { return m_next; }
    bool noStateList() const { return m_noStateList; }
    // Whether the last United States choice read its state list from the cache.
    bool statesFromCache() const { return m_statesFromCache; }
    const QStringList& states() const { return m_states; }
    const QStringList& cities() const { return m_cities; }
    const QStringList& results() const { return m_results; }
    // The code of the last result line added; empty when the city choice added none.
    const QString& lastAddedCode() const { return m_lastCode; }

    RecordRun stateRun() const { return m_stateRun; }
    RecordRun usRun() const { return m_usRun; }

private:
    bool step(int scanned) { return !m_yield || m_yield(scanned); }
    Outcome scanCountry(const QString& country, int stateOrCityField, QStringList& list);
    Outcome usStates();
    Outcome cityResults(const QString& city, const QString& separator, const RecordRun& run);

    const AirportDatabase& m_db;
    QString m_programFolder;
    Yield m_yield;

    QString m_country;
    QString m_state;
    Next m_next = Next::Nothing;
    bool m_noStateList = false;
    bool m_statesFromCache = false;
    QStringList m_states;
    QStringList m_cities;
    QStringList m_results;
    QString m_lastCode;
    RecordRun m_countryRun;
    RecordRun m_stateRun;
    RecordRun m_usRun;
};

// Where the location search marks an airport, from its airport list line: degrees with the
// minutes cut to hundredths, labels "N 47.44" and "W 122.3", the map point (2.22222 units a
// degree). ok is false when the line holds no readable position.
struct AirportMark {
    bool ok = false;
    QString latitudeText;
    QString longitudeText;
    double x = 0;
    double y = 0;
};
AirportMark locationMark(const QString& airportLine);
// The first line of the airport list whose code (the text before its first ",") is the code,
// letters ignoring case; -1 when there is none.
int findAirportLine(const QStringList& airportLines, const QString& code);

} // namespace search
