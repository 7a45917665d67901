// How long the airport visualizer takes to open and paint every airport of a large airport list
// and database (24,000 airports by default), beside the time of only reading its two files; and
// the ICAO type-ahead per key press. The loaders' fixed 100 ms timers are left out: the bench
// calls the loaders itself. Prints the median, fastest and slowest of several runs. Not a test.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

#include "frame/FrameForms.h"
#include "mapview/MapviewForms.h"
#include "mapview/database/AirportDatabase.h"
#include "mapview/database/ZipArchive.h"
#include "mapview/visualizer/frmMap1.h"
#include "platform/TextFile.h"

#include "BenchSupport.h"

namespace {

struct Sizes {
    int airports = 24000;
    int runs = 7;
    int keys = 2000;
};

// An airport list and a database of `count` airports spread over the land and sea of the world.
void makeProgramFolder(const QString& folder, int count)
{
    QStringList lines;
    QStringList records;
    for (int i = 0; i < count; ++i) {
        const QString code = bench::airportCode(i * 7 + 3);
        const int lat = (i * 37) % 90;
        const int lon = (i * 53) % 180;
        lines << QStringLiteral("%1,%2%3*%4',%5%6*%7',%8")
                     .arg(code, i % 3 ? QStringLiteral("N") : QStringLiteral("S"))
                     .arg(lat, 2, 10, QLatin1Char('0'))
                     .arg((i % 6000) / 100.0, 5, 'f', 2, QLatin1Char('0'))
                     .arg(i % 2 ? QStringLiteral("W") : QStringLiteral("E"))
                     .arg(lon, 3, 10, QLatin1Char('0'))
                     .arg((i * 7 % 6000) / 100.0, 5, 'f', 2, QLatin1Char('0'))
                     .arg(i % 5000);
        records << QStringLiteral("Country %1|State %2|City %3|Airfield number %4|%5|")
                       .arg(i / 120)
                       .arg(i / 40)
                       .arg(i / 4)
                       .arg(i)
                       .arg(code);
    }
    QDir(folder).mkpath(QStringLiteral("TXT_MyPlans"));
    platform::writeLines(folder + QStringLiteral("/TXT_MyPlans/Airports.txt"), lines);
    const QString member = folder + QStringLiteral("/.member");
    platform::writeLines(member, records);
    ZipArchiver::write(folder + QStringLiteral("/QL.ql"), member);
    QFile::remove(member);
}

} // namespace

int main(int argc, char* argv[])
{
    bench::Application app(argc, argv);
    Sizes sizes;
    sizes.airports = app.option("--airports", sizes.airports);
    sizes.runs = app.option("--runs", sizes.runs);
    registerFrameForms();
    registerMapviewForms();
    Forms::setOnLastFormGone([] {});

    QTemporaryDir program;
    makeProgramFolder(program.path(), sizes.airports);
    QDir::setCurrent(program.path());
    std::printf("visualizer: %d airports in the airport list and the database; %d runs\n", sizes.airports, sizes.runs);

    const bench::Figures read = bench::time(sizes.runs, [&] {
        QStringList lines;
        platform::readLines(QStringLiteral("TXT_MyPlans/Airports.txt"), lines);
        AirportDatabase database;
        database.loadFromProgramFolder(program.path());
    });
    bench::print("read the airport list and the database only", read);

    // The window is unloaded after each run, outside the measure.
    const auto openAndPaint = [] {
        auto* map = qobject_cast<frmMap1*>(Forms::show(QString::fromLatin1(WindowNames::frmMap1)));
        map->Timer1.stop();
        map->Timer1_Timer();
        map->TmrLoad2_Timer();
        map->mnuPaint_Click();
    };
    const auto unload = [] {
        Forms::unload(QString::fromLatin1(WindowNames::frmMap1));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    const bench::Figures open = bench::time(sizes.runs, openAndPaint, unload);
    bench::print("open the visualizer and Paint All", open);
    const bench::Figures firstOpen = bench::time(
        sizes.runs,
        [&] {
            QFile::remove(QStringLiteral("Visualizer/Country.txt"));
            openAndPaint();
        },
        unload);
    bench::print("the same, country list made and cached", firstOpen);
    std::printf("  open and Paint All / reading: %.2f (cached countries), %.2f (made)\n", open.median / read.median,
        firstOpen.median / read.median);

    // The type-ahead: each key press looks the typed start of a code up and runs the hub.
    auto* map = qobject_cast<frmMap1*>(Forms::show(QString::fromLatin1(WindowNames::frmMap1)));
    map->Timer1.stop();
    map->Timer1_Timer();
    map->TmrLoad2_Timer();
    const QStringList& codes = map->airports.codes();
    const bench::Figures typing = bench::time(sizes.runs, [&] {
        for (int k = 0; k < sizes.keys; ++k) {
            const QString& code = codes.at((k * 7919) % codes.size());
            map->AutoComplete = true;
            map->TxtSrch1->setText(code.left(1 + k % 4));
        }
    });
    bench::print(QStringLiteral("type-ahead, %1 key presses").arg(sizes.keys), typing);
    std::printf("  %.3f ms a key press\n", typing.median / sizes.keys);
    Forms::unload(map);
    return 0;
}
