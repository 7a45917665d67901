#include "FrmFinder.h"

#include "FinderScan.h"

#include "frame/FileUtils.h"
#include "frame/FrmMsgBox2.h"
#include "frame/ModuleVars.h"
#include "frame/Settings.h"
#include "frame/VbColour.h"
#include "frame/Wait.h"
#include "frame/button.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenuBar>
#include <QPointer>

namespace {

QFont makeFont(const char* family, double points, bool italic = false, bool bold = false)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setItalic(italic);
    f.setBold(bold);
    return f;
}

void setTextColour(QWidget* widget, quint32 colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, vbColour(colour));
    widget->setPalette(p);
}

QRect twips(int left, int top, int width, int height)
{
    return { twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height) };
}

} // namespace

FrmFinder::FrmFinder()
    : Form(QString::fromLatin1(kName))
{
    setWindowTitle(QStringLiteral("quenlo finder"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setSizeTwips(9015, 6720);
    setFixedSize(size());
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, vbColour(0xFFE8DF));
    setPalette(back);
    setFont(makeFont("Tahoma", 8.25));
    setTopLine(vbColour(colours::White));
    createWidgets();
    connectWidgets();
}

void FrmFinder::createWidgets()
{
    menuBar = new QMenuBar(this);
    mnuDocs = menuBar->addAction(QStringLiteral("  &Docs"));
    mnuDocs->setObjectName(QStringLiteral("mnuDocs"));
    const int menuHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, width(), menuHeight);

    const auto place = [menuHeight](QWidget* widget, const char* name, const QRect& where) {
        widget->setObjectName(QString::fromLatin1(name));
        widget->setGeometry(where.translated(0, menuHeight));
    };
    const auto label = [this, &place](const char* text, const char* name, const QRect& where) {
        auto* l = new QLabel(QString::fromLatin1(text), this);
        place(l, name, where);
        return l;
    };
    const auto status = [&label](const char* text, const char* name, quint32 colour) {
        QLabel* l = label(text, name, twips(180, 2880, 8595, 480));
        l->setFont(makeFont("Tahoma", 15.75, true));
        l->setAlignment(Qt::AlignCenter);
        setTextColour(l, colour);
        return l;
    };
    const auto edit = [this, &place](const char* text, const char* name, const QRect& where) {
        auto* e = new QLineEdit(QString::fromLatin1(text), this);
        place(e, name, where);
        return e;
    };

    LblTitle1 = label("aircraft", "LblTitle1", twips(180, 0, 1500, 420));
    LblTitle2 = label("finder", "LblTitle2", twips(1560, 0, 1500, 420));
    for (QLabel* title : { LblTitle1, LblTitle2 }) {
        title->setFont(makeFont("Tahoma", 15.75, true));
        setTextColour(title, 0x6C676D);
    }
    Label3 = label("Files Found", "Label3", twips(7200, 0, 1575, 225));
    LblCount = label("", "LblCount", twips(7200, 225, 1575, 225));
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LblCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    List1 = new FinderList(this);
    place(List1, "List1", twips(180, 465, 8595, 1425));

    LblFini2 = label("", "LblFini2", twips(180, 1920, 3810, 210));
    LblFini = label("", "LblFini", twips(4110, 1920, 4665, 210));
    for (QLabel* path : { LblFini, LblFini2 }) {
        path->setFont(makeFont("Small Fonts", 6.75));
        path->setAlignment(Qt::AlignCenter);
        setTextColour(path, colours::Green);
    }
    LstResult2 = new FinderList(this);
    place(LstResult2, "LstResult2", twips(180, 2145, 3810, 2205));
    LstResult = new FinderList(this);
    place(LstResult, "LstResult", twips(4110, 2145, 4665, 2205));

    LblReady = status("Ready", "LblReady", colours::Green);
    LblNoFiles = status("No files found", "LblNoFiles", colours::DarkRed);
    LblSuccess = status("Files Made", "LblSuccess", colours::Green);
    LblDup = status("Duplicate Detected", "LblDup", colours::DarkRed);
    LblDup->setGeometry(LblDup->geometry().translated(0, twipsToPixels(480)));

    Label6 = label("Aircraft Found", "Label6", twips(180, 4380, 1575, 225));
    LblAircraft = label("", "LblAircraft", twips(1800, 4380, 1200, 225));
    LblAircraft->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label8 = label("Result", "Label8", twips(4110, 4380, 4665, 225));
    Label8->setAlignment(Qt::AlignCenter);

    Label1 = label("File Path", "Label1", twips(180, 4740, 900, 315));
    Text1 = edit(kFinderDefaultFolder, "Text1", twips(1080, 4740, 7695, 315));
    Text1->setAlignment(Qt::AlignCenter);

    Label4 = label("Aircraft # Start", "Label4", twips(180, 5220, 1320, 225));
    TxtStart = edit("4000", "TxtStart", twips(180, 5460, 1320, 315));
    Label5 = label("Increment AC # by", "Label5", twips(1620, 5220, 1560, 225));
    CmbIncrement = new QComboBox(this);
    place(CmbIncrement, "CmbIncrement", twips(1620, 5460, 1320, 315));
    CmbIncrement->addItems({ QStringLiteral(" 1"), QStringLiteral(" 2"), QStringLiteral(" 5"), QStringLiteral(" 10"),
        QStringLiteral(" 20"), QStringLiteral(" 50"), QStringLiteral(" 100") });
    Label2 = label("Cruise Speed", "Label2", twips(3180, 5220, 1200, 225));
    TxtSpeed = edit("300", "TxtSpeed", twips(3180, 5460, 1200, 315));
    TxtSpeed->setMaxLength(4);

    Command1 = new QPushButton(QStringLiteral("Go !"), this);
    place(Command1, "Command1", twips(5700, 5280, 1440, 495));
    Command2 = new QPushButton(QStringLiteral("Return"), this);
    place(Command2, "Command2", twips(7335, 5280, 1440, 495));
    CmdDummy = new QPushButton(this);
    place(CmdDummy, "CmdDummy", twips(-3000, -3000, 300, 300));

    LstResult->setFont(makeFont("Tahoma", 8.25));
    LstResult2->setFont(LstResult->font());

    for (QWidget* w : std::initializer_list<QWidget*> { List1, LstResult, LstResult2, LblNoFiles, LblSuccess, LblDup })
        w->hide();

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

void FrmFinder::Command1_Click()
{
    // One run at a time; a click during a run (or during another window's wait) is dropped.
    if (m_running || waitOpen())
        return;
    m_running = true;
    WaitScope waiting; // a window unloaded meanwhile stays whole until the run has returned
    QPointer<FrmFinder> self(this);
    const auto alive = [&] { return self && !self->isUnloading(); };
    // Keeps the window painting, at most every 100 ms.
    QElapsedTimer runClock;
    runClock.start();
    QElapsedTimer sincePump;
    sincePump.start();
    const auto pump = [&](bool force = false) {
        if (force || sincePump.elapsed() >= 100) {
            QCoreApplication::processEvents();
            sincePump.restart();
        }
        return alive();
    };

    CmdDummy->setFocus();
    DuplicateFound = false;
    // What the user had typed when the run started.
    const QString folder = finderFolder(Text1->text());
    const qint64 start = wholeNumberPart(TxtStart->text());
    const qint64 step = wholeNumberPart(CmbIncrement->currentText());
    const QString speed = CruiseSpeed;

    LblFini->hide();
    LblFini2->hide();
    LstResult->Clear();
    LstResult2->Clear();
    List1->Clear();
    LstAircraft.clear();
    LstTemp1.clear();
    for (QWidget* w : std::initializer_list<QWidget*> { Label8, List1, LstResult, LstResult2 })
        w->hide();
    Timer1.stop();
    Timer2.stop();
    LblSuccess->hide();
    LblDup->hide();
    LblNoFiles->hide();
    LblReady->setText(QStringLiteral("Getting info"));
    LblReady->show();
    LblCount->setText(QStringLiteral("0"));
    LblAircraft->setText(QStringLiteral("0"));
    setProgressShown(true);
    Label6->hide();
    LblAircraft->hide();
    if (!pump(true))
        return;

    // Each file is read once, as it is found; its titles serve both passes.
    const QList<DescriptionFile> files = scanDescriptionFiles(folder, Text2, Check1, [&](int count) {
        LblCount->setText(QString::number(count));
        return pump(true);
    });
    if (!alive())
        return;
    LblCount->setText(QString::number(files.size()));

    if (files.isEmpty()) {
        setProgressShown(false);
        LblNoFiles->show();
        LblReady->hide();
        Timer2.start();
        m_lastRunMs = runClock.elapsed();
        m_running = false;
        if (m_closeAfterRun)
            UnloadAllForms(this);
        return;
    }

    QStringList found;
    found.reserve(files.size());
    for (const DescriptionFile& file : files) {
        found.append(file.path);
        LstTemp1 += file.titles;
    }
    const FinderOutput out = finderOutput(files, start, step, speed, QDir::separator());
    DuplicateFound = out.duplicateFound;
    List1->setLines(found);
    LstResult2->setLines(out.listLines);
    LstResult->setLines(out.aircraftLines);
    LstAircraft = out.aircraftLines;
    LblAircraft->setText(QString::number(out.titleCount));

    QString error;
    const bool planesWritten = platform::writeLines(QString::fromLatin1(kNewPlanesFile), out.aircraftLines, &error);
    const bool listWritten
        = planesWritten && platform::writeLines(QString::fromLatin1(kNewPlanesListFile), out.listLines, &error);

    setProgressShown(false);
    LblReady->hide();
    const QString here = AddBackslash(QDir::currentPath());
    LblFini->setText(planesWritten ? here + QString::fromLatin1(kNewPlanesFile) : QString());
    LblFini2->setText(listWritten ? here + QString::fromLatin1(kNewPlanesListFile) : QString());
    if (planesWritten && listWritten) {
        if (DuplicateFound)
            LblDup->show();
        LblSuccess->show();
        Timer1.start();
    } else {
        // Nothing claims the files were made; the lines are still there to be copied.
        showMsgBox2(QStringLiteral("Unable to write ")
            + QString::fromLatin1(planesWritten ? kNewPlanesListFile : kNewPlanesFile));
        LblReady->setText(QStringLiteral("Ready"));
        LblReady->show();
        showResults();
    }

    List1->setSelected(0, true);
    LstResult2->setSelected(0, true);
    LstResult->setHorizontalExtent(LstResult->widestLine());
    LstResult2->setHorizontalExtent(LstResult2->widestLine());

    m_lastRunMs = runClock.elapsed();
    waitMs(1000);
    if (!alive())
        return;
    List1->clearSelection();
    LstResult2->clearSelection();
    if (PathExists(QString::fromLatin1(kFinderScratchFile)))
        platform::removeFile(QString::fromLatin1(kFinderScratchFile));
    m_running = false;
    if (m_closeAfterRun)
        UnloadAllForms(this);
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
    if (m_running || waitOpen())
        return;
    Forms::show(QStringLiteral("frmSG"));
    releaseButtonColours();
    Forms::unload(QStringLiteral("frmBrowser"));
    Forms::unload(this);
}

void FrmFinder::releaseButtonColours()
{
    RemoveButtonColor(Command1);
    RemoveButtonColor(Command2);
}

void FrmFinder::mnuDocs_Click()
{
    DocsPage = QStringLiteral("finder.html");
    Forms::unload(QStringLiteral("frmBrowser"));
    if (Form* browser = Forms::show(QStringLiteral("frmBrowser")))
        if (auto* entry = browser->findChild<QAction*>(QStringLiteral("mnuFinder")))
            entry->setEnabled(false);
}
