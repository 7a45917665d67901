#pragma once
// The TTools compile run (RunTTools, declared with the other actions) and what it shares with
// its error dialog.

#include <QString>

// ttools\TTools.exe of the program folder, as it lies on disk.
QString ttoolsProgramPath();

// How long the run waits on TTools. Its window may take long to show the first time a Windows
// program starts under wine (wine makes its prefix then), so the run waits while TTools lives,
// up to windowMs. Each key string waits up to focusMs for TTools' window to take the keyboard,
// and after the close key the run waits up to endMs for TTools to end before it looks for the
// result. Tests shorten them.
struct TToolsWaits {
    int windowMs = 60000;
    int focusMs = 3000;
    int endMs = 60000;
};
TToolsWaits& ttoolsWaits();

// The notices of the run that a user may see when TTools is started but cannot be driven.
inline constexpr const char* kTToolsUnreachable = "TTools could not be reached - compile the plan in TTools by hand";
inline constexpr const char* kWineCannotStartTTools = "wine cannot start TTools - see README";
inline constexpr const char* kTToolsStillOpen = "TTools did not close - finish the plan in TTools by hand";
