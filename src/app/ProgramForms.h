#pragma once
// Registers every window of the program with the window registry of the frame, library by
// library; the program and the test that checks the registry call this one function.

void registerProgramForms();

// What the program sets up before its first window, as main() does and as anything that measures
// the program's windows must: the program's own style over the platform's (menus taller than the
// screen scroll), the Windows fonts it takes in where the system lacks them, and the registry.
void setUpProgram();
