/*
 * Composes and takes apart the information text that goes with a filed plan, and reads files for
 * display in bounded pieces. filedPlanInfoText writes the text when a plan is filed; later
 * baseNameFromInfo recovers the plan's base name from it, so the wording and line ends of the one
 * are a format the other depends on. With that name the caller looks up the text plan through
 * readShownPart, and filedPlanAddition words the result. Lines are joined with CR LF throughout;
 * withPlainLineEnds turns them into LF for the text box.
 */
#include "traffic/filing/FiledPlanInfo.h"

#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>

namespace {
// baseNameFromInfo counts this as two characters in its fixed offset, so a change here must be
// made there too.
const QString kCrLf = QStringLiteral("\r\n");
}

QString generalDateTime(const QDateTime& when, const QLocale& locale)
{
    // The long time form of Qt carries the time zone, which the Windows form does not.
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    // In an American locale "h:mm:ss AP t" loses its "t"; the blank left at the end goes with
    // trimmed() below.
    timeFormat.remove(QLatin1Char('t'));
    // The short date of some locales has a two-digit year; the information text keeps all four.
    QString dateFormat = locale.dateFormat(QLocale::ShortFormat);
    // Matches exactly two y's, with none before or after: "M/d/yy" becomes "M/d/yyyy", while a
    // format that already has "yyyy" stays unchanged.
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    dateFormat.replace(twoDigitYear, QStringLiteral("yyyy"));
    return locale.toString(when.date(), dateFormat) + QLatin1Char(' ')
        + locale.toString(when.time(), timeFormat.trimmed());
}

bool readShownPart(const QString& path, QString& text, bool* cut, qint64 limit)
{
    QFile file;
    if (!platform::openPlainForReading(path, file))
        return false;
    // At most `limit` bytes are held in memory, however large the file is. `text` and `*cut` are
    // written only after the read has succeeded, so on false the caller's values stand.
    const QByteArray bytes = file.read(limit);
    if (file.error() != QFileDevice::NoError)
        return false;
    // A file of exactly `limit` bytes is not cut; one byte more makes it so. The peek asks for a
    // real further byte and does not move the position.
    if (cut)
        *cut = !file.atEnd() && file.peek(1).size() == 1;
    text = platform::fromAnsi(bytes);
    return true;
}

QString withPlainLineEnds(const QString& text)
{
    // The result is never longer than the input, so one buffer of the input's size is enough. It
    // starts uninitialized, and the truncate at the end drops the part that was never written:
    // "a\r\nb\rc" has 6 characters and gives 5.
    QString out(text.size(), Qt::Uninitialized);
    QChar* to = out.data();
    const QChar* from = text.constData();
    const QChar* const end = from + text.size();
    while (from < end) {
        if (*from == QLatin1Char('\r')) {
            *to++ = QLatin1Char('\n');
            if (++from < end && *from == QLatin1Char('\n'))
                ++from;
        } else {
            *to++ = *from++;
        }
    }
    out.truncate(to - out.constData());
    return out;
}

QString filedPlanInfoText(const QString& group, const QString& filedPath, const QString& base,
    const QString& trafficFolder, const QString& filedWhen)
{
    // baseNameFromInfo searches for "copy of:" and relies on the blank after it, the line end and
    // "Traffic" at the start of the next line. Rewording these two lines would also lose the names
    // in information files already written.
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
    // The offset 18 used below is 8 for "copy of:", 1 for the blank, 2 for CR LF and 7 for
    // "Traffic".
    const int at = infoText.indexOf(QLatin1String("copy of:"));
    if (at < 0)
        return QString();
    // Past "copy of: ", the line end and "Traffic".
    const int start = at + 18;
    const int end = infoText.indexOf(QLatin1String(".bgl"), start);
    if (end < 0)
        return QString();
    return infoText.mid(start, end - start);
}

// An active plan wins over an archived one; with neither flag set the text says so. The active
// path is shown in every case, as the name the plan is expected to have.
QString filedPlanAddition(const PlanLookup& plan)
{
    const QString stars = QStringLiteral("**********************");
    QString text = kCrLf + kCrLf + stars + kCrLf + QStringLiteral("    Additional information:   ") + kCrLf + kCrLf
        + stars + kCrLf + kCrLf + QStringLiteral("Probably a bgl of text plan file:") + kCrLf + kCrLf + plan.activePath
        + kCrLf + kCrLf;
    // The shift turns bytes into megabytes: 4 << 20 bytes shows as 4, so the message follows
    // kShownBytes when that is changed.
    const QString more
        = QStringLiteral("[... the plan goes on: only its first %1 MB are shown here]").arg(kShownBytes >> 20) + kCrLf
        + kCrLf;
    if (plan.activeExists) {
        text += QStringLiteral("That text flight plan: ") + kCrLf + kCrLf + plan.activeText + kCrLf + kCrLf;
        if (plan.activeCut)
            text += more;
    } else if (plan.archivedExists) {
        text += QStringLiteral("That text flight plan is archived as: ") + kCrLf + kCrLf + plan.archivedPath + kCrLf
            + kCrLf + QStringLiteral("File contents:") + kCrLf + kCrLf + plan.archivedText + kCrLf + kCrLf;
        if (plan.archivedCut)
            text += more;
    } else {
        text += QStringLiteral("That text flight plan: ") + kCrLf + kCrLf
            + QStringLiteral("is not an active flight plan nor is it archived ... sorry") + kCrLf + kCrLf;
    }
    return text;
}
