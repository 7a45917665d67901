#pragma once
// The values that pass between windows outside their controls, under the names the windows
// know them by. One copy for the whole program. A variable added here is added to
// resetModuleVars() (ModuleVars.cpp) as well; a test checks that none is missing.

#include <QString>

// Notices (FrmMsgBox, FrmMsgBox2)
inline QString MsgText;
inline QString NoSimFlag;

// Centring offsets measured at start-up, in twips
inline qint16 TopOffset = 0;
inline qint16 LeftOffset = 0;
inline float ScreenTop = 0, ScreenLeft = 0, WorkAreaTop = 0, WorkAreaLeft = 0;

// Dialog answers: 0 waiting, 1 yes / OK / load, 2 no / cancel
inline int ConfirmAnswer = 0;
inline int OverwriteAnswer = 0;
inline int DlgAnswer = 0;
inline int OldFileAnswer = 0;
inline QString OverwriteMode;
inline QString InputText;

// Outcomes an action leaves for the next load of the main window
inline bool PlanFiled = false;
inline QString MergeResult;
inline QString NoticeCode;
inline QString SetupSaved;
inline bool GroupAdded = false;
inline QString NewPlanFile;
inline QString LatestPlanFile;
inline QString GroupDeleted;
inline bool BGLCompiled = false;
inline bool TextPlanDeleted = false;
inline bool BGLDeleted = false;
inline bool FiledPlanDeleted = false;

// Main window
inline int XPMenus = 0;
inline QString NewCompiledBGL;
inline QString LastCompiledBGL;

// Docs browser
inline QString DocsPage;

// Animated logo
inline int GifTotalFrames = 0;

// Plan authoring
inline QString FromEditorSave;
inline QString SaveAsName; // the name the save dialog proposes; "" for a name made from the date
inline int ExtraLegs = 0;
inline bool LegsChanged = false;
// Whether the comment line of the last Make is a no-comment line ("True" / "False"); the save
// and append dialogs show a note for it.
inline QString NoCommentsNote;

// Editing text plans (outside editor or the text editor)
inline QString EditorFile; // path the text editor opens; "" for a new, empty text
inline QString NewestPlanStamp; // stamp of the newest text plan, as last found

// The Windows version (GetOSVersion, modOS.h), as the windows that choose their menu style ask
// for it
inline int OSVersionCode = 0;
inline QString OSName;
inline QString OSVersion;
inline QString OSServicePack;
inline QString OSBuild;

// Puts every variable above back to its value at start-up. Tests start each case from here,
// so one case's answers and outcomes never leak into the next.
void resetModuleVars();
