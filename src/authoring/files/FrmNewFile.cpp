/*
 * Asks for a file name and writes one plan under it, taking the text from the creator or from the
 * editor as FromEditorSave says. Save runs in a fixed order: settings, name check, overwrite
 * question, text, write, records, and then the windows close. A refusal before the records leaves
 * the dialog open for another try, except when the creator has gone, which closes it.
 */
#include "FrmNewFile.h"

#include "PlanFiles.h"

#include "authoring/creator/FrmNewPlan.h"
#include "frame/kit/Controls.h"
#include "frame/util/FileUtils.h"
#include "frame/windows/FrmMsgBox2.h"
#include "frame/windows/FrmOverwrite.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/Settings.h"
#include "frame/kit/VbColour.h"
#include "frame/kit/Wait.h"
#include "frame/kit/button.h"
#include "platform/Paths.h"
#include "traffic/window/frmRefresh.h"

#include <QDateTime>
#include <QPointer>

FrmNewFile::FrmNewFile()
    : Form(QString::fromLatin1(kName))
{
    makeBorderless();
    setSizeTwips(2850, 1560);
    setFont(tahoma(8.25));
    setAutoFillBackground(true);
    setBackColour(this, colours::WindowBackground);
    Label2 = makeLabel(this, "Label2", { 60, 60, 2730, 375 }, QStringLiteral("choose file name "),
        Look { .font = tahoma(14.25, false, true), .fore = 0x6C676D, .alignment = Qt::AlignCenter });
    TxtFileName = makeTextBox(this, "TxtFileName", { 112, 480, 2625, 315 });
    Label1 = makeLabel(this, "Label1", { 60, 840, 2730, 210 }, QStringLiteral("Note: no comments written for plan"),
        Look { .fore = 0xC0, .alignment = Qt::AlignCenter });
    CmdSave = makeButton(this, "CmdSave", { 240, 1080, 1035, 345 }, QStringLiteral("Save"));
    Command1 = makeButton(this, "Command1", { 1575, 1080, 1035, 345 }, QStringLiteral("Cancel"));
    connect(CmdSave, &QPushButton::clicked, this, &FrmNewFile::CmdSave_Click);
    connect(TxtFileName, &QLineEdit::returnPressed, this, &FrmNewFile::CmdSave_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmNewFile::Command1_Click);
}

void FrmNewFile::Form_Load()
{
    centre();
    setRoundedOutline(vbColour(colours::Green));
    SetButtonForeColor(CmdSave, colours::Green);
    SetButtonForeColor(Command1, colours::DarkRed);
    readSettings(settings);
    // A proposed name wins; without one the clock supplies it, so 14:30 on 12 June offers
    // "06121430.txt".
    TxtFileName->setText(SaveAsName.isEmpty() ? dateFileName(QDateTime::currentDateTime()) : SaveAsName);
    // The offered name is chosen, so what the user types replaces it.
    TxtFileName->selectAll();
    TxtFileName->setFocus();
    Label1->setVisible(NoCommentsNote == QLatin1String("True"));
}

void FrmNewFile::CmdSave_Click()
{
    if (waitOpen())
        return;
    // Only the exact text "YES" selects the editor; the creator is looked up for the other route
    // alone.
    const bool fromEditor = FromEditorSave == QLatin1String("YES");
    FrmNewPlan* creator = fromEditor ? nullptr : Forms::get<FrmNewPlan>();
    if (settings.linesRead < 4) {
        showMsgBox2(QString::fromLatin1(kUnableToRead) + QString::fromLatin1(kSettingsFile));
        return;
    }
    const QString folder = settings.plansFolder;
    // The completed name goes back into the box, so the name shown is the name checked and
    // written. "plan" becomes "plan.txt", and an empty box becomes ".txt", which fileNameProblem
    // still reports as no name.
    TxtFileName->setText(withTxtExtension(TxtFileName->text()));
    const QString name = TxtFileName->text();
    const bool aircraftList = isAircraftListName(name);
    if (const QString problem = fileNameProblem(name); !problem.isEmpty()) {
        showMsgBox2(problem);
        return;
    }
    if (PathExists(platform::joinPath(folder, name))) {
        // Windows can close while the question waits. The guarded pointer is tested first, because
        // isUnloading() and every member below need the dialog to exist still.
        QPointer<FrmNewFile> self(this);
        const int answer = askOverwrite(QStringLiteral("Yes"));
        if (!self || isUnloading() || answer != 1)
            return;
        // The pointer fetched before the question may no longer be valid, so the creator is looked
        // up afresh.
        if (!fromEditor)
            creator = Forms::get<FrmNewPlan>();
    }
    if (!fromEditor && !creator) {
        // The creator went while the question waited: nothing to write.
        releaseButtonColours();
        Forms::unload(this);
        return;
    }
    // The text is made here, after the question, so it is the source's state at the moment of
    // writing.
    const QString text = fromEditor ? (editorText ? editorText() : QString()) : creator->resultText();
    QString problem;
    if (!writePlanFile(folder, name, text, &problem)) {
        showMsgBox2(problem);
        return;
    }
    recordWrittenPlan(Forms::ref<frmRefresh>()->LstTxtPlans, name, aircraftList);

    if (!fromEditor) {
        releaseButtonColours();
        creator->closeCreator();
        Forms::unload(QString::fromLatin1(kName));
        return;
    }
    // Cleared so that the next save from the creator is not taken for the editor's.
    FromEditorSave.clear();
    releaseButtonColours();
    SaveAsName.clear();
    // Unloading the editor and showing the next window may take this dialog along, so it is
    // unloaded only if it still exists.
    QPointer<FrmNewFile> self(this);
    Forms::unload(QString::fromLatin1(WindowNames::frmEditor));
    Forms::show(QString::fromLatin1(WindowNames::frmSG));
    if (self)
        Forms::unload(this);
}

void FrmNewFile::Command1_Click()
{
    if (waitOpen())
        return;
    releaseButtonColours();
    FromEditorSave.clear();
    Forms::unload(this);
}

// Undoes the SetButtonForeColor calls of Form_Load; each path that unloads the dialog in this file
// calls it first.
void FrmNewFile::releaseButtonColours()
{
    RemoveButtonColor(CmdSave);
    RemoveButtonColor(Command1);
}
