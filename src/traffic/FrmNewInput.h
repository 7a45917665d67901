#pragma once
// The group-name dialog: answers through DlgAnswer (1 Ok, 2 Cancel) with the name in InputText.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/Form.h"
#include "frame/WindowNames.h"

class FrmNewInput : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = WindowNames::FrmNewInput;
    FrmNewInput();

    void Form_Load() override;
    void TxtFileName_Change();
    void CmdSave_Click();
    void Command1_Click();

    QLabel* Label1 = nullptr;
    QLineEdit* TxtFileName = nullptr;
    QPushButton* CmdSave = nullptr; // Ok
    QPushButton* Command1 = nullptr; // Cancel

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void releaseButtons();
};
