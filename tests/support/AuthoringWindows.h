#pragma once
// The windows of the frame, the main window's library and the authoring library, registered by
// name: what a test of the authoring windows needs to run them from the main window.

#include "authoring/AuthoringForms.h"
#include "frame/windows/FrameForms.h"
#include "traffic/TrafficForms.h"

inline void registerFrameTrafficAndAuthoringForms()
{
    registerFrameForms();
    registerTrafficForms();
    registerAuthoringForms();
}
