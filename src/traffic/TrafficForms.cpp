#include "TrafficForms.h"

#include "FrmDelBGL.h"
#include "FrmDelPlan.h"
#include "FrmDelText.h"
#include "FrmNewInput.h"
#include "FrmTTsnag.h"
#include "frmInfoView.h"
#include "frmRefresh.h"
#include "frmSG.h"
#include "frame/Form.h"

namespace {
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
