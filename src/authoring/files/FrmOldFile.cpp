/*
 * Lets the user pick a plan and passes its name and text to whoever waits for OldFileAnswer.
 * askForPlan installs the receiver once the dialog is shown and then waits; Load calls that
 * receiver, sets the answer and unloads, while Cancel only sets the answer and unloads.
 */
#include "FrmOldFile.h"

#include "PlanFiles.h"

#include "frame/kit/Controls.h"
#include "frame/windows/FrmMsgBox2.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/QuestionDialog.h"
#include "frame/kit/Settings.h"
#include "frame/kit/VbColour.h"
#include "frame/kit/button.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

FrmOldFile::FrmOldFile()
    : PlanPickDialog(QString::fromLatin1(kName))
{
    makeBorderless();
    setSizeTwips(2835, 3195);
    setFont(tahoma(8.25));
    setAutoFillBackground(true);
    setBackColour(this, colours::WindowBackground);
    Label2 = makeLabel(this, "Label2", { 90, 60, 2655, 375 }, QStringLiteral("select file "),
        Look { .font = tahoma(14.25, false, true), .fore = colours::Green, .alignment = Qt::AlignCenter });
    Label1 = makeLabel(this, "Label1", { 90, 420, 2655, 330 }, QStringLiteral("to edit"),
        Look { .font = tahoma(12, false, true), .fore = colours::Black, .alignment = Qt::AlignCenter });
    List1 = makeList(this, "List1", { 90, 840, 2655, 1620 });
    CmdAppend = makeButton(this, "CmdAppend", { 240, 2640, 1035, 375 }, QStringLiteral("Load"));
    Command1 = makeButton(this, "Command1", { 1560, 2640, 1035, 375 }, QStringLiteral("Cancel"));
    wirePickList();
    connect(CmdAppend, &QPushButton::clicked, this, &FrmOldFile::CmdAppend_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmOldFile::Command1_Click);
}

void FrmOldFile::Form_Load()
{
    loadPickList();
}

void FrmOldFile::CmdAppend_Click()
{
    const QListWidgetItem* item = pickedItem();
    if (!item || settings.linesRead < 4)
        return;
    const QString name = item->text();
    QString text;
    // The line count is taken only of a text that was read. A file of 3,000,001 lines is refused
    // with the same notice as a locked one.
    if (!platform::readText(platform::joinPath(settings.plansFolder, name), text) || !planTextFits(text)) {
        // Deleted or locked since the list was made, or too large for the text box it goes to:
        // say so and let another file be picked.
        showMsgBox2(QString::fromLatin1(kUnableToRead) + name);
        return;
    }
    // The receiver must run before the answer is set: the waiting caller goes by OldFileAnswer and
    // would otherwise find the name and text empty.
    if (onLoad)
        onLoad(name, text);
    OldFileAnswer = kAnswerYes;
    releaseButtonColours();
    Forms::unload(this);
}

void FrmOldFile::Command1_Click()
{
    OldFileAnswer = kAnswerNo;
    releaseButtonColours();
    Forms::unload(this);
}

int askForPlan(QString* fileName, QString* text)
{
    // The receiver fills these by reference; they stay valid because this function does not return
    // while askAndWait is waiting.
    QString pickedName, pickedText;
    AskOptions options;
    options.whenShown = [&](Form* dialog) {
        if (auto* open = qobject_cast<FrmOldFile*>(dialog))
            open->onLoad = [&](const QString& name, const QString& content) {
                pickedName = name;
                pickedText = content;
            };
    };
    const int answer = askAndWait<FrmOldFile>(OldFileAnswer, options);
    // Any other result, such as 0 from a dialog that went unanswered, is reported as kAnswerNo,
    // and the caller's strings are left untouched.
    if (answer != kAnswerYes)
        return kAnswerNo;
    // Either pointer may be null when the caller doesn't need that part.
    if (fileName)
        *fileName = pickedName;
    if (text)
        *text = pickedText;
    return kAnswerYes;
}
