#pragma once
// Helpers for the main window's tests: a clean slate of shared variables and windows, and a
// way to walk the pop-up menu control's items by their captions.

#include <QCoreApplication>
#include <QStringList>
#include <QTest>

#include "frame/kit/Form.h"
#include "frame/kit/ModuleVars.h"
#include "support/PopMenuModel.h"
#include "traffic/window/CommandWord.h"
#include "traffic/window/cPopMenu.h"
#include "traffic/window/frmSG.h"

namespace mainwindowtest {

inline void resetShared()
{
    resetModuleVars();
}

// Unloads every window and lets the deferred deletions run.
inline void unloadEverything()
{
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline QString p3(const QString& name)
{
    return itemPrefix3() + name;
}
inline QString p4(const QString& name)
{
    return itemPrefix4() + name;
}

// The item reached from a top-level menu (by its key) through child captions; 0 when missing.
inline int itemAt(const cPopMenu& menu, const QString& topKey, const QStringList& captions = {})
{
    int index = menu.IndexForKey(topKey);
    for (const QString& caption : captions) {
        if (index == 0)
            return 0;
        index = popmenu::childByCaption(menu, index, caption);
    }
    return index;
}

inline QStringList childCaptions(const cPopMenu& menu, int index)
{
    QStringList captions;
    if (!menu.valid(index))
        return captions;
    for (int child : menu.children(index))
        captions << menu.item(child).caption;
    return captions;
}

inline QString n(int index)
{
    return QString::number(index);
}

} // namespace mainwindowtest
