/*
 * Builds and runs a small borderless Yes/No form whose message and button places come from the
 * caller. The constructor creates the children, Form_Load colours the buttons and places the form,
 * and either click ends in answer(). That leaves 1 or 2 in the shared ConfirmAnswer and unloads
 * the form, so a caller has to clear the variable before showing the form and read it afterwards.
 */
#include "DeleteConfirmation.h"

#include <QLinearGradient>
#include <QPainter>

#include "frame/ModuleVars.h"
#include "frame/VbColour.h"
#include "frame/button.h"

namespace {
QRect twipsRect(const QRect& twips)
{
    return QRect(twipsToPixels(twips.x()), twipsToPixels(twips.y()), twipsToPixels(twips.width()),
        twipsToPixels(twips.height()));
}
} // namespace

DeleteConfirmation::DeleteConfirmation(const QString& formName, const QString& message, const Layout& layout)
    : Form(formName)
{
    makeBorderless();
    setSizeTwips(3930, 1635);
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    // QFont's constructor takes whole point sizes only, so 9.75 has to go through setPointSizeF.
    QFont italic(QStringLiteral("Tahoma"));
    italic.setPointSizeF(9.75);
    italic.setItalic(true);

    Label2 = new QLabel(message, this);
    Label2->setFont(italic);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    Label2->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(vbColour(colours::DarkRed).name()));
    // Leaves 120 twips at either side of the 3930 wide form (120 + 3690 = 3810) and ends at 850,
    // above "Delete?" at 1110.
    Label2->setGeometry(twipsRect(QRect(120, 150, 3690, 700)));

    Label1 = new QLabel(QStringLiteral("Delete?"), this);
    Label1->setFont(italic);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    Label1->setGeometry(twipsRect(QRect(1200, 1110, 1530, 315)));

    Command1 = new QPushButton(QStringLiteral("Yes"), this);
    Command1->setGeometry(twipsRect(layout.yes));
    Command2 = new QPushButton(QStringLiteral("No"), this);
    Command2->setGeometry(twipsRect(layout.no));
    for (QPushButton* button : { Command1, Command2 })
        button->setStyleSheet(QStringLiteral("background-color: white;"));

    connect(Command1, &QPushButton::clicked, this, &DeleteConfirmation::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &DeleteConfirmation::Command2_Click);
}

void DeleteConfirmation::Form_Load()
{
    SetButtonForeColor(Command1, colours::Green);
    SetButtonForeColor(Command2, colours::DarkRed);
    centre();
    setRoundedOutline(vbColour(colours::DarkRed));
}

void DeleteConfirmation::Command1_Click()
{
    answer(1);
}

void DeleteConfirmation::Command2_Click()
{
    answer(2);
}

void DeleteConfirmation::answer(int value)
{
    // Undoes the SetButtonForeColor calls of Form_Load while the form is still loaded. The unload
    // comes last, and no member is used after it.
    RemoveButtonColor(Command1);
    RemoveButtonColor(Command2);
    ConfirmAnswer = value;
    Forms::unload(this);
}

// Qt allows one active painter on a widget at a time, so the inner block ends this one before
// Form::paintEvent runs.
void DeleteConfirmation::paintEvent(QPaintEvent* event)
{
    {
        // Back colour with a soft picture.
        QPainter painter(this);
        const QColor back = vbColour(0xE2FDFE);
        QLinearGradient gradient(0, 0, width(), height());
        gradient.setColorAt(0, back.lighter(104));
        gradient.setColorAt(1, back.darker(104));
        painter.fillRect(rect(), gradient);
    }
    Form::paintEvent(event);
}
