#pragma once
// The open-plan dialog: lists the files of the text plans folder (all but the airport and
// aircraft lists) and hands the picked file's whole text to the window that opened it. It
// serves the plan creator's Edit Existing and the text editor's Open Existing.
//
// A caller does not wait inside the dialog; it waits for OldFileAnswer (0 waiting, 1 a file
// was loaded, 2 cancelled) with the windows kept alive. askForPlan does all of it:
//
//     QString name, text;
//     if (askForPlan(&name, &text) == kAnswerYes) ...   // name: the file's name in the folder
//
// What the caller sets: nothing but the receiver (onLoad), which askForPlan sets. What it reads:
// the file name and the whole text, decoded from Windows-1252 with its line ends as they are in
// the file. A file that cannot be read when Load is pressed gives a notice naming it, and the
// dialog stays open.

#include "PlanPickDialog.h"

#include "frame/kit/WindowNames.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>

#include <functional>

class FrmOldFile : public PlanPickDialog {
    Q_OBJECT
public:
    static constexpr const char* kName = WindowNames::FrmOldFile;
    FrmOldFile();

    void Form_Load() override;
    void CmdAppend_Click(); // "Load"
    void Command1_Click(); // "Cancel"

    // Receives the picked file's name and whole text before OldFileAnswer becomes 1.
    std::function<void(const QString& fileName, const QString& text)> onLoad;

    QLabel* Label2 = nullptr; // "select file "
    QLabel* Label1 = nullptr; // "to edit"
};

// Shows the open-plan dialog and waits for it: kAnswerYes (1) with *fileName and *text filled,
// kAnswerNo (2) when it was cancelled or went without an answer. OldFileAnswer is 0 afterwards.
// A text of more lines than a plan's text box takes (planTextFits) is a file that cannot be read.
int askForPlan(QString* fileName, QString* text);
