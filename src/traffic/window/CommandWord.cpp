#include "traffic/window/CommandWord.h"

#include <QStringList>

#include <array>

namespace {

constexpr QChar kBullet(0x2022); // character 149 of Windows-1252

// Where the word stands in a command text.
enum class TextForm { None, Whole, Leading, Indexed, IndexedAlone, Trailing, FilePlan };

using enum DuringOutsideRun;

struct Entry {
    Command command;
    const char* word;
    TextForm form;
    DuringOutsideRun outsideRun;
    bool acts = true; // false: the item only opens its submenu
};

// The table, in the order of the enum. The fourth column says what the command does while the
// user works in an outside program: refused are what would start a second outside program (its
// wait could end only after the first one's), the openers that unload the main window, and what
// would act on the plan being edited.
constexpr std::array kTable {
    Entry { Command::None, "", TextForm::None, Runs, false },
    Entry { Command::NewGroup, "NewGroup", TextForm::Whole, Runs },
    Entry { Command::Help2, "help2", TextForm::Whole, Runs },
    Entry { Command::Help, "help", TextForm::Whole, Runs },
    Entry { Command::Config, "Config", TextForm::Whole, Refused },
    Entry { Command::FlyNow, "FlyNow", TextForm::Whole, Refused },
    Entry { Command::Exit, "Exit", TextForm::Whole, Runs },
    Entry { Command::OpenTextEditor, "Open Text Editor", TextForm::Whole, Refused },
    Entry { Command::RunCreate, "RunCreate", TextForm::Whole, Refused },
    Entry { Command::Finder, "Finder", TextForm::Whole, Refused },
    Entry { Command::Merge, "Merge", TextForm::Whole, Refused },
    Entry { Command::Visi, "Visi", TextForm::Whole, Refused },
    Entry { Command::OpenArchive, "OpenArchive", TextForm::Whole, Runs, false },
    Entry { Command::OpenBGLArch, "OpenBGLArch", TextForm::Whole, Runs, false },
    Entry { Command::DelGroup, "DelGroup", TextForm::Leading, Runs },
    Entry { Command::Group, "Group", TextForm::Leading, Runs, false },
    Entry { Command::TToolPlan, "TToolPlan", TextForm::Indexed, Refused },
    Entry { Command::EditPlan, "EditPlan", TextForm::Indexed, Refused },
    Entry { Command::TrashPlan, "TrashPlan", TextForm::Indexed, RefusedOnItsPlan },
    Entry { Command::ArchTextPlan, "ArchTextPlan", TextForm::Indexed, RefusedOnItsPlan },
    Entry { Command::TrashBGL, "TrashBGL", TextForm::Indexed, Runs },
    Entry { Command::ArchBGL, "ArchBGL", TextForm::Indexed, Runs },
    Entry { Command::ViewFS9, "ViewFS9", TextForm::Indexed, Runs },
    Entry { Command::DelFS9, "DelFS9", TextForm::Indexed, Runs },
    Entry { Command::FiledGroup, "FiledGroup", TextForm::IndexedAlone, Runs, false },
    Entry { Command::FiledGroup2, "FiledGroup2", TextForm::IndexedAlone, Runs, false },
    Entry { Command::UnArchText, "UnArchText", TextForm::Trailing, RefusedOnItsRestoredPlan },
    Entry { Command::DelTxtBak, "DelTxtBak", TextForm::Trailing, Runs },
    Entry { Command::UnArchBGL, "UnArchBGL", TextForm::Trailing, Runs },
    Entry { Command::DelBGLBak, "DelBGLBak", TextForm::Trailing, Runs },
    Entry { Command::Plan, "Plan", TextForm::Trailing, Runs, false },
    Entry { Command::TxtPlan, "TxtPlan", TextForm::Trailing, Runs, false },
    Entry { Command::FilePlan, "FilePlan", TextForm::FilePlan, Runs },
};

constexpr bool inEnumOrder()
{
    for (std::size_t i = 0; i < kTable.size(); ++i)
        if (static_cast<int>(kTable[i].command) != int(i))
            return false;
    return true;
}
static_assert(inEnumOrder() && kTable.back().command == kLastCommand, "one entry per command, in enum order");

const Entry& entryOf(Command command)
{
    return kTable[static_cast<std::size_t>(command)];
}

bool allDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (!c.isDigit())
            return false;
    return true;
}

} // namespace

QString itemPrefix3()
{
    return QString(kBullet) + QStringLiteral("   ");
}

QString itemPrefix4()
{
    return QString(kBullet) + QStringLiteral("    ");
}

QString commandWord(Command command)
{
    return QString::fromLatin1(entryOf(command).word);
}

QString commandText(Command command)
{
    return commandWord(command);
}

QString commandText(Command command, const QString& name)
{
    if (entryOf(command).form == TextForm::Leading)
        return commandWord(command) + QLatin1Char(' ') + name;
    return name + QLatin1Char(' ') + commandWord(command);
}

QString commandText(Command command, const QString& name, int index)
{
    const QString wordAndIndex = commandWord(command) + QString::number(index);
    return name.isEmpty() ? wordAndIndex : name + QLatin1Char(' ') + wordAndIndex;
}

QString filePlanCommand(const QString& base, const QString& group, int index)
{
    return base + QLatin1Char(' ') + commandWord(Command::FilePlan) + QLatin1Char(' ') + group + QLatin1Char(' ')
        + QString::number(index);
}

namespace {

// The command of a command text; None for an empty text or one of no known form.
Command commandOfText(const QString& commandText)
{
    if (commandText.isEmpty())
        return Command::None;
    for (const Entry& e : kTable)
        if (e.form == TextForm::Whole && commandText == QLatin1String(e.word))
            return e.command;
    for (const Entry& e : kTable)
        if (e.form == TextForm::Leading
            && commandText.startsWith(QLatin1String(e.word) + QLatin1Char(' ') + itemPrefix3()))
            return e.command;

    const QStringList words = commandText.split(QLatin1Char(' '));
    // "<base> FilePlan <group> <n>", the only text that ends in a bare number. The base may hold
    // blanks, and so may a group of an older group list.
    if (words.size() >= 4 && allDigits(words.last()))
        for (qsizetype i = 1; i + 2 < words.size(); ++i)
            if (words.at(i) == commandWord(Command::FilePlan))
                return Command::FilePlan;

    // "<Word><n>": the word followed directly by the index; some words end in a digit
    // themselves (ViewFS9, DelFS9, FiledGroup2), so the longest word that fits is taken.
    const QString& last = words.last();
    Command found = Command::None;
    qsizetype foundLength = 0;
    for (const Entry& e : kTable) {
        if (e.form != TextForm::Indexed && e.form != TextForm::IndexedAlone)
            continue;
        const QLatin1String word(e.word);
        if (last.startsWith(word) && allDigits(QStringView(last).mid(word.size())) && word.size() > foundLength) {
            found = e.command;
            foundLength = word.size();
        }
    }
    if (found != Command::None)
        return found;
    if (words.size() > 1)
        for (const Entry& e : kTable)
            if (e.form == TextForm::Trailing && last == QLatin1String(e.word))
                return e.command;
    return Command::None;
}

// The names of a command text routed to `command`.
QString namesOf(const QString& commandText, Command command)
{
    switch (entryOf(command).form) {
    case TextForm::Leading:
        return commandText.mid(commandWord(command).size() + 1);
    case TextForm::FilePlan:
        return commandText.left(commandText.lastIndexOf(QLatin1Char(' ')));
    case TextForm::Indexed:
    case TextForm::Trailing: {
        const qsizetype at = commandText.lastIndexOf(QLatin1Char(' ') + commandWord(command));
        return at >= 0 ? commandText.left(at) : commandText;
    }
    case TextForm::None:
    case TextForm::Whole:
    case TextForm::IndexedAlone:
        break;
    }
    return QString();
}

} // namespace

CommandRoute routeOf(const QString& commandText)
{
    const Command command = commandOfText(commandText);
    return { command, namesOf(commandText, command) };
}

bool commandActs(Command command)
{
    return entryOf(command).acts;
}

QString commandNames(const QString& commandText, Command command)
{
    const CommandRoute route = routeOf(commandText);
    return route.command == command ? route.names : QString();
}

bool refusedDuringOutsideRun(const CommandRoute& route, const QString& openPlan)
{
    const auto isOpen = [&openPlan](const QString& plan) {
        return !openPlan.isEmpty() && plan.compare(openPlan, Qt::CaseInsensitive) == 0;
    };
    switch (entryOf(route.command).outsideRun) {
    case Runs:
        return false;
    case Refused:
        return true;
    case RefusedOnItsPlan:
        return isOpen(route.names);
    case RefusedOnItsRestoredPlan:
        return isOpen(route.names + QStringLiteral(".txt"));
    }
    return false;
}
