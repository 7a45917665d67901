/*
 * Carries a question from its look to its answer. askAndWait sets the caller's variable to
 * waiting, shows the form and runs the wait; a button click ends in answer(), which writes that
 * same variable through a reference and unloads the form. The variable is the link between the
 * two, so it must outlive the dialog, and no button may use 0 as its value.
 */
#include "frame/kit/QuestionDialog.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPointer>

#include "frame/kit/ModuleVars.h"
#include "frame/kit/VbColour.h"
#include "frame/kit/Wait.h"
#include "frame/kit/button.h"

QuestionDialog::QuestionDialog(const QString& formName, int& answerVariable, const QuestionLook& look)
    : Form(formName)
    , m_answer(answerVariable)
    , m_look(look)
{
    makeBorderless();
    setSizeTwips(look.widthTwips, look.heightTwips);
    setFont(look.font);
    // A soft look leaves the palette alone, since paintEvent fills the whole window with the
    // gradient itself.
    if (!look.softBack) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, vbColour(look.back));
        setPalette(palette);
        setAutoFillBackground(true);
    }
}

QLabel* QuestionDialog::addText(QAnyStringView name, const Twips& place, const QString& text, quint32 colour)
{
    return makeLabel(this, name, place, text,
        { .font = tahoma(9.75, false, true), .fore = colour, .alignment = Qt::AlignCenter, .wordWrap = true });
}

QPushButton* QuestionDialog::addAnswer(
    QAnyStringView name, const Twips& place, const QString& caption, int value, quint32 captionColour)
{
    // The caption colour is given when the dialog loads and taken back when it answers.
    QPushButton* button = makeButton(this, name, place, caption);
    // This list later serves the caption colours at load and release, and tells noAnswerValue
    // whether there is a Cancel.
    m_buttons.append({ button, value, captionColour });
    connect(button, &QPushButton::clicked, this, [this, value] { answer(value); });
    return button;
}

void QuestionDialog::Form_Load()
{
    for (const AnswerButton& b : std::as_const(m_buttons))
        SetButtonForeColor(b.button, b.colour);
    centre();
    setRoundedOutline(vbColour(m_look.frame));
}

void QuestionDialog::Form_Unload()
{
    releaseCaptionColours();
}

void QuestionDialog::releaseCaptionColours()
{
    for (const AnswerButton& b : std::as_const(m_buttons))
        RemoveButtonColor(b.button);
}

// Once unloading has begun, a second click must not overwrite the answer already given. The
// variable is set before the unload because the wait takes an unloading dialog with a waiting
// variable as unanswered, which would turn a Yes into a No.
void QuestionDialog::answer(int value)
{
    if (isUnloading())
        return;
    Answering(value);
    if (m_look.clearsOverwriteMode)
        OverwriteMode.clear();
    m_answer = value;
    releaseCaptionColours();
    Forms::unload(this);
}

// Buttons with the values 1 and 2 give 2; with a button of value 3 among them, the result is 3.
int QuestionDialog::noAnswerValue() const
{
    for (const AnswerButton& b : m_buttons)
        if (b.value == kAnswerCancel)
            return kAnswerCancel;
    return kAnswerNo;
}

void QuestionDialog::paintEvent(QPaintEvent* event)
{
    // The fill comes before the base class paints, so that it cannot cover what the base draws.
    if (m_look.softBack) {
        QPainter painter(this);
        const QColor back = vbColour(m_look.back);
        QLinearGradient gradient(0, 0, width(), height());
        gradient.setColorAt(0, back.lighter(104));
        gradient.setColorAt(1, back.darker(104));
        painter.fillRect(rect(), gradient);
    }
    Form::paintEvent(event);
}

int askAndWait(const QString& formName, int& answer, const AskOptions& options)
{
    // Open before the show: the dialog's own load already sees the wait and holds commands back.
    WaitScope waiting;
    // Cleared before the show, or an answer kept from an earlier question would end this wait at
    // once.
    answer = kAnswerWaiting;
    QPointer<Form> dialog = Forms::show(formName);
    // Fetched now, because the dialog may already be destroyed when the wait needs it. A null
    // dialog or a form of another class leaves it at No.
    int noAnswer = kAnswerNo;
    if (const auto* question = qobject_cast<const QuestionDialog*>(dialog.data()))
        noAnswer = question->noAnswerValue();
    if (dialog && options.whenShown)
        options.whenShown(dialog);
    // The answer is tested before the dialog's state, so one given just before the unload still
    // counts.
    waitUntil([&] {
        if (answer != kAnswerWaiting)
            return true;
        // Gone without an answer (shutdown, unloaded by another window, never loaded): no
        // answer is a No (or Cancel), rather than a wait that never ends.
        if (!dialog || dialog->isUnloading() || !Forms::isLoaded(formName)) {
            answer = noAnswer;
            return true;
        }
        return false;
    });
    Forms::unload(formName);
    // `answer` refers to the caller's own variable, so its value is copied before the clearing.
    const int result = answer;
    if (options.afterwards == AnswerAfterwards::Clear)
        answer = kAnswerWaiting;
    return result;
}
