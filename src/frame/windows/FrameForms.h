#pragma once
// Registers the windows of the application frame with the window registry.
void registerFrameForms();
