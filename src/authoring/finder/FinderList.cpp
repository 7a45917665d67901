/*
 * Shows a large set of text lines in a list view whose rows share one height, so no line has to be
 * measured for layout. The view owns its model, which holds the lines and hands them out for
 * display. Replacing the lines resets the model, which also drops the selection; the scroll width
 * is separate and has to be set again by the caller.
 */
#include "FinderList.h"

#include <QItemSelectionModel>
#include <QSize>
#include <QStyle>

#include "frame/kit/ListWidth.h"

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
    // An empty list has no row to measure and the hint's height is -1, so the font's height plus 2
    // stands in. Whichever value comes out is kept for later calls.
    if (m_rowHeight <= 0)
        m_rowHeight = fontMetrics().height() + 2;
    setGridSize(pixels > 0 ? QSize(pixels, m_rowHeight) : QSize());
}

int FinderList::widestLine() const
{
    return widestLineWidth(font(), m_model.lines()) + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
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
