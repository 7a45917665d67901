#pragma once
// The icon pop-up menu control: draws a window's menu bar and its submenus with icons from an
// image list. The items live in plain vectors; a submenu's actions are made only when the
// submenu is first about to show, so a window can add thousands of items cheaply.

#include <QHash>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <algorithm>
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
    int ImageCount() const { return int(m_icons.size()); }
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
    };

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
    QString ItemCommand(int index) const { return valid(index) ? item(index).command : QString(); }
    void SetItemIcon(int index, int icon);
    void SetItemFlagA(int index, bool on); // shown as a bold caption
    void SetItemFlagB(int index, bool on); // shown as a tick
    void SetItemEnabled(int index, bool on);
    void SetXPStyle(bool on);
    bool XPStyle() const { return m_xp; }
    // Menu background colour (&HBBGGRR).
    void SetBackColour(quint32 bgr);
    // Makes room for that many items in all, so a large menu is built without regrowing.
    void Reserve(int items) { m_items.reserve(std::size_t(std::max(items, 0))); }

    // The item model, for reading.
    int Count() const { return int(m_items.size()); }
    bool valid(int index) const { return index >= 1 && index <= Count(); }
    const Item& item(int index) const { return m_items.at(std::size_t(index - 1)); }
    // Child indexes of an item, in order.
    const std::vector<int>& children(int index) const { return item(index).children; }
    // The first child whose caption equals the text; 0 when none.
    int childByCaption(int parent, const QString& caption) const;
    int IconOf(int index) const { return valid(index) ? item(index).icon : kNoIcon; }

    // Makes the actions of a submenu now (what showing it does).
    void buildSubmenu(int index);
    // The action of an item once its parent menu is built; nullptr before.
    QAction* actionOf(int index) const { return valid(index) ? item(index).action : nullptr; }
    QMenu* menuOf(int index) const { return valid(index) ? item(index).menu : nullptr; }

signals:
    void Click(int index);

private:
    Item& itemRef(int index) { return m_items.at(std::size_t(index - 1)); }
    void makeAction(int index, QMenu* into);
    void updateAction(int index);
    void styleMenu(QMenu* menu) const;
    QString styleSheet() const;

    std::vector<Item> m_items;
    QHash<QString, int> m_keys;
    const cImageList* m_images = nullptr;
    QPointer<QMenuBar> m_bar;
    bool m_xp = false;
    quint32 m_back = 0xDEB59C;
};
