#pragma once
// The leave question of the plan creator: "Yes" leaves (DlgAnswer 1), "No" stays (2).

#include "frame/kit/QuestionDialog.h"
#include "frame/kit/WindowNames.h"

class FrmLeavePlan : public QuestionDialog {
    Q_OBJECT
public:
    static constexpr const char* kName = WindowNames::FrmLeavePlan;
    FrmLeavePlan();

    QLabel* Label3 = nullptr; // "You used the plan creator without writing plan"
    QLabel* Label4 = nullptr; // "Leave?"
    QPushButton* Command3 = nullptr; // "Yes"
    QPushButton* Command4 = nullptr; // "No"
};
