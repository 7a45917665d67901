#pragma once
// One entry of a text flight plan as the plan creator makes it: the plan line TTools compiles
// and the comment line after it. Plain values in, text out; the window gathers the values.

#include "GmtTime.h"

#include <QList>
#include <QString>

#include <optional>

// Marks of the comment line (single bytes of the Windows code page: B7 and 95).
inline const QChar kCreatorMark = QChar(0x00B7);
inline const QChar kAppendedMark = QChar(0x2022);

inline constexpr const char* kCommentBoxStart = "Type Comments Here";
inline constexpr const char* kNoCommentsText = "No comments for plan entry above";
inline constexpr const char* kPlanEntryAbove = "Plan entry above:";

struct PlanLegLine {
    QString departAirport; // where the leg departs; not written for leg 1 (the home airport)
    GmtTime departure;
    std::optional<GmtTime> tng; // "TNG until", when ticked
    QString level;
    bool atcUsesTail = true; // "R"; the flight number is "F"
    QString flightNumber;
};

struct PlanLineInput {
    QString aircraftKey;
    QString tailNumber;
    int percent = 100;
    QString frequency; // the chosen item of the frequency list: "1Hr" .. "24Hr", "Mon" .. "Sun"
    bool vfr = false;
    QString homeAirport;
    QList<PlanLegLine> legs; // leg 1 first; two to eight legs
};

// "WEEK" for a day of the week, otherwise the item as chosen.
QString frequencyField(const QString& frequencyItem);
// 1 for "Mon" .. 7 for "Sun"; 0 for the hourly frequencies.
int weekDay(const QString& frequencyItem);
// The day prefix of one time field of a weekly plan: the day of that time as GMT, 1 to 7 with
// wrapping ("1/" .. "7/"); empty for an hourly plan (day 0).
QString dayPrefix(int localDay, int dayShift);

// The plan line: 5 + 6 x legs fields, every blank removed.
QString composePlanLine(const PlanLineInput& input);

enum class CommentVariant { NoComment, AsTyped, PlanEntryAbove };
CommentVariant commentVariant(const QString& comment);

// The comment line ("//", the leg count and the creator mark, or the appended mark alone).
QString commentLine(int legCount, const QString& comment, const QString& dateTime, bool appended);

struct PlanText {
    QString planText; // plan line, CR LF, comment line
    QString appendedText; // plan line, CR LF, appended comment line
    bool noComments = false;
};
PlanText composePlanText(const PlanLineInput& input, const QString& comment, const QString& dateTime);
