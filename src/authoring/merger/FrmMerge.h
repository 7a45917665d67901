#pragma once
// The plan merger: joins chosen text plans of the text plans folder into one new text plan.

#include "frame/kit/Form.h"
#include "frame/kit/Settings.h"
#include "frame/kit/HiddenList.h"
#include "frame/kit/WindowNames.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>

class QAction;
class QMenuBar;

class FrmMerge : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = WindowNames::FrmMerge;

    FrmMerge();

    void Form_Load() override;
    bool Form_QueryUnload(UnloadMode mode) override;
    void Form_Unload() override;

    void List1_Click(int index);
    void CmdAppend_Click();
    void Command1_Click();
    void mnuDocs_Click();
    void Timer1_Timer();
    void Timer2_Timer();

    QMenuBar* menuBar = nullptr;
    QAction* mnuDocs = nullptr;
    QLabel* Label1 = nullptr; // "choose files "
    QLabel* Label2 = nullptr; // "selected files "
    QLabel* Label3 = nullptr; // " >    >    >    >"
    QLabel* Label4 = nullptr; // "Select name for merged file"
    QLabel* Label5 = nullptr; // "Click to select or deselect"
    QLabel* LblFlash = nullptr; // the blinking "^"
    QListWidget* List1 = nullptr; // the plans that can be merged
    QListWidget* List2 = nullptr; // the chosen plans, sorted
    QLineEdit* Text1 = nullptr; // the merged file's name
    QPushButton* CmdAppend = nullptr; // "Merge"
    QPushButton* Command1 = nullptr; // "Return"
    QTimer Timer1;
    QTimer Timer2;

    SettingsRecord settings; // the settings file, read at load
    HiddenFileList File1 { QStringLiteral("*.*") };
    HiddenList chosen { true }; // what List2 shows

private:
    void createWidgets();
    void connectWidgets();
    void showChosen();
    // List1 highlights the chosen files, and only those.
    void highlightChosen();
    void releaseButtonColours();
    void backToMainWindow();
    QString plansFolder() const;

    bool m_showingChosen = false;
};
