#include "frame/kit/ListWidth.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Of the lines near the widest sum, this many at most are laid out.
constexpr std::size_t kLaidOutAtMost = 32;

} // namespace

int widestLineWidth(const QFontMetrics& metrics, const QStringList& lines)
{
    std::array<int, 256> latin1;
    latin1.fill(-1);
    QHash<char16_t, int> others;
    const auto advance = [&](QChar c) {
        if (c.unicode() < latin1.size()) {
            int& width = latin1[c.unicode()];
            if (width < 0)
                width = metrics.horizontalAdvance(c);
            return width;
        }
        const auto found = others.constFind(c.unicode());
        return found != others.cend() ? *found : *others.insert(c.unicode(), metrics.horizontalAdvance(c));
    };
    std::vector<std::pair<int, qsizetype>> sums; // the sum of the advances, the line
    sums.reserve(std::size_t(lines.size()));
    int widestSum = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        int sum = 0;
        for (QChar c : lines.at(i))
            sum += advance(c);
        sums.emplace_back(sum, i);
        widestSum = std::max(widestSum, sum);
    }
    // Kerning moves a line by a fraction of a pixel per pair of letters: a twentieth of the
    // width, and at least a few pixels, is far more than it can take.
    const int slack = std::max(8, widestSum / 20);
    const std::size_t candidates = std::min(sums.size(), kLaidOutAtMost);
    std::partial_sort(sums.begin(), sums.begin() + qsizetype(candidates), sums.end(),
        [](const auto& a, const auto& b) { return a.first > b.first; });
    int widest = 0;
    for (std::size_t k = 0; k < candidates && sums[k].first >= widestSum - slack; ++k)
        widest = std::max(widest, metrics.horizontalAdvance(lines.at(sums[k].second)));
    return widest;
}
