// Edit Existing: a plan the creator wrote, loaded back into its controls.

#include "FrmNewPlan.h"

#include "authoring/files/FrmOldFile.h"

void FrmNewPlan::CmdEdit_Click()
{
    if (commandsHeldBack() || !CmdEdit->isEnabled())
        return;
    QString name, text;
    askForPlan(&name, &text);
}
