/*
 * Asks whether something may be overwritten and makes the caller wait for the answer. askOverwrite
 * puts the mode and a zero answer into the globals OverwriteMode and OverwriteAnswer, shows the
 * dialog and enters waitForAnswer. A button ends the wait through answer(), which stores 1 for yes
 * or 2 for no and unloads the dialog. Both globals are reset before askOverwrite returns.
 */
#include "FrmOverwrite.h"

#include "FrmMsgBox.h"
#include "ModuleVars.h"
#include "VbColour.h"
#include "Wait.h"
#include "button.h"

// The mode is matched exactly, including case; an unknown one gives an empty question.
QString overwriteQuestion(const QString& mode)
{
    if (mode == QLatin1String("Yes"))
        return QStringLiteral("This will overwrite an existing file");
    if (mode == QLatin1String("FS9Yes"))
        return QStringLiteral("This will overwrite FS9 filed plan for group");
    return QString();
}

FrmOverwrite::FrmOverwrite()
    : Form(QString::fromLatin1(kName))
{
    makeBorderless();
    setSizeTwips(3930, 1635);
    QPalette palette = this->palette();
    // With blue in the high byte, 0xC000 is a medium green.
    palette.setColor(QPalette::Window, vbColour(0xC000));
    setPalette(palette);
    setAutoFillBackground(true);
    createWidgets();
}

void FrmOverwrite::createWidgets()
{
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(noticeFont(9.75, true));
    setLabelColour(Label2, 0x404040);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    Label2->setGeometry(8, 10, width() - 16, 40);

    Command1 = new QPushButton(QStringLiteral("Yes"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(14, 66, 70, 24);

    Label1 = new QLabel(QStringLiteral("Overwrite?"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(noticeFont(9.75, true));
    setLabelColour(Label1, 0x000000);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(88, 66, width() - 176, 24);

    Command2 = new QPushButton(QStringLiteral("No"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    // Mirrors the Yes button: 84 from the right edge less the width of 70 leaves the same margin
    // of 14.
    Command2->setGeometry(width() - 84, 66, 70, 24);

    connect(Command1, &QPushButton::clicked, this, &FrmOverwrite::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FrmOverwrite::Command2_Click);
}

void FrmOverwrite::Form_Load()
{
    SetButtonForeColor(Command1, colours::Green);
    SetButtonForeColor(Command2, colours::DarkRed);
    centre();
    setRoundedOutline(vbColour(colours::Red));
    // Read once at load, so OverwriteMode must be set before the dialog is loaded.
    Label2->setText(overwriteQuestion(OverwriteMode));
    Label1->show();
    Label2->show();
    Command1->show();
    Command2->show();
}

void FrmOverwrite::Form_Unload()
{
    // Covers a dialog that is closed without a button. After an answer the colours have already
    // been released once, so this must be harmless to repeat.
    releaseButtonColours();
}

void FrmOverwrite::releaseButtonColours()
{
    RemoveButtonColor(Command1);
    RemoveButtonColor(Command2);
}

void FrmOverwrite::answer(int value)
{
    OverwriteMode.clear();
    // The answer is stored before the unload. In the other order, the wait could find the dialog
    // gone with the answer still 0 and turn a yes into a no.
    OverwriteAnswer = value;
    releaseButtonColours();
    Forms::unload(this);
}

void FrmOverwrite::Command1_Click()
{
    answer(1);
}

void FrmOverwrite::Command2_Click()
{
    answer(2);
}

// Zero stands for "not answered yet", so the caller must reset the variable first. It is taken by
// reference because the dialog changes it during the wait. With an empty dialogName only the
// variable can end the wait.
int waitForAnswer(int& answerVariable, const QString& dialogName)
{
    WaitScope waiting;
    waitUntil([&] {
        // Tested before the check for a closed dialog, so an answer of 1 counts even though
        // answer() has unloaded the window by then.
        if (answerVariable != 0)
            return true;
        // Closed by other means (shutdown, a window manager's close): no answer is a no, rather
        // than a wait that never ends.
        if (!dialogName.isEmpty() && !Forms::isLoaded(dialogName)) {
            answerVariable = 2;
            return true;
        }
        return false;
    });
    return answerVariable;
}

int askOverwrite(const QString& mode)
{
    WaitScope waiting;
    // A 1 left from an earlier question would end the wait at once as a yes.
    OverwriteAnswer = 0;
    OverwriteMode = mode;
    const QString name = QString::fromLatin1(FrmOverwrite::kName);
    if (FrmOverwrite* dialog = Forms::ref<FrmOverwrite>())
        dialog->Show();
    // Kept in a local, because the global goes back to 0 before the return.
    const int answer = waitForAnswer(OverwriteAnswer, name);
    // Unloading by name avoids the dialog pointer, which may no longer be valid after the wait.
    Forms::unload(name);
    OverwriteMode.clear();
    OverwriteAnswer = 0;
    return answer;
}
