#pragma once
// Lists and file lists that only hold data for a window: plain containers under the
// controls' names, with the controls' ordering rules.

#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

// A list box used as a list of texts. A sorted one keeps its items in case-insensitive
// alphabetical order, a new item going after the items equal to it.
class HiddenList {
public:
    explicit HiddenList(bool sorted = false)
        : m_sorted(sorted)
    {
    }

    // Returns the index the item was put at.
    int AddItem(const QString& item);
    void RemoveItem(int index);
    void Clear() { m_items.clear(); }
    int ListCount() const { return int(m_items.size()); }
    const QString& List(int index) const { return m_items.at(index); }
    const QStringList& items() const { return m_items; }
    bool isEmpty() const { return m_items.isEmpty(); }
    bool sorted() const { return m_sorted; }

    // The state lists' matcher. An entry names a thing when it IS that thing, never when it merely
    // contains its name; names compare ignoring case, as the system's file and group names do.
    //   Naming::Name         the whole entry: a file name ("KLAX.txt", "TrafficKLAX.bgl")
    //   Naming::FilingGroup  the group of a filing entry "<group>,<base>.bgl" (text before the first comma)
    //   Naming::FilingFile   the traffic file of a filing entry, as "<base>.bgl" (text after the first comma)
    enum class Naming { Name, FilingGroup, FilingFile };
    static bool names(const QString& entry, const QString& name, Naming part = Naming::Name);
    // Index of the first entry that names it, or -1.
    int indexNaming(const QString& name, Naming part = Naming::Name) const;
    bool containsNaming(const QString& name, Naming part = Naming::Name) const { return indexNaming(name, part) >= 0; }
    // Removes every entry that names it; the number removed.
    int removeNaming(const QString& name, Naming part = Naming::Name);
    // Adds the name unless an entry names it already; true when it was added.
    bool addUnlessNamed(const QString& name);

    // A filing entry and its traffic file (a group name holds no comma).
    static QString filingEntry(const QString& group, const QString& fileName)
    {
        return group + QLatin1Char(',') + fileName;
    }
    static QString filingFile(const QString& entry);

    // Index of the first item that contains the text (case-sensitive substring), or -1.
    // Not for the state lists: see indexNaming.
    int indexContaining(const QString& text) const;
    // Index of the first item that equals the text ignoring case, or -1 (exact list search).
    int findExact(const QString& text) const;

private:
    bool m_sorted;
    QStringList m_items;
};

// A file list control: the names of the files of `Path` matching `Pattern`, sorted
// alphabetically ignoring case, as the platform's file list shows them.
class HiddenFileList {
public:
    explicit HiddenFileList(const QString& pattern = QStringLiteral("*.*"))
        : Pattern(pattern)
    {
    }

    QString Path;
    QString Pattern;

    // Sets the path and lists it; false when the folder cannot be listed (the list is then empty).
    bool setPath(const QString& path);
    bool Refresh();
    // Takes the names of `names` (a listing of `path`, in its order) that match the pattern, so
    // lists of one folder share a single listing.
    void take(const QString& path, const QStringList& names);
    int ListCount() const { return int(m_items.size()); }
    const QString& List(int index) const { return m_items.at(index); }
    const QStringList& items() const { return m_items; }

private:
    QStringList m_items;
};

// Sorts texts (or items by a text of theirs) as a sorted list orders its items: ignoring case,
// equal texts keeping their order; each text is folded once rather than at every comparison.
template <class Items, class Text> void sortByFoldedText(Items& items, Text text)
{
    struct Keyed {
        QString key;
        qsizetype index;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i)
        keyed.push_back({ text(items.at(i)).toCaseFolded(), i });
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    Items sorted;
    sorted.reserve(items.size());
    for (const Keyed& k : keyed)
        sorted.push_back(std::move(items[k.index]));
    items = std::move(sorted);
}

inline void sortLikeList(QStringList& items)
{
    sortByFoldedText(items, [](const QString& s) -> const QString& { return s; });
}
