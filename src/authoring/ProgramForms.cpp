#include "ProgramForms.h"

#include "AuthoringForms.h"
#include "frame/FrameForms.h"
#include "mapview/MapviewForms.h"
#include "merger/MergerForms.h"
#include "traffic/TrafficForms.h"

void registerProgramForms()
{
    registerFrameForms();
    registerTrafficForms();
    registerMapviewForms();
    registerAuthoringForms();
    registerMergerFinderForms();
}
