/*
 * Lists the files of one folder that match a pattern and reports the chosen one. Setting the path
 * or the pattern runs Refresh, which refills the list with nothing chosen; Click then follows a
 * mouse click, a key that moves the row, or setListIndex.
 */
#include "frame/kit/FileListBox.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>

#include "platform/FileList.h"

FileListBox::FileListBox(const QString& pattern, QWidget* parent)
    : QListWidget(parent)
    , m_pattern(pattern)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this, [this] { emit Click(); });
}

void FileListBox::setPath(const QString& path)
{
    m_path = path.isEmpty() ? path : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    Refresh();
}

void FileListBox::setPattern(const QString& pattern)
{
    m_pattern = pattern;
    Refresh();
}

void FileListBox::Refresh()
{
    clear();
    if (m_path.isEmpty())
        return;
    addItems(platform::listFiles(m_path, m_pattern));
    setCurrentRow(-1);
}

QString FileListBox::FileName() const
{
    // Qt can make a row current without selecting it, for instance when the list takes the focus,
    // so current alone does not mean chosen.
    const QListWidgetItem* item = currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void FileListBox::setListIndex(int index)
{
    if (index < 0 || index >= count()) {
        setCurrentRow(-1);
        return;
    }
    // Setting the row from code raises no itemClicked, so Click has to be emitted by hand.
    setCurrentRow(index);
    emit Click();
}

QString FileListBox::List(int index) const
{
    const QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

void FileListBox::keyPressEvent(QKeyEvent* event)
{
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && currentRow() >= 0)
        emit Click();
}
