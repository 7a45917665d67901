/*
 * Reads fields by searching for one "|" after another, without splitting the whole line into a
 * list. The two field readers need the closing "|", while the code test also takes a last field
 * that ends with the line.
 */
#include "AirportRecord.h"

QString airportField(QStringView line, int n)
{
    if (n < 1)
        return QString();
    qsizetype start = 0;
    for (int field = 1;; ++field) {
        const qsizetype end = line.indexOf(QLatin1Char('|'), start);
        if (end < 0)
            return QString();
        // In "A|B|C", n = 2 gives "B", but n = 3 gives an empty string because no "|" follows the
        // "C".
        if (field == n)
            return line.mid(start, end - start).toString();
        start = end + 1;
    }
}

AirportRecord airportRecordFromLine(QStringView line)
{
    AirportRecord record;
    QString* fields[] = { &record.country, &record.state, &record.city, &record.name, &record.icao };
    qsizetype start = 0;
    for (QString* field : fields) {
        const qsizetype end = line.indexOf(QLatin1Char('|'), start);
        // The fields already read are kept; this one and those after it stay empty.
        if (end < 0)
            break;
        *field = line.mid(start, end - start).toString();
        start = end + 1;
    }
    return record;
}

bool airportLineHoldsCode(QStringView line, QStringView code)
{
    const qsizetype length = code.size();
    // Every place where the code could start a field: the start of the line and after each "|".
    qsizetype start = 0;
    // start may equal line.size(): after a closing "|" an empty last field begins there.
    while (start <= line.size()) {
        if (start + length <= line.size() && line.mid(start, length) == code
            && (start + length == line.size() || line.at(start + length) == QLatin1Char('|')))
            return true;
        const qsizetype next = line.indexOf(QLatin1Char('|'), start);
        if (next < 0)
            return false;
        start = next + 1;
    }
    return false;
}
