#pragma once
// The icon pop-up menu control: draws a window's menu bar and its submenus with icons from an
// image list. The items live in plain containers; a submenu's actions are made only when the
// submenu is first about to show, and only then does the submenu take its place under its
// menu and the look of its top-level menu, so a window can add thousands of items cheaply. A run of
// leaf items can be deferred as well: their indexes are taken at once, but the items are made
// from a function only when their menu is about to show or the model is read there, so a menu
// of groups times traffic files costs what is shown.

#include <QHash>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <algorithm>
#include <deque>
#include <functional>
#include <stdexcept>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

// Refused item, as a run-time failure of the control (a key that already exists).
class PopMenuError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The image list: pictures by index. Pictures beyond the list show no icon.
class cImageList {
public:
    cImageList() = default;
    explicit cImageList(QList<QIcon> icons)
        : m_icons(std::move(icons))
    {
    }
    QIcon icon(int index) const { return index >= 0 && index < m_icons.size() ? m_icons.at(index) : QIcon(); }
    void addImage(const QIcon& icon) { m_icons.append(icon); }

private:
    QList<QIcon> m_icons;
};

class cPopMenu : public QObject {
    Q_OBJECT
public:
    static constexpr int kNoIcon = -1;

    struct Item {
        QString caption;
        QString key;
        QString command;
        int itemData = 0;
        int parent = 0; // 0: a top-level menu of the menu bar
        int icon = kNoIcon;
        bool flagA = false;
        bool flagB = false;
        bool enabled = true;
        std::vector<int> children;
        QMenu* menu = nullptr; // top-level menus, and submenus once made
        QAction* action = nullptr;
        bool built = false; // the children's actions are made
        int deferred = -1; // a run of deferred children not made yet (internal)
    };

    // What a deferred leaf item is made of; it has no key and no children.
    struct Leaf {
        QString caption;
        QString command;
        int icon = kNoIcon;
        bool flagA = false;
        bool flagB = false;
    };
    // Makes the leaf at a position (0, 1, ...) of a deferred run.
    using LeafMaker = std::function<Leaf(int position)>;

    explicit cPopMenu(QObject* parent = nullptr);
    ~cPopMenu() override;

    void SetImageList(const cImageList* images) { m_images = images; }
    // Takes over the menu bar: each of its top-level menus becomes an item whose key is the
    // menu's object name (the menu control's name).
    void Attach(QMenuBar* bar);
    // Index of the item with that key; 0 when no item has it. Indexes start at 1.
    int IndexForKey(const QString& key) const { return m_keys.value(key, 0); }
    // Adds an item under `parent` and returns its index. Caption "-" makes a separator (no icon).
    // Throws PopMenuError for a key that is not empty and exists already, or an unknown parent.
    int AddItem(const QString& caption, const QString& key, const QString& command, int itemData, int parent,
        int icon = kNoIcon);
    // Takes the next `count` indexes for leaves under `parent` that are made by `make` only when
    // needed; the first of them, or 0 when count is 0. Items added later come after the run,
    // at the indexes they would have had if the leaves had been added one by one.
    int AddDeferredItems(int parent, int count, LeafMaker make);
    QString ItemCommand(int index) const { return valid(index) ? itemRef(index).command : QString(); }
    void SetItemIcon(int index, int icon);
    void SetItemFlagA(int index, bool on); // shown as a bold caption
    void SetItemEnabled(int index, bool on);
    void SetXPStyle(bool on);
    // Menu background colour (&HBBGGRR).
    void SetBackColour(quint32 bgr);
    // The item model, for reading. Reading an item makes it, and its deferred children, when
    // they are not made yet.
    int Count() const { return m_count; }
    bool valid(int index) const { return index >= 1 && index <= Count(); }
    const Item& item(int index) const;
    // Child indexes of an item, in order.
    const std::vector<int>& children(int index) const { return item(index).children; }
    // Whether the item at that index is made (deferred leaves are not until needed).
    bool isMade(int index) const;

    // Makes the actions of a submenu now (what showing it does).
    void buildSubmenu(int index);

signals:
    void Click(int index);

private:
    // A run of indexes: items held from `stored` on in m_store, or a deferred run (`stored` -1
    // until it is made).
    struct Segment {
        int first = 1;
        int count = 0;
        int stored = -1;
        int run = -1; // the deferred run, or -1
    };
    struct DeferredRun {
        int parent = 0;
        int first = 0;
        int count = 0;
        std::size_t at = 0; // where the run's indexes go among the parent's children
        LeafMaker make;
    };

    // The item itself, made when it is a deferred leaf; its own deferred children stay unmade.
    Item& itemRef(int index) const;
    // The item with its children complete.
    Item& fullItem(int index) const;
    Segment& segmentOf(int index) const;
    void makeRun(int run) const;
    void appendStored(Item item);
    static bool hasChildren(const Item& it) { return !it.children.empty() || it.deferred >= 0; }
    void makeAction(int index, QMenu* into);
    void updateAction(int index);
    void styleMenu(QMenu* menu) const;
    QString styleSheet() const;
    void menuTriggered(QAction* action);
    void turnIntoSubmenu(int index);
    QMenu* makeSubmenu(int index, const QString& caption);
    // Puts a submenu under the menu of its parent item (the menu bar for a top-level one).
    void placeSubmenu(const Item& it);
    void restyle();

    // Mutable: reading the model makes deferred items, which changes nothing that can be seen.
    mutable std::deque<Item> m_store;
    mutable std::vector<Segment> m_segments;
    mutable std::vector<DeferredRun> m_runs;
    int m_count = 0;
    QString m_style; // the style sheet of the current look, set on the top-level menus only
    QHash<QString, int> m_keys;
    const cImageList* m_images = nullptr;
    QPointer<QMenuBar> m_bar;
    std::vector<QPointer<QMenu>> m_unplaced; // submenus made without a parent, until placed
    bool m_xp = false;
    quint32 m_back = 0xDEB59C;
};
