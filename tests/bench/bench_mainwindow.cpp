// How long a load of the main window takes in a large program folder: the window is unloaded
// and loaded again after every action, so a reload has to feel instant. Prints the sizes and
// the median, fastest and slowest load of several runs. Not a test.

#include <QApplication>

#include <cstdio>
#include <QElapsedTimer>
#include <QMenu>
#include <QTextStream>

#include <algorithm>
#include <vector>

#include "frame/Form.h"
#include "traffic/ProgramFolder.h"
#include "traffic/cPopMenu.h"
#include "traffic/frmRefresh.h"
#include "traffic/frmSG.h"

namespace {

struct Sizes {
    int groups = 50;
    int traffic = 200;
    int plans = 300;
    int runs = 15;
};

QString name(const char* stem, int i)
{
    return QString::fromLatin1(stem) + QString::number(i).rightJustified(3, QLatin1Char('0'));
}

void fill(const ProgramFolder& folder, const Sizes& sizes)
{
    QStringList groups;
    for (int i = 0; i < sizes.groups; ++i)
        groups << name("Group", i);
    folder.writeGroups(groups);
    for (int i = 0; i < sizes.groups; i += 2)
        folder.addFiled(name("Group", i));
    for (int i = 0; i < sizes.traffic; ++i)
        folder.addTraffic(QStringLiteral("Traffic") + name("K", i) + QStringLiteral(".bgl"));
    for (int i = 0; i < sizes.traffic / 10; ++i)
        folder.addTraffic(QStringLiteral("Traffic") + name("OLD", i) + QStringLiteral(".bak"));
    for (int i = 0; i < sizes.plans; ++i)
        folder.addPlan(name("Plan", i) + QStringLiteral(".txt"));
    for (int i = 0; i < sizes.plans / 10; ++i)
        folder.addPlan(name("Archived", i) + QStringLiteral(".bak"));
    folder.addPlan(QStringLiteral("Airports.txt"));
    folder.addPlan(QStringLiteral("Aircraft.txt"));
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform says for every shown window that it cannot raise it; that is
    // not what the figures are about.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message.contains(QLatin1String("does not support raise()")))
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
            sizes.runs = std::max(1, value);
        else if (args.at(i) == QLatin1String("--groups"))
            sizes.groups = value;
        else if (args.at(i) == QLatin1String("--traffic"))
            sizes.traffic = value;
        else if (args.at(i) == QLatin1String("--plans"))
            sizes.plans = value;
    }

    ProgramFolder folder;
    if (!folder.isValid()) {
        out << "cannot make a temporary program folder\n";
        return 1;
    }
    fill(folder, sizes);
    // Some state of this run, so the marks are worked out as well.
    frmRefresh* state = Forms::ref<frmRefresh>();
    for (int i = 0; i < sizes.traffic; i += 7)
        state->LstBGLFiles.AddItem(QStringLiteral("Traffic") + name("K", i) + QStringLiteral(".bgl"));
    for (int i = 0; i < sizes.groups; i += 4)
        state->LstAssociate.AddItem(name("Group", i) + QLatin1Char(',') + name("K", i) + QStringLiteral(".bgl"));

    std::vector<double> loads;
    std::vector<double> firstShows;
    int items = 0;
    int filePlanEntries = 0;
    for (int run = 0; run < sizes.runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        frmSG* sg = Forms::ref<frmSG>();
        loads.push_back(clock.nsecsElapsed() / 1e6);
        if (!sg) {
            out << "the main window did not load\n";
            return 1;
        }
        items = sg->ctlPopMenu.Count();

        // What the user waits for when opening the Groups menu and one group's submenu.
        clock.restart();
        emit sg->mnuGroups->aboutToShow();
        const int group = sg->ctlPopMenu.IndexForKey(QStringLiteral("Group0"));
        if (QMenu* sub = sg->ctlPopMenu.menuOf(group))
            emit sub->aboutToShow();
        firstShows.push_back(clock.nsecsElapsed() / 1e6);
        filePlanEntries = 0;
        for (int i = 1; i <= items; ++i)
            if (sg->ctlPopMenu.item(i).command.contains(QLatin1String(" FilePlan ")))
                ++filePlanEntries;

        Forms::unload(sg);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    out << "main window load: " << sizes.groups << " groups, " << sizes.traffic << " traffic files, " << sizes.plans
        << " text plans (" << items << " menu items, " << filePlanEntries << " File plan entries), " << sizes.runs
        << " runs\n";
    out << QStringLiteral("  load            median %1 ms  (fastest %2, slowest %3)\n")
               .arg(median(loads), 0, 'f', 2)
               .arg(*std::min_element(loads.begin(), loads.end()), 0, 'f', 2)
               .arg(*std::max_element(loads.begin(), loads.end()), 0, 'f', 2);
    out << QStringLiteral("  open Groups and one group  median %1 ms\n").arg(median(firstShows), 0, 'f', 2);
    Forms::unloadAll();
    return 0;
}
