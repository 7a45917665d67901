/*
 * Holds the rules for plan names, sizes and contents, and does the writes for the dialogs. Both
 * writers build the complete bytes first and hand them to one atomic write, reporting a failure
 * through an optional problem string. Recording is a separate step that a caller takes after a
 * successful write.
 */
#include "PlanFiles.h"

#include "frame/kit/HiddenList.h"
#include "frame/kit/ModuleVars.h"
#include "platform/FileList.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace {
QString twoDigits(int value)
{
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

QString failure(const QString& name, const QString& reason)
{
    QString text = QStringLiteral("Unable to write ") + name;
    if (!reason.isEmpty())
        text += QStringLiteral(": ") + reason;
    return text;
}
} // namespace

QStringList planFileCandidates(const QStringList& files)
{
    QStringList offered;
    for (const QString& file : files) {
        // The whole name is compared, so "Airports.txt" is dropped but "myairports.txt" is
        // offered.
        const QString upper = file.toUpper();
        if (upper != QLatin1String("AIRPORTS.TXT") && upper != QLatin1String("AIRCRAFT.TXT"))
            offered.append(file);
    }
    return offered;
}

bool planTextFits(QStringView text)
{
    // A line ends at CR LF, CR or LF; a last line without an end is one more.
    qsizetype lines = 0;
    const QChar* c = text.data();
    const QChar* const end = c + text.size();
    while (c < end) {
        const char16_t unit = c->unicode();
        ++c;
        // A CR directly before an LF is passed over and the LF counts for both. "a\r\nb" thus
        // gives one line end here, and the unended "b" makes it two lines below.
        if (unit == u'\n' || (unit == u'\r' && (c == end || c->unicode() != u'\n'))) {
            // Stops at the first line end over the limit instead of reading on through a huge
            // text.
            if (++lines > kLargestPlanLines)
                return false;
        }
    }
    return lines + (text.isEmpty() || text.endsWith(u'\n') || text.endsWith(u'\r') ? 0 : 1) <= kLargestPlanLines;
}

QString dateFileName(const QDateTime& now)
{
    const QDate date = now.date();
    const QTime time = now.time();
    return twoDigits(date.month()) + twoDigits(date.day()) + twoDigits(time.hour()) + twoDigits(time.minute())
        + QStringLiteral(".txt");
}

QString withTxtExtension(const QString& name)
{
    // The extension is looked for anywhere in the name, so "plan.txt.old" is left as it is.
    if (name.toUpper().contains(QLatin1String(".TXT")))
        return name;
    return name + QStringLiteral(".txt");
}

bool isAircraftListName(const QString& name)
{
    return name.toUpper().contains(QLatin1String("AIRCRAFT"));
}

QString fileNameProblem(const QString& name)
{
    // ".txt" alone is what withTxtExtension makes of an empty name.
    if (name.isEmpty() || name.toUpper() == QLatin1String(".TXT"))
        return QString::fromLatin1(kNoFileName);
    if (!isAircraftListName(name) && name.contains(QLatin1Char(' ')))
        return QString::fromLatin1(kBlankInName);
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("\\/:*?\"<>|").contains(c))
            return QString::fromLatin1(kBadCharInName);
    }
    if (name.startsWith(QLatin1Char('.')))
        return QString::fromLatin1(kDotFirstInName);
    return QString();
}

QByteArray appendedBytes(const QByteArray& oldText, const QString& entry)
{
    // Old text "A" and entry "B" give "A", CR LF, "B", CR LF. Old text that already ends in CR LF
    // gets a blank line before the entry.
    return oldText + QByteArrayLiteral("\r\n") + platform::toAnsi(entry) + QByteArrayLiteral("\r\n");
}

bool writePlanFile(const QString& folder, const QString& name, const QString& text, QString* problem)
{
    QString reason;
    // Checked here too, so a caller that skipped the check cannot write outside the folder.
    if (!fileNameProblem(name).isEmpty()) {
        if (problem)
            *problem = failure(name, QStringLiteral("not a file name"));
        return false;
    }
    if (!platform::writeBytesAtomic(platform::joinPath(folder, name), platform::toAnsi(text), &reason)) {
        if (problem)
            *problem = failure(name, reason);
        return false;
    }
    return true;
}

bool appendPlanFile(const QString& folder, const QString& name, const QString& entry, QString* problem)
{
    const QString path = platform::joinPath(folder, name);
    QByteArray old;
    // A missing file counts as empty, but one that exists and can't be read must stop the append:
    // going on would replace its contents with the entry alone.
    if (platform::pathExists(path) && !platform::readBytes(path, old)) {
        if (problem)
            *problem = QString::fromLatin1(kUnableToRead) + name;
        return false;
    }
    QString reason;
    if (!platform::writeBytesAtomic(path, appendedBytes(old, entry), &reason)) {
        if (problem)
            *problem = failure(name, reason);
        return false;
    }
    return true;
}

void recordWrittenPlan(HiddenList& writtenPlans, const QString& name, bool aircraftList)
{
    if (aircraftList) {
        NewPlanFile.clear();
        NoticeCode = QStringLiteral("YESC");
    } else {
        NewPlanFile = name;
    }
    // Copied after the branch, so the aircraft list leaves both names empty and adds nothing to
    // the list below.
    LatestPlanFile = NewPlanFile;
    if (!NewPlanFile.isEmpty())
        writtenPlans.addUnlessNamed(NewPlanFile);
}
