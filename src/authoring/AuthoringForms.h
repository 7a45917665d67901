#pragma once
// Registers the windows of flight plan authoring with the window registry of the frame.

void registerAuthoringForms();
