#pragma once
// The borderless question dialogs (overwrite, delete, save anyway, leave the plan creator, ...)
// and the one way to ask them. A question is not modal: its caller shows it and waits for its
// answer variable while the other windows stay alive. Every question shares that protocol, so a
// dialog only says what it looks like (its texts and answer buttons, made with addText and
// addAnswer) and the base does the rest: caption colours on load, centring and the rounded frame,
// and on a click the answer, the released caption colours and the unload.
//
//     class FrmLeavePlan : public QuestionDialog {
//         FrmLeavePlan() : QuestionDialog(kName, DlgAnswer, { .back = 0xC000, .frame = colours::Red })
//         {
//             Label3 = addText("Label3", { ... }, "You used the plan creator without writing plan", 0x404040);
//             Command3 = addAnswer("Command3", { ... }, "Yes", kAnswerYes, colours::Green);
//             ...
//         }
//     };
//     if (askAndWait(WindowNames::FrmLeavePlan, DlgAnswer) == kAnswerYes) ...

#include <QAnyStringView>
#include <QLabel>
#include <QList>
#include <QPushButton>

#include <functional>

#include "frame/kit/Controls.h"
#include "frame/kit/Form.h"

// The values of every answer variable: 0 while waiting, 1 yes / OK, 2 no; a question with a
// Cancel button answers 3 for it.
inline constexpr int kAnswerWaiting = 0;
inline constexpr int kAnswerYes = 1;
inline constexpr int kAnswerNo = 2;
inline constexpr int kAnswerCancel = 3;

struct QuestionLook {
    int widthTwips = 3930;
    int heightTwips = 1635;
    quint32 back = 0xC000; // colour number of the window
    bool softBack = false; // the back colour as a soft gradient (the delete confirmations)
    quint32 frame = 0xFF; // colour number of the rounded frame
    QFont font = tahoma(8.25);
    // Whether the answer clears OverwriteMode (the questions that read it).
    bool clearsOverwriteMode = false;
};

class QuestionDialog : public Form {
    Q_OBJECT
public:
    QuestionDialog(const QString& formName, int& answerVariable, const QuestionLook& look = QuestionLook());

    // A subclass that loads more calls QuestionDialog::Form_Load() first.
    void Form_Load() override;
    void Form_Unload() override;

    // Gives the answer as its button does: runs Answering, sets the variable, releases the
    // caption colours and unloads the dialog.
    void answer(int value);

    // What the caller's wait reads when the dialog goes without an answer (shutdown, unloaded by
    // another window): Cancel when the question has a Cancel button, else No.
    int noAnswerValue() const;

protected:
    // A text of the question: Tahoma 9.75 italic, centred, wrapped, transparent.
    QLabel* addText(QAnyStringView name, const Twips& place, const QString& text, quint32 colour);
    // A button that answers `value`, its caption in `captionColour` while the dialog is up.
    QPushButton* addAnswer(
        QAnyStringView name, const Twips& place, const QString& caption, int value, quint32 captionColour);

    // Runs before the answer is given (a dialog that moves the focus on No, for instance).
    virtual void Answering(int /*value*/) { }

    void paintEvent(QPaintEvent* event) override;

private:
    struct AnswerButton {
        QPushButton* button;
        int value;
        quint32 colour;
    };
    void releaseCaptionColours();

    int& m_answer;
    QuestionLook m_look;
    QList<AnswerButton> m_buttons;
};

enum class AnswerAfterwards {
    Clear, // the variable is back at 0 when askAndWait returns (most callers)
    Keep, // the variable keeps the answer (the delete confirmations, whose answer the next notice reads)
};

struct AskOptions {
    AnswerAfterwards afterwards = AnswerAfterwards::Clear;
    // Runs once the dialog is shown, before the wait: a caller that changes the dialog's text.
    std::function<void(Form*)> whenShown = nullptr;
};

// Asks the question of the window `formName` and waits for its answer, with the windows kept
// alive: sets `answer` to 0, loads and shows the dialog, and runs the event loop until the
// answer is given. Commands that ask waitOpen() are held back meanwhile. A dialog that goes
// without an answer (unloaded by shutdown or by another window) answers No, or Cancel for a
// question with a Cancel button; a name no window is registered under answers No at once.
// The dialog is unloaded afterwards. Returns the answer.
int askAndWait(const QString& formName, int& answer, const AskOptions& options = AskOptions());

// The same for a dialog class with its kName, registered on first use like Forms::ref.
template <class Dialog> int askAndWait(int& answer, const AskOptions& options = AskOptions())
{
    const QString name = QString::fromLatin1(Dialog::kName);
    if (!Forms::isRegistered(name))
        Forms::registerForm(name, [] { return new Dialog; });
    return askAndWait(name, answer, options);
}
