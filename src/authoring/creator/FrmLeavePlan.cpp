#include "FrmLeavePlan.h"

#include "frame/kit/ModuleVars.h"
#include "frame/kit/VbColour.h"

FrmLeavePlan::FrmLeavePlan()
    : QuestionDialog(QString::fromLatin1(kName), DlgAnswer,
        QuestionLook { .back = 0x00C000, .frame = colours::Red, .clearsOverwriteMode = true })
{
    Label3 = addText(
        "Label3", { 120, 120, 3690, 495 }, QStringLiteral("You used the plan creator without writing plan"), 0x404040);
    Command3 = addAnswer("Command3", { 240, 960, 855, 375 }, QStringLiteral("Yes"), kAnswerYes, colours::Green);
    Label4 = addText("Label4", { 1200, 1020, 1530, 315 }, QStringLiteral("Leave?"), colours::Black);
    Command4 = addAnswer("Command4", { 2835, 960, 855, 375 }, QStringLiteral("No"), kAnswerNo, colours::DarkRed);
}
