/*
 * Registers a factory for each window of the traffic manager under the name that its class gives
 * in kName.
 */
#include "TrafficForms.h"

#include "traffic/dialogs/FrmDelBGL.h"
#include "traffic/dialogs/FrmDelPlan.h"
#include "traffic/dialogs/FrmDelText.h"
#include "traffic/dialogs/FrmNewInput.h"
#include "traffic/ttools/FrmTTsnag.h"
#include "traffic/filing/frmInfoView.h"
#include "traffic/window/frmRefresh.h"
#include "traffic/window/frmSG.h"
#include "frame/kit/Form.h"

namespace {
// T needs a kName and a default constructor, since the factory returns a new T.
template <class T> void add()
{
    Forms::registerForm(QString::fromLatin1(T::kName), [] { return new T; });
}
} // namespace

void registerTrafficForms()
{
    add<frmSG>();
    add<frmRefresh>();
    add<FrmNewInput>();
    add<FrmDelBGL>();
    add<FrmDelPlan>();
    add<FrmDelText>();
    add<FrmTTsnag>();
    add<frmInfoView>();
}
