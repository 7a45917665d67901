/*
 * Asks whether something may be overwritten and returns the answer as a number. askOverwrite sets
 * OverwriteMode and waits, Form_Load turns the mode into the question, and the buttons carry the
 * answer codes that end up in OverwriteAnswer.
 */
#include "frame/windows/FrmOverwrite.h"

#include "frame/kit/ModuleVars.h"
#include "frame/kit/VbColour.h"

QString overwriteQuestion(const QString& mode)
{
    // The comparison is exact and minds the case: "yes" matches neither mode and gives an empty
    // question.
    if (mode == QLatin1String("Yes"))
        return QStringLiteral("This will overwrite an existing file");
    if (mode == QLatin1String("FS9Yes"))
        return QStringLiteral("This will overwrite FS9 filed plan for group");
    return QString();
}

// The window keeps the program's own font; its texts are Tahoma.
FrmOverwrite::FrmOverwrite()
    : QuestionDialog(QString::fromLatin1(kName), OverwriteAnswer,
        { .back = 0xC000, .frame = colours::Red, .font = QFont(), .clearsOverwriteMode = true })
{
    Label2 = addText("Label2", { 120, 150, 3690, 600 }, QString(), 0x404040);
    Command1 = addAnswer("Command1", { 210, 990, 1050, 360 }, QStringLiteral("Yes"), kAnswerYes, colours::Green);
    Label1 = addText("Label1", { 1320, 990, 1290, 360 }, QStringLiteral("Overwrite?"), colours::Black);
    Label1->setWordWrap(false);
    Command2 = addAnswer("Command2", { 2670, 990, 1050, 360 }, QStringLiteral("No"), kAnswerNo, colours::DarkRed);
}

void FrmOverwrite::Form_Load()
{
    QuestionDialog::Form_Load();
    Label2->setText(overwriteQuestion(OverwriteMode));
}

int askOverwrite(const QString& mode)
{
    // Set before the dialog is asked for, since Form_Load reads it to choose the text.
    OverwriteMode = mode;
    const int answer = askAndWait<FrmOverwrite>(OverwriteAnswer);
    OverwriteMode.clear();
    return answer;
}
