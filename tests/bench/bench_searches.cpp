// How long the visualizer's searches take over a database of 24,000 airports, beside one read of
// the records from o.oco: Get Grid Info over the whole map (through the search accelerator) and a
// choice of the United States, first from a scan of all records and then from its cache. Both are
// to stay within twice the time of reading the records once. Prints the median, fastest and
// slowest of several runs. Not a test.

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>

#include "mapview/database/AirportDatabase.h"
#include "mapview/search/LocationSearch.h"
#include "mapview/search/RectangleSearch.h"
#include "mapview/search/SearchAccelerator.h"
#include "platform/TextFile.h"

#include "BenchSupport.h"

namespace {

struct Sizes {
    int airports = 24000;
    int runs = 7;
};

// With a reference, the median beside the time of one read of the records.
void print(const char* what, const bench::Figures& f, double reference = 0)
{
    QString after;
    if (reference > 0)
        after = QStringLiteral("   %1 x the read%2")
                    .arg(f.median / reference, 0, 'f', 2)
                    .arg(f.median <= 2 * reference ? QString() : QStringLiteral("  (over twice)"));
    bench::print(QLatin1String(what), f, 50, after);
}

QString coordinate(QChar plus, QChar minus, double value)
{
    const double a = std::abs(value);
    const int degrees = int(a);
    return QString(value >= 0 ? plus : minus) + QString::number(degrees) + QLatin1Char('*')
        + QString::number((a - degrees) * 60, 'f', 2) + QLatin1Char('\'');
}

// A third of the airports in the United States (50 states), the rest in 150 other countries,
// each country's and each state's records together, as the outside index keeps them.
void makeData(int airports, QStringList& records, QStringList& airportLines)
{
    QRandomGenerator random(12345);
    const int us = airports / 3;
    const int others = airports - us;
    int n = 0;
    const auto add = [&](const QString& country, const QString& state, const QString& city) {
        const QString code = QStringLiteral("A%1").arg(n++, 4, 36, QLatin1Char('0')).toUpper();
        records << country + QLatin1Char('|') + state + QLatin1Char('|') + city + QLatin1Char('|') + code
                + QStringLiteral(" Airport|") + code + QStringLiteral("|x|1|");
        const double lat = random.bounded(170.0) - 85;
        const double lon = random.bounded(358.0) - 179;
        airportLines << code + QLatin1Char(',') + coordinate(QLatin1Char('N'), QLatin1Char('S'), lat) + QLatin1Char(',')
                + coordinate(QLatin1Char('E'), QLatin1Char('W'), lon) + QStringLiteral(",100");
    };
    for (int c = 0; c < 75; ++c)
        for (int i = 0; i < others / 150; ++i)
            add(QStringLiteral("Country %1").arg(c), QString(), QStringLiteral("City %1").arg(i % 40));
    for (int s = 0; s < 50; ++s)
        for (int i = 0; i < us / 50; ++i)
            add(QStringLiteral("United States"), QStringLiteral("State %1").arg(s),
                QStringLiteral("City %1").arg(i % 30));
    for (int c = 75; c < 150; ++c)
        for (int i = 0; i < others / 150; ++i)
            add(QStringLiteral("Country %1").arg(c), QString(), QStringLiteral("City %1").arg(i % 40));
}

} // namespace

int main(int argc, char* argv[])
{
    bench::Application app(argc, argv);
    Sizes sizes;
    sizes.airports = app.option("--airports", sizes.airports, 100);
    sizes.runs = app.option("--runs", sizes.runs);

    QStringList records, airportLines;
    makeData(sizes.airports, records, airportLines);
    const QByteArray member = platform::toAnsi(records.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    QTemporaryDir folder;
    AirportDatabase db;
    db.loadBytes(member);
    std::printf("visualizer searches: %d airports, %d records; %d runs\n", int(airportLines.size()), db.recordCount(),
        sizes.runs);

    // The reference: the records read once, as the window reads them from o.oco. Beside it, for
    // scale, one pass over the records held that cuts out fields 1 to 5.
    const bench::Figures read = bench::time(sizes.runs, [&] {
        AirportDatabase other;
        other.loadBytes(member);
    });
    print("read the records once (o.oco into the records)", read);
    qsizetype fields = 0;
    print("  one pass cutting fields 1 to 5 of every record",
        bench::time(sizes.runs,
            [&] {
                fields = 0;
                for (int i = 0; i < db.recordCount(); ++i)
                    fields += airportRecordFromLine(db.line(i)).icao.size();
            }),
        read.median);

    SearchAccelerator accelerator;
    print("search accelerator and converted list, once", bench::time(sizes.runs, [&] {
        accelerator = SearchAccelerator();
        QFile::remove(folder.filePath(QStringLiteral("Visualizer/ICAOlist.txt")));
        accelerator.load(folder.path(), db);
        (void)search::convertAirportLines(airportLines);
    }));
    const QList<search::ConvertedAirport> converted = search::convertAirportLines(airportLines);
    QStringList lines;
    const bench::Figures grid = bench::time(sizes.runs, [&] {
        const search::GridBounds whole = search::gridBounds(search::gridCorner(0, 0), search::gridCorner(800, 400));
        lines = search::gridResultLines(search::airportsInside(converted, whole), accelerator, db);
        search::sortIgnoringCase(lines);
    });
    print("Get Grid Info over the whole map", grid, read.median);
    std::printf("  %d result lines\n", int(lines.size()));

    // The window's yield: the event loop every 15 ms.
    QElapsedTimer sinceYield;
    sinceYield.start();
    const auto yield = [&](int) {
        if (sinceYield.elapsed() >= 15) {
            QCoreApplication::processEvents();
            sinceYield.restart();
        }
        return true;
    };
    // A choice in the window: a country, then a state of it where one is given.
    const auto choose = [&](const QString& country, const QString& state = QString()) {
        search::LocationSearch location(db, folder.path());
        location.setYield(yield);
        location.chooseCountry(country);
        if (!state.isEmpty())
            location.chooseState(state);
    };
    const QString us = QStringLiteral("United States");
    const QString cache = folder.filePath(QStringLiteral("Visualizer/USstates.txt"));
    print("United States, first choice (scan, cache written)",
        bench::time(sizes.runs,
            [&] {
                QFile::remove(cache);
                choose(us);
            }),
        read.median);
    print("United States, later choice (from the cache)", bench::time(sizes.runs, [&] { choose(us); }), read.median);
    print("a country at the end of the database",
        bench::time(sizes.runs, [&] { choose(QStringLiteral("Country 149")); }), read.median);
    print("a state of the United States", bench::time(sizes.runs, [&] { choose(us, QStringLiteral("State 49")); }),
        read.median);
    return fields > 0 ? 0 : 1;
}
