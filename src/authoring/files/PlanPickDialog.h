#pragma once
// What the open-plan and append dialogs share: the list of the text plans folder's files, the
// pick button that turns green once a file is chosen, the red Cancel, and the settings record
// read at load that names the folder.

#include "frame/kit/Form.h"
#include "frame/kit/HiddenList.h"
#include "frame/kit/Settings.h"

#include <QListWidget>
#include <QPushButton>

class PlanPickDialog : public Form {
    Q_OBJECT
public:
    void List1_Click();

    QListWidget* List1 = nullptr; // the plans
    QPushButton* CmdAppend = nullptr; // the pick: "Load" or "Append"
    QPushButton* Command1 = nullptr; // "Cancel"
    SettingsRecord settings; // the settings file, read at load
    HiddenFileList File1;

protected:
    using Form::Form;
    // Once List1 is made: a click, or a selection moved by the keys, picks a file.
    void wirePickList();
    // The file picked in List1; none until one is selected.
    QListWidgetItem* pickedItem() const;
    // At load: centred, the outline, the pick off until a file is chosen, and the folder's plans.
    void loadPickList();
    void releaseButtonColours();
};
