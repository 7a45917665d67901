/*
 * Runs the aircraft finder window: a press on the start button scans a folder for description
 * files, numbers the titles found and writes two text files to the current folder. The input is
 * copied once at the start; the scan then calls back now and then so the window repaints and its
 * count moves on. Events are therefore handled in the middle of a run, so a flag bars a second
 * one, and the run checks after the scan and after its pause that the window is still there. Two
 * timers end the status messages, one by uncovering the result lists, the other by going back to
 * Ready.
 */
#include "FrmFinder.h"

#include "FinderScan.h"

#include "frame/windows/Docs.h"
#include "frame/kit/Controls.h"
#include "frame/util/FileUtils.h"
#include "frame/windows/FrmMsgBox2.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/Settings.h"
#include "frame/kit/VbColour.h"
#include "frame/kit/Wait.h"
#include "frame/kit/WindowNames.h"
#include "frame/kit/button.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenuBar>
#include <QPointer>

FrmFinder::FrmFinder()
    : Form(QString::fromLatin1(kName))
{
    setWindowTitle(QStringLiteral("quenlo finder"));
    setWindowFrame(WindowFrames::fixedWithoutClose);
    setSizeTwips(9015, 6720);
    setBackColour(this, 0xFFE8DF);
    setFont(tahoma(8.25));
    setTopLine(vbColour(colours::White));
    createWidgets();
    connectWidgets();
}

void FrmFinder::createWidgets()
{
    menuBar = makeMenuBar(this);
    mnuDocs = menuBar->addAction(QStringLiteral("  &Docs"));
    mnuDocs->setObjectName(QStringLiteral("mnuDocs"));
    // The client area below the menu bar; see-through, so the window's top line shows.
    auto* client = new QWidget(this);
    placeMenuBar(this, menuBar, client);

    const Look title { .font = tahoma(15.75, false, true), .fore = 0x6C676D };
    LblTitle1 = makeLabel(client, "LblTitle1", { 180, 0, 1500, 420 }, QStringLiteral("aircraft"), title);
    LblTitle2 = makeLabel(client, "LblTitle2", { 1560, 0, 1500, 420 }, QStringLiteral("finder"), title);
    const Look right { .alignment = Qt::AlignRight | Qt::AlignVCenter };
    Label3 = makeLabel(client, "Label3", { 7200, 0, 1575, 225 }, QStringLiteral("Files Found"), right);
    LblCount = makeLabel(client, "LblCount", { 7200, 225, 1575, 225 }, QString(), right);

    List1 = new FinderList(client);
    placeControl(List1, "List1", { 180, 465, 8595, 1425 });

    QFont small(QStringLiteral("Small Fonts"));
    small.setPointSizeF(6.75);
    const Look path { .font = small, .fore = colours::Green, .alignment = Qt::AlignCenter };
    LblFini2 = makeLabel(client, "LblFini2", { 180, 1920, 3810, 210 }, QString(), path);
    LblFini = makeLabel(client, "LblFini", { 4110, 1920, 4665, 210 }, QString(), path);
    LstResult2 = new FinderList(client);
    placeControl(LstResult2, "LstResult2", { 180, 2145, 3810, 2205 });
    LstResult = new FinderList(client);
    placeControl(LstResult, "LstResult", { 4110, 2145, 4665, 2205 });

    // Ready, No files found and Files Made share one place at 2880, so one of them is shown at a
    // time; the duplicate notice starts at 2880 + 480 = 3360, right below, and can stand with
    // Files Made. All lie over the two result lists (2145 to 4350), which is why those stay hidden
    // while a status shows.
    const auto status = [client](const char* name, const char* caption, quint32 colour, int top) {
        return makeLabel(client, name, { 180, top, 8595, 480 }, QString::fromLatin1(caption),
            { .font = tahoma(15.75, false, true), .fore = colour, .alignment = Qt::AlignCenter });
    };
    LblReady = status("LblReady", "Ready", colours::Green, 2880);
    LblNoFiles = status("LblNoFiles", "No files found", colours::DarkRed, 2880);
    LblSuccess = status("LblSuccess", "Files Made", colours::Green, 2880);
    LblDup = status("LblDup", "Duplicate Detected", colours::DarkRed, 3360);

    Label6 = makeLabel(client, "Label6", { 180, 4380, 1575, 225 }, QStringLiteral("Aircraft Found"));
    LblAircraft = makeLabel(client, "LblAircraft", { 1800, 4380, 1200, 225 }, QString(), right);
    Label8 = makeLabel(
        client, "Label8", { 4110, 4380, 4665, 225 }, QStringLiteral("Result"), { .alignment = Qt::AlignCenter });

    Label1 = makeLabel(client, "Label1", { 180, 4740, 900, 315 }, QStringLiteral("File Path"));
    Text1 = makeTextBox(client, "Text1", { 1080, 4740, 7695, 315 }, QString::fromLatin1(kFinderDefaultFolder),
        { .alignment = Qt::AlignCenter });

    Label4 = makeLabel(client, "Label4", { 180, 5220, 1320, 225 }, QStringLiteral("Aircraft # Start"));
    TxtStart = makeTextBox(client, "TxtStart", { 180, 5460, 1200, 315 }, QStringLiteral("4000"));
    Label5 = makeLabel(client, "Label5", { 1500, 5220, 1680, 225 }, QStringLiteral("Increment AC # by"));
    CmbIncrement = makeCombo(client, "CmbIncrement", { 1500, 5460, 1200, 315 }, ComboStyle::DropdownList);
    CmbIncrement->addItems({ QStringLiteral(" 1"), QStringLiteral(" 2"), QStringLiteral(" 5"), QStringLiteral(" 10"),
        QStringLiteral(" 20"), QStringLiteral(" 50"), QStringLiteral(" 100") });
    Label2 = makeLabel(client, "Label2", { 3300, 5220, 1200, 225 }, QStringLiteral("Cruise Speed"));
    TxtSpeed = makeTextBox(client, "TxtSpeed", { 3300, 5460, 1200, 315 }, QStringLiteral("300"));
    TxtSpeed->setMaxLength(4);

    Command1 = makeButton(client, "Command1", { 5700, 5280, 1440, 495 }, QStringLiteral("Go !"));
    Command2 = makeButton(client, "Command2", { 7335, 5280, 1440, 495 }, QStringLiteral("Return"));
    // Lies outside the client area; a run starts by giving it the focus, which takes it off the
    // start button and the input boxes.
    CmdDummy = makeButton(client, "CmdDummy", { -3000, -3000, 300, 300 }, QString());

    // Fonts go in before any text is measured: the lists keep the first row height they work out,
    // and widestLine measures in the font set at that moment.
    LstResult->setFont(tahoma(8.25));
    LstResult2->setFont(LstResult->font());

    for (QWidget* w : std::initializer_list<QWidget*> { List1, LstResult, LstResult2, LblNoFiles, LblSuccess, LblDup })
        w->hide();

    // Each handler stops its own timer, so a start gives one event after 6 seconds.
    Timer1.setInterval(6000);
    Timer2.setInterval(6000);
}

void FrmFinder::connectWidgets()
{
    connect(mnuDocs, &QAction::triggered, this, &FrmFinder::mnuDocs_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmFinder::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FrmFinder::Command2_Click);
    connect(TxtSpeed, &QLineEdit::textChanged, this, &FrmFinder::TxtSpeed_Change);
    connect(&Timer1, &QTimer::timeout, this, &FrmFinder::Timer1_Timer);
    connect(&Timer2, &QTimer::timeout, this, &FrmFinder::Timer2_Timer);
}

void FrmFinder::Form_Load()
{
    centre();
    SetButtonForeColor(Command1, colours::Green);
    SetButtonForeColor(Command2, colours::Blue);
    CmbIncrement->setCurrentIndex(CmbIncrement->findText(QStringLiteral(" 10")));
    CruiseSpeed = TxtSpeed->text();
}

// True refuses the unload. Any mode other than FormControlMenu passes at once; that one unloads
// all forms, or during a run only sets m_closeAfterRun, which Command1_Click acts on at its end.
bool FrmFinder::Form_QueryUnload(UnloadMode mode)
{
    if (mode != UnloadMode::FormControlMenu)
        return false;
    if (m_running) {
        // Closed during a run: the program ends once the run has.
        m_closeAfterRun = true;
        return true;
    }
    UnloadAllForms(this);
    return false;
}

void FrmFinder::Form_Unload()
{
    Timer1.stop();
    Timer2.stop();
}

void FrmFinder::TxtSpeed_Change()
{
    CruiseSpeed = TxtSpeed->text();
}

void FrmFinder::setProgressShown(bool shown)
{
    for (QWidget* w : std::initializer_list<QWidget*> { Label3, LblCount, Label6, LblAircraft })
        w->setVisible(shown);
}

namespace {

// A walk the system ended early has missed files: said so, and no files are made from it.
const char* const kCutShortText = "Folder search cut short by the system ... no files made";

// Keeps the window painting during a run, at most every 100 ms unless forced, and tells
// whether the window is still there to go on with.
class RunPump {
public:
    explicit RunPump(FrmFinder* window)
        : m_window(window)
    {
        m_sincePump.start();
    }
    bool alive() const { return m_window && !m_window->isUnloading(); }
    // Events handled here can close the window or press its buttons, so the answer is taken after
    // them and a caller must stop on false. The clock restarts after the events, so time spent on
    // them does not count toward the next 100 ms.
    bool operator()(bool force = false)
    {
        if (force || m_sincePump.elapsed() >= 100) {
            QCoreApplication::processEvents();
            m_sincePump.restart();
        }
        return alive();
    }

private:
    QPointer<FrmFinder> m_window;
    QElapsedTimer m_sincePump;
};

} // namespace

void FrmFinder::Command1_Click()
{
    // One run at a time; a click during a run (or during another window's wait) is dropped.
    if (m_running || waitOpen())
        return;
    // Set before the first event is handled, since a click let through by the pump would otherwise
    // start a second run inside this one.
    m_running = true;
    WaitScope waiting; // a window unloaded meanwhile stays whole until the run has returned
    RunPump pump(this);

    CmdDummy->setFocus();
    // Copied before the pump first runs: what is typed into the boxes during the scan no longer
    // alters this run.
    const TypedRun typed = typedRun();
    clearLastRun();
    if (!pump(true))
        return;

    // Each file is read once, as it is found; its titles serve both passes.
    bool cutShort = false;
    const QList<DescriptionFile> files = scanDescriptionFiles(
        typed.folder, Text2, Check1,
        [&](int count) {
            // The scan calls this at most once in 100 ms, so the pump needs no limit of its own
            // and is forced. A false result stops the walk.
            LblCount->setText(QString::number(count));
            return pump(true);
        },
        &cutShort);
    // The scan also returns when the window went away; its labels must not be touched then, and
    // the files found so far are dropped.
    if (!pump.alive())
        return;
    LblCount->setText(QString::number(files.size()));

    if (files.isEmpty()) {
        showNoFiles(cutShort);
    } else {
        showFound(files, typed, cutShort);
        // The first file and its titles stay selected for a second.
        waitMs(1000);
        if (!pump.alive())
            return;
        List1->clearSelection();
        LstResult2->clearSelection();
        if (PathExists(QString::fromLatin1(kFinderScratchFile)))
            platform::removeFile(QString::fromLatin1(kFinderScratchFile));
    }
    m_running = false;
    // A close refused during the run is carried out now that the work is done.
    if (m_closeAfterRun)
        UnloadAllForms(this);
}

// Start and step become numbers, while the speed stays text. With a start of 4000, a step of 10
// and a speed of 300, the first line begins AC#4000,300 and the next AC#4010,300, in the sorted
// order of the titles.
FrmFinder::TypedRun FrmFinder::typedRun() const
{
    return { finderFolder(Text1->text()), wholeNumberPart(TxtStart->text()),
        wholeNumberPart(CmbIncrement->currentText()), CruiseSpeed };
}

void FrmFinder::clearLastRun()
{
    DuplicateFound = false;
    LblFini->hide();
    LblFini2->hide();
    LstResult->Clear();
    LstResult2->Clear();
    List1->Clear();
    for (QWidget* w : std::initializer_list<QWidget*> { Label8, List1, LstResult, LstResult2 })
        w->hide();
    Timer1.stop();
    Timer2.stop();
    LblSuccess->hide();
    LblDup->hide();
    LblNoFiles->hide();
    LblReady->setText(QStringLiteral("Getting info"));
    LblReady->show();
    LblCount->clear();
    LblAircraft->clear();
    // This shows all four progress labels; the two for the aircraft count are hidden again below,
    // as that number is only known after the scan.
    setProgressShown(true);
    Label6->hide();
    LblAircraft->hide();
}

void FrmFinder::showNoFiles(bool cutShort)
{
    // A walk cut short can end with nothing found, so the reason is told before the plain No files
    // found appears.
    if (cutShort)
        showMsgBox2(QString::fromLatin1(kCutShortText));
    setProgressShown(false);
    LblNoFiles->show();
    LblReady->hide();
    Timer2.start();
}

void FrmFinder::showFound(const QList<DescriptionFile>& files, const TypedRun& typed, bool cutShort)
{
    QStringList found;
    found.reserve(files.size());
    for (const DescriptionFile& file : files)
        found.append(file.path);
    const FinderOutput out = finderOutput(files, typed.start, typed.step, typed.speed, QDir::separator());
    DuplicateFound = out.duplicateFound;
    List1->setLines(found);
    LstResult2->setLines(out.listLines);
    LstResult->setLines(out.aircraftLines);
    LblAircraft->setText(QString::number(out.titleCount));

    QString error;
    // The second file is tried only if the first was written, and neither after a walk cut short.
    // At most one write can thus fail, and planesWritten alone tells which name belongs in the
    // message.
    const bool planesWritten
        = !cutShort && platform::writeLines(QString::fromLatin1(kNewPlanesFile), out.aircraftLines, &error);
    const bool listWritten
        = planesWritten && platform::writeLines(QString::fromLatin1(kNewPlanesListFile), out.listLines, &error);

    setProgressShown(false);
    LblReady->hide();
    // The files are written under bare names, so they land in the current folder; the labels show
    // that full path, or stay empty for a file not written.
    const QString here = AddBackslash(QDir::currentPath());
    LblFini->setText(planesWritten ? here + QString::fromLatin1(kNewPlanesFile) : QString());
    LblFini2->setText(listWritten ? here + QString::fromLatin1(kNewPlanesListFile) : QString());
    // Once both files are made, the lists stay hidden under the status labels until Timer1 fires
    // after 6 seconds.
    if (planesWritten && listWritten) {
        if (DuplicateFound)
            LblDup->show();
        LblSuccess->show();
        Timer1.start();
    } else {
        // Nothing claims the files were made; the lines are still there to be copied. The
        // results take the middle of the window, where the status labels stand, so "Ready"
        // stays hidden as it does once a successful run shows its results.
        showMsgBox2(cutShort ? QString::fromLatin1(kCutShortText)
                             : QStringLiteral("Unable to write ")
                    + QString::fromLatin1(planesWritten ? kNewPlanesListFile : kNewPlanesFile));
        LblReady->setText(QStringLiteral("Ready"));
        showResults();
    }

    LstResult->setHorizontalExtent(LstResult->widestLine());
    LstResult2->setHorizontalExtent(LstResult2->widestLine());
    List1->setSelected(0, true);
    // When no file holds a title this list is empty, and the call does nothing.
    LstResult2->setSelected(0, true);
}

void FrmFinder::showResults()
{
    for (QWidget* w : std::initializer_list<QWidget*> {
             LblFini, LblFini2, List1, LstResult, LstResult2, LblCount, Label3, Label6, Label8, LblAircraft })
        w->show();
}

void FrmFinder::Timer1_Timer()
{
    Timer1.stop();
    LblSuccess->hide();
    LblDup->hide();
    showResults();
}

void FrmFinder::Timer2_Timer()
{
    Timer2.stop();
    LblNoFiles->hide();
    LblReady->setText(QStringLiteral("Ready"));
    LblReady->show();
}

void FrmFinder::Command2_Click()
{
    // The pump lets clicks through during a run, and leaving then would take the window from under
    // it.
    if (m_running || waitOpen())
        return;
    Forms::show(QString::fromLatin1(WindowNames::frmSG));
    releaseButtonColours();
    Forms::unload(QString::fromLatin1(WindowNames::frmBrowser));
    Forms::unload(this);
}

void FrmFinder::releaseButtonColours()
{
    RemoveButtonColor(Command1);
    RemoveButtonColor(Command2);
}

void FrmFinder::mnuDocs_Click()
{
    openDocs(DocsPages::finder);
}
