#pragma once
// Asks before the main window's actions delete a compiled traffic file.

#include "traffic/dialogs/DeleteConfirmation.h"
#include "frame/kit/WindowNames.h"

class FrmDelBGL : public DeleteConfirmation {
    Q_OBJECT
public:
    static constexpr const char* kName = WindowNames::FrmDelBGL;
    FrmDelBGL();
};
