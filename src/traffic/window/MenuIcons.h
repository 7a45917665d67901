#pragma once
// The pictures of the menus' image lists, loaded once per run and shared (QIcon is shared
// implicitly, so copies cost nothing).

#include "traffic/window/cPopMenu.h"

// The main window's 50 pictures, index 0 to 49; indexes without a picture of their own show a
// blank one.
const cImageList& mainMenuIcons();
// The reload window's list of one picture.
const cImageList& refreshMenuIcons();

constexpr int kMenuIconCount = 50;

// The pictures by what they show (icons/README.md names each file).
namespace menuIcon {
constexpr int Delete = 0; // delete entries
constexpr int DeleteGroup = 1;
constexpr int Filed = 2; // "Plans filed for"; a File plan entry filed in this run
constexpr int AddGroup = 3;
constexpr int TextPlan = 4;
constexpr int NewTextPlan = 9;
constexpr int Group = 11; // a group without filed plan
constexpr int Edit = 12;
constexpr int DeleteEmptyGroup = 14; // a group under "Delete group" without filed plan
constexpr int RunTTools = 15;
constexpr int PlanCreator = 16;
constexpr int FlyNow = 19; // also the picture beside the product name
constexpr int Docs = 20;
constexpr int Configure = 21;
constexpr int Bye = 22;
constexpr int FiledGroup = 23; // a group with filed plan; the filed name of a current group
constexpr int LatestFiledGroup = 24; // the group filed last in this run
constexpr int ChangedTextPlan = 25; // a text plan changed in this run
constexpr int Compiled = 27; // a File plan entry compiled in this run
constexpr int TrafficFile = 28; // a compiled traffic file; a File plan entry
constexpr int FormerGroup = 30; // a filed name that is no longer a group
constexpr int DeleteFiledGroup = 31; // a group under "Delete group" with filed plan
constexpr int CompiledPlanChanged = 33; // compiled in this run, its plan changed since
constexpr int Airports = 35;
constexpr int Aircraft = 36;
constexpr int Finder = 38;
constexpr int Merge = 39;
constexpr int FiledPlanInfo = 40;
constexpr int DeleteFiledPlan = 41;
constexpr int ArchivePlan = 42;
constexpr int Archive = 43; // the two archive entries
constexpr int UnarchivePlan = 44;
constexpr int ArchiveBgl = 45;
constexpr int UnarchiveBgl = 46;
constexpr int ArchivedPlan = 47;
constexpr int ArchivedBgl = 48;
constexpr int Visualizer = 49;
} // namespace menuIcon
