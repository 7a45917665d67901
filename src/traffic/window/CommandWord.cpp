#include "traffic/window/CommandWord.h"

#include <QStringList>

#include <array>
#include <utility>

namespace {

constexpr QChar kBullet(0x2022); // character 149 of Windows-1252

enum class Form { None, Whole, Leading, Indexed, IndexedAlone, Trailing, FilePlan };

struct Entry {
    Command command;
    const char* word;
    Form form;
    bool acts = true; // false: the item only opens its submenu
};

// The table, in the order of the enum.
constexpr std::array kTable {
    Entry { Command::None, "", Form::None, false },
    Entry { Command::NewGroup, "NewGroup", Form::Whole },
    Entry { Command::Help2, "help2", Form::Whole },
    Entry { Command::Help, "help", Form::Whole },
    Entry { Command::Config, "Config", Form::Whole },
    Entry { Command::FlyNow, "FlyNow", Form::Whole },
    Entry { Command::Exit, "Exit", Form::Whole },
    Entry { Command::OpenTextEditor, "Open Text Editor", Form::Whole },
    Entry { Command::RunCreate, "RunCreate", Form::Whole },
    Entry { Command::Finder, "Finder", Form::Whole },
    Entry { Command::Merge, "Merge", Form::Whole },
    Entry { Command::Visi, "Visi", Form::Whole },
    Entry { Command::OpenArchive, "OpenArchive", Form::Whole, false },
    Entry { Command::OpenBGLArch, "OpenBGLArch", Form::Whole, false },
    Entry { Command::DelGroup, "DelGroup", Form::Leading },
    Entry { Command::Group, "Group", Form::Leading, false },
    Entry { Command::TToolPlan, "TToolPlan", Form::Indexed },
    Entry { Command::EditPlan, "EditPlan", Form::Indexed },
    Entry { Command::TrashPlan, "TrashPlan", Form::Indexed },
    Entry { Command::ArchTextPlan, "ArchTextPlan", Form::Indexed },
    Entry { Command::TrashBGL, "TrashBGL", Form::Indexed },
    Entry { Command::ArchBGL, "ArchBGL", Form::Indexed },
    Entry { Command::ViewFS9, "ViewFS9", Form::Indexed },
    Entry { Command::DelFS9, "DelFS9", Form::Indexed },
    Entry { Command::FiledGroup, "FiledGroup", Form::IndexedAlone, false },
    Entry { Command::FiledGroup2, "FiledGroup2", Form::IndexedAlone, false },
    Entry { Command::UnArchText, "UnArchText", Form::Trailing },
    Entry { Command::DelTxtBak, "DelTxtBak", Form::Trailing },
    Entry { Command::UnArchBGL, "UnArchBGL", Form::Trailing },
    Entry { Command::DelBGLBak, "DelBGLBak", Form::Trailing },
    Entry { Command::Plan, "Plan", Form::Trailing, false },
    Entry { Command::TxtPlan, "TxtPlan", Form::Trailing, false },
    Entry { Command::FilePlan, "FilePlan", Form::FilePlan },
};

constexpr bool inEnumOrder()
{
    for (std::size_t i = 0; i < kTable.size(); ++i)
        if (static_cast<int>(kTable[i].command) != int(i))
            return false;
    return true;
}
static_assert(inEnumOrder() && kTable.back().command == Command::FilePlan, "one entry per command, in enum order");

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

CommandProbe& probe()
{
    static CommandProbe p;
    return p;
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
    if (entryOf(command).form == Form::Leading)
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

Command commandOf(const QString& commandText)
{
    if (commandText.isEmpty())
        return Command::None;
    for (const Entry& e : kTable)
        if (e.form == Form::Whole && commandText == QLatin1String(e.word))
            return e.command;
    for (const Entry& e : kTable)
        if (e.form == Form::Leading && commandText.startsWith(QLatin1String(e.word) + QLatin1Char(' ') + itemPrefix3()))
            return e.command;

    const QStringList words = commandText.split(QLatin1Char(' '));
    // "<base> FilePlan <group> <n>": group names hold no blank, the base may.
    if (words.size() >= 4 && allDigits(words.last()) && words.at(words.size() - 3) == commandWord(Command::FilePlan))
        return Command::FilePlan;

    // "<Word><n>": the word followed directly by the index; some words end in a digit
    // themselves (ViewFS9, DelFS9, FiledGroup2), so the longest word that fits is taken.
    const QString& last = words.last();
    Command found = Command::None;
    qsizetype foundLength = 0;
    for (const Entry& e : kTable) {
        if (e.form != Form::Indexed && e.form != Form::IndexedAlone)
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
            if (e.form == Form::Trailing && last == QLatin1String(e.word))
                return e.command;
    return Command::None;
}

bool commandActs(Command command)
{
    return entryOf(command).acts;
}

QString commandWordOf(const QString& commandText)
{
    const Command command = commandOf(commandText);
    if (command == Command::FiledGroup2)
        return commandWord(Command::FiledGroup);
    return commandWord(command);
}

QString commandNames(const QString& commandText, Command command)
{
    QString names;
    switch (entryOf(command).form) {
    case Form::Leading:
        names = commandText.mid(commandWord(command).size() + 1);
        break;
    case Form::FilePlan:
        names = commandText.left(commandText.lastIndexOf(QLatin1Char(' ')));
        break;
    case Form::Indexed:
    case Form::Trailing: {
        const qsizetype at = commandText.lastIndexOf(QLatin1Char(' ') + commandWord(command));
        names = at >= 0 ? commandText.left(at) : commandText;
        break;
    }
    case Form::None:
    case Form::Whole:
    case Form::IndexedAlone:
        break;
    }
    probeCommand(command, &names);
    return names;
}

void setCommandProbe(CommandProbe p)
{
    probe() = std::move(p);
}

void probeCommand(Command command, const QString* names)
{
    if (probe())
        probe()(command, names);
}
