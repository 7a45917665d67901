/*
 * Gives DeleteConfirmation the text plan message, with buttons lower than its sibling dialogs use.
 */
#include "traffic/dialogs/FrmDelText.h"

FrmDelText::FrmDelText()
    : DeleteConfirmation(QString::fromLatin1(kName),
        QStringLiteral("This will delete the selected text flight plan from the hard drive "),
        { { 240, 1215, 615, 345 }, { 3075, 1230, 570, 315 } })
{
}
