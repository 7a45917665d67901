#include "Pickers.h"

#include "mapview/database/AirportDatabase.h"

#include <QRandomGenerator>

namespace {
QString shownCountry(const QString& country)
{
    QString text = country;
    text.remove(QStringLiteral(", The"));
    if (text == QLatin1String("United States"))
        text = QStringLiteral("USA");
    return text;
}
} // namespace

QString airportToolTipText(const AirportDatabase& database, const QString& code)
{
    QString key = code;
    key.remove(QLatin1Char(' '));
    if (key.isEmpty())
        return QString::fromLatin1(kNoInformation);
    int i = database.findByIcao(key);
    // The index passes over empty countries; a country that is only ", The" reads as empty too,
    // and the records after it are looked at as the scan would.
    while (i >= 0 && i < database.recordCount()) {
        const AirportRecord r = database.record(i);
        const QString country = shownCountry(r.country);
        if (!country.isEmpty() && airportLineHoldsCode(database.line(i), key))
            return r.icao + QStringLiteral(" is ") + r.name + QStringLiteral(" at ") + r.city + QLatin1Char(' ')
                + r.state + QLatin1Char(' ') + country;
        int next = -1;
        for (int j = i + 1; j < database.recordCount(); ++j) {
            if (airportLineHoldsCode(database.line(j), key)) {
                next = j;
                break;
            }
        }
        i = next;
    }
    return QString::fromLatin1(kNoInformation);
}

int randomNumber(int upper, int lower)
{
    if (upper < lower)
        return 1;
    return int(QRandomGenerator::global()->bounded(qint64(lower), qint64(upper) + 1));
}
