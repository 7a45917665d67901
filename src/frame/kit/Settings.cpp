/*
 * Moves the settings between their file and a record, and reads numbers out of free text. Reading
 * maps lines to fields by position and writing puts them out in the same order, so fromLines,
 * lines and legacySettingsFiles must agree on that order. Both a normal save and the conversion of
 * the old one-value files end in writeSettingsLines. File names carry no folder, so they depend on
 * the current one.
 */
#include "frame/kit/Settings.h"

#include <cmath>
#include <limits>

#include "frame/util/FileUtils.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

bool writeSettingsLines(const QStringList& lines, QString* error)
{
    return platform::writeLines(QString::fromLatin1(kSettingsFile), lines, error);
}

namespace {

// A carriage return is not in this set, so it ends a number: "1", line feed, "2" reads as 12, but
// with a carriage return between them as 1.
bool isIgnoredBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

// A character that is no digit at all is given the radix itself, which fails the test below and
// ends the reading. "1F" in base 16 gives 1 * 16 + 15 = 31; "18" in base 8 stops at the 8 and
// gives 1. No digits give 0.
double radixValue(const QString& digits, int radix)
{
    double value = 0;
    for (QChar c : digits) {
        const int d = c.isDigit()
            ? c.digitValue()
            : (c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('F') ? c.toUpper().unicode() - 'A' + 10
                                                                                  : radix);
        if (d >= radix)
            break;
        value = value * radix + d;
    }
    return value;
}

// Blanks go first, wherever they stand, so "1 2" is 12 and "2 s" becomes "2s", which gives 2. Text
// without a leading number gives 0.
double valueOf(const QString& text)
{
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (!isIgnoredBlank(c))
            s.append(c);

    if (s.size() >= 2 && s.at(0) == QLatin1Char('&')) {
        const QChar kind = s.at(1).toUpper();
        if (kind == QLatin1Char('H'))
            return radixValue(s.mid(2), 16);
        if (kind == QLatin1Char('O'))
            return radixValue(s.mid(2), 8);
        return 0;
    }

    // Sign, digits, an optional fraction and an optional exponent (E or D).
    qsizetype i = 0;
    QString number;
    if (i < s.size() && (s.at(i) == QLatin1Char('-') || s.at(i) == QLatin1Char('+')))
        number.append(s.at(i++));
    bool digits = false;
    // isDigit also accepts the digits of other scripts; the limit of 128 keeps to 0 to 9.
    while (i < s.size() && s.at(i).isDigit() && s.at(i).unicode() < 128) {
        number.append(s.at(i++));
        digits = true;
    }
    if (i < s.size() && s.at(i) == QLatin1Char('.')) {
        number.append(s.at(i++));
        while (i < s.size() && s.at(i).isDigit() && s.at(i).unicode() < 128) {
            number.append(s.at(i++));
            digits = true;
        }
    }
    // A lone sign or point ends here, while "5." and ".5" both count as numbers.
    if (!digits)
        return 0;
    if (i < s.size() && (s.at(i).toUpper() == QLatin1Char('E') || s.at(i).toUpper() == QLatin1Char('D'))) {
        qsizetype j = i + 1;
        QString exponent = QStringLiteral("e");
        if (j < s.size() && (s.at(j) == QLatin1Char('-') || s.at(j) == QLatin1Char('+')))
            exponent.append(s.at(j++));
        bool expDigits = false;
        while (j < s.size() && s.at(j).isDigit() && s.at(j).unicode() < 128) {
            exponent.append(s.at(j++));
            expDigits = true;
        }
        if (expDigits)
            number += exponent;
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    // An exponent beyond the range of a double, as in "1e999", clears ok and gives 0.
    return ok ? value : 0;
}

} // namespace

int wholeNumberPart(const QString& text)
{
    const double value = std::floor(valueOf(text));
    // Hundreds of hexadecimal digits can add up to infinity, which gives 0. A finite 3e9 passes
    // and is held at 2147483647. These tests must precede the cast, since converting a double
    // outside the range of int is undefined.
    if (!std::isfinite(value))
        return 0;
    // Out-of-range values are held at the ends rather than wrapping into nonsense.
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

QStringList legacySettingsFiles()
{
    return { QStringLiteral("QL_editorstart.cfg"), QStringLiteral("QL_simfolder.cfg"),
        QStringLiteral("QL_simstart.cfg"), QStringLiteral("QL_myplans.cfg"), QStringLiteral("QL_trafficfolder.cfg"),
        QStringLiteral("QL_ttdelay.cfg") };
}

namespace {

// A one-value file gives exactly one line: a CR LF at its very end is dropped, and anything
// after a further line break is cut off so that it cannot shift the lines that follow.
QString legacyValue(const QString& content)
{
    QString value = content;
    if (value.endsWith(QLatin1String("\r\n")))
        value.chop(2);
    const qsizetype cr = value.indexOf(QLatin1Char('\r'));
    const qsizetype lf = value.indexOf(QLatin1Char('\n'));
    // indexOf gives -1 for a break that is absent. With both present the earlier one counts;
    // otherwise the larger index is the one found, or -1 for no cut. "ab", line feed, "cd" has cr
    // -1 and lf 2, so "ab" remains.
    qsizetype cut = -1;
    if (cr >= 0 && lf >= 0)
        cut = qMin(cr, lf);
    else
        cut = qMax(cr, lf);
    if (cut >= 0)
        value.truncate(cut);
    return value;
}

} // namespace

bool convertLegacySettings(QString* error)
{
    const QStringList required = legacySettingsFiles();
    for (const QString& name : required) {
        if (!platform::isFile(name)) {
            if (error)
                *error = QStringLiteral("%1 is missing").arg(name);
            return false;
        }
    }

    // Values are gathered in memory first, so a file that cannot be read ends the conversion with
    // nothing written or deleted.
    QStringList lines;
    for (const QString& name : required) {
        QString content;
        if (!ReadTextFile(name, content)) {
            if (error)
                *error = QStringLiteral("Cannot read %1").arg(name);
            return false;
        }
        lines << legacyValue(content);
    }
    const QString soundFile = QString::fromLatin1(kLegacySoundFile);
    const bool haveSound = platform::isFile(soundFile);
    if (haveSound) {
        QString content;
        if (!ReadTextFile(soundFile, content)) {
            if (error)
                *error = QStringLiteral("Cannot read %1").arg(soundFile);
            return false;
        }
        lines << legacyValue(content);
    } else {
        // The line must be there even without a sound file: with six lines readSettings would
        // report TooShort.
        lines << QStringLiteral("1");
    }

    if (!writeSettingsLines(lines, error))
        return false;

    // The new file is in place; the old ones have served. One left behind does no harm, since
    // the conversion runs only while the settings file is missing.
    QStringList used = required;
    if (haveSound)
        used << soundFile;
    for (const QString& name : std::as_const(used))
        platform::removeFile(name);
    return true;
}

// --- SettingsRecord ----------------------------------------------------------------------------

namespace {
constexpr int kShortFormLines = 7;
constexpr int kFullFormLines = 8;
} // namespace

bool SettingsRecord::soundOn() const
{
    // "1.9" counts as on; "10", "0" and an empty line count as off.
    return wholeNumberPart(sound) == 1;
}

bool SettingsRecord::xpStyle(int osVersionCode) const
{
    if (xpMenus)
        return *xpMenus == QLatin1String("True");
    return osVersionCode == 50;
}

QStringList SettingsRecord::lines() const
{
    // Seven lines go out even if fewer were read: a record from a five-line file gains two empty
    // ones.
    QStringList result { editor, simFolder, simProgram, plansFolder, trafficFolder, ttoolsDelay, sound };
    // Extra lines are written only behind an eighth, or the first of them would be read back as
    // the icon setting.
    if (xpMenus) {
        result << *xpMenus;
        result << extraLines;
    }
    return result;
}

SettingsRecord SettingsRecord::fromLines(const QStringList& lines)
{
    SettingsRecord record;
    record.linesRead = int(lines.size());
    // The table follows the line order, so the loop can fill fields by index and stop early on a
    // short file.
    QString* values[] = { &record.editor, &record.simFolder, &record.simProgram, &record.plansFolder,
        &record.trafficFolder, &record.ttoolsDelay, &record.sound };
    for (int i = 0; i < kShortFormLines && i < lines.size(); ++i)
        *values[i] = lines.at(i);
    // With exactly eight lines mid(8) is empty; with ten, the last two are kept as extras.
    if (lines.size() >= kFullFormLines) {
        record.xpMenus = lines.at(kFullFormLines - 1);
        record.extraLines = lines.mid(kFullFormLines);
    }
    return record;
}

SettingsRead readSettings(SettingsRecord& record)
{
    // Emptied first, so that Missing and Unreadable never leave the caller with values from an
    // earlier read.
    record = SettingsRecord();
    const QString path = QString::fromLatin1(kSettingsFile);
    if (!platform::isFile(path))
        return SettingsRead::Missing;
    QStringList lines;
    if (!platform::readLines(path, lines))
        return SettingsRead::Unreadable;
    record = SettingsRecord::fromLines(lines);
    return lines.size() < kShortFormLines ? SettingsRead::TooShort : SettingsRead::Read;
}

bool writeSettings(const SettingsRecord& record, QString* error)
{
    return writeSettingsLines(record.lines(), error);
}
