/*
 * Registers a factory for each frame window under the name in its class's kName, so that Forms can
 * create the window by name.
 */
#include "frame/windows/FrameForms.h"

#include "frame/kit/Form.h"
#include "frame/windows/FrmMsgBox.h"
#include "frame/windows/FrmMsgBox2.h"
#include "frame/windows/FrmOverwrite.h"
#include "frame/windows/FrmSetup.h"
#include "frame/windows/FrmSplash.h"
#include "frame/windows/FrmStart.h"
#include "frame/windows/FrmVersion.h"
#include "frame/windows/frmBrowser.h"

namespace {

// T needs a Latin-1 kName and a default constructor; each call of the factory makes a new window.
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
