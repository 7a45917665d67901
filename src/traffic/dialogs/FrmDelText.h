#pragma once
// Asks before the main window's actions delete a text plan.

#include "traffic/dialogs/DeleteConfirmation.h"
#include "frame/kit/WindowNames.h"

class FrmDelText : public DeleteConfirmation {
    Q_OBJECT
public:
    static constexpr const char* kName = WindowNames::FrmDelText;
    FrmDelText();
};
