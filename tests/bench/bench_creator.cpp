// How long the plan creator takes to open with the simulator's size of airport list and a large
// aircraft list, and to add legs up to eight, beside the time of only reading those two files.
// Prints the median, fastest and slowest of several runs. Not a test.

#include <cstdio>
#include <vector>

#include "authoring/creator/FrmNewPlan.h"
#include "frame/Form.h"
#include "frame/ModuleVars.h"
#include "platform/TextFile.h"
#include "traffic/ProgramFolder.h"

#include "BenchSupport.h"

namespace {

// Defaults that main lets the command line override before fill() writes files of these line
// counts.
struct Sizes {
    int airports = 24000;
    int aircraft = 20000;
    int runs = 7;
};

void fill(const ProgramFolder& folder, const Sizes& sizes)
{
    QStringList airports;
    airports.reserve(sizes.airports);
    // A step of 7 shares no factor with 26, so the codes stay distinct for up to 456,976 airports:
    // i = 0, 1, 2 give AAAA, AAAH, AAAO, and i = 65283 wraps round to 5, AAAF.
    for (int i = 0; i < sizes.airports; ++i)
        airports << bench::airportCode(i * 7 % 456976) + QStringLiteral(",N47*26.94',W122*18.50',")
                + QString::number(i % 9000).rightJustified(5, u'0');
    QStringList aircraft;
    aircraft.reserve(sizes.aircraft);
    // The livery number is i itself, so no two titles are alike, while the second field cycles
    // through 250 to 549: i = 301 gives AC#301,251,"Airliner 10 livery 301".
    for (int i = 0; i < sizes.aircraft; ++i)
        aircraft << QStringLiteral("AC#%1,%2,\"Airliner %3 livery %4\"").arg(i).arg(250 + i % 300).arg(i % 97).arg(i);
    folder.writeLines(QStringLiteral("TXT_MyPlans/Airports.txt"), airports);
    folder.writeLines(QStringLiteral("TXT_MyPlans/Aircraft.txt"), aircraft);
}

} // namespace

int main(int argc, char* argv[])
{
    bench::Application app(argc, argv);

    Sizes sizes;
    sizes.runs = app.option("--runs", sizes.runs);
    sizes.airports = app.option("--airports", sizes.airports);
    sizes.aircraft = app.option("--aircraft", sizes.aircraft, 0);

    ProgramFolder folder;
    fill(folder, sizes);
    // An empty handler, because unloadAll() takes down the last form after each run and the loop
    // must go on.
    Forms::setOnLastFormGone([] {});
    Forms::registerForm(QString::fromLatin1(FrmNewPlan::kName), [] { return new FrmNewPlan; });

    std::vector<double> reading, opening, adding, making;
    for (int run = 0; run < sizes.runs; ++run) {
        // The floor for the opening time: the same two files read with no form built from them.
        reading.push_back(bench::elapsedMs([&] {
            QStringList lines;
            platform::readLines(folder.plans() + QStringLiteral("/Aircraft.txt"), lines);
            platform::readLines(folder.plans() + QStringLiteral("/Airports.txt"), lines);
        }));

        // These globals outlive the form, so they are put back before each opening; otherwise the
        // legs added in one run would carry over into the next.
        ExtraLegs = 0;
        LegsChanged = false;
        FrmNewPlan* creator = nullptr;
        opening.push_back(bench::elapsedMs([&] {
            creator = qobject_cast<FrmNewPlan*>(Forms::show(QString::fromLatin1(FrmNewPlan::kName)));
            // The two timer handlers are called directly, so both loading stages fall inside the
            // measured time without the wait for the timers.
            creator->Timer1_Timer();
            creator->Timer2_Timer();
            QCoreApplication::processEvents();
        }));

        adding.push_back(bench::elapsedMs([&] {
            // Six clicks, for legs 3 to 8; the figure is the time of all six together, not of one
            // leg.
            for (int leg = 3; leg <= 8; ++leg)
                creator->CmdAdd_Click();
            QCoreApplication::processEvents();
        }));

        // Make re-sequences (rebuilds) the seven leg panels first.
        making.push_back(bench::elapsedMs([&] {
            creator->CmdMakeLeg_Click();
            QCoreApplication::processEvents();
        }));

        // Outside the timed spans, so that closing the form counts towards no figure.
        Forms::unloadAll();
        QCoreApplication::processEvents();
    }

    std::printf("plan creator: %d airports, %d aircraft lines, %d runs\n", sizes.airports, sizes.aircraft, sizes.runs);
    bench::print("reading the two files only", bench::figures(reading), 34);
    bench::print("opening (both loading stages)", bench::figures(opening), 34);
    bench::print("Add Leg up to eight legs", bench::figures(adding), 34);
    bench::print("rebuild of seven leg panels", bench::figures(making), 34);
    return 0;
}
