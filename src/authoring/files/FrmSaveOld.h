#pragma once
// The stale-result question of the plan creator: the fields changed since the last Make; save
// (or append) anyway? "Yes" answers DlgAnswer 1; "No" answers 2 and puts the focus on the
// creator's "Make New Plan".

#include "frame/kit/QuestionDialog.h"
#include "frame/kit/WindowNames.h"

class FrmSaveOld : public QuestionDialog {
    Q_OBJECT
public:
    static constexpr const char* kName = WindowNames::FrmSaveOld;
    FrmSaveOld();

    void Command1_Click() { answer(kAnswerYes); }
    void Command2_Click() { answer(kAnswerNo); }

    QLabel* Label2 = nullptr; // the question
    QLabel* Label1 = nullptr; // "Save"
    QPushButton* Command1 = nullptr; // "Yes"
    QPushButton* Command2 = nullptr; // "No"

protected:
    void Answering(int value) override;
};
