/*
 * Resets the program's shared window variables one at a time, writing through the reference names
 * so that the members of the one moduleVars change in place.
 */
#include "frame/kit/ModuleVars.h"

void resetModuleVars()
{
    MsgText.clear();
    NoSimFlag.clear();

    TopOffset = 0;
    LeftOffset = 0;
    ScreenTop = 0;
    ScreenLeft = 0;
    WorkAreaTop = 0;
    WorkAreaLeft = 0;

    // Zero is the value askAndWait waits on: an answer given but not yet read is lost here, and a
    // question still open goes on waiting.
    ConfirmAnswer = 0;
    OverwriteAnswer = 0;
    DlgAnswer = 0;
    OldFileAnswer = 0;
    OverwriteMode.clear();
    InputText.clear();

    PlanFiled = false;
    MergeResult.clear();
    NoticeCode.clear();
    SetupSaved.clear();
    GroupAdded = false;
    NewPlanFile.clear();
    LatestPlanFile.clear();
    GroupDeleted.clear();
    BGLCompiled = false;
    TextPlanDeleted = false;
    BGLDeleted = false;
    FiledPlanDeleted = false;

    XPMenus = 0;
    NewCompiledBGL.clear();
    LastCompiledBGL.clear();

    DocsPage.clear();

    GifTotalFrames = 0;

    FromEditorSave.clear();
    SaveAsName.clear();
    ExtraLegs = 0;
    LegsChanged = false;
    NoCommentsNote.clear();

    EditorFile.clear();
    NewestPlanStamp.clear();

    OSVersionCode = 0;
    OSName.clear();
    OSVersion.clear();
    OSServicePack.clear();
    OSBuild.clear();
}
