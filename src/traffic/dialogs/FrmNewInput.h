#pragma once
// The group-name dialog: answers through DlgAnswer (1 Ok, 2 Cancel) with the name in InputText.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/kit/QuestionDialog.h"
#include "frame/kit/WindowNames.h"

class FrmNewInput : public QuestionDialog {
    Q_OBJECT
public:
    static constexpr const char* kName = WindowNames::FrmNewInput;
    FrmNewInput();

    void Form_Load() override;
    void TxtFileName_Change();
    void CmdSave_Click() { answer(kAnswerYes); }
    void Command1_Click() { answer(kAnswerNo); }

    QLabel* Label1 = nullptr;
    QLineEdit* TxtFileName = nullptr;
    QPushButton* CmdSave = nullptr; // Ok
    QPushButton* Command1 = nullptr; // Cancel

protected:
    void Answering(int value) override;
    void paintEvent(QPaintEvent* event) override;
};
