#pragma once
// Asks before the main window's actions delete a text plan.

#include "DeleteConfirmation.h"

class FrmDelText : public DeleteConfirmation {
    Q_OBJECT
public:
    static constexpr const char* kName = "FrmDelText";
    FrmDelText();
};
