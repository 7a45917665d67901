// How long the aircraft finder takes over a large aircraft tree, beside grep over the same
// tree, and how long the merger takes to join many large plans. Prints the sizes and the
// median, fastest and slowest of several runs. Not a test.

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "authoring/finder/FrmFinder.h"
#include "authoring/merger/FrmMerge.h"
#include "frame/Form.h"
#include "traffic/ProgramFolder.h"

#include "BenchSupport.h"

namespace {

// The defaults give 5,000 files of 4 titles and 50 plans of 2,000 lines. main() overwrites each
// field from the option of the same name before it makes any data.
struct Sizes {
    int files = 5000;
    int titles = 20000;
    int plans = 50;
    int lines = 2000;
    int runs = 5;
};

// Description files spread over makers and models, every fiftieth title repeated in another file.
void fillAircraft(const ProgramFolder& folder, const QString& tree, const Sizes& sizes)
{
    // Integer division with a minimum of one title a file: 20,000 / 5,000 = 4. The tree holds
    // files x perFile titles, so it gets more than asked for when there are fewer titles than
    // files.
    const int perFile = std::max(1, sizes.titles / std::max(1, sizes.files));
    int title = 0;
    for (int f = 0; f < sizes.files; ++f) {
        QByteArray text;
        for (int t = 0; t < perFile; ++t, ++title) {
            // Title 49 is written as 42. At 4 titles a file, 42 stands in file 10 and 49 in file
            // 12, so the repeat crosses files.
            const int shown = title % 50 == 49 ? title - 7 : title;
            text += "[fltsim." + QByteArray::number(t) + "]\r\ntitle=Model " + QByteArray::number(shown % 97)
                + " livery " + QByteArray::number(shown) + "\r\nsim=model\r\nmodel=\r\ntexture=" + QByteArray::number(t)
                + "\r\natc_airline=Airline " + QByteArray::number(shown % 311) + "\r\nui_manufacturer=Maker\r\n\r\n";
        }
        text += "[general]\r\natc_type=MAKER\r\natc_model=M1\r\n";
        // The model folder carries the file's own number, so files sharing a maker do not
        // overwrite each other: files 1 and 41 go to Maker1/Model1 and Maker1/Model41.
        folder.write(QStringLiteral("%1/Maker%2/Model%3/aircraft.cfg").arg(tree).arg(f % 40).arg(f), text);
    }
}

double grepOnce(const QString& tree)
{
    return bench::elapsedMs([&] {
        QProcess grep;
        grep.setStandardOutputFile(QProcess::nullDevice());
        grep.start(QStringLiteral("grep"), { QStringLiteral("-r"), QStringLiteral("^title="), tree });
        // -1 lifts QProcess's default limit of 30 seconds, which would otherwise cut the measured
        // time short on a large tree.
        grep.waitForFinished(-1);
    });
}

} // namespace

int main(int argc, char* argv[])
{
    bench::Application app(argc, argv);

    Sizes sizes;
    sizes.runs = app.option("--runs", sizes.runs);
    sizes.files = app.option("--files", sizes.files);
    sizes.titles = app.option("--titles", sizes.titles);
    sizes.plans = app.option("--plans", sizes.plans);
    sizes.lines = app.option("--lines", sizes.lines);

    ProgramFolder folder;
    if (!folder.isValid()) {
        std::printf("cannot make a temporary program folder\n");
        return 1;
    }
    // Forms::unloadAll() ends each merger run and the bench has to carry on after it, so the
    // callback does nothing.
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
        // The two sides alternate within a run, so a slow spell of the machine falls on both and
        // not on one side's whole series.
        greps.push_back(grepOnce(folder.path(tree)));
        FrmFinder* finder = Forms::ref<FrmFinder>();
        finder->Show();
        finder->Text1->setText(folder.path(tree));
        finder->Command1_Click();
        finds.push_back(double(finder->lastRunMs()));
        found = finder->List1->ListCount();
        titles = finder->LstResult->ListCount();
        Forms::unload(finder);
        // No event loop runs here, and deferred deletions wait for one. Sending them by hand frees
        // this run's window before the next run begins.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::printf("aircraft finder: %d description files, %d titles, %d runs\n", found, titles, sizes.runs);
    bench::print("  finder run (less its 1000 ms wait)", bench::figures(finds), 37);
    bench::print("  grep -r '^title=' over the tree", bench::figures(greps), 37);
    std::printf("%-37s %.2f (at most 2)\n", "  ratio of the medians",
        bench::median(finds) / std::max(0.001, bench::median(greps)));

    // The merger.
    QStringList chosen;
    QByteArray line = "AC#4000,300,\"Model\",WEEK,IFR,1/07:05:00,1/09:40:00,350,F,1001,KJFK,1/11:10:00,1/13:45:00,"
                      "350,F,1002,KLAX\r\n";
    for (int p = 0; p < sizes.plans; ++p) {
        QByteArray plan;
        // Reserving the full size avoids regrowing the array. At the defaults a plan is 106 x
        // 2,000 = 212,000 bytes, and 50 of them merge to about 10,351 KiB.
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
        // Each run has to start without the previous result. On the first run there is nothing to
        // remove, and the return value is ignored.
        QFile::remove(folder.path(QStringLiteral("TXT_MyPlans/merged.txt")));
        FrmMerge* merger = Forms::ref<FrmMerge>();
        merger->Show();
        for (int i = 0; i < merger->List1->count(); ++i)
            if (chosen.contains(merger->List1->item(i)->text()))
                merger->List1_Click(i);
        merger->Text1->setText(QStringLiteral("merged.txt"));
        // Only the click is timed; showing the window and choosing the plans are done before the
        // clock starts.
        merges.push_back(bench::elapsedMs([&] { merger->CmdAppend_Click(); }));
        // QFileInfo gives 0 for a file that does not exist, so "0 KiB merged" in the output means
        // that no merged file was written.
        bytes = QFileInfo(folder.path(QStringLiteral("TXT_MyPlans/merged.txt"))).size();
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::printf("merger: %d plans of %d lines (%lld KiB merged), %d runs\n", sizes.plans, sizes.lines,
        static_cast<long long>(bytes / 1024), sizes.runs);
    bench::print("  merge", bench::figures(merges), 37);
    return 0;
}
