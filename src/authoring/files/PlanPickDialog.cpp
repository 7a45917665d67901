#include "PlanPickDialog.h"

#include "PlanFiles.h"

#include "frame/VbColour.h"
#include "frame/button.h"

void PlanPickDialog::List1_Click()
{
    if (List1->currentRow() < 0)
        return;
    CmdAppend->setEnabled(true);
    SetButtonForeColor(CmdAppend, colours::Green);
    CmdAppend->setFocus();
}

void PlanPickDialog::wirePickList()
{
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            List1_Click();
    });
}

void PlanPickDialog::loadPickList()
{
    centre();
    setRoundedOutline(vbColour(colours::Green));
    CmdAppend->setEnabled(false);
    SetButtonForeColor(CmdAppend, colours::Grey);
    SetButtonForeColor(Command1, colours::DarkRed);
    readSettings(settings);
    if (settings.linesRead >= 4)
        File1.setPath(settings.plansFolder);
    List1->addItems(planFileCandidates(File1.items()));
}

void PlanPickDialog::releaseButtonColours()
{
    RemoveButtonColor(CmdAppend);
    RemoveButtonColor(Command1);
}
