/*
 * Registers frmICAO and frmMap1 under their kName, each with a factory that creates the window
 * with new.
 */
#include "MapviewForms.h"

#include "frame/kit/Form.h"
#include "frmICAO.h"
#include "visualizer/frmMap1.h"

namespace {

template <class T> void registerMapview()
{
    Forms::registerForm(QString::fromLatin1(T::kName), [] { return new T; });
}

} // namespace

void registerMapviewForms()
{
    registerMapview<frmICAO>();
    registerMapview<frmMap1>();
}
