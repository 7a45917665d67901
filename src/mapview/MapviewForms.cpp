#include "MapviewForms.h"

#include "frame/Form.h"
#include "frmICAO.h"

namespace {

template <class T> void registerMapview()
{
    Forms::registerForm(QString::fromLatin1(T::kName), [] { return new T; });
}

} // namespace

void registerMapviewForms()
{
    registerMapview<frmICAO>();
}
