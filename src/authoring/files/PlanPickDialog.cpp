#include "PlanPickDialog.h"

#include "PlanFiles.h"

#include "frame/kit/VbColour.h"
#include "frame/kit/button.h"

void PlanPickDialog::List1_Click()
{
    if (!pickedItem())
        return;
    CmdAppend->setEnabled(true);
    SetButtonForeColor(CmdAppend, colours::Green);
    CmdAppend->setFocus();
}

QListWidgetItem* PlanPickDialog::pickedItem() const
{
    const QList<QListWidgetItem*> picked = List1->selectedItems();
    return picked.isEmpty() ? nullptr : picked.first();
}

void PlanPickDialog::wirePickList()
{
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    // A pick is a selection, by a click or moved by the keys. The current row alone is none:
    // the list gives itself one when it gets the focus, and nothing was chosen then.
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] {
        if (pickedItem()) {
            List1_Click();
        } else {
            CmdAppend->setEnabled(false);
            SetButtonForeColor(CmdAppend, colours::Grey);
        }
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
