#pragma once
// What the tests of the main window's file actions share: a clean slate of windows and
// module variables, answers for the question dialogs, and the notice on screen.

#include <QAbstractButton>
#include <QLabel>

#include "frame/kit/Form.h"
#include "frame/windows/FrmMsgBox.h"
#include "traffic/window/frmRefresh.h"
#include "traffic/window/frmSG.h"

#include "support/DialogAnswerer.h"
#include "support/Notices.h"
#include "support/ProgramState.h"

// The main window as the user has it: loaded from the program folder's files.
inline frmSG* loadMainWindow()
{
    return Forms::ref<frmSG>();
}

// True once an action has started a reload: the main window is gone and the reload window's
// timer runs.
inline bool reloadStarted()
{
    frmRefresh* refresh = Forms::get<frmRefresh>();
    return !Forms::get<frmSG>() && refresh && refresh->TmrRefresh.isActive();
}
