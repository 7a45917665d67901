// How long the text editor takes to open a large text plan, beside only reading the file, and
// what one key typed into it costs. Prints the sizes and the median, fastest and slowest of
// several runs. Not a test.

#include <QKeyEvent>

#include <cstdio>
#include <vector>

#include "authoring/editor/EditorText.h"
#include "authoring/editor/frmEditor.h"
#include "frame/Form.h"
#include "frame/ModuleVars.h"
#include "traffic/ProgramFolder.h"

#include "BenchSupport.h"

namespace {

struct Sizes {
    int megabytes = 10;
    int runs = 5;
};

// Plan lines with their comment lines, as the creator writes them, up to the size asked for.
QByteArray bigPlan(int megabytes)
{
    // The size is in bytes, 10 MB being 10,485,760. The loop stops after the first pair of lines
    // that reaches it, and a pair is far shorter than the 256 spare bytes, so the text never has
    // to be reallocated.
    const qsizetype size = qsizetype(megabytes) * 1024 * 1024;
    QByteArray text;
    text.reserve(size + 256);
    for (int n = 0; text.size() < size; ++n) {
        // The numbers vary with n so that the lines differ: n = 0 gives AC#1, N10000 and flights
        // 100 and 101, n = 400 gives AC#1 again but N10400 and flights 500 and 501.
        text += "AC#" + QByteArray::number(n % 400 + 1) + ",N" + QByteArray::number(10000 + n % 90000)
            + ",100%,24Hr,IFR,07:15:00,TNG08:40:00,350,F," + QByteArray::number(n % 9000 + 100)
            + ",KLAX,10:05:00,12:20:00,290,F," + QByteArray::number(n % 9000 + 101) + ",KSFO\r\n";
        text += "//Plan entry above: leg " + QByteArray::number(n) + "\r\n";
    }
    return text;
}

} // namespace

int main(int argc, char* argv[])
{
    bench::Application app(argc, argv);

    Sizes sizes;
    sizes.runs = app.option("--runs", sizes.runs);
    sizes.megabytes = app.option("--megabytes", sizes.megabytes);

    ProgramFolder folder;
    // The plan is written once, before any timing, and every run opens this same file.
    if (!folder.isValid() || !folder.addPlan(QStringLiteral("big.txt"), bigPlan(sizes.megabytes))) {
        std::printf("cannot make a temporary program folder\n");
        return 1;
    }
    Forms::setOnLastFormGone([] {});
    Forms::registerForm(QString::fromLatin1(frmEditor::kName), [] { return new frmEditor; });
    const QString path = folder.path(QStringLiteral("TXT_MyPlans/big.txt"));

    std::vector<double> reads, opens, keys;
    qsizetype characters = 0;
    // One pass more than asked for: with 5 runs the loop goes round six times and the first is
    // thrown away.
    for (int run = 0; run < sizes.runs + 1; ++run) {
        // Reads through readEditorText into a string that is dropped at once, the floor for the
        // opening time below.
        const double read = bench::elapsedMs([&] {
            QString text;
            readEditorText(path, text);
        });

        // Forms::show takes only the form's name, so the path goes to the editor through this
        // global, which must be set first.
        EditorFile = path;
        frmEditor* editor = nullptr;
        const double open = bench::elapsedMs([&] {
            editor = qobject_cast<frmEditor*>(Forms::show(QString::fromLatin1(frmEditor::kName)));
            QCoreApplication::processEvents();
        });
        characters = editor->TxtTemp4().size();

        QPlainTextEdit& box = editor->Text1[1];
        // Moved before the clock starts, so that only the key itself is timed, typed at the end of
        // the large text.
        box.moveCursor(QTextCursor::End);
        const double key = bench::elapsedMs([&] {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
            // Sent straight to the box, so the key arrives whether or not the window has the
            // focus; processEvents() then takes in the work the change has posted, such as
            // repainting.
            QCoreApplication::sendEvent(&box, &press);
            QCoreApplication::processEvents();
        });

        Forms::unloadAll();
        // With no event loop running, processEvents() leaves deferred deletions waiting; asking
        // for them by type carries them out now, so that objects of one run do not pile up into
        // the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (run == 0)
            continue; // warm-up
        // Stored only past the warm-up check, so the three lists stay the same length, one value
        // for each counted run.
        reads.push_back(read);
        opens.push_back(open);
        keys.push_back(key);
    }
    std::printf("editor: a plan of %d MB (%lld characters), %d runs\n", sizes.megabytes,
        static_cast<long long>(characters), sizes.runs);
    bench::print("  read the file only", bench::figures(reads), 22);
    bench::print("  open in the editor", bench::figures(opens), 22);
    bench::print("  one key typed", bench::figures(keys), 22);
    return 0;
}
