#pragma once
// The command words of the main window's menu items: one table that the menu builder, the
// parser, the dispatcher and the actions all take them from. The command word is read from
// its fixed place in the command text, so that names (of plans, groups, traffic files) never
// decide the action.

#include <QString>

// The item prefix: a bullet and three blanks for groups and compiled traffic files, four for
// text plans and archived files.
QString itemPrefix3();
QString itemPrefix4();

// Every command of the menus, with the form of its command text.
enum class Command {
    None, // no known command: the item does nothing
    // The whole command text.
    NewGroup,
    Help2,
    Help,
    Config,
    FlyNow,
    Exit,
    OpenTextEditor,
    RunCreate,
    Finder,
    Merge,
    Visi,
    OpenArchive,
    OpenBGLArch,
    // "<Word> " + prefix + group; "DelGroup" alone is the Delete group submenu, no command.
    DelGroup,
    Group,
    // "<name> <Word><n>".
    TToolPlan,
    EditPlan,
    TrashPlan,
    ArchTextPlan,
    TrashBGL,
    ArchBGL,
    ViewFS9,
    DelFS9,
    // "<Word><n>" alone.
    FiledGroup,
    FiledGroup2,
    // "<name> <Word>".
    UnArchText,
    DelTxtBak,
    UnArchBGL,
    DelBGLBak,
    Plan,
    TxtPlan,
    // "<base> FilePlan <group> <n>".
    FilePlan,
};
// The last command: the table holds one entry for each command up to it, in the enum's order.
inline constexpr Command kLastCommand = Command::FilePlan;

// The word of a command as it stands in command texts.
QString commandWord(Command command);

// The command texts the menus carry.
QString commandText(Command command); // the word alone
QString commandText(Command command, const QString& name); // "<name> <Word>"; "<Word> <name>" for DelGroup, Group
QString commandText(Command command, const QString& name, int index); // "<name> <Word><n>"; "<Word><n>" without name
QString filePlanCommand(const QString& base, const QString& group, int index);

// Where a command text goes: its command, and the names its action takes out of it: the text
// before the last " <Word>", the text after "<Word> " for DelGroup and Group, "<base> FilePlan
// <group>" for FilePlan, and "" for the other forms. The dispatcher and every action route
// through it, so both read one text the same way.
struct CommandRoute {
    Command command = Command::None; // None for an empty text or one of no known form
    QString names;
};
CommandRoute routeOf(const QString& commandText);

// Whether the command has an action; the others only open their item's submenu.
bool commandActs(Command command);

// The names an action takes from its command text: those of routeOf when the text routes to
// the action's own command, else "" (the action then finds nothing to act on).
QString commandNames(const QString& commandText, Command command);

// What a command does while the user works in an outside program (the outside editor, TTools
// run by hand); a second outside program's wait would keep the first one's from ending.
enum class DuringOutsideRun {
    Runs,
    Refused, // starts a second outside program, or opens a window that unloads the main one
    RefusedOnItsPlan, // acts on a text plan: refused when it is the plan the outside program has open
    RefusedOnItsRestoredPlan, // restores <names>.bak as <names>.txt: the same, for the plan it writes
};
// Whether the routed command is refused while an outside program runs on `openPlan` (a text
// plan's file name, "" for none); file names are compared ignoring case.
bool refusedDuringOutsideRun(const CommandRoute& route, const QString& openPlan);
