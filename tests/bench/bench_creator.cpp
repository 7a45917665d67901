// How long the plan creator takes to open with the simulator's size of airport list and a large
// aircraft list, and to add legs up to eight, beside the time of only reading those two files.
// Prints the median, fastest and slowest of several runs. Not a test.

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "authoring/creator/FrmNewPlan.h"
#include "frame/Form.h"
#include "frame/ModuleVars.h"
#include "platform/TextFile.h"
#include "traffic/ProgramFolder.h"

namespace {

struct Sizes {
    int airports = 24000;
    int aircraft = 20000;
    int runs = 7;
};

QString code(int i)
{
    QString c;
    for (int k = 0; k < 4; ++k) {
        c.prepend(QChar(u'A' + i % 26));
        i /= 26;
    }
    return c;
}

void fill(const ProgramFolder& folder, const Sizes& sizes)
{
    QStringList airports;
    airports.reserve(sizes.airports);
    for (int i = 0; i < sizes.airports; ++i)
        airports << code(i * 7 % 456976) + QStringLiteral(",N47*26.94',W122*18.50',")
                + QString::number(i % 9000).rightJustified(5, u'0');
    QStringList aircraft;
    aircraft.reserve(sizes.aircraft);
    for (int i = 0; i < sizes.aircraft; ++i)
        aircraft << QStringLiteral("AC#%1,%2,\"Airliner %3 livery %4\"").arg(i).arg(250 + i % 300).arg(i % 97).arg(i);
    folder.writeLines(QStringLiteral("TXT_MyPlans/Airports.txt"), airports);
    folder.writeLines(QStringLiteral("TXT_MyPlans/Aircraft.txt"), aircraft);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

void report(QTextStream& out, const char* what, const std::vector<double>& ms)
{
    out << QStringLiteral("%1  median %2 ms  fastest %3 ms  slowest %4 ms\n")
               .arg(QLatin1String(what), -34)
               .arg(median(ms), 0, 'f', 1)
               .arg(*std::min_element(ms.begin(), ms.end()), 0, 'f', 1)
               .arg(*std::max_element(ms.begin(), ms.end()), 0, 'f', 1);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message.contains(QLatin1String("does not support")))
            return;
        fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    });
    QApplication app(argc, argv);
    QTextStream out(stdout);

    Sizes sizes;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const int value = args.at(i + 1).toInt();
        if (args.at(i) == QLatin1String("--runs"))
            sizes.runs = qMax(1, value);
        else if (args.at(i) == QLatin1String("--airports"))
            sizes.airports = qMax(1, value);
        else if (args.at(i) == QLatin1String("--aircraft"))
            sizes.aircraft = qMax(0, value);
    }

    ProgramFolder folder;
    fill(folder, sizes);
    Forms::setOnLastFormGone([] {});
    Forms::registerForm(QString::fromLatin1(FrmNewPlan::kName), [] { return new FrmNewPlan; });

    std::vector<double> reading, opening, adding, making;
    for (int run = 0; run < sizes.runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        QStringList lines;
        platform::readLines(folder.plans() + QStringLiteral("/Aircraft.txt"), lines);
        platform::readLines(folder.plans() + QStringLiteral("/Airports.txt"), lines);
        reading.push_back(clock.nsecsElapsed() / 1e6);

        ExtraLegs = 0;
        LegsChanged = false;
        clock.restart();
        auto* creator = qobject_cast<FrmNewPlan*>(Forms::show(QString::fromLatin1(FrmNewPlan::kName)));
        creator->Timer1_Timer();
        creator->Timer2_Timer();
        QCoreApplication::processEvents();
        opening.push_back(clock.nsecsElapsed() / 1e6);

        clock.restart();
        for (int leg = 3; leg <= 8; ++leg)
            creator->CmdAdd_Click();
        QCoreApplication::processEvents();
        adding.push_back(clock.nsecsElapsed() / 1e6);

        // Make re-sequences (rebuilds) the seven leg panels first.
        clock.restart();
        creator->CmdMakeLeg_Click();
        QCoreApplication::processEvents();
        making.push_back(clock.nsecsElapsed() / 1e6);

        Forms::unloadAll();
        QCoreApplication::processEvents();
    }

    out << QStringLiteral("plan creator: %1 airports, %2 aircraft lines, %3 runs\n")
               .arg(sizes.airports)
               .arg(sizes.aircraft)
               .arg(sizes.runs);
    report(out, "reading the two files only", reading);
    report(out, "opening (both loading stages)", opening);
    report(out, "Add Leg up to eight legs", adding);
    report(out, "rebuild of seven leg panels", making);
    return 0;
}
