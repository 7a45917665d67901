/*
 * Keeps texts and file names in string lists and searches them by linear scan. The name lookups,
 * the removal and the add-if-absent check share one matching rule, so they agree on what counts as
 * a match. A file list is filled either by listing its folder or by filtering names the caller
 * already has.
 */
#include "frame/kit/HiddenList.h"

#include "frame/util/TextUtils.h"

#include "platform/FileList.h"
#include "platform/Paths.h"

#include <algorithm>

int HiddenList::AddItem(const QString& item)
{
    if (!m_sorted) {
        m_items.append(item);
        return int(m_items.size()) - 1;
    }
    // The binary search relies on the items already being in this same order. Adding "b" to "A",
    // "B", "C" skips the equal "B" and returns 2.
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

QString HiddenList::filingFile(const QString& entry)
{
    // Later commas stay in the file part; an entry without a comma gives a null string.
    const qsizetype comma = entry.indexOf(QLatin1Char(','));
    return comma < 0 ? QString() : entry.mid(comma + 1);
}

bool HiddenList::names(const QString& entry, const QString& name, Naming part)
{
    // Otherwise an empty name would match an empty entry or an empty group.
    if (name.isEmpty())
        return false;
    switch (part) {
    case Naming::Name:
        return entry.compare(name, Qt::CaseInsensitive) == 0;
    case Naming::FilingGroup: {
        const qsizetype comma = entry.indexOf(QLatin1Char(','));
        // The comma must sit right where the name ends: for "KLAX,a.bgl" it is at 4, so "KLA"
        // fails. Without a comma, -1 equals no length.
        return comma == name.size() && entry.startsWith(name, Qt::CaseInsensitive);
    }
    case Naming::FilingFile: {
        const qsizetype comma = entry.indexOf(QLatin1Char(','));
        // For "G,ab.bgl" the file part is 8 - 1 - 1 = 6 characters, so "b.bgl" fails despite being
        // a suffix.
        return comma >= 0 && entry.size() - comma - 1 == name.size() && entry.endsWith(name, Qt::CaseInsensitive);
    }
    }
    return false;
}

int HiddenList::indexNaming(const QString& name, Naming part) const
{
    for (int i = 0; i < m_items.size(); ++i)
        if (names(m_items.at(i), name, part))
            return i;
    return -1;
}

int HiddenList::removeNaming(const QString& name, Naming part)
{
    // Later entries move down, so indexes obtained earlier may no longer fit.
    return int(m_items.removeIf([&](const QString& entry) { return names(entry, name, part); }));
}

bool HiddenList::addUnlessNamed(const QString& name)
{
    if (containsNaming(name))
        return false;
    AddItem(name);
    return true;
}

int HiddenList::indexContaining(const QString& text) const
{
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items.at(i).contains(text, Qt::CaseSensitive))
            return i;
    return -1;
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

bool HiddenFileList::Refresh()
{
    bool ok = false;
    m_items = platform::listFiles(platform::nativePath(Path), Pattern, &ok);
    return ok;
}

void HiddenFileList::take(const QString& path, const QStringList& names)
{
    Path = path;
    // Nothing is sorted here; the order is the caller's.
    m_items.clear();
    for (const QString& name : names)
        if (platform::wildcardMatch(Pattern, name))
            m_items.append(name);
}
