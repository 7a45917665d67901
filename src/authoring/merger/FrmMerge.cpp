#include "FrmMerge.h"

#include "MergePlan.h"

#include "frame/FileUtils.h"
#include "frame/FrmMsgBox2.h"
#include "frame/FrmOverwrite.h"
#include "frame/ModuleVars.h"
#include "frame/Settings.h"
#include "frame/VbColour.h"
#include "frame/Wait.h"
#include "frame/button.h"
#include "platform/Paths.h"
#include "traffic/frmRefresh.h"

#include <QAction>
#include <QDateTime>
#include <QMenuBar>
#include <QPointer>

namespace {

QFont tahoma(double points, bool italic = false, bool bold = false)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(points);
    font.setItalic(italic);
    font.setBold(bold);
    return font;
}

void setTextColour(QWidget* widget, quint32 colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, vbColour(colour));
    widget->setPalette(p);
}

// Twips to a pixel rectangle.
QRect twips(int left, int top, int width, int height)
{
    return { twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height) };
}

} // namespace

FrmMerge::FrmMerge()
    : Form(QString::fromLatin1(kName))
{
    setWindowTitle(QStringLiteral("quenlo flight plan merger"));
    // Fixed border, no minimise, maximise or close box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setSizeTwips(6525, 4080);
    setFixedSize(size());
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, vbColour(0xFFFFFF)); // the system's window colour
    setPalette(back);
    setFont(tahoma(8.25));
    setTopLine(vbColour(colours::White));
    createWidgets();
    connectWidgets();
}

void FrmMerge::createWidgets()
{
    menuBar = new QMenuBar(this);
    mnuDocs = menuBar->addAction(QStringLiteral("&Docs"));
    mnuDocs->setObjectName(QStringLiteral("mnuDocs"));
    const int menuHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, width(), menuHeight);

    const auto place = [menuHeight](QWidget* widget, const char* name, const QRect& where) {
        widget->setObjectName(QString::fromLatin1(name));
        widget->setGeometry(where.translated(0, menuHeight));
    };
    const auto label = [this, &place](const QString& text, const char* name, const QRect& where) {
        auto* l = new QLabel(text, this);
        place(l, name, where);
        return l;
    };

    Label1 = label(QStringLiteral("choose files "), "Label1", twips(240, 60, 2520, 375));
    Label2 = label(QStringLiteral("selected files "), "Label2", twips(3720, 60, 2520, 375));
    for (QLabel* title : { Label1, Label2 }) {
        title->setFont(tahoma(14.25, true));
        setTextColour(title, 0x6C676D);
        title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    List1 = new QListWidget(this);
    place(List1, "List1", twips(240, 480, 2520, 1860));
    List1->setSelectionMode(QAbstractItemView::MultiSelection);
    List2 = new QListWidget(this);
    place(List2, "List2", twips(3720, 480, 2520, 1860));
    List2->setSelectionMode(QAbstractItemView::SingleSelection);

    Label3 = label(QStringLiteral(" >    >    >    >"), "Label3", twips(2820, 1260, 840, 255));
    setTextColour(Label3, 0x4000);
    Label3->setAlignment(Qt::AlignCenter);

    Label5 = label(QStringLiteral("Click to select or deselect"), "Label5", twips(240, 2370, 2280, 255));
    LblFlash = label(QStringLiteral("^"), "LblFlash", twips(2520, 2340, 240, 330));
    LblFlash->setFont([] {
        QFont impact(QStringLiteral("Impact"));
        impact.setPointSizeF(12);
        impact.setBold(true);
        return impact;
    }());
    setTextColour(LblFlash, colours::Green);

    Label4 = label(QStringLiteral("Select name for merged file"), "Label4", twips(3720, 2370, 2520, 255));
    Label4->setAlignment(Qt::AlignCenter);
    Text1 = new QLineEdit(this);
    place(Text1, "Text1", twips(3720, 2640, 2520, 315));
    Text1->setAlignment(Qt::AlignCenter);

    CmdAppend = new QPushButton(QStringLiteral("Merge"), this);
    place(CmdAppend, "CmdAppend", twips(3720, 3060, 1200, 375));
    Command1 = new QPushButton(QStringLiteral("Return"), this);
    place(Command1, "Command1", twips(5040, 3060, 1200, 375));

    Timer1.setInterval(2000);
    Timer2.setInterval(6000);
}

void FrmMerge::connectWidgets()
{
    connect(mnuDocs, &QAction::triggered, this, &FrmMerge::mnuDocs_Click);
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List1_Click(List1->row(item)); });
    connect(CmdAppend, &QPushButton::clicked, this, &FrmMerge::CmdAppend_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmMerge::Command1_Click);
    connect(&Timer1, &QTimer::timeout, this, &FrmMerge::Timer1_Timer);
    connect(&Timer2, &QTimer::timeout, this, &FrmMerge::Timer2_Timer);
}

void FrmMerge::Form_Load()
{
    centre();
    CmdAppend->setEnabled(false);
    SetButtonForeColor(CmdAppend, colours::Grey);
    SetButtonForeColor(Command1, colours::Blue);
    Text1->setText(proposedMergeName(QDateTime::currentDateTime()));

    LstCfg.clear();
    readSettingsLines(LstCfg);
    if (LstCfg.size() >= 4)
        File1.setPath(LstCfg.at(3));
    // The file list is in the sorted list's order already: alphabetical, ignoring case.
    List1->addItems(mergeCandidates(File1.items()));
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

void FrmMerge::Form_Paint() {}

QString FrmMerge::plansFolder() const
{
    return LstCfg.size() >= 4 ? LstCfg.at(3) : QString();
}

void FrmMerge::showChosen()
{
    List2->clear();
    List2->addItems(chosen.items());
    const bool enough = chosen.ListCount() >= 2;
    CmdAppend->setEnabled(enough);
    SetButtonForeColor(CmdAppend, enough ? colours::Green : colours::Grey);
}

void FrmMerge::List1_Click(int index)
{
    if (index < 0 || index >= List1->count())
        return;
    QListWidgetItem* item = List1->item(index);
    const QString name = item->text();
    if (waitOpen()) {
        // Held back while the overwrite question waits: the item keeps the state it had.
        item->setSelected(chosen.findExact(name) >= 0);
        return;
    }
    const bool added = toggleChosen(chosen, name);
    item->setSelected(added);
    showChosen();
}

void FrmMerge::CmdAppend_Click()
{
    if (waitOpen() || chosen.ListCount() < 2)
        return;
    if (Text1->text().isEmpty()) {
        showMsgBox2(mergeNameProblem(Text1->text()));
        return;
    }
    Text1->setText(mergeNameWithExtension(Text1->text()));
    const QString name = Text1->text();
    if (const QString problem = mergeNameProblem(name); !problem.isEmpty()) {
        showMsgBox2(problem);
        return;
    }

    const QString folder = plansFolder();
    if (PathExists(platform::joinPath(folder, name))) {
        QPointer<FrmMerge> self(this);
        const int answer = askOverwrite(QStringLiteral("Yes"));
        if (!self || isUnloading())
            return;
        if (answer != 1) {
            NoticeCode.clear();
            return;
        }
    }

    QString problem;
    if (!mergePlans(folder, chosen.items(), name, &problem)) {
        showMsgBox2(problem);
        return;
    }
    // Recorded for the main window only now that the file is there.
    NewPlanFile = name;
    HiddenList& written = Forms::ref<frmRefresh>()->LstTxtPlans;
    if (written.findExact(name) < 0)
        written.AddItem(name);
    LatestPlanFile = name;
    MergeResult = name;
    backToMainWindow();
}

void FrmMerge::Command1_Click()
{
    if (waitOpen())
        return;
    MergeResult = QStringLiteral("NoMerge");
    backToMainWindow();
}

void FrmMerge::backToMainWindow()
{
    releaseButtonColours();
    Forms::show(QStringLiteral("frmSG"));
    Forms::unload(this);
}

void FrmMerge::releaseButtonColours()
{
    RemoveButtonColor(CmdAppend);
    RemoveButtonColor(Command1);
}

void FrmMerge::mnuDocs_Click()
{
    DocsPage = QStringLiteral("merge.html");
    Forms::unload(QStringLiteral("frmBrowser"));
    if (Form* browser = Forms::show(QStringLiteral("frmBrowser")))
        if (auto* entry = browser->findChild<QAction*>(QStringLiteral("mnuMerge")))
            entry->setEnabled(false);
}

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
