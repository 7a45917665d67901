#pragma once
// Registers the windows of the traffic manager with the window registry.
void registerTrafficForms();
