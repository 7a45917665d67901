#pragma once
// Local 12-hour departure and TNG times as the creator's boxes hold them, turned into GMT with
// the machine's offset from GMT as it is now (the moment of Make), whatever the date.

#include <QString>

#include <optional>

struct GmtTime {
    int hour = 0; // 0..23
    int minute = 0; // 0..59
    int dayShift = 0; // -1 the day before the local day, +1 the day after, 0 the same day

    // "hh:mm", 24-hour, two digits each.
    QString text() const;
    bool operator==(const GmtTime&) const = default;
};

// An hour or minute box read as a clock field: one or two digits, blanks around them allowed
// (" 7", "7 "), and within lo..hi. Texts that read as numbers but are no clock field ("1.",
// "+1") give nothing.
std::optional<int> clockField(const QString& text, int lo, int hi);

// The machine's offset from GMT now, in seconds east of GMT.
int currentGmtOffsetSeconds();

// hour 1..12 and minute 0..59 of the 12-hour clock (12 AM is hour 0, 12 PM hour 12), converted
// with offsetSeconds east of GMT.
GmtTime localTimeToGmt(int hour12, int minute, bool am, int offsetSeconds);

// The hour and minute texts as typed, with AM or PM, converted with the current offset; nothing
// when the texts are no clock time.
std::optional<GmtTime> LocalTimeToGMT(const QString& hourText, const QString& minuteText, bool am);
std::optional<GmtTime> LocalTimeToGMT(const QString& hourText, const QString& minuteText, bool am, int offsetSeconds);
