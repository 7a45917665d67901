/*
 * Asks for a group name with a text box, an Ok and a Cancel button. Form_Load disables Ok, and the
 * text box's change signal enables it and turns its caption green. On Ok, Answering copies the
 * text to InputText.
 */
#include "traffic/dialogs/FrmNewInput.h"

#include <QLinearGradient>
#include <QPainter>

#include "frame/kit/Controls.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/VbColour.h"
#include "frame/kit/button.h"

FrmNewInput::FrmNewInput()
    : QuestionDialog(QString::fromLatin1(kName), DlgAnswer,
        // Its own picture is its back (paintEvent), so the dialog fills no back colour.
        { .widthTwips = 2880, .heightTwips = 1740, .softBack = true, .frame = colours::Green, .font = tahoma(8) })
{
    Label1 = makeLabel(this, "Label1", { 0, 120, 2880, 360 }, QStringLiteral("choose new group"),
        { .font = tahoma(12, true, true), .fore = 0x6C676D, .alignment = Qt::AlignCenter });
    TxtFileName
        = makeTextBox(this, "TxtFileName", { 360, 600, 2160, 315 }, QString(), { .alignment = Qt::AlignCenter });
    CmdSave = addAnswer("CmdSave", { 360, 1140, 735, 345 }, QStringLiteral("Ok"), kAnswerYes, colours::Grey);
    Command1 = addAnswer("Command1", { 1785, 1140, 735, 345 }, QStringLiteral("Cancel"), kAnswerNo, colours::DarkRed);
    for (QPushButton* button : { CmdSave, Command1 })
        button->setStyleSheet(QStringLiteral("background-color: white;"));

    connect(TxtFileName, &QLineEdit::textChanged, this, &FrmNewInput::TxtFileName_Change);
}

void FrmNewInput::Form_Load()
{
    QuestionDialog::Form_Load();
    // Ok waits for a name.
    CmdSave->setEnabled(false);
}

void FrmNewInput::TxtFileName_Change()
{
    CmdSave->setEnabled(true);
    SetButtonForeColor(CmdSave, colours::Green);
}

void FrmNewInput::Answering(int value)
{
    // Any other answer leaves InputText as it was, so callers must look at the answer before they
    // use the text.
    if (value == kAnswerYes)
        InputText = TxtFileName->text();
}

void FrmNewInput::paintEvent(QPaintEvent* event)
{
    {
        // The window colour with a light picture behind the title.
        QPainter painter(this);
        // The gradient runs from top to bottom over the full height, from a pale green to white.
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, QColor(0xF2, 0xF8, 0xF2));
        gradient.setColorAt(1, Qt::white);
        painter.fillRect(rect(), gradient);
    }
    // The block above has ended its painter by now. Qt allows one active painter on a widget at a
    // time, so a painter opened by the base class would fail otherwise.
    Form::paintEvent(event);
}
