#include "ProgramForms.h"

#include "authoring/AuthoringForms.h"
#include "frame/kit/Controls.h"
#include "frame/kit/ProgramStyle.h"
#include "frame/windows/FrameForms.h"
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

void setUpProgram()
{
    installProgramStyle();
    addWindowsFonts();
    registerProgramForms();
}
