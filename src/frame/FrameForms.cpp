/*
 * Enters the frame's windows in the window registry, each under its class's own name with a
 * factory that creates it when called.
 */
#include "FrameForms.h"

#include "Form.h"
#include "FrmMsgBox.h"
#include "FrmMsgBox2.h"
#include "FrmOverwrite.h"
#include "FrmSetup.h"
#include "FrmSplash.h"
#include "FrmStart.h"
#include "FrmVersion.h"
#include "frmBrowser.h"

namespace {

// T must have a kName string and a constructor that takes no arguments.
template <class T> void registerFrame()
{
    Forms::registerForm(QString::fromLatin1(T::kName), [] { return new T; });
}

} // namespace

void registerFrameForms()
{
    registerFrame<FrmStart>();
    registerFrame<FrmSplash>();
    registerFrame<FrmMsgBox>();
    registerFrame<FrmMsgBox2>();
    registerFrame<FrmOverwrite>();
    registerFrame<FrmSetup>();
    registerFrame<FrmVersion>();
    registerFrame<frmBrowser>();
}
