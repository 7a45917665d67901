#pragma once
// The append dialog "select file to append": adds the creator's plan, with the appended form of
// its comment line, to the end of a text plan of the folder. The creator shows it and does not
// wait; a written append closes the creator and brings back the main window. A failed append
// gives a notice naming the file and the reason, keeps the dialog open and records nothing.

#include "frame/Form.h"
#include "frame/Settings.h"
#include "frame/HiddenList.h"
#include "frame/WindowNames.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>

class FrmAppend : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = WindowNames::FrmAppend;
    FrmAppend();

    void Form_Load() override;
    void List1_Click();
    void CmdAppend_Click(); // "Append"
    void Command1_Click(); // "Cancel"

    QLabel* Label2 = nullptr; // "select file "
    QLabel* Label1 = nullptr; // "to append "
    QListWidget* List1 = nullptr; // the plans
    QLabel* Label3 = nullptr; // the no-comments note
    QPushButton* CmdAppend = nullptr; // "Append"
    QPushButton* Command1 = nullptr; // "Cancel"
    QLabel* Label4 = nullptr; // "quenlo can't edit appended files"
    SettingsRecord settings; // the settings file, read at load
    HiddenFileList File1;

private:
    void releaseButtonColours();
};
