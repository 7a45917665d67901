/*
 * Narrows the database records from a country to a state to a city, then lists that city's
 * airports. The country and state choices each record a run of records for a later choice to scan,
 * so the calls must go chooseCountry, chooseState, chooseCity; countries without a state list need
 * no state choice. The scans report to the yield function through step() and give up once it
 * returns false. Two free functions work on airport list lines instead of records: one reads the
 * position to mark, the other finds a line by its code.
 */
#include "LocationSearch.h"

#include "FoldCase.h"
#include "RectangleSearch.h"
#include "VisualizerCache.h"
#include "mapview/database/AirportDatabase.h"
#include "mapview/geo/AirportLine.h"
#include "mapview/geo/MapScale.h"

namespace search {

namespace {

// The first five fields of a line as views into it; false when it has fewer than five "|".
struct Fields {
    QStringView f[5];
};
bool splitFields(QStringView line, Fields& fields)
{
    // Each field needs its closing bar: "A|B|C|D|E|" splits, while "A|B|C|D|E" fails at the fifth
    // field with the first four already set. Callers therefore test the result before they use a
    // field. The views last only as long as the text of the line.
    qsizetype start = 0;
    for (QStringView& field : fields.f) {
        const qsizetype end = line.indexOf(QLatin1Char('|'), start);
        if (end < 0)
            return false;
        field = line.mid(start, end - start);
        start = end + 1;
    }
    return true;
}

QStringView firstField(QStringView line)
{
    const qsizetype bar = line.indexOf(QLatin1Char('|'));
    return bar < 0 ? QStringView() : line.left(bar);
}

} // namespace

// The list is held by reference and must outlive this object. A text appended to the list directly
// stays unknown to the set.
OnceList::OnceList(QStringList& list)
    : m_list(list)
{
    for (const QString& item : std::as_const(list))
        m_seen.insert(foldCase(item));
}

// True only when the text was appended; cityResults relies on this to follow the last code. Of two
// spellings that differ in case, the first one stays.
bool OnceList::add(const QString& text)
{
    const QString key = foldCase(text);
    if (m_seen.contains(key))
        return false;
    m_seen.insert(key);
    m_list.append(text);
    return true;
}

// The database is kept by reference, so it must outlive the search.
LocationSearch::LocationSearch(const AirportDatabase& database, QString programFolder)
    : m_db(database)
    , m_programFolder(std::move(programFolder))
{
}

// Next stays Nothing unless the scan finishes, so a stopped choice offers no further step.
LocationSearch::Outcome LocationSearch::chooseCountry(const QString& country)
{
    m_country = country;
    m_state.clear();
    m_states.clear();
    m_cities.clear();
    m_results.clear();
    m_lastCode.clear();
    m_noStateList = false;
    m_statesFromCache = false;
    m_next = Next::Nothing;

    Outcome outcome = Outcome::Done;
    if (country == kUnitedStates) {
        outcome = usStates();
        if (outcome == Outcome::Done)
            m_next = Next::States;
    } else if (country == kCanada || country == kAustralia) {
        outcome = scanCountry(country, 2, m_states);
        if (outcome == Outcome::Done)
            m_next = Next::Provinces;
    } else {
        m_noStateList = true;
        outcome = scanCountry(country, 3, m_cities);
        if (outcome == Outcome::Done)
            m_next = Next::Cities;
    }
    // The scans fill the member lists in place, so a stopped one leaves part of a list that has to
    // go.
    if (outcome == Outcome::Stopped) {
        m_states.clear();
        m_cities.clear();
    }
    return outcome;
}

// The records whose field 1 is the country, from record 0 to the end of the country's run.
LocationSearch::Outcome LocationSearch::scanCountry(const QString& country, int field, QStringList& list)
{
    OnceList once(list);
    int count = 0;
    int end = m_countryRun.end;
    for (int i = 0; i < m_db.recordCount(); ++i) {
        const QStringView line = m_db.line(i);
        // The test for a bar matters when the country is empty: a line without one gives an empty
        // first field, which would match.
        if (firstField(line) == country && line.indexOf(QLatin1Char('|')) >= 0) {
            once.add(airportField(line, field));
            end = i;
            ++count;
        } else if (count > 0) {
            break; // the run has ended
        }
        if (!step(i + 1))
            return Outcome::Stopped;
    }
    // With matches at records 10 to 14, count is 5 and end is 14, so the run is { 9, 14 }. Without
    // a match both ends are equal and a later scan reads nothing.
    m_countryRun = { end - count, end };
    return Outcome::Done;
}

LocationSearch::Outcome LocationSearch::usStates()
{
    QStringList cached;
    if (readCurrentCache(m_programFolder, kUsStatesCache, cached) && cached.size() >= 2) {
        bool endOk = false, startOk = false;
        const int end = cached.at(cached.size() - 2).toInt(&endOk);
        const int start = cached.last().toInt(&startOk);
        // A run that begins at record 0 has start -1, hence the lower limit. The upper limit
        // rejects a cache whose run reaches past the records; qMax lets the end 0 of an empty run
        // pass when there are no records.
        if (endOk && startOk && start >= -1 && start <= end && end < qMax(1, m_db.recordCount())) {
            m_states = cached;
            m_usRun = m_countryRun = { start, end };
            m_statesFromCache = true;
            return Outcome::Done;
        }
    }

    OnceList once(m_states);
    int count = 0;
    int end = m_countryRun.end;
    for (int i = 0; i < m_db.recordCount(); ++i) {
        const QStringView line = m_db.line(i);
        if (firstField(line) == kUnitedStates && line.indexOf(QLatin1Char('|')) >= 0) {
            const QString state = airportField(line, 2);
            // The label stands in for an empty state field; chooseState and cityResults turn it
            // back into a test for an empty field 2.
            once.add(state.isEmpty() ? kAtollOrIsland : state);
            end = i;
            ++count;
        }
        if (!step(i + 1))
            return Outcome::Stopped;
    }
    m_usRun = m_countryRun = { end - count, end };
    // The cache keeps the run after the states, the end first.
    m_states.append(QString::number(m_usRun.end));
    // The two numbers stay as the last entries of m_states, just as when the list comes from the
    // cache, so states() has the same shape either way.
    m_states.append(QString::number(m_usRun.start));
    writeCache(m_programFolder, kUsStatesCache, m_states);
    return Outcome::Done;
}

LocationSearch::Outcome LocationSearch::chooseState(const QString& state)
{
    m_state = state;
    m_cities.clear();
    m_results.clear();
    m_lastCode.clear();
    m_stateRun.start = 0;
    if (m_noStateList)
        return Outcome::Done;

    int count = 0;
    int end = m_stateRun.end;
    int scanned = 0;
    const bool us = m_country == kUnitedStates;
    const RecordRun run = us ? m_usRun : m_countryRun;
    const bool atoll = us && state == kAtollOrIsland;
    OnceList once(m_cities);
    for (int i = run.start + 1; i <= run.end && i < m_db.recordCount(); ++i) {
        Fields f;
        const QStringView line = m_db.line(i);
        const bool inCountry = splitFields(line, f) && f.f[0] == m_country;
        const bool counted = inCountry && (atoll ? f.f[1].isEmpty() : f.f[1] == state);
        if (counted) {
            once.add(f.f[2].toString());
            end = i;
            ++count;
        } else if (us && !atoll && count > 0 && inCountry) {
            break; // the state's records stand together
        }
        if (!step(++scanned)) {
            m_cities.clear();
            return Outcome::Stopped;
        }
    }
    // A state at records 101 to 120 gives { 100, 120 }. Counting back from the end works only for
    // records that stand together: atolls at 5 and 50 would give { 48, 50 } and lose the first,
    // which is why chooseCity scans the country's run for them.
    m_stateRun = { end - count, end };
    m_next = Next::Cities;
    return Outcome::Done;
}

LocationSearch::Outcome LocationSearch::chooseCity(const QString& city)
{
    m_results.clear();
    m_lastCode.clear();
    const bool us = m_country == kUnitedStates;
    // Atolls and islands stand all over the run of the United States, not in a run of their own.
    if (m_noStateList || (us && m_state == kAtollOrIsland))
        return cityResults(city, kPlaceSeparator, m_countryRun);
    return cityResults(city, kStateSeparator, m_stateRun);
}

LocationSearch::Outcome LocationSearch::cityResults(const QString& city, const QString& separator, const RecordRun& run)
{
    const bool stateMatters = !m_noStateList;
    const bool atoll = m_state == kAtollOrIsland;
    int scanned = 0;
    // Results are gathered in a local list and handed over at the end, so a stopped scan leaves
    // m_results empty, as chooseCity cleared it.
    QStringList results;
    OnceList once(results);
    QString lastCode;
    for (int i = run.start + 1; i <= run.end && i < m_db.recordCount(); ++i) {
        Fields f;
        const QStringView line = m_db.line(i);
        if (splitFields(line, f) && f.f[0] == m_country && f.f[2] == city
            && (!stateMatters || (atoll ? f.f[1].isEmpty() : f.f[1] == m_state))) {
            const QString code = f.f[4].toString();
            if (once.add(code + separator + f.f[3].toString()))
                lastCode = code;
        }
        if (!step(++scanned))
            return Outcome::Stopped;
    }
    m_results = std::move(results);
    m_lastCode = std::move(lastCode);
    return Outcome::Done;
}

AirportMark locationMark(const QString& airportLine)
{
    AirportMark mark;
    const AirportLineParts parts = cutAirportLine(airportLine);
    // A line without the "*" and "'" of both parts holds no position to mark.
    const QStringView line(airportLine);
    // Each search starts at the mark found before it, and a missing mark passes -1 along, because
    // indexOf would take a negative start as counted from the end of the text.
    const qsizetype latStar = line.indexOf(QLatin1Char('*'), 6);
    const qsizetype latQuote = latStar < 0 ? -1 : line.indexOf(QLatin1Char('\''), latStar);
    const qsizetype lonStar = latQuote < 0 ? -1 : line.indexOf(QLatin1Char('*'), latQuote);
    if (!parts.hasLongitude || lonStar < 0 || line.indexOf(QLatin1Char('\''), lonStar) < 0)
        return mark;
    mark.ok = true;
    mark.latitudeText = latitudeLabel(parts);
    mark.longitudeText = longitudeLabel(parts);
    const QPointF point = mapscale::locationPoint(parts);
    mark.x = point.x();
    mark.y = point.y();
    return mark;
}

int findAirportLine(const QStringList& airportLines, const QString& code)
{
    // An empty code would otherwise match a line that begins with a comma.
    if (code.isEmpty())
        return -1;
    for (int i = 0; i < airportLines.size(); ++i) {
        const QString& line = airportLines.at(i);
        // The comma must follow directly after the code, so "ABC" does not find "ABCD,...". The
        // size test comes first because at() must stay within the line.
        if (line.size() > code.size() && line.at(code.size()) == QLatin1Char(',')
            && line.startsWith(code, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

} // namespace search
