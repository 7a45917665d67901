#include "FinderList.h"

#include <QApplication>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QSize>
#include <QStyle>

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
    // Rows are all one size, taken from the first: its hint carries the extent.
    if (role == Qt::SizeHintRole && index.row() == 0 && m_extent > 0)
        return QSize(m_extent, m_rowHeight);
    return {};
}

void FinderListModel::setLines(QStringList lines)
{
    beginResetModel();
    m_lines = std::move(lines);
    m_extent = 0;
    endResetModel();
}

void FinderListModel::setExtent(int pixels, int rowHeight)
{
    m_extent = pixels;
    m_rowHeight = rowHeight;
    if (!m_lines.isEmpty())
        emit dataChanged(index(0), index(0), { Qt::SizeHintRole });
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
    m_extent = pixels;
    m_model.setExtent(pixels, fontMetrics().height() + 2);
    doItemsLayout();
}

int FinderList::widestLine() const
{
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString& line : m_model.lines())
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

void FinderList::setSelected(int index, bool selected)
{
    if (index < 0 || index >= ListCount())
        return;
    selectionModel()->select(m_model.index(index), selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

bool FinderList::isSelected(int index) const
{
    return index >= 0 && index < ListCount() && selectionModel()->isSelected(m_model.index(index));
}
