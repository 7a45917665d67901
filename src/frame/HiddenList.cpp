/*
 * Keeps a list of strings without a visible control; the file variant fills the same list from a
 * folder.
 */
#include "HiddenList.h"

#include "TextUtils.h"

#include "platform/FileList.h"
#include "platform/Paths.h"

#include <algorithm>

// Sorted insertion relies on the items already being in order. Equal texts go after existing ones:
// "b" added to "a", "B" gets index 2.
int HiddenList::AddItem(const QString& item)
{
    if (!m_sorted) {
        m_items.append(item);
        return int(m_items.size()) - 1;
    }
    const auto it = std::upper_bound(m_items.begin(), m_items.end(), item,
        [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    const int index = int(it - m_items.begin());
    m_items.insert(index, item);
    return index;
}

void HiddenList::RemoveItem(int index)
{
    if (index >= 0 && index < m_items.size())
        m_items.removeAt(index);
}

// Case counts here, unlike in the sort order. An empty text matches the first item, if there is
// one.
int HiddenList::indexContaining(const QString& text) const
{
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items.at(i).contains(text, Qt::CaseSensitive))
            return i;
    return -1;
}

bool HiddenList::removeFirstContaining(const QString& text)
{
    const int index = indexContaining(text);
    if (index < 0)
        return false;
    m_items.removeAt(index);
    return true;
}

int HiddenList::findExact(const QString& text) const
{
    return ListBoxFindString(m_items, text, -1, true);
}

bool HiddenFileList::setPath(const QString& path)
{
    Path = path;
    return Refresh();
}

// The old items are replaced even when the listing fails, so check the result before using the
// list.
bool HiddenFileList::Refresh()
{
    bool ok = false;
    m_items = platform::listFiles(platform::nativePath(Path), Pattern, &ok);
    return ok;
}
