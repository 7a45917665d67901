/*
 * Gives DeleteConfirmation the default message and button places for a flight plan.
 */
#include "traffic/dialogs/FrmDelPlan.h"

FrmDelPlan::FrmDelPlan()
    : DeleteConfirmation(QString::fromLatin1(kName),
        QStringLiteral("This will delete the selected flight plan from FS9"),
        { { 270, 1080, 615, 345 }, { 3060, 1110, 570, 315 } })
{
}
