/*
 * Asks whether a result older than the fields should be saved anyway; the two buttons carry their
 * answer values, and the base class calls Answering with the value given.
 */
#include "FrmSaveOld.h"

#include "authoring/creator/FrmNewPlan.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/VbColour.h"

FrmSaveOld::FrmSaveOld()
    : QuestionDialog(
        QString::fromLatin1(kName), DlgAnswer, QuestionLook { .back = 0xE2FDFE, .frame = colours::DarkRed })
{
    Label2 = addText("Label2", { 120, 120, 3690, 495 },
        QStringLiteral("Data has changed since last \"Make\"  ---  save anyway?"), 0xC0);
    Command1 = addAnswer("Command1", { 240, 960, 855, 375 }, QStringLiteral("Yes"), kAnswerYes, colours::Green);
    Label1 = addText("Label1", { 1200, 1020, 1530, 315 }, QStringLiteral("Save"), colours::Black);
    Command2 = addAnswer("Command2", { 2835, 960, 855, 375 }, QStringLiteral("No"), kAnswerNo, colours::DarkRed);
}

void FrmSaveOld::Answering(int value)
{
    // Only "No" moves the focus, and only if the creator still exists; "Yes" leaves it alone.
    if (value != kAnswerNo)
        return;
    if (FrmNewPlan* creator = Forms::get<FrmNewPlan>())
        creator->CmdMakeLeg->setFocus();
}
