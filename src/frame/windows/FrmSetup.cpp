/*
 * Lets the user edit the program's settings and writes them back to the settings file. Form_Load
 * reads the file into a SetupChoices and spreads it over the controls; CmdSave_Click collects the
 * controls with choices(), checks them, turns them into a SettingsRecord and writes that. In
 * between, the drive, folder and file lists feed each other, and their events decide which Select
 * buttons are enabled. Widgets must exist before they are connected, and the option buttons'
 * handlers rewrite the editor label, so the order of calls matters when values are loaded.
 */
#include "frame/windows/FrmSetup.h"

#include <QDir>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>

#include "frame/windows/Docs.h"
#include "frame/util/FileUtils.h"
#include "frame/windows/FrmMsgBox.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/Settings.h"
#include "frame/kit/VbColour.h"
#include "frame/kit/Wait.h"
#include "frame/kit/button.h"
#include "frame/util/modOS.h"
#include "frame/kit/WindowNames.h"
#include "frame/kit/Controls.h"

namespace {

const QString kInternalEditor = QString::fromLatin1(kInternalEditorText);

// The area under the menu bar, with the white line the window draws at its top.
class SetupClient : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawLine(0, 1, width(), 1);
    }
};

// A command button that works as an option: one of its frame's is down.
QPushButton* toggleButton(QPushButton* button)
{
    // Qt applies auto-exclusion among buttons with the same parent. The editor pair and the icon
    // pair therefore need a group box each; under one parent, choosing an icon style would release
    // the editor choice.
    button->setCheckable(true);
    button->setAutoExclusive(true);
    return button;
}

QFrame* line(QWidget* parent, QFrame::Shape shape)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(shape);
    frame->setFrameShadow(QFrame::Plain);
    return frame;
}

} // namespace

// --- The picked file ----------------------------------------------------------------------

QString pickedFilePath(const QString& folder, const QString& fileName)
{
    return DirList::joinName(folder, fileName);
}

// --- The window ----------------------------------------------------------------------------

FrmSetup::FrmSetup()
    : Form(QString::fromLatin1(kName))
{
    setWindowTitle(QStringLiteral("quenlo setup"));
    // Fixed border, no maximise or minimise button.
    setWindowFrame(WindowFrames::fixedWithClose);
    setSizeTwips(9015, 6720);
    // The connections need the pointers made here. It also means that states set during creation,
    // such as the checked OptNoXP or the first path of Dir1, run none of this window's handlers.
    createWidgets();
    connectWidgets();
}

void FrmSetup::createWidgets()
{
    menuBar = makeMenuBar(this);
    mnuDocs = menuBar->addAction(QStringLiteral("&Docs"));
    mnuDocs->setObjectName(QStringLiteral("mnuDocs"));
    mnuVersion = menuBar->addAction(QStringLiteral("&Version"));
    mnuVersion->setObjectName(QStringLiteral("mnuVersion"));
    client = new SetupClient(this);
    placeMenuBar(this, menuBar, client);
    // Set before the rows are built, because the caption widths below are measured with this font.
    client->setFont(tahoma(8.25));

    Label1 = makeLabel(client, "Label1", { 120, 90, 8775, 420 }, QStringLiteral("quenlo configuration utility"),
        { .font = tahoma(15.75, false, true), .alignment = Qt::AlignCenter });

    // Five rows on the left: captions, the value under them, the Select button at the right end.
    struct Row {
        // These are references to the window's own pointers, so an assignment through a row in the
        // loop fills the member itself, such as LblSimPath.
        QLabel*& first;
        QLabel*& second;
        QLabel*& value;
        QPushButton*& select;
        const char* firstText;
        const char* secondText;
        const char* names[4];
        const char* selectText;
    };
    Row rows[] = {
        { Label2, Label3, LblSimPath, CmdSimFolder, "Folder", "for the Flight Simulator",
            { "Label2", "Label3", "LblSimPath", "CmdSimFolder" }, "Select Folder" },
        { Label4, Label5, LblExeLoc, CmdExeLoc, "Location of FS9 start", ".exe file",
            { "Label4", "Label5", "LblExeLoc", "CmdExeLoc" }, "Select File" },
        { Label6, Label7, LblTxtPlans, CmdTrafficFolder, "Folder", "for TXT Flight Plans",
            { "Label6", "Label7", "LblTxtPlans", "CmdTrafficFolder" }, "Select Folder" },
        { Label8, Label9, LblBGL, CmdBGL, "Folder", "for BGL traffic files", { "Label8", "Label9", "LblBGL", "CmdBGL" },
            "Select Folder" },
        { Label11, Label12, LblEditor, CmdEditor, " Text editor", ".exe file",
            { "Label11", "Label12", "LblEditor", "CmdEditor" }, "Select Editor" },
    };
    // With a step of 810 the rows start at 630, 1440, 2250, 3060 and 3870. The last value label
    // ends at 3870 + 270 + 330 = 4470, above Label21 at 4650.
    int top = 630;
    for (Row& row : rows) {
        // The second caption follows the first where its text ends.
        const QString firstText = QString::fromLatin1(row.firstText);
        // The 4 spare pixels keep the caption from being clipped. If a pixel is 15 twips, a text
        // 30 pixels wide gives 34 * 15 = 510, so the second caption starts at 660 and gets the
        // remaining 3240 of the 3750 twips.
        const int firstWidth = pixelsToTwips(QFontMetrics(client->font()).horizontalAdvance(firstText) + 4);
        row.first = makeLabel(client, row.names[0], { 150, top, firstWidth, 240 }, firstText);
        row.second = makeLabel(client, row.names[1], { 150 + firstWidth, top, 3750 - firstWidth, 240 },
            QString::fromLatin1(row.secondText));
        row.value = makeLabel(client, row.names[2], { 120, top + 270, 3930, 330 }, QString(),
            { .back = colours::White, .alignment = Qt::AlignCenter });
        row.value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        row.select
            = makeButton(client, row.names[3], { 4170, top + 180, 1260, 390 }, QString::fromLatin1(row.selectText));
        // Nothing is picked yet; Dir1_Change and File1_Click enable the buttons that fit the pick.
        row.select->setEnabled(false);
        top += 810;
    }

    // Pickers on the right, hidden until the window has loaded.
    Label13 = makeLabel(client, "Label13", { 5610, 600, 3270, 450 },
        QStringLiteral("Double click Folder or Filename then press Select"),
        { .alignment = Qt::AlignCenter, .wordWrap = true });
    Drive1 = new DriveList(client);
    placeControl(Drive1, "Drive1", { 5610, 1110, 3270, 330 });
    Dir1 = new DirList(client);
    placeControl(Dir1, "Dir1", { 5610, 1500, 3270, 1890 });
    File1 = new FileListBox(QStringLiteral("*.exe*"), client);
    placeControl(File1, "File1", { 5610, 3450, 3270, 1260 });
    // Like the platform's pickers, they start at the current folder.
    Dir1->setPath(QDir::currentPath());
    // Dir1_Change is not connected yet, so the file list and the drive list are brought into line
    // by hand.
    File1->setPath(Dir1->Path());
    Drive1->showDriveOf(Dir1->Path());
    Drive1->hide();
    Dir1->hide();
    File1->hide();

    // Airport information, under the editor row.
    CmdICAO = makeButton(client, "CmdICAO", { 120, 4830, 1680, 360 }, QStringLiteral("Get Airport Info"));
    Label22 = makeLabel(client, "Label22", { 1860, 4890, 150, 240 }, QStringLiteral("<"));
    Line1 = line(client, QFrame::HLine);
    placeControl(Line1, "Line1", { 2040, 4995, 600, 45 });
    Line2 = line(client, QFrame::VLine);
    placeControl(Line2, "Line2", { 2625, 4770, 45, 255 });
    Line3 = line(client, QFrame::HLine);
    placeControl(Line3, "Line3", { 2625, 4755, 180, 45 });
    Label21 = makeLabel(client, "Label21", { 2850, 4650, 1950, 240 }, QStringLiteral("Info already present"));
    // The casts give the braced list one element type; QLabel* and QFrame* side by side would not
    // let the loop deduce it.
    for (QWidget* w : { static_cast<QWidget*>(Label21), static_cast<QWidget*>(Label22), static_cast<QWidget*>(Line1),
             static_cast<QWidget*>(Line2), static_cast<QWidget*>(Line3) })
        w->hide();

    // Bottom row: editor options, sound, delay, menu icons, Save.
    constexpr int bottom = 5280;
    Frame1 = makeFrame(client, "Frame1", { 120, bottom, 1860, 840 }, QStringLiteral("Text Editor"));
    OptInternal = toggleButton(makeButton(Frame1, "OptInternal", { 90, 300, 810, 420 }, QStringLiteral("Internal")));
    OptExternal = toggleButton(makeButton(Frame1, "OptExternal", { 960, 300, 810, 420 }, QStringLiteral("External")));
    // Disabled until Form_Load has dealt with the settings file, so that a click cannot get in
    // ahead of the loaded choice.
    OptInternal->setEnabled(false);
    OptExternal->setEnabled(false);

    Frame2 = makeFrame(client, "Frame2", { 2070, bottom, 780, 840 }, QStringLiteral("Sound"));
    ChkSound = makeCheckBox(Frame2, "ChkSound", { 270, 360, 300, 300 }, QString());
    ChkSound->setChecked(true);

    Frame3 = makeFrame(client, "Frame3", { 2940, bottom, 2100, 840 }, QStringLiteral("TTools Close Delay (secs)"));
    TxtTTdelay = makeTextBox(
        Frame3, "TxtTTdelay", { 675, 330, 750, 360 }, QStringLiteral("2"), { .alignment = Qt::AlignCenter });
    // One line only: a pasted line break would become a line of the settings file.
    connect(TxtTTdelay, &QLineEdit::textChanged, TxtTTdelay, [box = TxtTTdelay](const QString& text) {
        // A pasted "2", line break, "5" is cut to "2". The setText below raises textChanged once
        // more, but that text has no break left, so the handler ends there.
        const qsizetype cut = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
        if (cut >= 0)
            box->setText(text.left(cut));
    });

    Frame4 = makeFrame(client, "Frame4", { 5130, bottom, 1770, 840 }, QStringLiteral("Menu Icons"));
    OptXP = toggleButton(makeButton(Frame4, "OptXP", { 90, 300, 780, 420 }, QStringLiteral("XP Style")));
    OptNoXP = toggleButton(makeButton(Frame4, "OptNoXP", { 900, 300, 780, 420 }, QStringLiteral("Norm")));
    OptNoXP->setChecked(true);

    CmdSave = makeButton(client, "CmdSave", { 6990, bottom + 90, 1890, 750 }, QStringLiteral("Save Files and  Return"));
}

void FrmSetup::connectWidgets()
{
    connect(mnuDocs, &QAction::triggered, this, &FrmSetup::mnuDocs_Click);
    connect(mnuVersion, &QAction::triggered, this, &FrmSetup::mnuVersion_Click);
    connect(Drive1, &DriveList::Change, this, &FrmSetup::Drive1_Change);
    connect(Dir1, &DirList::Change, this, &FrmSetup::Dir1_Change);
    connect(File1, &FileListBox::Click, this, &FrmSetup::File1_Click);
    // An option's click runs when it becomes the chosen one, by the user or by code.
    connect(OptInternal, &QPushButton::toggled, this, [this](bool on) {
        if (on)
            OptInternal_Click();
    });
    connect(OptExternal, &QPushButton::toggled, this, [this](bool on) {
        if (on)
            OptExternal_Click();
    });
    connect(CmdSimFolder, &QPushButton::clicked, this, &FrmSetup::CmdSimFolder_Click);
    connect(CmdExeLoc, &QPushButton::clicked, this, &FrmSetup::CmdExeLoc_Click);
    connect(CmdTrafficFolder, &QPushButton::clicked, this, &FrmSetup::CmdTrafficFolder_Click);
    connect(CmdBGL, &QPushButton::clicked, this, &FrmSetup::CmdBGL_Click);
    connect(CmdEditor, &QPushButton::clicked, this, &FrmSetup::CmdEditor_Click);
    connect(CmdSave, &QPushButton::clicked, this, &FrmSetup::CmdSave_Click);
    connect(CmdICAO, &QPushButton::clicked, this, &FrmSetup::CmdICAO_Click);
}

QList<QPushButton*> FrmSetup::buttons() const
{
    // These are the buttons that get a colour through SetButtonForeColor. A button that is newly
    // coloured must be added here too, or releaseButtonColours will miss it.
    return { CmdSimFolder, CmdExeLoc, CmdTrafficFolder, CmdBGL, CmdEditor, CmdICAO, CmdSave };
}

void FrmSetup::Form_Load()
{
    Show();
    SetButtonForeColor(CmdSave, colours::Green);
    centre();
    // The set-up window stands in for the main window while it is open.
    Forms::unload(QString::fromLatin1(WindowNames::frmSG));

    // The file's presence alone decides this; its contents are not looked at here.
    showAirportInfoPresent(PathExists(QStringLiteral("QL.ql")));

    SetupChoices read;
    SettingsRecord settings;
    const SettingsRead fileRead = readSettings(settings);
    // Keeps just the lines that came from the file: with linesRead at 5, the first five entries.
    LstCfg = settings.lines().mid(0, settings.linesRead);
    // TooShort is let through because setupChoicesFromSettings below has the last word on whether
    // there is enough to use. Any other result leads straight to the defaults.
    bool fromFile = fileRead == SettingsRead::Read || fileRead == SettingsRead::TooShort;
    if (fromFile) {
        int osCode = 0;
        // The system version is asked for only when the record is in the short form; otherwise the
        // code passed on stays 0.
        if (settings.isShortForm()) {
            long errNumber = 0;
            QString errSource, errText;
            GetOSVersion(errNumber, errSource, errText);
            osCode = int(OSVersionCode);
        }
        // A file too short to hold the window's seven values counts as missing.
        fromFile = setupChoicesFromSettings(settings, osCode, read);
    }
    // The controls are touched only after the whole record was accepted, so a refused file leaves
    // no half-loaded values in the window.
    if (fromFile) {
        TxtTTdelay->setText(read.delay);
        ChkSound->setChecked(read.sound);
        LblBGL->setText(read.bgl);
        if (read.internalEditor) {
            // Checking the button runs OptInternal_Click, which writes the label itself, so
            // read.editor is not needed in this branch.
            OptInternal->setChecked(true);
        } else {
            // The option's click clears the label, so the path goes in after it.
            OptExternal->setChecked(true);
            LblEditor->setText(read.editor);
        }
        LblExeLoc->setText(read.exeLoc);
        LblSimPath->setText(read.simPath);
        LblTxtPlans->setText(read.txtPlans);
        (read.xpStyle ? OptXP : OptNoXP)->setChecked(true);
    }

    OptInternal->setEnabled(true);
    OptExternal->setEnabled(true);
    // Defaults for a missing or refused file: internal editor and XP icons. Sound and delay keep
    // what createWidgets gave them, on and "2", and the four path labels stay empty.
    if (!fromFile) {
        OptInternal->setChecked(true);
        OptXP->setChecked(true);
    }

    Dir1->show();
    Drive1->show();
    File1->show();
}

void FrmSetup::showAirportInfoPresent(bool present)
{
    for (QWidget* w : { static_cast<QWidget*>(Label21), static_cast<QWidget*>(Label22), static_cast<QWidget*>(Line1),
             static_cast<QWidget*>(Line2), static_cast<QWidget*>(Line3) })
        w->setVisible(present);
    // The button is offered only while the information is absent: present gives a grey, disabled
    // button and the marker lines, absent a green, enabled one without them.
    CmdICAO->setEnabled(!present);
    SetButtonForeColor(CmdICAO, present ? colours::Grey : colours::Green);
}

SetupChoices FrmSetup::choices() const
{
    // Takes the texts as they stand, without trimming or checking; CmdSave_Click hands the result
    // to setupSaveCheck before anything is written.
    SetupChoices c;
    c.internalEditor = OptInternal->isChecked();
    c.editor = LblEditor->text();
    c.simPath = LblSimPath->text();
    c.exeLoc = LblExeLoc->text();
    c.txtPlans = LblTxtPlans->text();
    c.bgl = LblBGL->text();
    c.delay = TxtTTdelay->text();
    c.sound = ChkSound->isChecked();
    c.xpStyle = OptXP->isChecked();
    return c;
}

// --- Pickers -------------------------------------------------------------------------------

void FrmSetup::setFolderButtons(bool enabled)
{
    // The folder buttons and the file buttons take turns. Opening a folder enables these three and
    // disables the file pair, clicking a file does the reverse, and an accepted pick disables the
    // group it came from.
    for (QPushButton* b : { CmdSimFolder, CmdTrafficFolder, CmdBGL }) {
        b->setEnabled(enabled);
        SetButtonForeColor(b, enabled ? colours::Green : colours::Grey);
    }
}

void FrmSetup::setFileButtons(bool enabledEditor, bool enabledExe)
{
    CmdEditor->setEnabled(enabledEditor);
    SetButtonForeColor(CmdEditor, enabledEditor ? colours::Green : colours::Grey);
    CmdExeLoc->setEnabled(enabledExe);
    SetButtonForeColor(CmdExeLoc, enabledExe ? colours::Green : colours::Grey);
}

void FrmSetup::Drive1_Change()
{
    // Read before setPath is tried, so the drive list can be set back to the folder still shown if
    // the new drive does not open.
    const QString previous = Dir1->Path();
    if (!Dir1->setPath(Drive1->Drive())) {
        // A drive that cannot be read: stay where the folder list is.
        Drive1->showDriveOf(previous);
        return;
    }
    Dir1->Refresh();
    File1->Refresh();
}

void FrmSetup::Dir1_Change()
{
    // selectFolder relies on this: it takes File1's path as the folder that is open in Dir1.
    File1->setPath(Dir1->Path());
    setFolderButtons(true);
    setFileButtons(false, false);
}

void FrmSetup::File1_Click()
{
    setFolderButtons(false);
    // The editor button follows the external option, because with the internal editor LblEditor
    // holds the fixed text and not a path. The button for the start file is enabled in both cases.
    setFileButtons(OptExternal->isChecked(), true);
}

void FrmSetup::OptInternal_Click()
{
    Label12->setEnabled(false);
    // Replaces any path picked earlier; going back to the external editor means picking the file
    // again.
    LblEditor->setText(kInternalEditor);
}

void FrmSetup::OptExternal_Click()
{
    Label12->setEnabled(true);
    // Removes the internal editor's text so that it cannot be taken for a path. Code that loads a
    // stored path must fill the label after this has run.
    LblEditor->clear();
}

void FrmSetup::selectFolder(QLabel* target)
{
    // A folder clicked once but not opened is the one the user means.
    const QString highlighted = Dir1->List(Dir1->ListIndex());
    // With D:\fs9 open and D:\fs9\scenery highlighted, the subfolder is opened first and
    // Dir1->Path() below then names it. With no highlight, or with the open folder itself
    // highlighted, the open folder is taken as it is.
    if (!highlighted.isEmpty() && highlighted != File1->Path() && !Dir1->setPath(highlighted))
        return; // it cannot be opened: keep the value the label had
    // After a refusal the folder buttons stay enabled, so another folder can be tried at once.
    if (acceptValue(target, Dir1->Path(), SettingsValue::Folder))
        setFolderButtons(false);
}

bool FrmSetup::acceptValue(QLabel* target, const QString& value, SettingsValue kind)
{
    // An empty string means the value is accepted; anything else is the text to show the user.
    const QString refusal = settingsValueRefusal(value, kind);
    if (!refusal.isEmpty()) {
        // 0 gives the notice its error look and must be set before showMsgBox, since the look is
        // chosen when the notice loads.
        ConfirmAnswer = 0;
        showMsgBox(refusal);
        return false;
    }
    target->setText(value);
    return true;
}

void FrmSetup::CmdSimFolder_Click()
{
    selectFolder(LblSimPath);
}

void FrmSetup::CmdTrafficFolder_Click()
{
    selectFolder(LblTxtPlans);
}

void FrmSetup::CmdBGL_Click()
{
    selectFolder(LblBGL);
}

void FrmSetup::CmdEditor_Click()
{
    // Both groups are disabled before the name is looked at, so whatever the outcome, the user has
    // to click a file or change folder before the next pick.
    setFolderButtons(false);
    setFileButtons(false, false);
    const QString name = File1->FileName();
    if (name.isEmpty())
        return;
    acceptValue(LblEditor, pickedFilePath(File1->Path(), name), SettingsValue::File);
}

void FrmSetup::CmdExeLoc_Click()
{
    setFolderButtons(false);
    setFileButtons(false, false);
    const QString name = File1->FileName();
    // Case is ignored, so FS9.EXE passes as well. An empty name, with no file selected, falls
    // through to the notice below.
    if (!name.isEmpty() && name.contains(QLatin1String(".exe"), Qt::CaseInsensitive)) {
        acceptValue(LblExeLoc, pickedFilePath(File1->Path(), name), SettingsValue::File);
        return;
    }
    showMsgBox(QStringLiteral("The file chosen is not an executable file"));
}

// --- Save ----------------------------------------------------------------------------------

void FrmSetup::CmdSave_Click()
{
    // The wait further down lets events through, so a second click can arrive while the first save
    // is still under way; it is dropped here.
    if (m_saving || waitOpen())
        return;
    const SetupChoices c = choices();
    QString message;
    // 0 means that every check passed; otherwise the number tells which check failed and message
    // holds the text for the user.
    const int failed = setupSaveCheck(c, &message);
    if (failed != 0) {
        // Codes from 6 up force the error look. For a lower code, such as 3, ConfirmAnswer stays
        // as it was and decides the look.
        if (failed >= 6)
            ConfirmAnswer = 0;
        showMsgBox(message);
        return;
    }

    const SettingsRecord settings = setupSettings(c);
    // Set before the write, so LstCfg2 holds the intended lines even if writing fails.
    LstCfg2 = settings.lines();
    QString error;
    // On failure the window stays open with the user's choices in place, and SetupSaved is left
    // alone.
    if (!writeSettings(settings, &error)) {
        ConfirmAnswer = 0;
        showMsgBox(QStringLiteral("Settings not saved: ") + error);
        return;
    }
    {
        // Let the file settle before the main window reads it; Save is held back meanwhile.
        m_saving = true;
        // The window may be destroyed while waitMs runs. self is tested first because
        // isUnloading() is a call on this object and must not be made once it is gone; for the
        // same reason the early return leaves m_saving untouched.
        const QPointer<FrmSetup> self(this);
        // Destroyed at the end of this block, before the main window is shown.
        const WaitScope scope;
        waitMs(1500);
        if (!self || isUnloading())
            return; // the window was closed during the wait
        m_saving = false;
    }
    // Reached only after a successful write and a completed wait, and set before the main window
    // is shown so that it is in place by then.
    SetupSaved = QStringLiteral("YES");
    // Form_Unload does this again when the window goes, so RemoveButtonColor meets the same
    // buttons twice on this path.
    releaseButtonColours();
    // Shown before the other two are unloaded, so the program is not left without a window in
    // between.
    Forms::show(QString::fromLatin1(WindowNames::frmSG));
    Forms::unload(QString::fromLatin1(WindowNames::frmBrowser));
    Forms::unload(this);
}

// --- Menus and other buttons ---------------------------------------------------------------

void FrmSetup::mnuDocs_Click()
{
    openDocs(DocsPages::help);
}

void FrmSetup::mnuVersion_Click()
{
    Forms::show(QString::fromLatin1(WindowNames::FrmVersion));
}

void FrmSetup::CmdICAO_Click()
{
    Forms::show(QString::fromLatin1(WindowNames::frmICAO));
}

// --- Closing and repainting ----------------------------------------------------------------

bool FrmSetup::Form_QueryUnload(UnloadMode mode)
{
    // The close box ends the program: every window goes, this one last.
    if (mode == UnloadMode::FormControlMenu)
        UnloadAllForms(this);
    // False lets the unload go on; this window does not hold it back in any mode.
    return false;
}

void FrmSetup::releaseButtonColours()
{
    for (QPushButton* b : buttons())
        RemoveButtonColor(b);
}

void FrmSetup::Form_Unload()
{
    releaseButtonColours();
}

void FrmSetup::Form_Paint()
{
    // Each repaint centres the window again, so a position set elsewhere does not last.
    centre();
}
