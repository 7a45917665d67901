/*
 * Adds the creator's result to a plan file picked from a list. Loading fills the list and decides
 * whether the note shows; Append then needs a picked row, a living creator and the settings before
 * appendPlanFile may write. The module variables and the main window's list are touched only after
 * that write succeeds, and the creator is closed after them.
 */
#include "FrmAppend.h"

#include "PlanFiles.h"

#include "authoring/creator/FrmNewPlan.h"
#include "frame/kit/Controls.h"
#include "frame/windows/FrmMsgBox2.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/Settings.h"
#include "frame/kit/VbColour.h"
#include "frame/kit/Wait.h"
#include "frame/kit/button.h"
#include "traffic/window/frmRefresh.h"

FrmAppend::FrmAppend()
    : PlanPickDialog(QString::fromLatin1(kName))
{
    makeBorderless();
    setSizeTwips(2835, 3795);
    setFont(tahoma(8.25));
    setAutoFillBackground(true);
    setBackColour(this, colours::WindowBackground);
    Label2 = makeLabel(this, "Label2", { 90, 60, 2655, 375 }, QStringLiteral("select file "),
        Look { .font = tahoma(14.25, false, true), .fore = 0x6C676D, .alignment = Qt::AlignCenter });
    Label1 = makeLabel(this, "Label1", { 90, 420, 2655, 330 }, QStringLiteral("to append "),
        Look { .font = tahoma(12, false, true), .fore = 0x6C676D, .alignment = Qt::AlignCenter });
    List1 = makeList(this, "List1", { 105, 840, 2625, 1620 });
    Label3 = makeLabel(this, "Label3", { 90, 2520, 2655, 210 }, QStringLiteral("note: no comments written for plan"),
        Look { .fore = 0xC0, .alignment = Qt::AlignCenter });
    CmdAppend = makeButton(this, "CmdAppend", { 240, 2820, 1035, 375 }, QStringLiteral("Append"));
    Command1 = makeButton(this, "Command1", { 1560, 2820, 1035, 375 }, QStringLiteral("Cancel"));
    Label4 = makeLabel(this, "Label4", { 90, 3330, 2655, 210 }, QStringLiteral("quenlo can't edit appended files"),
        Look { .fore = 0xFF, .alignment = Qt::AlignCenter });
    wirePickList();
    connect(CmdAppend, &QPushButton::clicked, this, &FrmAppend::CmdAppend_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmAppend::Command1_Click);
}

void FrmAppend::Form_Load()
{
    loadPickList();
    // The flag is text compared exactly, so anything but "True", an empty value included, hides
    // the note.
    Label3->setVisible(NoCommentsNote == QLatin1String("True"));
}

void FrmAppend::CmdAppend_Click()
{
    if (waitOpen())
        return;
    const QListWidgetItem* item = pickedItem();
    FrmNewPlan* creator = Forms::get<FrmNewPlan>();
    // With no row picked, no creator or fewer than four settings lines read, the press does
    // nothing and the dialog stays open.
    if (!item || !creator || settings.linesRead < 4)
        return;
    const QString name = item->text();
    QString problem;
    if (!appendPlanFile(settings.plansFolder, name, creator->TxtResultA, &problem)) {
        showMsgBox2(problem);
        return;
    }
    // Set directly rather than through recordWrittenPlan, so NoticeCode keeps its value here.
    NewPlanFile = name;
    LatestPlanFile = name;
    Forms::ref<frmRefresh>()->LstTxtPlans.addUnlessNamed(name);
    releaseButtonColours();
    // The unload below goes by name, so it needs no pointer to this dialog once the creator has
    // closed.
    creator->closeCreator();
    Forms::unload(QString::fromLatin1(kName));
}

void FrmAppend::Command1_Click()
{
    releaseButtonColours();
    Forms::unload(this);
}
