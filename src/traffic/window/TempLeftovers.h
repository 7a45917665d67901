#pragma once
// Temporary files of our own that an interrupted write left behind.

#include "frame/kit/Settings.h"

// Removes them from every folder the program writes into: the program folder, its TTools
// folders and the folders the settings name (scenery, text plans, traffic), each folder
// once a run. The number removed.
int removeTempLeftovers(const SettingsRecord& settings);
