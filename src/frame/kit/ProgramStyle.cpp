#include "frame/kit/ProgramStyle.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QStyleFactory>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace {

// The menu that shows `menu` as its submenu, while it is on the screen.
QMenu* openerOf(const QMenu* menu)
{
    const QList<QObject*> holders = menu->menuAction()->associatedObjects();
    for (QObject* holder : holders) {
        auto* opener = qobject_cast<QMenu*>(holder);
        if (opener && opener != menu && opener->isVisible())
            return opener;
    }
    return nullptr;
}

// The menu under the pointer: the one the wheel turned over, or one of the menus it lies
// open from.
QMenu* menuUnder(QMenu* menu, const QPoint& global)
{
    // A chain of open menus is short; the bound only guards against a loop.
    for (int depth = 0; menu && depth < 64; ++depth, menu = openerOf(menu))
        if (menu->isVisible() && menu->geometry().contains(global))
            return menu;
    return nullptr;
}

// A menu scrolls one entry per wheel event, and while a submenu is open the wheel reaches
// only that submenu, wherever the pointer is. This turns each notch over a menu into the
// system's wheel lines, given to the menu under the pointer.
class MenuWheel : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        auto* menu = qobject_cast<QMenu*>(watched);
        if (!menu)
            return false;
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const int delta = wheel->angleDelta().y();
        const QPoint global = wheel->globalPosition().toPoint();
        QMenu* target = delta == 0 ? nullptr : menuUnder(menu, global);
        if (!target)
            return false;
        // Fine-grained wheels turn in parts of a notch; a turn the other way starts afresh.
        if ((m_part > 0) != (delta > 0))
            m_part = 0;
        m_part += delta;
        const int notches = m_part / QWheelEvent::DefaultDeltasPerStep;
        m_part -= notches * QWheelEvent::DefaultDeltasPerStep;
        const int lines = std::abs(notches) * std::max(1, QApplication::wheelScrollLines());
        const QPoint step(0, delta > 0 ? QWheelEvent::DefaultDeltasPerStep : -QWheelEvent::DefaultDeltasPerStep);
        const QPointF local = target->mapFromGlobal(wheel->globalPosition());
        // Each line goes to the menu's own handler: the application holds back a wheel event
        // sent to any window but the topmost open popup, which a parent menu is not.
        QObject* handler = target;
        for (int i = 0; i < lines; ++i) {
            QWheelEvent line(local, wheel->globalPosition(), QPoint(), step, wheel->buttons(), wheel->modifiers(),
                Qt::NoScrollPhase, false);
            handler->event(&line);
        }
        return true;
    }

private:
    int m_part = 0;
};

} // namespace

int ProgramStyle::styleHint(
    StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const
{
    if (hint == SH_Menu_Scrollable)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void installProgramStyle()
{
    // Over the style the application chose (a -style argument included).
    QApplication::setStyle(new ProgramStyle(QStyleFactory::create(QApplication::style()->name())));
    static QPointer<QObject> wheel;
    if (!wheel) {
        wheel = new MenuWheel(qApp);
        qApp->installEventFilter(wheel);
    }
}
