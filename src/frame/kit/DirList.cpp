/*
 * Shows a folder's ancestors and sub-folders as rows of a list and opens the one the user
 * activates. setPath reads the folder and stores the chain and the sub-folder names, and rebuild
 * turns those into rows, the chain first. Rows and control indexes therefore differ by the chain's
 * length, which ListIndex, setListIndex and openRow convert.
 */
#include "frame/kit/DirList.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStyle>

#include "platform/FileList.h"

DirList::DirList(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { openRow(row(item)); });
}

QStringList DirList::chainOf(const QString& path)
{
    QStringList chain;
    const QString clean = QDir::cleanPath(path);
    chain.append(QStringLiteral("/"));
    const QStringList parts = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString sofar;
    for (const QString& part : parts) {
        sofar += QLatin1Char('/') + part;
        chain.append(sofar);
    }
    return chain;
}

QString DirList::joinName(const QString& folder, const QString& name)
{
    QString joined = folder + QLatin1Char('/') + name;
    // A folder at the root already ends in its separator.
    joined.replace(QStringLiteral("//"), QStringLiteral("/"));
    return joined;
}

// The folder is listed before any member changes, so a failure leaves the old one shown. Opening
// the current folder again re-reads it without Change; otherwise Change comes last, when its
// handlers can already read the new state.
bool DirList::setPath(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    bool ok = false;
    const QStringList folders = platform::listFolders(clean, &ok);
    if (!ok)
        return false;
    const bool changed = clean != m_path;
    m_path = clean;
    m_chain = chainOf(clean);
    m_subFolders = folders;
    rebuild();
    if (changed)
        emit Change();
    return true;
}

// A folder that can no longer be listed stays open with no sub-folders, and Change is not emitted.
void DirList::Refresh()
{
    if (m_path.isEmpty())
        return;
    bool ok = false;
    const QStringList folders = platform::listFolders(m_path, &ok);
    m_subFolders = ok ? folders : QStringList();
    rebuild();
}

void DirList::rebuild()
{
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QString indent = QStringLiteral("  ");
    for (int i = 0; i < m_chain.size(); ++i) {
        const QString name = i == 0 ? m_chain.at(i) : m_chain.at(i).section(QLatin1Char('/'), -1);
        addItem(new QListWidgetItem(open, indent.repeated(i) + name));
    }
    for (const QString& name : std::as_const(m_subFolders))
        addItem(new QListWidgetItem(closed, indent.repeated(int(m_chain.size())) + name));
    // As after opening a folder: the open folder is highlighted.
    setCurrentRow(int(m_chain.size()) - 1);
}

// With "/a/b" open, row 2 is -1 and row 3 is 0. No highlighted row also reads as -1.
int DirList::ListIndex() const
{
    const int r = currentRow();
    if (r < 0)
        return -1;
    return r - int(m_chain.size());
}

void DirList::setListIndex(int index)
{
    const int r = index + int(m_chain.size());
    if (r >= 0 && r < count())
        setCurrentRow(r);
}

// With "/a/b" open the chain has 3 entries: -1 gives "/a/b", -3 gives "/" and -4 gives an empty
// string.
QString DirList::List(int index) const
{
    if (index < 0) {
        const int i = int(m_chain.size()) + index;
        return i >= 0 ? m_chain.at(i) : QString();
    }
    if (index >= m_subFolders.size())
        return QString();
    return joinName(m_path, m_subFolders.at(index));
}

// Takes a row number and not an item, because setPath rebuilds the list and deletes its items.
void DirList::openRow(int row)
{
    if (row < 0 || row >= count())
        return;
    setPath(List(row - int(m_chain.size())));
}

void DirList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        openRow(currentRow());
        return;
    }
    QListWidget::keyPressEvent(event);
}
