// How long the text editor takes to open a large text plan, beside only reading the file, and
// what one key typed into it costs. Prints the sizes and the median, fastest and slowest of
// several runs. Not a test.

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "authoring/editor/EditorText.h"
#include "authoring/editor/frmEditor.h"
#include "frame/Form.h"
#include "frame/ModuleVars.h"
#include "traffic/ProgramFolder.h"

namespace {

struct Sizes {
    int megabytes = 10;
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

// Plan lines with their comment lines, as the creator writes them, up to the size asked for.
QByteArray bigPlan(int megabytes)
{
    const qsizetype size = qsizetype(megabytes) * 1024 * 1024;
    QByteArray text;
    text.reserve(size + 256);
    for (int n = 0; text.size() < size; ++n) {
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
        else if (args.at(i) == QLatin1String("--megabytes"))
            sizes.megabytes = value;
    }

    ProgramFolder folder;
    if (!folder.isValid() || !folder.addPlan(QStringLiteral("big.txt"), bigPlan(sizes.megabytes))) {
        out << "cannot make a temporary program folder\n";
        return 1;
    }
    Forms::setOnLastFormGone([] {});
    Forms::registerForm(QString::fromLatin1(frmEditor::kName), [] { return new frmEditor; });
    const QString path = folder.path(QStringLiteral("TXT_MyPlans/big.txt"));

    std::vector<double> reads, opens, keys;
    qsizetype characters = 0;
    for (int run = 0; run < sizes.runs + 1; ++run) {
        QElapsedTimer clock;
        clock.start();
        QString text;
        readEditorText(path, text);
        const double read = clock.nsecsElapsed() / 1e6;

        EditorFile = path;
        clock.restart();
        auto* editor = qobject_cast<frmEditor*>(Forms::show(QString::fromLatin1(frmEditor::kName)));
        QCoreApplication::processEvents();
        const double open = clock.nsecsElapsed() / 1e6;
        characters = editor->TxtTemp4.size();

        QPlainTextEdit& box = editor->Text1[1];
        box.moveCursor(QTextCursor::End);
        clock.restart();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QCoreApplication::sendEvent(&box, &press);
        QCoreApplication::processEvents();
        const double key = clock.nsecsElapsed() / 1e6;

        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (run == 0)
            continue; // warm-up
        reads.push_back(read);
        opens.push_back(open);
        keys.push_back(key);
    }
    out << "editor: a plan of " << sizes.megabytes << " MB (" << characters << " characters), " << sizes.runs
        << " runs\n";
    out << "  read the file only  " << figures(reads) << "\n";
    out << "  open in the editor  " << figures(opens) << "\n";
    out << "  one key typed       " << figures(keys) << "\n";
    return 0;
}
