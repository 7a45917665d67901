/*
 * Gives DeleteConfirmation the message and button places for deleting a bgl traffic file.
 */
#include "traffic/dialogs/FrmDelBGL.h"

FrmDelBGL::FrmDelBGL()
    : DeleteConfirmation(QString::fromLatin1(kName),
        QStringLiteral("This will delete the selected  bgl traffic file from the hard drive "),
        { { 270, 1080, 615, 345 }, { 3060, 1110, 570, 315 } })
{
}
