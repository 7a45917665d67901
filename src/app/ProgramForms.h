#pragma once
// Registers every window of the program with the window registry of the frame, library by
// library; the program and the test that checks the registry call this one function.

void registerProgramForms();
