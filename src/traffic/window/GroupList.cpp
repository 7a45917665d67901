#include "traffic/window/GroupList.h"

#include "frame/kit/HiddenList.h"
#include "platform/TextFile.h"

bool readGroupList(const QString& path, HiddenList& groups)
{
    groups.Clear();
    QStringList lines;
    if (!platform::readLines(path, lines))
        return false;
    for (const QString& line : std::as_const(lines))
        groups.AddItem(line);
    return true;
}

bool writeGroupList(const QString& path, const QStringList& names, QString* error)
{
    return platform::writeLines(path, names, error);
}

QString newGroupRefusal(const HiddenList& groups, const QString& name)
{
    // An empty name would write an empty line into the group list.
    if (name.isEmpty())
        return QStringLiteral("Empty name - please choose new name");
    if (groups.findExact(name) >= 0)
        return QStringLiteral("Group already exists - please choose new name");
    if (name.contains(QLatin1Char(' ')))
        return QStringLiteral("No spaces in names - please choose new name");
    // The name becomes part of the filed plan's file names in the simulator's scenery folder:
    // a path separator or another character no file name may hold would lead elsewhere.
    for (QChar c : name)
        if (c.unicode() < 32 || QStringLiteral("\\/:*?\"<>|").contains(c))
            return QStringLiteral("No \\ / : * ? \" < > | in names - please choose new name");
    // The state list of this run's filings keeps "<group>,<traffic file>": the group ends at the comma.
    if (name.contains(QLatin1Char(',')))
        return QStringLiteral("No commas in names - please choose new name");
    return {};
}
