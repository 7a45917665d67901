/*
 * Builds the common content of the delete dialogs on QuestionDialog: the labels have fixed places,
 * while the message and the button places come from the derived class.
 */
#include "traffic/dialogs/DeleteConfirmation.h"

#include "frame/kit/ModuleVars.h"
#include "frame/kit/VbColour.h"

DeleteConfirmation::DeleteConfirmation(const QString& formName, const QString& message, const Layout& layout)
    : QuestionDialog(
        formName, ConfirmAnswer, { .back = 0xE2FDFE, .softBack = true, .frame = colours::DarkRed, .font = tahoma(8) })
{
    // Places are left, top, width and height in twips; at 15 twips to the pixel, 3690 is 246
    // pixels.
    Label2 = addText("Label2", { 120, 150, 3690, 700 }, message, colours::DarkRed);
    Label1 = addText("Label1", { 1200, 1110, 1530, 315 }, QStringLiteral("Delete?"), colours::Black);
    Label1->setWordWrap(false);
    Command1 = addAnswer("Command1", layout.yes, QStringLiteral("Yes"), kAnswerYes, colours::Green);
    Command2 = addAnswer("Command2", layout.no, QStringLiteral("No"), kAnswerNo, colours::DarkRed);
    for (QPushButton* button : { Command1, Command2 })
        button->setStyleSheet(QStringLiteral("background-color: white;"));
}
