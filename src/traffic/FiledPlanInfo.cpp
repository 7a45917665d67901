/*
 * Composes the text stored beside a filed plan, reads the base name back out of it, and words the
 * addition about the matching text plan. Writer and reader are tied together: baseNameFromInfo
 * counts characters through the wording of filedPlanInfoText, so those lines can only change
 * together with its offset. Nothing here reads or writes files; callers pass in paths and
 * contents.
 */
#include "FiledPlanInfo.h"

#include "platform/Paths.h"

#include <QLocale>

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

QString generalDateTime(const QDateTime& when)
{
    const QLocale locale = QLocale::system();
    // The long time form of Qt carries the time zone, which the Windows form does not.
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    // A format such as "h:mm:ss AP t" keeps a blank at its end once the t is gone, which trimmed()
    // takes off below.
    timeFormat.remove(QLatin1Char('t'));
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + locale.toString(when.time(), timeFormat.trimmed());
}

QString filedPlanInfoText(const QString& group, const QString& filedPath, const QString& base,
    const QString& trafficFolder, const QString& filedWhen)
{
    const QStringList lines {
        QStringLiteral("Current flight plan filed by quenlo for Group ") + group + QStringLiteral(" is called: "),
        filedPath,
        QString(),
        QStringLiteral("This file is a copy of: "),
        QStringLiteral("Traffic") + base + QStringLiteral(".bgl"),
        QString(),
        QStringLiteral("Copied from folder: "),
        trafficFolder,
        QString(),
        QStringLiteral("Flight plan filed: "),
        filedWhen,
    };
    return lines.join(kCrLf);
}

QString baseNameFromInfo(const QString& infoText)
{
    const int at = infoText.indexOf(QLatin1String("copy of:"));
    if (at < 0)
        return QString();
    // Past "copy of: ", the line end and "Traffic".
    const int start = at + 18;
    // Searched from start on, because the filed path higher up in the text also ends in ".bgl".
    const int end = infoText.indexOf(QLatin1String(".bgl"), start);
    if (end < 0)
        return QString();
    // For "copy of: ", CR LF, "TrafficSummer.bgl" with at = 0, start is 9 + 2 + 7 = 18, end is 24,
    // and the result is "Summer".
    return infoText.mid(start, end - start);
}

QString filedPlanAddition(const PlanLookup& plan)
{
    const QString stars = QStringLiteral("**********************");
    QString text = kCrLf + kCrLf + stars + kCrLf + QStringLiteral("    Additional information:   ") + kCrLf + kCrLf
        + stars + kCrLf + kCrLf + QStringLiteral("Probably a bgl of text plan file:") + kCrLf + kCrLf + plan.activePath
        + kCrLf + kCrLf;
    // The active plan wins if both flags are set.
    if (plan.activeExists) {
        text += QStringLiteral("That text flight plan: ") + kCrLf + kCrLf + plan.activeText + kCrLf + kCrLf;
    } else if (plan.archivedExists) {
        text += QStringLiteral("That text flight plan is archived as: ") + kCrLf + kCrLf + plan.archivedPath + kCrLf
            + kCrLf + QStringLiteral("File contents:") + kCrLf + kCrLf + plan.archivedText + kCrLf + kCrLf;
    } else {
        text += QStringLiteral("That text flight plan: ") + kCrLf + kCrLf
            + QStringLiteral("is not an active flight plan nor is it archived ... sorry") + kCrLf + kCrLf;
    }
    return text;
}
