#include "frame/kit/ListWidth.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QList>

#include <algorithm>
#include <array>

int widestLineWidth(const QFont& font, const QStringList& lines)
{
    const QFontMetrics metrics(font);
    const QFontMetricsF exact(font);
    std::array<qreal, 256> latin1;
    latin1.fill(-1);
    QHash<char16_t, qreal> others;
    const auto advance = [&](QChar c) {
        if (c.unicode() < latin1.size()) {
            qreal& width = latin1[c.unicode()];
            if (width < 0)
                width = exact.horizontalAdvance(c);
            return width;
        }
        const auto found = others.constFind(c.unicode());
        return found != others.cend() ? *found : *others.insert(c.unicode(), exact.horizontalAdvance(c));
    };
    QList<qreal> sums;
    sums.reserve(lines.size());
    qreal widestSum = 0;
    for (const QString& line : lines) {
        qreal sum = 0;
        for (QChar c : line)
            sum += advance(c);
        sums.append(sum);
        widestSum = std::max(widestSum, sum);
    }
    // Kerning moves a line by a fraction of a pixel per pair of letters: a twentieth of the
    // width, and at least a few pixels, is far more than it can take.
    const qreal slack = std::max<qreal>(8, widestSum / 20);
    int widest = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (sums.at(i) >= widestSum - slack)
            widest = std::max(widest, metrics.horizontalAdvance(lines.at(i)));
    }
    return widest;
}
