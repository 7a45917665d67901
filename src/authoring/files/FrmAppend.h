#pragma once
// The append dialog "select file to append": adds the creator's plan, with the appended form of
// its comment line, to the end of a text plan of the folder. The creator shows it and does not
// wait; a written append closes the creator and brings back the main window. A failed append
// gives a notice naming the file and the reason, keeps the dialog open and records nothing.

#include "PlanPickDialog.h"

#include "frame/kit/WindowNames.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>

class FrmAppend : public PlanPickDialog {
    Q_OBJECT
public:
    static constexpr const char* kName = WindowNames::FrmAppend;
    FrmAppend();

    void Form_Load() override;
    void CmdAppend_Click(); // "Append"
    void Command1_Click(); // "Cancel"

    QLabel* Label2 = nullptr; // "select file "
    QLabel* Label1 = nullptr; // "to append "
    QLabel* Label3 = nullptr; // the no-comments note
    QLabel* Label4 = nullptr; // "quenlo can't edit appended files"
};
