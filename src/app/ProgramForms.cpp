#include "ProgramForms.h"

#include "authoring/AuthoringForms.h"
#include "frame/FrameForms.h"
#include "mapview/MapviewForms.h"
#include "authoring/merger/MergerForms.h"
#include "traffic/TrafficForms.h"

void registerProgramForms()
{
    registerFrameForms();
    registerTrafficForms();
    registerMapviewForms();
    registerAuthoringForms();
    registerMergerFinderForms();
}
