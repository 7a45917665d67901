/*
 * Lets the user pick two or more plan files, name the result and write them joined into one new
 * file. The list behind it all is chosen: a pick in List1 goes through List1_Click into chosen,
 * and the highlights, List2 and the state of the Merge button are then set from it.
 * CmdAppend_Click checks the name, asks before an existing file is replaced and hands the work to
 * mergePlans. Both ways out put their outcome in MergeResult before backToMainWindow shows the
 * main window and unloads this one.
 */
#include "FrmMerge.h"

#include "MergePlan.h"
#include "authoring/files/PlanFiles.h"

#include "frame/windows/Docs.h"
#include "frame/kit/Controls.h"
#include "frame/util/FileUtils.h"
#include "frame/windows/FrmMsgBox2.h"
#include "frame/windows/FrmOverwrite.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/Settings.h"
#include "frame/kit/VbColour.h"
#include "frame/kit/Wait.h"
#include "frame/kit/WindowNames.h"
#include "frame/kit/button.h"
#include "platform/Paths.h"
#include "traffic/window/frmRefresh.h"

#include <QAction>
#include <QDateTime>
#include <QMenuBar>
#include <QPointer>

FrmMerge::FrmMerge()
    : Form(QString::fromLatin1(kName))
{
    setWindowTitle(QStringLiteral("quenlo flight plan merger"));
    // Fixed border, no minimise, maximise or close box.
    setWindowFrame(WindowFrames::fixedWithoutClose);
    setSizeTwips(6525, 4080);
    setBackColour(this, 0x80000005); // the system's window colour
    setFont(tahoma(8.25));
    setTopLine(vbColour(colours::White));
    createWidgets();
    connectWidgets();
}

void FrmMerge::createWidgets()
{
    menuBar = makeMenuBar(this);
    mnuDocs = menuBar->addAction(QStringLiteral("&Docs"));
    mnuDocs->setObjectName(QStringLiteral("mnuDocs"));
    // The client area below the menu bar; see-through, so the window's top line shows.
    auto* client = new QWidget(this);
    placeMenuBar(this, menuBar, client);

    const Look title {
        .font = tahoma(14.25, false, true), .fore = 0x6C676D, .alignment = Qt::AlignRight | Qt::AlignVCenter
    };
    Label1 = makeLabel(client, "Label1", { 240, 60, 2400, 375 }, QStringLiteral("choose files "), title);
    Label2 = makeLabel(client, "Label2", { 3840, 60, 2400, 375 }, QStringLiteral("selected files "), title);

    List1 = makeList(client, "List1", { 240, 480, 2400, 1860 });
    // In this mode a click toggles one row and leaves the others as they are, which is what lets
    // selectionChanged report a single pick.
    List1->setSelectionMode(QAbstractItemView::MultiSelection);
    List2 = makeList(client, "List2", { 3840, 480, 2400, 1860 });
    List2->setSelectionMode(QAbstractItemView::SingleSelection);
    // The arrows fill the gap between the lists exactly: List1 ends at 240 + 2400 = 2640, and 1200
    // more gives 3840, where List2 begins.
    Label3 = makeLabel(client, "Label3", { 2640, 1260, 1200, 255 }, QStringLiteral(" >    >    >    >"),
        { .fore = 0x4000, .alignment = Qt::AlignCenter });

    Label5 = makeLabel(client, "Label5", { 240, 2370, 2160, 255 }, QStringLiteral("Click to select or deselect"));
    const QFont impact = windowsFont(QStringLiteral("Impact"), 12, true);
    LblFlash = makeLabel(
        client, "LblFlash", { 2400, 2340, 240, 330 }, QStringLiteral("^"), { .font = impact, .fore = colours::Green });

    Label4 = makeLabel(client, "Label4", { 3840, 2370, 2400, 255 }, QStringLiteral("Select name for merged file"),
        { .alignment = Qt::AlignCenter });
    Text1 = makeTextBox(client, "Text1", { 3840, 2640, 2400, 315 }, QString(), { .alignment = Qt::AlignCenter });

    CmdAppend = makeButton(client, "CmdAppend", { 3840, 3060, 1140, 375 }, QStringLiteral("Merge"));
    Command1 = makeButton(client, "Command1", { 5100, 3060, 1140, 375 }, QStringLiteral("Return"));

    Timer1.setInterval(2000);
    Timer2.setInterval(6000);
}

void FrmMerge::connectWidgets()
{
    connect(mnuDocs, &QAction::triggered, this, &FrmMerge::mnuDocs_Click);
    // A pick is one file's selection toggled, by a click or by Space. The current row moving
    // with the arrows toggles nothing; any other change (Ctrl+A) is undone, so that the
    // highlighted files are always the chosen ones.
    connect(List1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        [this](const QItemSelection& selected, const QItemSelection& deselected) {
            // setSelected emits this signal before it returns. Without the flag, a highlight set
            // by the code would count as a new pick and toggle the file again.
            if (m_showingChosen)
                return;
            // A row appears in one of the two lists, depending on which way it went. One row is a
            // pick; if Ctrl+A adds two rows, the size is 2 and the old highlights are put back.
            const QModelIndexList toggled = selected.indexes() + deselected.indexes();
            if (toggled.size() == 1)
                List1_Click(toggled.first().row());
            else
                highlightChosen();
        });
    connect(CmdAppend, &QPushButton::clicked, this, &FrmMerge::CmdAppend_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmMerge::Command1_Click);
    connect(&Timer1, &QTimer::timeout, this, &FrmMerge::Timer1_Timer);
    connect(&Timer2, &QTimer::timeout, this, &FrmMerge::Timer2_Timer);
}

void FrmMerge::Form_Load()
{
    centre();
    // Nothing is chosen yet; showChosen enables the button once there are two files.
    CmdAppend->setEnabled(false);
    SetButtonForeColor(CmdAppend, colours::Grey);
    SetButtonForeColor(Command1, colours::Blue);
    Text1->setText(dateFileName(QDateTime::currentDateTime()));

    readSettings(settings);
    if (settings.linesRead >= 4)
        File1.setPath(settings.plansFolder);
    // The file list is in the sorted list's order already: alphabetical, ignoring case.
    List1->addItems(planFileCandidates(File1.items()));
    Timer1.start();
    Timer2.start();
}

bool FrmMerge::Form_QueryUnload(UnloadMode mode)
{
    // No close box: the merger is left through Return.
    return mode == UnloadMode::FormControlMenu;
}

void FrmMerge::Form_Unload()
{
    Timer1.stop();
    Timer2.stop();
}

// Uses the same test as Form_Load: the folder counts only when at least four settings lines were
// read, otherwise the result is empty.
QString FrmMerge::plansFolder() const
{
    return settings.linesRead >= 4 ? settings.plansFolder : QString();
}

void FrmMerge::showChosen()
{
    List2->clear();
    List2->addItems(chosen.items());
    // Merging needs two files, so dropping from two to one turns the button grey again.
    const bool enough = chosen.ListCount() >= 2;
    CmdAppend->setEnabled(enough);
    SetButtonForeColor(CmdAppend, enough ? colours::Green : colours::Grey);
}

// Runs after Qt has already changed the row's highlight. The row is therefore set to match chosen
// at the end, whether the pick was accepted or not.
void FrmMerge::List1_Click(int index)
{
    if (index < 0 || index >= List1->count())
        return;
    QListWidgetItem* item = List1->item(index);
    const QString name = item->text();
    const bool held = waitOpen(); // while the overwrite question waits the item keeps its state
    // For a file not yet chosen, toggleChosen adds it and returns true, so the row stays
    // highlighted. During a wait chosen is only looked up: the same file gives -1, and the row
    // loses the highlight the click gave it.
    const bool isChosen = held ? chosen.findExact(name) >= 0 : toggleChosen(chosen, name);
    m_showingChosen = true;
    item->setSelected(isChosen);
    m_showingChosen = false;
    if (!held)
        showChosen();
}

void FrmMerge::highlightChosen()
{
    m_showingChosen = true;
    for (int row = 0; row < List1->count(); ++row) {
        QListWidgetItem* item = List1->item(row);
        const bool isChosen = chosen.findExact(item->text()) >= 0;
        if (item->isSelected() != isChosen)
            item->setSelected(isChosen);
    }
    m_showingChosen = false;
}

void FrmMerge::CmdAppend_Click()
{
    // The window still gets events while the overwrite question waits, so a second merge must not
    // start from here. The count is checked again and does not rely on the button being disabled.
    if (waitOpen() || chosen.ListCount() < 2)
        return;
    // An empty box is caught on the text as typed, before withTxtExtension gets to change it.
    if (Text1->text().isEmpty()) {
        showMsgBox2(mergeNameProblem(Text1->text()));
        return;
    }
    // The completed name goes back into the box, so the user sees the very name that is checked,
    // asked about and written.
    Text1->setText(withTxtExtension(Text1->text()));
    const QString name = Text1->text();
    if (const QString problem = mergeNameProblem(name); !problem.isEmpty()) {
        showMsgBox2(problem);
        return;
    }

    const QString folder = plansFolder();
    if (PathExists(platform::joinPath(folder, name))) {
        // askOverwrite returns only after a wait in which this window may be unloaded or deleted.
        // The pointer is tested first, because isUnloading() is itself a call on this object. The
        // folder and name were copied before the wait, so the answer applies to the file that was
        // asked about.
        QPointer<FrmMerge> self(this);
        const int answer = askOverwrite(QStringLiteral("Yes"));
        if (!self || isUnloading())
            return;
        // Only 1 means yes. Any other answer leaves the merger open with its picks and name
        // intact.
        if (answer != 1) {
            NoticeCode.clear();
            return;
        }
    }

    QString problem;
    // On failure the window stays open with everything still chosen, so the user can correct the
    // cause and press Merge again.
    if (!mergePlans(folder, chosen.items(), name, &problem)) {
        showMsgBox2(problem);
        return;
    }
    // Recorded for the main window only now that the file is there.
    recordWrittenPlan(Forms::ref<frmRefresh>()->LstTxtPlans, name, false);
    MergeResult = name;
    backToMainWindow();
}

void FrmMerge::Command1_Click()
{
    // Leaving during the overwrite question would unload the window while CmdAppend_Click is still
    // waiting inside it.
    if (waitOpen())
        return;
    MergeResult = QStringLiteral("NoMerge");
    backToMainWindow();
}

// Callers set MergeResult first. The colours are released while the buttons still exist, and the
// unload comes last because the form must not be used after it.
void FrmMerge::backToMainWindow()
{
    releaseButtonColours();
    Forms::show(QString::fromLatin1(WindowNames::frmSG));
    Forms::unload(this);
}

void FrmMerge::releaseButtonColours()
{
    RemoveButtonColor(CmdAppend);
    RemoveButtonColor(Command1);
}

void FrmMerge::mnuDocs_Click()
{
    openDocs(DocsPages::merge);
}

// The two timers take turns, each stopping itself and starting the other: the mark is shown for 6
// seconds and hidden for 2. Form_Load starts both, but this timeout at 2 seconds restarts Timer2,
// so the first hide comes at 8 seconds and not at 6.
void FrmMerge::Timer1_Timer()
{
    Timer1.stop();
    LblFlash->show();
    Timer2.start();
}

void FrmMerge::Timer2_Timer()
{
    Timer2.stop();
    LblFlash->hide();
    Timer1.start();
}
