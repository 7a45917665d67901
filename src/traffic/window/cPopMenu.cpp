/*
 * Keeps a menu tree as numbered items and turns it into Qt menus one level at a time. Attach makes
 * the bar's menus the roots, AddItem and AddDeferredItems hang items below them, and a menu's
 * aboutToShow leads to buildSubmenu, which makes that level's actions. A triggered action carries
 * its item index to menuTriggered, which emits Click. Indexes run without gaps from 1, while the
 * store may hold items in another order; segments translate between the two. Attach has to come
 * first, since adding needs an existing parent.
 */
#include "traffic/window/cPopMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "frame/kit/VbColour.h"

cPopMenu::cPopMenu(QObject* parent)
    : QObject(parent)
{
    // Set before any menu is attached, so that Attach has a look to give even when none was
    // chosen.
    m_style = styleSheet();
}

cPopMenu::~cPopMenu()
{
    // The submenus never shown have no parent to take them.
    for (const QPointer<QMenu>& menu : m_unplaced)
        if (menu && !menu->parentWidget())
            delete menu.data();
}

void cPopMenu::Attach(QMenuBar* bar)
{
    m_bar = bar;
    // One connection for every item: a menu passes a triggered action on to its parent
    // menus and to the menu bar.
    connect(bar, &QMenuBar::triggered, this, &cPopMenu::menuTriggered);
    const QList<QAction*> actions = bar->actions();
    for (QAction* action : actions) {
        QMenu* menu = action->menu();
        if (!menu)
            continue;
        Item top;
        top.caption = menu->title();
        top.key = menu->objectName();
        top.menu = menu;
        top.action = action;
        const QString key = top.key;
        appendStored(std::move(top));
        const int index = Count();
        if (!key.isEmpty())
            m_keys.insert(key, index);
        styleMenu(menu);
        connect(menu, &QMenu::aboutToShow, this, [this, index] { buildSubmenu(index); });
    }
}

// Gives the item the next index and the next place in the store. The last segment grows only while
// both advance together; a deferred run in between starts a new one. Three items, a run of four
// and one more item give segments starting at 1, 4 and 8, with item 8 at place 3 if the run was
// still unmade.
void cPopMenu::appendStored(Item item)
{
    const int stored = int(m_store.size());
    m_store.push_back(std::move(item));
    ++m_count;
    if (!m_segments.empty()) {
        Segment& last = m_segments.back();
        if (last.run < 0 && last.stored + last.count == stored) {
            ++last.count;
            return;
        }
    }
    m_segments.push_back(Segment { m_count, 1, stored, -1 });
}

cPopMenu::Segment& cPopMenu::segmentOf(int index) const
{
    if (!valid(index))
        throw std::out_of_range("no item " + std::to_string(index));
    // Finds the first segment that starts after the index and steps back one. Segments are in
    // rising order and the first starts at 1, so a valid index has one to step back to.
    const auto after = std::upper_bound(
        m_segments.begin(), m_segments.end(), index, [](int i, const Segment& segment) { return i < segment.first; });
    return *(after - 1);
}

cPopMenu::Item& cPopMenu::itemRef(int index) const
{
    Segment& segment = segmentOf(index);
    if (segment.stored < 0)
        makeRun(segment.run);
    // A run starting at index 4 and stored from place 5 holds index 6 at place 5 + 6 - 4 = 7.
    return m_store[std::size_t(segment.stored + index - segment.first)];
}

cPopMenu::Item& cPopMenu::fullItem(int index) const
{
    Item& it = itemRef(index);
    if (it.deferred >= 0)
        makeRun(it.deferred);
    return it;
}

const cPopMenu::Item& cPopMenu::item(int index) const
{
    return fullItem(index);
}

bool cPopMenu::isMade(int index) const
{
    return valid(index) && segmentOf(index).stored >= 0;
}

// Turns a pending run into stored items and enters their indexes in the parent's list. The maker
// must not add items itself: the leaves have to lie side by side in the store, and the references
// held here point into vectors that adding could move.
void cPopMenu::makeRun(int run) const
{
    DeferredRun& r = m_runs.at(std::size_t(run));
    Segment& segment = segmentOf(r.first);
    if (segment.stored >= 0)
        return;
    segment.stored = int(m_store.size());
    for (int k = 0; k < r.count; ++k) {
        Leaf leaf = r.make(k);
        Item it;
        it.caption = std::move(leaf.caption);
        it.command = std::move(leaf.command);
        it.parent = r.parent;
        it.icon = it.caption == QLatin1String("-") ? kNoIcon : leaf.icon;
        it.flagA = leaf.flagA;
        it.flagB = leaf.flagB;
        m_store.push_back(std::move(it));
    }
    // The deque keeps references, so the parent may be taken after the leaves are in.
    Item& parent = itemRef(r.parent);
    std::vector<int> indexes(std::size_t(r.count));
    for (int k = 0; k < r.count; ++k)
        indexes[std::size_t(k)] = r.first + k;
    // The run goes where the list ended when it was added, ahead of children added since. Children
    // 2 and 5, with a run of two from index 3 and `at` 1, become 2, 3, 4, 5.
    parent.children.insert(parent.children.begin() + std::ptrdiff_t(r.at), indexes.begin(), indexes.end());
    if (parent.deferred == run)
        parent.deferred = -1;
    r.make = nullptr; // what it held is not needed any more
}

int cPopMenu::AddItem(
    const QString& caption, const QString& key, const QString& command, int itemData, int parent, int icon)
{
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
    appendStored(std::move(item));
    const int index = Count();
    if (!key.isEmpty())
        m_keys.insert(key, index);
    Item& p = itemRef(parent);
    p.children.push_back(index);
    if (p.built)
        makeAction(index, p.menu);
    else
        turnIntoSubmenu(parent);
    return index;
}

int cPopMenu::AddDeferredItems(int parent, int count, LeafMaker make)
{
    if (!valid(parent))
        throw PopMenuError("no parent item " + std::to_string(parent));
    if (count <= 0)
        return 0;
    Item& p = itemRef(parent);
    if (p.deferred >= 0)
        makeRun(p.deferred); // one pending run per parent
    const int first = m_count + 1;
    const int run = int(m_runs.size());
    // The size read here counts the leaves of an earlier run too, because that run was made above;
    // the new one lands behind them.
    m_runs.push_back(DeferredRun { parent, first, count, p.children.size(), std::move(make) });
    m_segments.push_back(Segment { first, count, -1, run });
    m_count += count;
    p.deferred = run;
    if (p.built) {
        // Its menu is on screen already: the leaves are needed now.
        makeRun(run);
        for (int k = 0; k < count; ++k)
            makeAction(first + k, p.menu);
    } else {
        turnIntoSubmenu(parent);
    }
    return first;
}

void cPopMenu::turnIntoSubmenu(int index)
{
    // A leaf already on screen gets its first child: it turns into a submenu.
    Item& p = itemRef(index);
    if (!p.action || p.menu)
        return;
    p.menu = makeSubmenu(index, p.caption);
    // Without an index in its data the action no longer passes menuTriggered, so the submenu's
    // entry gives no Click.
    p.action->setData(QVariant());
    p.action->setMenu(p.menu);
}

QMenu* cPopMenu::makeSubmenu(int index, const QString& caption)
{
    // Made without a parent: a menu made under a styled one is styled at once, which for
    // thousands of entries costs more than all the rest of a menu's opening. It takes its
    // place under its parent menu, and with it the look, when it is about to show.
    auto* menu = new QMenu(caption);
    // Noted for the destructor, which deletes menus that never got a parent; a menu deleted with
    // its parent leaves a null pointer here.
    m_unplaced.emplace_back(menu);
    connect(menu, &QMenu::aboutToShow, this, [this, index] { buildSubmenu(index); });
    return menu;
}

void cPopMenu::placeSubmenu(const Item& it)
{
    if (!it.menu || it.menu->parentWidget())
        return;
    QWidget* holder = it.parent ? static_cast<QWidget*>(itemRef(it.parent).menu) : m_bar.data();
    // The flags are passed along because setParent without them would drop the popup window type
    // and embed the menu in its holder.
    if (holder)
        it.menu->setParent(holder, it.menu->windowFlags());
}

// Runs at each opening but makes the actions once. Placing comes before the early return, so a
// built menu still without a parent can get one.
void cPopMenu::buildSubmenu(int index)
{
    if (!valid(index))
        return;
    Item& it = fullItem(index);
    placeSubmenu(it);
    if (it.built || !it.menu)
        return;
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
    // A pending run counts as children, so the entry becomes a submenu while its leaves stay
    // unmade until it opens.
    if (hasChildren(it)) {
        // The submenu takes its look from the top-level menu it lies in, once placed.
        QMenu* sub = makeSubmenu(index, it.caption);
        into->addAction(sub->menuAction());
        it.menu = sub;
        it.action = sub->menuAction();
    } else {
        it.action = into->addAction(it.caption);
        it.action->setData(index);
    }
    updateAction(index);
}

void cPopMenu::menuTriggered(QAction* action)
{
    bool ok = false;
    const int index = action->data().toInt(&ok);
    // isMade is asked before itemRef so that a stray number in an action's data makes no deferred
    // run; the comparison drops actions that are not the item's own.
    if (!ok || !valid(index) || !isMade(index) || itemRef(index).action != action)
        return;
    emit Click(index);
}

// Copies the item's state to its action. Without an action the value just stays in the item, and
// makeAction calls here once there is one.
void cPopMenu::updateAction(int index)
{
    const Item& it = itemRef(index);
    QAction* action = it.action;
    if (!action)
        return;
    action->setIcon(m_images ? m_images->icon(it.icon) : QIcon());
    if (action->font().bold() != it.flagA) {
        QFont font = action->font();
        font.setBold(it.flagA);
        action->setFont(font);
    }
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

void cPopMenu::SetItemEnabled(int index, bool on)
{
    if (!valid(index))
        return;
    Item& it = itemRef(index);
    it.enabled = on;
    // A top-level menu bypasses updateAction, which would also replace its icon and check state.
    if (it.parent == 0 && it.menu)
        it.menu->menuAction()->setEnabled(on);
    else
        updateAction(index);
}

void cPopMenu::SetXPStyle(bool on)
{
    m_xp = on;
    restyle();
}

void cPopMenu::SetBackColour(quint32 bgr)
{
    m_back = bgr;
    restyle();
}

void cPopMenu::restyle()
{
    // Only the top-level menus carry the style sheet; their submenus take it from them. A
    // look that did not change is not set again.
    const QString style = styleSheet();
    if (style == m_style)
        return;
    m_style = style;
    for (const Item& it : m_store)
        if (it.parent == 0 && it.menu)
            styleMenu(it.menu);
}

void cPopMenu::styleMenu(QMenu* menu) const
{
    menu->setStyleSheet(m_style);
}

QString cPopMenu::styleSheet() const
{
    // name() gives #rrggbb, so the default 0xDEB59C, read as blue, green, red, becomes #9cb5de.
    // The XP sheet uses %1 twice and one arg call fills both; its stops at 0.14 and 0.141 make a
    // sharp edge.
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
