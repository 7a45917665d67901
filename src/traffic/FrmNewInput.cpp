/*
 * Shows a small borderless form that asks for a group name and hands the result over in shared
 * variables. Ok starts disabled in Form_Load and is enabled by the first change to the text field.
 * Both buttons store their answer, release the button colours and unload the form, in that order,
 * so the caller finds the result in DlgAnswer and InputText and not in the form.
 */
#include "FrmNewInput.h"

#include <QLinearGradient>
#include <QPainter>

#include "frame/Controls.h"
#include "frame/ModuleVars.h"
#include "frame/VbColour.h"
#include "frame/button.h"

FrmNewInput::FrmNewInput()
    : Form(QString::fromLatin1(kName))
{
    makeBorderless();
    setSizeTwips(2880, 1740);
    setFont(tahoma(8));

    Label1 = new QLabel(QStringLiteral("choose new group"), this);
    const QFont title = tahoma(12, true, true);
    Label1->setFont(title);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet(QStringLiteral("color: %1;").arg(vbColour(0x6C676D).name()));
    // Uses the form's own width to centre the title, so the size has to be set before this.
    Label1->setGeometry(0, twipsToPixels(120), width(), twipsToPixels(360));

    TxtFileName = new QLineEdit(this);
    TxtFileName->setAlignment(Qt::AlignCenter);
    TxtFileName->setGeometry(twipsToPixels(360), twipsToPixels(600), twipsToPixels(2160), twipsToPixels(315));

    CmdSave = new QPushButton(QStringLiteral("Ok"), this);
    CmdSave->setGeometry(twipsToPixels(360), twipsToPixels(1140), twipsToPixels(735), twipsToPixels(345));
    Command1 = new QPushButton(QStringLiteral("Cancel"), this);
    // Ends at 1785 + 735 = 2520 twips, the right edge of the text field (360 + 2160), which leaves
    // the same 360 margin as on the left.
    Command1->setGeometry(twipsToPixels(1785), twipsToPixels(1140), twipsToPixels(735), twipsToPixels(345));
    for (QPushButton* button : { CmdSave, Command1 })
        button->setStyleSheet(QStringLiteral("background-color: white;"));

    connect(TxtFileName, &QLineEdit::textChanged, this, &FrmNewInput::TxtFileName_Change);
    connect(CmdSave, &QPushButton::clicked, this, &FrmNewInput::CmdSave_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmNewInput::Command1_Click);
}

void FrmNewInput::Form_Load()
{
    centre();
    setRoundedOutline(vbColour(colours::Green));
    // The field is created empty, so there is no name to accept until textChanged fires.
    CmdSave->setEnabled(false);
    SetButtonForeColor(CmdSave, colours::Grey);
    SetButtonForeColor(Command1, colours::DarkRed);
}

void FrmNewInput::TxtFileName_Change()
{
    CmdSave->setEnabled(true);
    SetButtonForeColor(CmdSave, colours::Green);
}

void FrmNewInput::CmdSave_Click()
{
    DlgAnswer = 1;
    // Read before the unload, since the text field belongs to the form. Cancel leaves InputText as
    // it was, so it only means something when DlgAnswer is 1.
    InputText = TxtFileName->text();
    releaseButtons();
    Forms::unload(this);
}

void FrmNewInput::Command1_Click()
{
    DlgAnswer = 2;
    releaseButtons();
    Forms::unload(this);
}

// Counterpart of the SetButtonForeColor calls; both ways out run it before unloading, while the
// buttons still exist.
void FrmNewInput::releaseButtons()
{
    RemoveButtonColor(CmdSave);
    RemoveButtonColor(Command1);
}

// The inner block ends the painter before the base class paints, as Qt does not allow two active
// painters on one widget.
void FrmNewInput::paintEvent(QPaintEvent* event)
{
    {
        // The window colour with a light picture behind the title.
        QPainter painter(this);
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, QColor(0xF2, 0xF8, 0xF2));
        gradient.setColorAt(1, Qt::white);
        painter.fillRect(rect(), gradient);
    }
    Form::paintEvent(event);
}
