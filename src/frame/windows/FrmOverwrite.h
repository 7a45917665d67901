#pragma once
// The overwrite question: "Yes" puts 1 into OverwriteAnswer, "No" 2. OverwriteMode chooses the
// question ("Yes": a file, "FS9Yes": the plan filed for a group). Callers do not wait inside
// the dialog; they wait for the answer variable (askOverwrite).

#include <QLabel>
#include <QPushButton>

#include "frame/kit/QuestionDialog.h"
#include "frame/kit/WindowNames.h"

class FrmOverwrite : public QuestionDialog {
    Q_OBJECT
public:
    static constexpr const char* kName = WindowNames::FrmOverwrite;
    FrmOverwrite();

    void Form_Load() override;
    void Command1_Click() { answer(kAnswerYes); }
    void Command2_Click() { answer(kAnswerNo); }

    QLabel* Label2 = nullptr; // the question
    QLabel* Label1 = nullptr; // "Overwrite?"
    QPushButton* Command1 = nullptr; // "Yes"
    QPushButton* Command2 = nullptr; // "No"
};

// The question's text for an overwrite mode; empty for any other mode.
QString overwriteQuestion(const QString& mode);

// Asks the overwrite question and waits for it: 1 overwrite, 2 no. OverwriteMode and
// OverwriteAnswer are back at "" and 0 afterwards.
int askOverwrite(const QString& mode);
