// How long the aircraft finder takes over a large aircraft tree, beside grep over the same
// tree, and how long the merger takes to join many large plans. Prints the sizes and the
// median, fastest and slowest of several runs. Not a test.

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "authoring/finder/FrmFinder.h"
#include "authoring/merger/FrmMerge.h"
#include "frame/Form.h"
#include "traffic/ProgramFolder.h"

namespace {

struct Sizes {
    int files = 5000;
    int titles = 20000;
    int plans = 50;
    int lines = 2000;
    int runs = 5;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

QString figures(const std::vector<double>& values)
{
    return QStringLiteral("median %1 ms  (fastest %2, slowest %3)")
        .arg(median(values), 0, 'f', 1)
        .arg(*std::min_element(values.begin(), values.end()), 0, 'f', 1)
        .arg(*std::max_element(values.begin(), values.end()), 0, 'f', 1);
}

// Description files spread over makers and models, every fiftieth title repeated in another file.
void fillAircraft(const ProgramFolder& folder, const QString& tree, const Sizes& sizes)
{
    const int perFile = std::max(1, sizes.titles / std::max(1, sizes.files));
    int title = 0;
    for (int f = 0; f < sizes.files; ++f) {
        QByteArray text;
        for (int t = 0; t < perFile; ++t, ++title) {
            const int shown = title % 50 == 49 ? title - 7 : title;
            text += "[fltsim." + QByteArray::number(t) + "]\r\ntitle=Model " + QByteArray::number(shown % 97)
                + " livery " + QByteArray::number(shown) + "\r\nsim=model\r\nmodel=\r\ntexture=" + QByteArray::number(t)
                + "\r\natc_airline=Airline " + QByteArray::number(shown % 311) + "\r\nui_manufacturer=Maker\r\n\r\n";
        }
        text += "[general]\r\natc_type=MAKER\r\natc_model=M1\r\n";
        folder.write(QStringLiteral("%1/Maker%2/Model%3/aircraft.cfg").arg(tree).arg(f % 40).arg(f), text);
    }
}

double grepOnce(const QString& tree)
{
    QElapsedTimer clock;
    clock.start();
    QProcess grep;
    grep.setStandardOutputFile(QProcess::nullDevice());
    grep.start(QStringLiteral("grep"), { QStringLiteral("-r"), QStringLiteral("^title="), tree });
    grep.waitForFinished(-1);
    return clock.nsecsElapsed() / 1e6;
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
        const int value = std::max(1, args.at(i + 1).toInt());
        if (args.at(i) == QLatin1String("--runs"))
            sizes.runs = value;
        else if (args.at(i) == QLatin1String("--files"))
            sizes.files = value;
        else if (args.at(i) == QLatin1String("--titles"))
            sizes.titles = value;
        else if (args.at(i) == QLatin1String("--plans"))
            sizes.plans = value;
        else if (args.at(i) == QLatin1String("--lines"))
            sizes.lines = value;
    }

    ProgramFolder folder;
    if (!folder.isValid()) {
        out << "cannot make a temporary program folder\n";
        return 1;
    }
    Forms::setOnLastFormGone([] {});
    // Both windows return to the main window; its load is measured by the other bench.
    Forms::registerForm(QStringLiteral("frmSG"), [] { return new Form(QStringLiteral("frmSG")); });

    // The aircraft finder.
    const QString tree = QStringLiteral("Aircraft");
    fillAircraft(folder, tree, sizes);
    std::vector<double> finds;
    std::vector<double> greps;
    int found = 0;
    int titles = 0;
    for (int run = 0; run < sizes.runs; ++run) {
        greps.push_back(grepOnce(folder.path(tree)));
        FrmFinder* finder = Forms::ref<FrmFinder>();
        finder->Show();
        finder->Text1->setText(folder.path(tree));
        finder->Command1_Click();
        finds.push_back(double(finder->lastRunMs()));
        found = finder->List1->ListCount();
        titles = finder->LstResult->ListCount();
        Forms::unload(finder);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    out << "aircraft finder: " << found << " description files, " << titles << " titles, " << sizes.runs << " runs\n";
    out << "  finder run (less its 1000 ms wait)  " << figures(finds) << "\n";
    out << "  grep -r '^title=' over the tree     " << figures(greps) << "\n";
    out << QStringLiteral("  ratio of the medians               %1 (at most 2)\n")
               .arg(median(finds) / std::max(0.001, median(greps)), 0, 'f', 2);

    // The merger.
    QStringList chosen;
    QByteArray line = "AC#4000,300,\"Model\",WEEK,IFR,1/07:05:00,1/09:40:00,350,F,1001,KJFK,1/11:10:00,1/13:45:00,"
                      "350,F,1002,KLAX\r\n";
    for (int p = 0; p < sizes.plans; ++p) {
        QByteArray plan;
        plan.reserve(line.size() * sizes.lines);
        for (int l = 0; l < sizes.lines; ++l)
            plan += line;
        const QString name = QStringLiteral("Plan%1.txt").arg(p, 3, 10, QLatin1Char('0'));
        folder.addPlan(name, plan);
        chosen << name;
    }
    std::vector<double> merges;
    qint64 bytes = 0;
    for (int run = 0; run < sizes.runs; ++run) {
        QFile::remove(folder.path(QStringLiteral("TXT_MyPlans/merged.txt")));
        FrmMerge* merger = Forms::ref<FrmMerge>();
        merger->Show();
        for (int i = 0; i < merger->List1->count(); ++i)
            if (chosen.contains(merger->List1->item(i)->text()))
                merger->List1_Click(i);
        merger->Text1->setText(QStringLiteral("merged.txt"));
        QElapsedTimer clock;
        clock.start();
        merger->CmdAppend_Click();
        merges.push_back(clock.nsecsElapsed() / 1e6);
        bytes = QFileInfo(folder.path(QStringLiteral("TXT_MyPlans/merged.txt"))).size();
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    out << "merger: " << sizes.plans << " plans of " << sizes.lines << " lines (" << bytes / 1024 << " KiB merged), "
        << sizes.runs << " runs\n";
    out << "  merge  " << figures(merges) << "\n";
    return 0;
}
