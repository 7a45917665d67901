#pragma once
// Asks before the main window's actions delete a filed plan or a group (which sets its own message).

#include "traffic/dialogs/DeleteConfirmation.h"
#include "frame/kit/WindowNames.h"

class FrmDelPlan : public DeleteConfirmation {
    Q_OBJECT
public:
    static constexpr const char* kName = WindowNames::FrmDelPlan;
    FrmDelPlan();
};
