/*
 * Gives the window registry a name and a factory for the merger and for the finder.
 */
#include "MergerForms.h"

#include "FrmMerge.h"
#include "authoring/finder/FrmFinder.h"
#include "frame/kit/Form.h"

void registerMergerFinderForms()
{
    Forms::registerForm(QString::fromLatin1(FrmMerge::kName), [] { return new FrmMerge; });
    Forms::registerForm(QString::fromLatin1(FrmFinder::kName), [] { return new FrmFinder; });
}
