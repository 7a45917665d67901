#pragma once
// The TTools compile run (RunTTools, declared with the other actions) and what it shares with
// its error dialog.

#include <QString>

// ttools\TTools.exe of the program folder, as it lies on disk.
QString ttoolsProgramPath();

// How long the run waits for TTools' window to appear before it gives up on it.
inline constexpr int kTToolsWindowWaitMs = 5000;
