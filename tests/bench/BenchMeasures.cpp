// The measuring side of the bench: one process measures one side of one figure once, the
// program's (what a user waits for, the window painted) or the floor's (the least I/O, or a
// bare Qt widget doing the same), and writes its results and its peak memory for the driver. The
// windows are driven by their handlers and controls, as the tests drive them.

#include "BenchMeasures.h"

#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <map>

#include "app/ProgramForms.h"
#include "authoring/creator/FrmNewPlan.h"
#include "authoring/editor/frmEditor.h"
#include "authoring/finder/FrmFinder.h"
#include "authoring/merger/FrmMerge.h"
#include "frame/kit/Controls.h"
#include "frame/kit/Form.h"
#include "frame/windows/FrmMsgBox2.h"
#include "frame/windows/FrmSplash.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/WindowNames.h"
#include "mapview/frmICAO.h"
#include "mapview/visualizer/frmMap1.h"
#include "platform/fakes/Fakes.h"
#include "traffic/window/frmSG.h"

#include "BenchData.h"

namespace bench {
namespace {

// A window of the registry that stands in for the main window, so that a window returning to
// it does not load a whole main window inside the measure.
class StandIn : public Form {
public:
    explicit StandIn(const QString& name)
        : Form(name)
    {
    }
};

void standInForMainWindow()
{
    const QString name = QString::fromLatin1(WindowNames::frmSG);
    Forms::registerForm(name, [name] { return new StandIn(name); });
}

// The floor of the airport figures: the two lists read and split, the database's archive read,
// its member unpacked with libzip and split into records; the split only finds where each line
// starts, as the least any reader must do.
void readUnpackSplit(const QString& root, bool aircraft, bool noted = true)
{
    std::size_t lines = lineStarts(readPlain(root + QStringLiteral("/TXT_MyPlans/Airports.txt"))).size();
    if (aircraft)
        lines += lineStarts(readPlain(root + QStringLiteral("/TXT_MyPlans/Aircraft.txt"))).size();
    lines += lineStarts(unpackFirstMember(readPlain(root + QStringLiteral("/QL.ql")))).size();
    if (noted)
        note(QStringLiteral("%1 lines").arg(lines));
}

// A program started as the user starts it, from its first window up to the main window painted,
// the splash's fixed wait of 3 s left out; timed from the driver's start of the process.
int startProgram(const Args& a)
{
    QApplication::setApplicationName(QStringLiteral("quenlo"));
    QApplication::setQuitOnLastWindowClosed(false);
    Forms::setOnLastFormGone([] {});
    setUpProgram();
    Forms::load(QString::fromLatin1(WindowNames::FrmStart));
    auto* splash = Forms::get<FrmSplash>();
    if (!splash)
        return failed(QStringLiteral("no splash")), 1;
    painted(splash);
    const double splashShown = double(nowNs() - a.t0) / 1e6;
    splash->Timer2_Timer();
    auto* main = Forms::get<frmSG>();
    if (!main)
        return failed(QStringLiteral("the main window did not open")), 1;
    painted(main);
    result("start", double(nowNs() - a.t0) / 1e6);
    note(QStringLiteral("splash shown at %1 ms; main window %2x%3")
             .arg(splashShown, 0, 'f', 0)
             .arg(main->width())
             .arg(main->height()));
    std::printf("SIZE %dx%d\n", main->width(), main->height());
    return 0;
}

int startBareWindow(const Args& a)
{
    QWidget window;
    const QStringList size = a.extra.split(QLatin1Char('x'));
    window.resize(size.value(0).toInt() > 0 ? size.value(0).toInt() : 640,
        size.value(1).toInt() > 0 ? size.value(1).toInt() : 480);
    painted(&window);
    result("start", double(nowNs() - a.t0) / 1e6);
    return 0;
}

frmMap1* openVisualizer()
{
    auto* map = qobject_cast<frmMap1*>(Forms::show(QString::fromLatin1(WindowNames::frmMap1)));
    if (!map)
        return nullptr;
    map->Timer1.stop();
    map->Timer1_Timer();
    map->TmrLoad2_Timer();
    return map;
}

int visualizerOpen(const Args&)
{
    setUpProgram();
    Forms::setOnLastFormGone([] {});
    frmMap1* map = nullptr;
    result("open", elapsedMs([&] {
        map = openVisualizer();
        if (map) {
            map->mnuPaint_Click();
            painted(map);
        }
    }));
    if (!map)
        return failed(QStringLiteral("the visualizer did not open")), 1;
    note(QStringLiteral("%1 airports").arg(map->airports.codes().size()));
    return 0;
}

int gridInfo(const Args&)
{
    setUpProgram();
    Forms::setOnLastFormGone([] {});
    frmMap1* map = openVisualizer();
    if (!map)
        return failed(QStringLiteral("the visualizer did not open")), 1;
    painted(map);
    map->mnuMouse->trigger();
    // A drag over the whole map, as the map reports it.
    const QPointF from(0.5, 0.5), to(799.5, 399.5);
    emit map->Picture1->pressed(from, Qt::LeftButton);
    emit map->Picture1->moved((from + to) / 2, Qt::LeftButton);
    emit map->Picture1->moved(to, Qt::LeftButton);
    emit map->Picture1->released(to, Qt::LeftButton);
    painted();
    if (!map->CmdConvert->isEnabled())
        return failed(QStringLiteral("Get Grid Info not enabled after the drag")), 1;
    result("grid", elapsedMs([&] {
        map->CmdConvert->click();
        painted();
    }));
    note(QStringLiteral("%1 result lines").arg(map->LstFMatch->count()));
    return 0;
}

// Eight legs of a plan: the departure and seven more, each at the next airport of the list and
// an hour and a quarter after the one before.
void fillEightLegs(FrmNewPlan* w)
{
    const auto choose = [w](QListView* list, int row) { list->setCurrentIndex(w->airportCodes()->index(row)); };
    w->LstAircraft->setCurrentRow(0);
    w->TextCall->setText(QStringLiteral("N512RW"));
    w->CmbFreq->setCurrentText(QStringLiteral("24Hr"));
    w->CmbPercent->setCurrentText(QStringLiteral("50"));
    choose(w->LstDepart, 0);
    w->TxtStart->setText(QStringLiteral("6"));
    w->TxtStart2->setText(QStringLiteral("00"));
    w->TxtFlight->setText(QStringLiteral("101"));
    w->TxtLevel->setText(QStringLiteral("240"));
    w->TxtComment->setText(QStringLiteral("Eight legs"));
    for (int i = 0; i < 6; ++i)
        w->CmdAdd_Click();
    for (int slot = 1; slot <= 7; ++slot) {
        const int minutes = 6 * 60 + slot * 75;
        const int hour = (minutes / 60 - 1) % 12 + 1;
        choose(&w->LstFlyTo.at(slot), slot * 3);
        w->TxtReturn.at(slot).setText(QString::number(hour));
        w->TxtReturn2.at(slot).setText(QString::number(minutes % 60).rightJustified(2, QLatin1Char('0')));
        (minutes < 12 * 60 ? w->OptAM2.at(slot) : w->OptPM2.at(slot)).setChecked(true);
        w->TxtLevel2.at(slot).setText(QString::number(200 + slot * 10));
        w->TxtFlight2.at(slot).setText(QString::number(101 + slot));
    }
}

int creator(const Args&)
{
    setUpProgram();
    Forms::setOnLastFormGone([] {});
    ExtraLegs = 0;
    LegsChanged = false;
    FrmNewPlan* w = nullptr;
    const double open = elapsedMs([&] {
        w = qobject_cast<FrmNewPlan*>(Forms::show(QString::fromLatin1(FrmNewPlan::kName)));
        if (w)
            w->Timer1_Timer();
        if (Forms::get<FrmNewPlan>())
            w->Timer2_Timer();
        painted(Forms::get<FrmNewPlan>());
    });
    if (!Forms::get<FrmNewPlan>())
        return failed(QStringLiteral("the creator did not open")), 1;
    fillEightLegs(w);
    painted();
    const double make = elapsedMs([&] {
        w->CmdMakeLeg_Click();
        painted();
    });
    const FrmMsgBox2* notice = Forms::get<FrmMsgBox2>();
    if (w->resultText().isEmpty() || (notice && notice->isVisible()))
        return failed(QStringLiteral("Make New Plan did not succeed: ")
                   + (notice && notice->Label3 ? notice->Label3->text() : QString())),
               1;
    result("open", open);
    result("make", make);
    result("both", open + make);
    note(QStringLiteral("%1 aircraft, %2 airports, result of %3 lines")
             .arg(w->LstAircraft->count())
             .arg(w->airportCodes()->codes().size())
             .arg(w->resultText().count(QStringLiteral("\r\n")) + 1));
    return 0;
}

int driveSearch(const Args& a)
{
    setUpProgram();
    Forms::setOnLastFormGone([] {});
    const platform::FakeDriveRoots roots({ a.data });
    auto* icao = qobject_cast<frmICAO*>(Forms::show(QStringLiteral("frmICAO")));
    if (!icao)
        return failed(QStringLiteral("the search window did not open")), 1;
    painted(icao);
    // How long the window goes without the event loop: a timer that asks for every 2 ms.
    QTimer tick;
    tick.setInterval(2);
    qint64 last = nowNs(), longest = 0, turns = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = nowNs();
        longest = std::max(longest, now - last);
        last = now;
        ++turns;
    });
    tick.start();
    last = nowNs();
    result("search", elapsedMs([&] {
        icao->Command1_Click();
        painted();
    }));
    note(QStringLiteral("event loop reached %1 times, at most %2 ms apart")
             .arg(turns)
             .arg(double(longest) / 1e6, 0, 'f', 1));
    return 0;
}

double runTool(const QString& program, const QStringList& arguments, qsizetype* bytes = nullptr)
{
    return elapsedMs([&] {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(-1);
        const QByteArray out = process.readAllStandardOutput();
        if (bytes)
            *bytes = out.size();
    });
}

int findFloor(const Args& a)
{
    result("search",
        runTool(QStringLiteral("find"),
            { a.data, QStringLiteral("-xdev"), QStringLiteral("-type"), QStringLiteral("f"), QStringLiteral("-iname"),
                QStringLiteral("AirportIndex"), QStringLiteral("-size"), QStringLiteral("+700000c"),
                QStringLiteral("-print"), QStringLiteral("-quit") }));
    return 0;
}

int finder(const Args& a)
{
    Forms::setOnLastFormGone([] {});
    standInForMainWindow();
    FrmFinder* w = Forms::ref<FrmFinder>();
    w->Show();
    painted(w);
    w->Text1->setText(a.data);
    // The run ends with a fixed wait of one second, left out here.
    result("finder", elapsedMs([&] {
        w->Command1_Click();
        painted();
    }) - 1000);
    note(QStringLiteral("%1 description files, %2 titles").arg(w->List1->ListCount()).arg(w->LstResult->ListCount()));
    return 0;
}

int grepFloor(const Args& a)
{
    qsizetype bytes = 0;
    result(
        "finder", runTool(QStringLiteral("grep"), { QStringLiteral("-r"), QStringLiteral("^title="), a.data }, &bytes));
    note(QStringLiteral("%1 KiB of matches").arg(bytes / 1024));
    return 0;
}

// Twenty keys typed at the end of `box`, each until painted; the median key.
void typeKeys(QPlainTextEdit* box)
{
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    painted();
    std::vector<double> keys;
    for (int k = 0; k < 20; ++k)
        keys.push_back(elapsedMs([&] {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
            QCoreApplication::sendEvent(box, &press);
            QCoreApplication::sendEvent(box, &release);
            painted();
        }));
    result("key", figures(keys).median);
}

int editor(const Args& a)
{
    setUpProgram();
    Forms::setOnLastFormGone([] {});
    EditorFile = a.data;
    frmEditor* w = nullptr;
    result("open", elapsedMs([&] {
        w = qobject_cast<frmEditor*>(Forms::show(QString::fromLatin1(frmEditor::kName)));
        painted(w);
    }));
    if (!w || w->Text1.count() < 2)
        return failed(QStringLiteral("the editor did not open the plan")), 1;
    QPlainTextEdit& box = w->Text1[1];
    typeKeys(&box);
    note(QStringLiteral("%1 characters; the text box %2x%3, %4 %5 pt, %6")
             .arg(box.document()->characterCount())
             .arg(box.width())
             .arg(box.height())
             .arg(box.font().family())
             .arg(box.font().pointSizeF())
             .arg(box.lineWrapMode() == QPlainTextEdit::NoWrap ? QStringLiteral("no wrapping")
                                                                : QStringLiteral("wrapping")));
    std::printf("SIZE %dx%d\n", box.width(), box.height());
    return 0;
}

// A bare box shaped as the editor's text box: no wrapping, no frame, both scroll bars always
// shown, Verdana 9, the editor box's size (738x172 unless the program's side says otherwise).
int bareTextBox(const Args& a)
{
    QPlainTextEdit box;
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(9);
    box.setFont(font);
    box.setFrameShape(QFrame::NoFrame);
    box.setLineWrapMode(QPlainTextEdit::NoWrap);
    box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const QStringList size = a.extra.split(QLatin1Char('x'));
    box.resize(size.value(0).toInt() > 0 ? size.value(0).toInt() : 738,
        size.value(1).toInt() > 0 ? size.value(1).toInt() : 172);
    result("open", elapsedMs([&] {
        box.setPlainText(QString::fromLatin1(readPlain(a.data)));
        painted(&box);
    }));
    typeKeys(&box);
    note(QStringLiteral("the box %1x%2").arg(box.width()).arg(box.height()));
    return 0;
}

int merger(const Args& a)
{
    Forms::setOnLastFormGone([] {});
    standInForMainWindow();
    QDir::setCurrent(a.data);
    FrmMerge* w = Forms::ref<FrmMerge>();
    w->Show();
    painted(w);
    int chosen = 0;
    for (int i = 0; i < w->List1->count(); ++i)
        if (w->List1->item(i)->text().startsWith(QLatin1String("Plan"))) {
            w->List1_Click(i);
            ++chosen;
        }
    w->Text1->setText(QStringLiteral("merged.txt"));
    painted();
    const QString merged = a.data + QStringLiteral("/TXT_MyPlans/merged.txt");
    QFile::remove(merged);
    result("merge", elapsedMs([&] {
        w->CmdAppend_Click();
        painted();
    }));
    note(QStringLiteral("%1 plans, %2 KiB merged").arg(chosen).arg(QFileInfo(merged).size() / 1024));
    QFile::remove(merged);
    return 0;
}

int mergeFloor(const Args& a)
{
    const QString plans = a.data + QStringLiteral("/TXT_MyPlans");
    const QString merged = plans + QStringLiteral("/merged-floor.txt");
    result("merge", elapsedMs([&] {
        QByteArray all;
        for (const QString& name : QDir(plans).entryList({ QStringLiteral("Plan*.txt") }, QDir::Files, QDir::Name))
            all += readPlain(plans + QLatin1Char('/') + name);
        writeBytes(merged, all);
    }));
    QFile::remove(merged);
    return 0;
}

// The fastest of five in one process: the floor is the least the work takes, its first run's
// page faults and library set-up aside.
int airportFloor(const Args& a, bool aircraft)
{
    const double first = elapsedMs([&] { readUnpackSplit(a.data, aircraft); });
    double fastest = first;
    for (int i = 1; i < 5; ++i)
        fastest = std::min(fastest, elapsedMs([&] { readUnpackSplit(a.data, aircraft, false); }));
    result("floor", fastest);
    note(QStringLiteral("the first of the five %1 ms").arg(first, 0, 'f', 1));
    return 0;
}

} // namespace

int measure(const Args& a)
{
    using Side = std::function<int(const Args&)>;
    static const std::map<QString, std::pair<Side, Side>> sides {
        { QStringLiteral("start"), { startProgram, startBareWindow } },
        { QStringLiteral("menu"), { menuOfProgram, menuOfBareWidgets } },
        { QStringLiteral("wheel"), { wheelOfProgram, wheelOfBareMenu } },
        { QStringLiteral("grid"), { gridInfo, [](const Args& x) { return airportFloor(x, false); } } },
        { QStringLiteral("visualizer"), { visualizerOpen, [](const Args& x) { return airportFloor(x, false); } } },
        { QStringLiteral("creator"), { creator, [](const Args& x) { return airportFloor(x, true); } } },
        { QStringLiteral("search"), { driveSearch, findFloor } },
        { QStringLiteral("finder"), { finder, grepFloor } },
        { QStringLiteral("editor"), { editor, bareTextBox } },
        { QStringLiteral("merger"), { merger, mergeFloor } },
    };
    const auto it = sides.find(a.figure);
    if (it == sides.end())
        return failed(QStringLiteral("no figure ") + a.figure), 2;
    if (!a.data.isEmpty() && QFileInfo(a.data).isDir() && a.figure != QLatin1String("search")
        && a.figure != QLatin1String("finder"))
        QDir::setCurrent(a.data);
    const int code = a.floor ? it->second.second(a) : it->second.first(a);
    peak();
    return code;
}

} // namespace bench
