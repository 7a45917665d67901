#pragma once
// The set-up window: where the user chooses every value of the settings file, and whose Save
// writes it and returns to the main window.

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStringList>

#include "frame/kit/DirList.h"
#include "frame/kit/DriveList.h"
#include "frame/kit/FileListBox.h"
#include "frame/kit/Form.h"
#include "frame/windows/SetupValues.h"
#include "frame/kit/WindowNames.h"

// Where the picked file lies: its folder and name, without a doubled separator at a root.
QString pickedFilePath(const QString& folder, const QString& fileName);

class FrmSetup : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = WindowNames::FrmSetup;
    FrmSetup();

    void Form_Load() override;
    bool Form_QueryUnload(UnloadMode mode) override;
    void Form_Unload() override;
    void Form_Paint() override;

    // Shows whether the airport database is there; the airport information utility calls it
    // when it has built one.
    void showAirportInfoPresent(bool present);

    // The controls' values as Save takes them.
    SetupChoices choices() const;

    // Handlers
    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void OptInternal_Click();
    void OptExternal_Click();
    void CmdSimFolder_Click();
    void CmdTrafficFolder_Click();
    void CmdBGL_Click();
    void CmdEditor_Click();
    void CmdExeLoc_Click();
    void CmdSave_Click();
    void CmdICAO_Click();
    void mnuDocs_Click();
    void mnuVersion_Click();

    QMenuBar* menuBar = nullptr;
    QAction* mnuDocs = nullptr;
    QAction* mnuVersion = nullptr;

    QWidget* client = nullptr; // the area under the menu bar
    QLabel* Label1 = nullptr; // title
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* LblSimPath = nullptr;
    QPushButton* CmdSimFolder = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* LblExeLoc = nullptr;
    QPushButton* CmdExeLoc = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* LblTxtPlans = nullptr;
    QPushButton* CmdTrafficFolder = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* LblBGL = nullptr;
    QPushButton* CmdBGL = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* LblEditor = nullptr;
    QPushButton* CmdEditor = nullptr;

    QLabel* Label13 = nullptr; // picker hint
    DriveList* Drive1 = nullptr;
    DirList* Dir1 = nullptr;
    FileListBox* File1 = nullptr;

    QPushButton* CmdICAO = nullptr;
    QLabel* Label21 = nullptr;
    QLabel* Label22 = nullptr;
    QFrame* Line1 = nullptr;
    QFrame* Line2 = nullptr;
    QFrame* Line3 = nullptr;

    QGroupBox* Frame1 = nullptr; // "Text Editor"
    QPushButton* OptInternal = nullptr;
    QPushButton* OptExternal = nullptr;
    QGroupBox* Frame2 = nullptr; // "Sound"
    QCheckBox* ChkSound = nullptr;
    QGroupBox* Frame3 = nullptr; // "TTools Close Delay (secs)"
    QLineEdit* TxtTTdelay = nullptr;
    QGroupBox* Frame4 = nullptr; // "Menu Icons"
    QPushButton* OptXP = nullptr;
    QPushButton* OptNoXP = nullptr;

    QPushButton* CmdSave = nullptr;

    QStringList LstCfg; // settings lines read
    QStringList LstCfg2; // settings lines to write

private:
    void createWidgets();
    void connectWidgets();
    void setFolderButtons(bool enabled);
    void setFileButtons(bool enabledEditor, bool enabledExe);
    void selectFolder(QLabel* target);
    // Puts a picked value into its label, or says why it cannot be stored and keeps the label.
    bool acceptValue(QLabel* target, const QString& value, SettingsValue kind);
    void releaseButtonColours();
    QList<QPushButton*> buttons() const;

    bool m_saving = false;
};
