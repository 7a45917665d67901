#pragma once
// The information text written beside a filed plan (Quenlo<group>.txt) and what the info
// window adds to it.

#include <QDateTime>
#include <QLocale>
#include <QString>

#include "frame/util/Simulator.h"

// Local date and time in the system's general form: short date with a four-digit year, a
// blank, long time ("1/3/2024 9:05:07 PM" in an American locale).
QString generalDateTime(const QDateTime& when, const QLocale& locale = QLocale::system());

// The eleven lines, separated by CR LF, with no line end after the last. `filedPath` is the
// full path of Quenlo<group>.bgl; `trafficFolder` as the settings give it.
QString filedPlanInfoText(const QString& group, const QString& filedPath, const QString& base,
    const QString& trafficFolder, const QString& filedWhen);

// The base name the text says was filed (the name after "copy of:", "Traffic" and up to
// ".bgl"); empty when the text does not hold one.
QString baseNameFromInfo(const QString& infoText);

// What the info window shows below the information text for the plan <base>.txt (active) or
// <base>.bak (archived). A text is only used when its `exists` flag is set.
// A text is cut when the file goes on past what the window shows.
struct PlanLookup {
    QString activePath;
    bool activeExists = false;
    QString activeText;
    bool activeCut = false;
    QString archivedPath;
    bool archivedExists = false;
    QString archivedText;
    bool archivedCut = false;
};
QString filedPlanAddition(const PlanLookup& plan);

// The info window shows at most this much of a file, from its start.
inline constexpr qint64 kShownBytes = qint64(4) << 20;
// Reads the first `limit` bytes of a file as Windows-1252 text; *cut tells whether it goes on.
// false when it cannot be read.
bool readShownPart(const QString& path, QString& text, bool* cut = nullptr, qint64 limit = kShownBytes);
// The text with CR LF (and a lone CR) as LF, in one pass.
QString withPlainLineEnds(const QString& text);
