#include "traffic/window/CommandWord.h"

#include <QStringList>

namespace {

constexpr QChar kBullet(0x2022); // character 149 of Windows-1252

// Commands that make up the whole command text.
const QStringList& fixedCommands()
{
    static const QStringList words { QStringLiteral("NewGroup"), QStringLiteral("help2"), QStringLiteral("help"),
        QStringLiteral("Config"), QStringLiteral("FlyNow"), QStringLiteral("Exit"), QStringLiteral("Open Text Editor"),
        QStringLiteral("RunCreate"), QStringLiteral("Finder"), QStringLiteral("Merge"), QStringLiteral("Visi"),
        QStringLiteral("OpenArchive"), QStringLiteral("OpenBGLArch") };
    return words;
}

// Words that end a command text after the name, with the parent's index behind them.
const QStringList& indexedWords()
{
    static const QStringList words { QStringLiteral("TToolPlan"), QStringLiteral("EditPlan"),
        QStringLiteral("TrashPlan"), QStringLiteral("ArchTextPlan"), QStringLiteral("TrashBGL"),
        QStringLiteral("ArchBGL"), QStringLiteral("ViewFS9"), QStringLiteral("DelFS9"), QStringLiteral("FiledGroup"),
        QStringLiteral("FiledGroup2") };
    return words;
}

// Words that end a command text after the name, without an index.
const QStringList& plainWords()
{
    static const QStringList words { QStringLiteral("UnArchText"), QStringLiteral("DelTxtBak"),
        QStringLiteral("UnArchBGL"), QStringLiteral("DelBGLBak"), QStringLiteral("Plan"), QStringLiteral("TxtPlan") };
    return words;
}

bool allDigits(const QString& text)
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

QString commandWordOf(const QString& commandText)
{
    if (commandText.isEmpty())
        return {};
    if (fixedCommands().contains(commandText))
        return commandText;

    for (const QString& word : { QStringLiteral("DelGroup"), QStringLiteral("Group") })
        if (commandText.startsWith(word + QLatin1Char(' ') + itemPrefix3()))
            return word;

    const QStringList words = commandText.split(QLatin1Char(' '));
    // "<base> FilePlan <group> <n>": group names hold no blank, the base may.
    if (words.size() >= 4 && allDigits(words.last()) && words.at(words.size() - 3) == QLatin1String("FilePlan"))
        return QStringLiteral("FilePlan");

    // "<Word><n>": the word followed directly by the index; some words end in a digit
    // themselves (ViewFS9, DelFS9, FiledGroup2).
    const QString& last = words.last();
    for (const QString& word : indexedWords())
        if (last.startsWith(word) && allDigits(last.mid(word.size())))
            return word.startsWith(QLatin1String("FiledGroup")) ? QStringLiteral("FiledGroup") : word;
    if (words.size() > 1 && plainWords().contains(last))
        return last;
    return {};
}
