#pragma once
// Asks before the main window's actions delete a compiled traffic file.

#include "DeleteConfirmation.h"

class FrmDelBGL : public DeleteConfirmation {
    Q_OBJECT
public:
    static constexpr const char* kName = "FrmDelBGL";
    FrmDelBGL();
};
