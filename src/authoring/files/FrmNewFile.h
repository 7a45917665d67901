#pragma once
// The save dialog "choose file name": writes a plan as a text plan of its own in the text plans
// folder. It serves the plan creator's Save New Plan and the text editor's Save.
//
// Neither caller waits: the dialog is not modal, Cancel leaves the caller as it was, and a
// written file ends the caller's window and brings back the main window with its notice.
//
// What a caller sets before it shows the dialog (Forms::show(WindowNames::FrmNewFile)):
//   - the plan creator: nothing (FromEditorSave empty). Save writes the creator's result box.
//   - the text editor: FromEditorSave = "YES" and SaveAsName = the name to propose (or "" for a
//     name made from the date); right after the show it gives the dialog's editorText, which
//     makes the text to write (its current tab's text as it is then). Save writes that text,
//     unloads frmEditor and shows frmSG; FromEditorSave and SaveAsName are "" afterwards.
// What a caller reads afterwards: nothing; the main window reads NewPlanFile, LatestPlanFile
// and NoticeCode, and frmRefresh's LstTxtPlans holds the written name. Nothing is recorded
// unless the file was written.
//
// Save refuses, with a notice and the dialog left open, an empty name, a blank (except in the
// aircraft list's name) and a character the file system or the simulator cannot take
// (\ / : * ? " < > |, control characters), so no save leads out of the folder; a write that
// fails gives a notice naming the file and the reason. An existing file is asked about
// (FrmOverwrite) and replaced through a temporary file and a rename.

#include "frame/kit/Form.h"
#include "frame/kit/Settings.h"
#include "frame/kit/WindowNames.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include <functional>

class FrmNewFile : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = WindowNames::FrmNewFile;
    FrmNewFile();

    void Form_Load() override;
    void CmdSave_Click();
    void Command1_Click(); // "Cancel"

    // Makes the text the editor's save writes (FromEditorSave "YES"), when Save is pressed.
    std::function<QString()> editorText;

    QLabel* Label2 = nullptr; // "choose file name "
    QLineEdit* TxtFileName = nullptr;
    QLabel* Label1 = nullptr; // the no-comments note
    QPushButton* CmdSave = nullptr; // "Save"
    QPushButton* Command1 = nullptr; // "Cancel"
    SettingsRecord settings; // the settings file, read at load

private:
    void releaseButtonColours();
};
