#pragma once
// The user's pick in the open-plan dialog.

#include <QList>
#include <QListWidgetItem>
#include <QString>

#include "authoring/files/FrmOldFile.h"

// Selects the plan of that name in the dialog's list; false when the list does not offer it.
inline bool selectPlan(FrmOldFile* dialog, const QString& name)
{
    const QList<QListWidgetItem*> items = dialog->List1->findItems(name, Qt::MatchExactly);
    if (items.isEmpty())
        return false;
    dialog->List1->setCurrentItem(items.first());
    return true;
}
