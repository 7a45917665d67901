#pragma once
// Registers the windows of the airport visualizer with the window registry.
void registerMapviewForms();
