/*
 * Keeps a menu tree as one flat vector of items that refer to each other by index, and makes the
 * Qt actions for it late. Attach takes in the menus of the bar, AddItem hangs items below them,
 * and a menu's aboutToShow signal leads to buildSubmenu, which makes the actions of that one
 * level. Choosing a leaf emits Click with its index. The setters store a value in the item first
 * and then update the action if there is one, so values set before a menu is built are applied
 * when makeAction runs. Items are not removed, so an index stays valid.
 */
#include "cPopMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "frame/VbColour.h"

cPopMenu::cPopMenu(QObject* parent)
    : QObject(parent)
{
}

cPopMenu::~cPopMenu() = default;

void cPopMenu::Attach(QMenuBar* bar)
{
    m_bar = bar;
    const QList<QAction*> actions = bar->actions();
    for (QAction* action : actions) {
        // Actions of the bar that open no menu get no item.
        QMenu* menu = action->menu();
        if (!menu)
            continue;
        Item top;
        top.caption = menu->title();
        top.key = menu->objectName();
        top.menu = menu;
        top.action = action;
        m_items.push_back(std::move(top));
        // The count after the push is the new item's index, because indexes start at 1: the first
        // menu gets 1.
        const int index = Count();
        if (!m_items.back().key.isEmpty())
            m_keys.insert(m_items.back().key, index);
        styleMenu(menu);
        connect(menu, &QMenu::aboutToShow, this, [this, index] { buildSubmenu(index); });
    }
}

int cPopMenu::AddItem(
    const QString& caption, const QString& key, const QString& command, int itemData, int parent, int icon)
{
    // Parent 0 is refused as well, so top-level items come from Attach alone.
    if (!valid(parent))
        throw PopMenuError("no parent item " + std::to_string(parent));
    if (!key.isEmpty() && m_keys.contains(key))
        throw PopMenuError("key exists already: " + key.toStdString());
    Item item;
    item.caption = caption;
    item.key = key;
    item.command = command;
    item.itemData = itemData;
    item.parent = parent;
    item.icon = caption == QLatin1String("-") ? kNoIcon : icon;
    m_items.push_back(std::move(item));
    const int index = Count();
    if (!key.isEmpty())
        m_keys.insert(key, index);
    // The reference is taken only after push_back, which may move the vector's contents and would
    // leave an earlier reference dangling.
    Item& p = itemRef(parent);
    p.children.push_back(index);
    // Under a built parent the action is made at once, as buildSubmenu will not run through the
    // children again. Otherwise the item waits for the parent's first showing.
    if (p.built) {
        makeAction(index, p.menu);
    } else if (p.action && !p.menu) {
        // A leaf already on screen gets its first child: it turns into a submenu.
        p.menu = new QMenu(p.caption, m_bar);
        styleMenu(p.menu);
        p.action->setMenu(p.menu);
        connect(p.menu, &QMenu::aboutToShow, this, [this, parent] { buildSubmenu(parent); });
    }
    return index;
}

void cPopMenu::buildSubmenu(int index)
{
    if (!valid(index))
        return;
    Item& it = itemRef(index);
    if (it.built || !it.menu)
        return;
    // The flag stops a second showing from adding the same actions again.
    it.built = true;
    QMenu* menu = it.menu;
    const std::vector<int> children = it.children;
    for (int child : children)
        makeAction(child, menu);
}

void cPopMenu::makeAction(int index, QMenu* into)
{
    Item& it = itemRef(index);
    if (it.caption == QLatin1String("-")) {
        it.action = into->addSeparator();
        return;
    }
    // Only the submenu's own entry is made here; its children follow when it is about to show.
    if (!it.children.empty()) {
        QMenu* sub = into->addMenu(it.caption);
        styleMenu(sub);
        it.menu = sub;
        it.action = sub->menuAction();
        connect(sub, &QMenu::aboutToShow, this, [this, index] { buildSubmenu(index); });
    } else {
        it.action = into->addAction(it.caption);
        connect(it.action, &QAction::triggered, this, [this, index] { emit Click(index); });
    }
    updateAction(index);
}

void cPopMenu::updateAction(int index)
{
    const Item& it = item(index);
    QAction* action = it.action;
    // Nothing is lost without an action: makeAction calls this once it has made one.
    if (!action)
        return;
    action->setIcon(m_images ? m_images->icon(it.icon) : QIcon());
    QFont font = action->font();
    font.setBold(it.flagA);
    action->setFont(font);
    // An item is checkable only while flagB is set, so a click does not toggle the others.
    action->setCheckable(it.flagB);
    action->setChecked(it.flagB);
    action->setEnabled(it.enabled);
}

void cPopMenu::SetItemIcon(int index, int icon)
{
    if (!valid(index))
        return;
    itemRef(index).icon = icon;
    updateAction(index);
}

void cPopMenu::SetItemFlagA(int index, bool on)
{
    if (!valid(index))
        return;
    itemRef(index).flagA = on;
    updateAction(index);
}

void cPopMenu::SetItemFlagB(int index, bool on)
{
    if (!valid(index))
        return;
    itemRef(index).flagB = on;
    updateAction(index);
}

void cPopMenu::SetItemEnabled(int index, bool on)
{
    if (!valid(index))
        return;
    Item& it = itemRef(index);
    it.enabled = on;
    // For a top-level menu only the enabled state is passed on; updateAction would also overwrite
    // the icon, font and tick of its entry in the menu bar.
    if (it.parent == 0 && it.menu)
        it.menu->menuAction()->setEnabled(on);
    else
        updateAction(index);
}

// The comparison is exact and case-sensitive. An unknown parent also gives 0, which is no item's
// index.
int cPopMenu::childByCaption(int parent, const QString& caption) const
{
    if (!valid(parent))
        return 0;
    for (int child : item(parent).children)
        if (item(child).caption == caption)
            return child;
    return 0;
}

void cPopMenu::SetXPStyle(bool on)
{
    m_xp = on;
    // Only menus that exist already need restyling; later ones get the current style when they are
    // made.
    for (const Item& it : m_items)
        if (it.menu)
            styleMenu(it.menu);
}

void cPopMenu::SetBackColour(quint32 bgr)
{
    m_back = bgr;
    // Passing the unchanged style flag restyles the existing menus with the new colour.
    SetXPStyle(m_xp);
}

void cPopMenu::styleMenu(QMenu* menu) const
{
    menu->setStyleSheet(styleSheet());
}

QString cPopMenu::styleSheet() const
{
    // The value holds blue, green and red from high to low, so the default 0xDEB59C becomes
    // #9cb5de in the style sheet.
    const QString back = vbColour(m_back).name();
    if (!m_xp) {
        return QStringLiteral("QMenu { background-color: %1; color: black; border: 1px solid #808080; }"
                              "QMenu::item { padding: 3px 20px 3px 26px; }"
                              "QMenu::item:selected { background-color: #0a246a; color: white; }"
                              "QMenu::item:disabled { color: #808080; }"
                              "QMenu::separator { height: 1px; background: #808080; margin: 3px 2px; }"
                              "QMenu::icon { padding-left: 4px; }")
            .arg(back);
    }
    // XP look: a light column behind the icons and a rounded, framed highlight.
    return QStringLiteral("QMenu { background-color: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #fcfcf9, "
                          "stop:0.14 #f1efe2, stop:0.141 %1, stop:1 %1); color: black; "
                          "border: 1px solid #8a867a; padding: 2px; }"
                          "QMenu::item { padding: 4px 22px 4px 30px; border: 1px solid transparent; }"
                          "QMenu::item:selected { background-color: #c1d2ee; border: 1px solid #316ac5; "
                          "border-radius: 4px; color: black; }"
                          "QMenu::item:disabled { color: #aca899; }"
                          "QMenu::separator { height: 1px; background: #c5c2b8; margin: 3px 4px 3px 30px; }"
                          "QMenu::icon { padding-left: 6px; }")
        .arg(back);
}
