#pragma once
// The command words of the main window's menu items: one table that the menu builder, the
// parser, the dispatcher and the actions all take them from. The command word is read from
// its fixed place in the command text, so that names (of plans, groups, traffic files) never
// decide the action.

#include <QString>

#include <functional>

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

// The word of a command as it stands in command texts.
QString commandWord(Command command);

// The command texts the menus carry.
QString commandText(Command command); // the word alone
QString commandText(Command command, const QString& name); // "<name> <Word>"; "<Word> <name>" for DelGroup, Group
QString commandText(Command command, const QString& name, int index); // "<name> <Word><n>"; "<Word><n>" without name
QString filePlanCommand(const QString& base, const QString& group, int index);

// The command of a command text; None for an empty text or one of no known form.
Command commandOf(const QString& commandText);
// Whether the command has an action; the others only open their item's submenu.
bool commandActs(Command command);
// The word of the command of a command text ("FiledGroup" for both filed-plan submenus); ""
// when none.
QString commandWordOf(const QString& commandText);

// What an action cuts out of its command text: the text before " <Word>" (the last one), the
// text after "<Word> " for DelGroup and Group, and "<base> FilePlan <group>" for FilePlan.
QString commandNames(const QString& commandText, Command command);

// A test seam: sees the command the dispatcher routes a text to (names null), and each cut of
// names by an action. It may throw to stop the command there.
using CommandProbe = std::function<void(Command command, const QString* names)>;
void setCommandProbe(CommandProbe probe);
void probeCommand(Command command, const QString* names);
