#pragma once
// The name of every window of the program, those of parts still to come included. A window of
// one library opens a window of a library to its right only by name (Forms::show), so the name
// is the one link between them: writing it here once lets the compiler catch a misspelling, and
// the list lets a test check that the program registers every window it has.
//
//     Forms::show(WindowNames::frmBrowser);
//     static constexpr const char* kName = WindowNames::FrmLeavePlan;   // in the window's class

#include <array>

namespace WindowNames {

// Application frame
inline constexpr char FrmStart[] = "FrmStart"; // start-up, never shown
inline constexpr char FrmSplash[] = "FrmSplash";
inline constexpr char FrmSetup[] = "FrmSetup";
inline constexpr char FrmVersion[] = "FrmVersion";
inline constexpr char FrmMsgBox[] = "FrmMsgBox";
inline constexpr char FrmMsgBox2[] = "FrmMsgBox2";
inline constexpr char FrmOverwrite[] = "FrmOverwrite";
inline constexpr char frmBrowser[] = "frmBrowser"; // the docs

// Traffic manager
inline constexpr char frmSG[] = "frmSG"; // the main window
inline constexpr char frmRefresh[] = "frmRefresh";
inline constexpr char frmInfoView[] = "frmInfoView";
inline constexpr char FrmTTsnag[] = "FrmTTsnag";
inline constexpr char FrmNewInput[] = "FrmNewInput";
inline constexpr char FrmDelBGL[] = "FrmDelBGL";
inline constexpr char FrmDelPlan[] = "FrmDelPlan";
inline constexpr char FrmDelText[] = "FrmDelText";

// Flight plan authoring
inline constexpr char FrmNewPlan[] = "FrmNewPlan"; // the plan creator
inline constexpr char FrmOldFile[] = "FrmOldFile"; // open a plan (creator and editor)
inline constexpr char FrmNewFile[] = "FrmNewFile"; // save a plan (creator and editor)
inline constexpr char FrmAppend[] = "FrmAppend";
inline constexpr char FrmSaveOld[] = "FrmSaveOld";
inline constexpr char FrmLeavePlan[] = "FrmLeavePlan";
inline constexpr char frmEditor[] = "frmEditor"; // the text editor
inline constexpr char FrmMerge[] = "FrmMerge";
inline constexpr char FrmFinder[] = "FrmFinder"; // the aircraft finder

// Airport visualizer
inline constexpr char frmMap1[] = "frmMap1";
inline constexpr char frmICAO[] = "frmICAO"; // the airport information utility

inline constexpr std::array<const char*, 27> all { FrmStart, FrmSplash, FrmSetup, FrmVersion, FrmMsgBox, FrmMsgBox2,
    FrmOverwrite, frmBrowser, frmSG, frmRefresh, frmInfoView, FrmTTsnag, FrmNewInput, FrmDelBGL, FrmDelPlan, FrmDelText,
    FrmNewPlan, FrmOldFile, FrmNewFile, FrmAppend, FrmSaveOld, FrmLeavePlan, frmEditor, FrmMerge, FrmFinder, frmMap1,
    frmICAO };

} // namespace WindowNames
