#include "AuthoringForms.h"

#include "creator/FrmLeavePlan.h"
#include "creator/FrmNewPlan.h"
#include "frame/Form.h"

namespace {
template <class T> void add()
{
    Forms::registerForm(QString::fromLatin1(T::kName), [] { return new T; });
}
} // namespace

void registerAuthoringForms()
{
    add<FrmNewPlan>();
    add<FrmLeavePlan>();
}
