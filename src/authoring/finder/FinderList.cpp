#include "FinderList.h"

#include <QApplication>
#include <QHash>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QSize>
#include <QStyle>

#include <algorithm>
#include <array>
#include <vector>

int FinderListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant FinderListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_lines.at(index.row());
    return {};
}

void FinderListModel::setLines(QStringList lines)
{
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

FinderList::FinderList(QWidget* parent)
    : QListView(parent)
{
    setModel(&m_model);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void FinderList::setHorizontalExtent(int pixels)
{
    // Every row one cell of a grid as wide as the extent: the view scrolls to its width without
    // measuring each line.
    m_extent = pixels;
    if (m_rowHeight == 0)
        m_rowHeight = sizeHintForIndex(m_model.index(0)).height();
    if (m_rowHeight <= 0)
        m_rowHeight = fontMetrics().height() + 2;
    setGridSize(pixels > 0 ? QSize(pixels, m_rowHeight) : QSize());
}

int FinderList::widestLine() const
{
    // Shaping thousands of lines takes long: the lines are first judged by the sum of their
    // characters' advances, and only the widest few of those are measured exactly.
    const QFontMetrics metrics(font());
    std::array<int, 256> latin {};
    latin.fill(-1);
    QHash<char16_t, int> others;
    std::vector<std::pair<int, int>> estimates; // estimated width, line
    const QStringList& all = m_model.lines();
    estimates.reserve(size_t(all.size()));
    for (int i = 0; i < all.size(); ++i) {
        int width = 0;
        for (const QChar c : all.at(i)) {
            const char16_t u = c.unicode();
            if (u < 256) {
                if (latin[u] < 0)
                    latin[u] = metrics.horizontalAdvance(c);
                width += latin[u];
                continue;
            }
            auto it = others.find(u);
            if (it == others.end())
                it = others.insert(u, metrics.horizontalAdvance(c));
            width += *it;
        }
        estimates.emplace_back(width, i);
    }
    const size_t measured = std::min<size_t>(estimates.size(), 32);
    std::partial_sort(estimates.begin(), estimates.begin() + qsizetype(measured), estimates.end(),
        [](const auto& a, const auto& b) { return a.first > b.first; });
    int widest = 0;
    for (size_t k = 0; k < measured; ++k)
        widest = std::max(widest, metrics.horizontalAdvance(all.at(estimates[k].second)));
    return widest + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

void FinderList::setSelected(int index, bool selected)
{
    if (index < 0 || index >= ListCount())
        return;
    selectionModel()->select(
        m_model.index(index), selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

bool FinderList::isSelected(int index) const
{
    return index >= 0 && index < ListCount() && selectionModel()->isSelected(m_model.index(index));
}
