#pragma once
// The overwrite question: "Yes" puts 1 into OverwriteAnswer, "No" 2. OverwriteMode chooses the
// question ("Yes": a file, "FS9Yes": the plan filed for a group). Callers do not wait inside
// the dialog; they wait for the answer variable.

#include <QLabel>
#include <QPushButton>

#include "Form.h"

class FrmOverwrite : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "FrmOverwrite";
    FrmOverwrite();

    void Form_Load() override;
    void Form_Unload() override;
    void Command1_Click();
    void Command2_Click();

    QLabel* Label2 = nullptr; // the question
    QLabel* Label1 = nullptr; // "Overwrite?"
    QPushButton* Command1 = nullptr; // "Yes"
    QPushButton* Command2 = nullptr; // "No"

private:
    void createWidgets();
    void answer(int value);
    void releaseButtonColours();
};

// The question's text for an overwrite mode; empty for any other mode.
QString overwriteQuestion(const QString& mode);

// Waits, with the windows kept alive, until the answer variable is no longer 0 and returns it.
// With a dialog name, a dialog that goes away without answering counts as 2 (no, cancel).
int waitForAnswer(int& answerVariable, const QString& dialogName = QString());

// Asks the overwrite question and waits for it: 1 overwrite, 2 no. OverwriteMode and
// OverwriteAnswer are back at "" and 0 afterwards.
int askOverwrite(const QString& mode);
