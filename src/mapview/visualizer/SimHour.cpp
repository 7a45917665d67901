/*
 * Builds the 24 captions once, on the first call, and maps a clock time to the position of its
 * caption.
 */
#include "SimHour.h"

const QStringList& simHourCaptions()
{
    static const QStringList captions = [] {
        QStringList list;
        for (const char* half : { "AM", "PM" }) {
            for (int i = 0; i < 12; ++i) {
                const int hour = i + 1;
                // Noon and midnight swap halves: 11 AM is followed by 12 PM, 11 PM by 12 AM.
                const char* shown = hour == 12 ? (half[0] == 'A' ? "PM" : "AM") : half;
                list.append(QStringLiteral(" %1%2%3")
                                .arg(hour)
                                .arg(hour < 10 ? QStringLiteral("  ") : QStringLiteral(" "))
                                .arg(QLatin1String(shown)));
            }
        }
        return list;
    }();
    return captions;
}

int simHourIndex(const QTime& time)
{
    const int h = time.hour();
    // 13:05 gives 12, the item for 1 PM. Hour 0 would give -1, so midnight is sent to the last
    // item, 23.
    return h == 0 ? 23 : h - 1;
}
