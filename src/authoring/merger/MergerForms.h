#pragma once
// Registers the plan merger and the aircraft finder with the window registry.
void registerMergerFinderForms();
