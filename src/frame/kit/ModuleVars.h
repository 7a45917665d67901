#pragma once
// The values that pass between windows outside their controls, under the names the windows
// know them by. All of them are members of one struct with their start values, and the program
// holds one copy of it; each name below is a reference to its member. A value added to the
// struct and named here is reset with the others, since a reset is one assignment of a fresh
// struct.

#include <QString>

struct ModuleVars {
    // Notices (FrmMsgBox, FrmMsgBox2)
    QString MsgText;
    QString NoSimFlag;

    // Centring offsets measured at start-up, in twips
    qint16 TopOffset = 0;
    qint16 LeftOffset = 0;
    float ScreenTop = 0, ScreenLeft = 0, WorkAreaTop = 0, WorkAreaLeft = 0;

    // Dialog answers: 0 waiting, 1 yes / OK / load, 2 no / cancel
    int ConfirmAnswer = 0;
    int OverwriteAnswer = 0;
    int DlgAnswer = 0;
    int OldFileAnswer = 0;
    QString OverwriteMode;
    QString InputText;

    // Outcomes an action leaves for the next load of the main window
    bool PlanFiled = false;
    QString MergeResult;
    QString NoticeCode;
    QString SetupSaved;
    bool GroupAdded = false;
    QString NewPlanFile;
    QString LatestPlanFile;
    QString GroupDeleted;
    bool BGLCompiled = false;
    bool TextPlanDeleted = false;
    bool BGLDeleted = false;
    bool FiledPlanDeleted = false;

    // Main window
    int XPMenus = 0;
    QString NewCompiledBGL;
    QString LastCompiledBGL;

    // Docs browser
    QString DocsPage;

    // Animated logo
    int GifTotalFrames = 0;

    // Plan authoring
    QString FromEditorSave;
    QString SaveAsName; // the name the save dialog proposes; "" for a name made from the date
    int ExtraLegs = 0;
    bool LegsChanged = false;
    // Whether the comment line of the last Make is a no-comment line ("True" / "False"); the save
    // and append dialogs show a note for it.
    QString NoCommentsNote;

    // Editing text plans (outside editor or the text editor)
    QString EditorFile; // path the text editor opens; "" for a new, empty text
    QString NewestPlanStamp; // stamp of the newest text plan, as last found

    // The Windows version (GetOSVersion, modOS.h), as the windows that choose their menu style ask
    // for it
    int OSVersionCode = 0;
    QString OSName;
    QString OSVersion;
    QString OSServicePack;
    QString OSBuild;

    bool operator==(const ModuleVars&) const = default;
};

// The one copy for the whole program.
inline ModuleVars moduleVars;

inline QString& MsgText = moduleVars.MsgText;
inline QString& NoSimFlag = moduleVars.NoSimFlag;

inline qint16& TopOffset = moduleVars.TopOffset;
inline qint16& LeftOffset = moduleVars.LeftOffset;
inline float& ScreenTop = moduleVars.ScreenTop;
inline float& ScreenLeft = moduleVars.ScreenLeft;
inline float& WorkAreaTop = moduleVars.WorkAreaTop;
inline float& WorkAreaLeft = moduleVars.WorkAreaLeft;

inline int& ConfirmAnswer = moduleVars.ConfirmAnswer;
inline int& OverwriteAnswer = moduleVars.OverwriteAnswer;
inline int& DlgAnswer = moduleVars.DlgAnswer;
inline int& OldFileAnswer = moduleVars.OldFileAnswer;
inline QString& OverwriteMode = moduleVars.OverwriteMode;
inline QString& InputText = moduleVars.InputText;

inline bool& PlanFiled = moduleVars.PlanFiled;
inline QString& MergeResult = moduleVars.MergeResult;
inline QString& NoticeCode = moduleVars.NoticeCode;
inline QString& SetupSaved = moduleVars.SetupSaved;
inline bool& GroupAdded = moduleVars.GroupAdded;
inline QString& NewPlanFile = moduleVars.NewPlanFile;
inline QString& LatestPlanFile = moduleVars.LatestPlanFile;
inline QString& GroupDeleted = moduleVars.GroupDeleted;
inline bool& BGLCompiled = moduleVars.BGLCompiled;
inline bool& TextPlanDeleted = moduleVars.TextPlanDeleted;
inline bool& BGLDeleted = moduleVars.BGLDeleted;
inline bool& FiledPlanDeleted = moduleVars.FiledPlanDeleted;

inline int& XPMenus = moduleVars.XPMenus;
inline QString& NewCompiledBGL = moduleVars.NewCompiledBGL;
inline QString& LastCompiledBGL = moduleVars.LastCompiledBGL;

inline QString& DocsPage = moduleVars.DocsPage;

inline int& GifTotalFrames = moduleVars.GifTotalFrames;

inline QString& FromEditorSave = moduleVars.FromEditorSave;
inline QString& SaveAsName = moduleVars.SaveAsName;
inline int& ExtraLegs = moduleVars.ExtraLegs;
inline bool& LegsChanged = moduleVars.LegsChanged;
inline QString& NoCommentsNote = moduleVars.NoCommentsNote;

inline QString& EditorFile = moduleVars.EditorFile;
inline QString& NewestPlanStamp = moduleVars.NewestPlanStamp;

inline int& OSVersionCode = moduleVars.OSVersionCode;
inline QString& OSName = moduleVars.OSName;
inline QString& OSVersion = moduleVars.OSVersion;
inline QString& OSServicePack = moduleVars.OSServicePack;
inline QString& OSBuild = moduleVars.OSBuild;

// Puts every variable back to its value at start-up. Tests start each case from here, so one
// case's answers and outcomes never leak into the next.
inline void resetModuleVars()
{
    moduleVars = ModuleVars();
}
