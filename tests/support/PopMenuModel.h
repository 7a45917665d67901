#pragma once
// Reading the pop-up menu control's items in tests: an item's image index, its action and its
// submenu, a child found by its caption, and how many items are made. Reading an item makes
// its deferred children, as cPopMenu::item does: where a test checks what showing a menu makes,
// it finds the submenu through the actions the menus show.

#include <QString>

#include "traffic/window/cPopMenu.h"

namespace popmenu {

inline int iconOf(const cPopMenu& menu, int index)
{
    return menu.valid(index) ? menu.item(index).icon : cPopMenu::kNoIcon;
}

// The action of an item once its parent menu is built; nullptr before.
inline QAction* actionOf(const cPopMenu& menu, int index)
{
    return menu.valid(index) ? menu.item(index).action : nullptr;
}

// The menu of a top-level item, or the submenu of an item once made; nullptr before.
inline QMenu* menuOf(const cPopMenu& menu, int index)
{
    return menu.valid(index) ? menu.item(index).menu : nullptr;
}

// The first child whose caption equals the text; 0 when none.
inline int childByCaption(const cPopMenu& menu, int parent, const QString& caption)
{
    if (!menu.valid(parent))
        return 0;
    for (int child : menu.children(parent))
        if (menu.item(child).caption == caption)
            return child;
    return 0;
}

// The number of items held in memory: the deferred ones only once made.
inline int madeCount(const cPopMenu& menu)
{
    int made = 0;
    for (int i = 1; i <= menu.Count(); ++i)
        made += menu.isMade(i) ? 1 : 0;
    return made;
}

} // namespace popmenu
