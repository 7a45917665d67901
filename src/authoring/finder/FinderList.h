#pragma once
// A list box for thousands of lines: the lines live in one model, every row is one line high,
// and the horizontal scroll extent is set by the caller, as the platform's list box has it.

#include <QAbstractListModel>
#include <QListView>
#include <QStringList>

class FinderListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void setLines(QStringList lines);
    const QStringList& lines() const { return m_lines; }

private:
    QStringList m_lines;
};

class FinderList : public QListView {
    Q_OBJECT
public:
    explicit FinderList(QWidget* parent = nullptr);

    void setLines(const QStringList& lines) { m_model.setLines(lines); }
    void Clear()
    {
        m_model.setLines({});
        setHorizontalExtent(0);
    }
    const QStringList& lines() const { return m_model.lines(); }
    int ListCount() const { return int(m_model.lines().size()); }
    const QString& List(int index) const { return m_model.lines().at(index); }
    // The width in pixels that can be scrolled into view.
    void setHorizontalExtent(int pixels);
    int horizontalExtent() const { return m_extent; }
    // The width of the widest line in the list's font, plus a vertical scroll bar.
    int widestLine() const;
    void setSelected(int index, bool selected);
    bool isSelected(int index) const;

private:
    FinderListModel m_model;
    int m_extent = 0;
    int m_rowHeight = 0;
};
