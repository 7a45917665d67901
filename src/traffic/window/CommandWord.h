#pragma once
// The command word of a menu item's command text, taken from its fixed place in the text so
// that names (of plans, groups, traffic files) never decide the action.

#include <QString>

// The item prefix: a bullet and three blanks for groups and compiled traffic files, four for
// text plans and archived files.
QString itemPrefix3();
QString itemPrefix4();

// The command word of a command text:
//  - a fixed command alone ("NewGroup", "help2", "Open Text Editor", ...): the text itself;
//  - "DelGroup " / "Group " + prefix + group: the first word;
//  - "<base> FilePlan <group> <n>": the word before the group;
//  - "<name> <Word><n>" and "<name> <Word>": the last word less the index behind it
//    (also "FiledGroup<n>" alone).
// An empty text, or one of no known form, gives "".
QString commandWordOf(const QString& commandText);
