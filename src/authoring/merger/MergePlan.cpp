#include "MergePlan.h"

#include "authoring/files/PlanFiles.h"

#include "frame/kit/HiddenList.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

bool toggleChosen(HiddenList& chosen, const QString& name)
{
    const int index = chosen.findExact(name);
    if (index >= 0) {
        chosen.RemoveItem(index);
        return false;
    }
    chosen.AddItem(name);
    return true;
}

QString mergeNameProblem(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("Please choose merged file name");
    if (name.contains(QLatin1Char(' ')))
        return QString::fromLatin1(kBlankInName);
    // What no plan file dialog takes either: a character the file system or the simulator
    // cannot take, or one that would lead out of the plans folder.
    return fileNameProblem(name);
}

QByteArray mergedContent(const QList<QByteArray>& contents)
{
    qsizetype size = 2;
    for (const QByteArray& content : contents)
        size += content.size() + 2;
    QByteArray merged;
    merged.reserve(size);
    for (const QByteArray& content : contents) {
        merged += content;
        merged += "\r\n";
    }
    merged += "\r\n";
    return merged;
}

bool mergePlans(const QString& folder, const QStringList& chosen, const QString& target, QString* problem)
{
    // Every source is read before the target is touched: the target may be one of them.
    QList<QByteArray> contents;
    contents.reserve(chosen.size());
    for (const QString& name : chosen) {
        QByteArray bytes;
        if (!platform::readBytes(platform::joinPath(folder, name), bytes)) {
            if (problem)
                *problem = QString::fromLatin1(kUnableToRead) + name;
            return false;
        }
        contents.append(bytes);
    }
    if (!platform::writeBytesAtomic(platform::joinPath(folder, target), mergedContent(contents))) {
        if (problem)
            *problem = QStringLiteral("Unable to write ") + target;
        return false;
    }
    return true;
}
