#include "AuthoringForms.h"

#include "creator/FrmLeavePlan.h"
#include "creator/FrmNewPlan.h"
#include "editor/frmEditor.h"
#include "files/FrmAppend.h"
#include "files/FrmNewFile.h"
#include "files/FrmOldFile.h"
#include "files/FrmSaveOld.h"
#include "frame/kit/Form.h"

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
    add<FrmOldFile>();
    add<FrmNewFile>();
    add<FrmAppend>();
    add<FrmSaveOld>();
    add<frmEditor>();
}
