#include "frame/kit/ListWidth.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QList>

#include <algorithm>
#include <array>
#include <cmath>

int widestLineWidth(const QFont& font, const QStringList& lines)
{
    const QFontMetrics metrics(font);
    const QFontMetricsF exact(font);
    // The letters' advances unrounded, in 64ths of a pixel: whole numbers add quickly, and a line
    // of narrow letters is not lost to rounding.
    const auto sixtyFourths = [&](QChar c) { return int(std::lround(exact.horizontalAdvance(c) * 64)); };
    std::array<int, 256> latin1;
    latin1.fill(-1);
    QHash<char16_t, int> others;
    const auto advance = [&](QChar c) {
        if (c.unicode() < latin1.size()) {
            int& width = latin1[c.unicode()];
            if (width < 0)
                width = sixtyFourths(c);
            return width;
        }
        const auto found = others.constFind(c.unicode());
        return found != others.cend() ? *found : *others.insert(c.unicode(), sixtyFourths(c));
    };
    QList<qint64> sums;
    sums.reserve(lines.size());
    qint64 widestSum = 0;
    for (const QString& line : lines) {
        qint64 sum = 0;
        for (QChar c : line)
            sum += advance(c);
        sums.append(sum);
        widestSum = std::max(widestSum, sum);
    }
    // Kerning moves a line by a fraction of a pixel per pair of letters: a twentieth of the
    // width, and at least a few pixels, is far more than it can take.
    const qint64 slack = std::max<qint64>(8 * 64, widestSum / 20);
    int widest = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (sums.at(i) >= widestSum - slack)
            widest = std::max(widest, metrics.horizontalAdvance(lines.at(i)));
    }
    return widest;
}
