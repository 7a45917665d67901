#include "ProgramForms.h"

#include "authoring/AuthoringForms.h"
#include "frame/Controls.h"
#include "frame/ProgramStyle.h"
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

void setUpProgram()
{
    installProgramStyle();
    addWindowsFonts();
    registerProgramForms();
}
