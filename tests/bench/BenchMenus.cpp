// The menu figures of the bench. The menu figure opens the main window's long menus with a click
// on their titles and brings up their last entries with End; its floor is a bare scrolling menu
// bar of the same entries, each with the submenu and the icons the program's entry has, all made
// when the menu opens. The wheel figure reaches far entries of Text Plans with the wheel alone:
// real button 4/5 presses through XTest onto the menu under the pointer, as a mouse gives them;
// its floor is the same bare menu, scrolling QApplication::wheelScrollLines() entries a notch.

#include "BenchMeasures.h"

#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScreen>
#include <QWheelEvent>
#include <QtTest>

#include <functional>
#include <map>

#include "app/ProgramForms.h"
#include "frame/kit/Form.h"
#include "frame/kit/WindowNames.h"
#include "traffic/window/frmSG.h"

#include "BenchSupport.h"
#include "support/ServerPointer.h"

// Outside any namespace, as the resource initialiser's declaration needs: the menus' pictures,
// which the floor's menus show too.
static void initMenuPictures()
{
    Q_INIT_RESOURCE(icons);
}

namespace bench {
namespace {

// --- Opening and bringing up the last entry --------------------------------------------------

// A menu opened with a click on its title and its last entry brought up with End: the time of
// each, and how many of the entries a user can reach.
struct MenuReach {
    double open = 0, last = 0;
    int entries = 0, onScreen = 0;
    bool lastReached = false, scrollable = false;
};

// The entries of a menu a user can choose: no separators, no hidden ones.
QList<QAction*> entriesOf(const QMenu* menu)
{
    QList<QAction*> entries;
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->isVisible())
            entries << action;
    return entries;
}

MenuReach reachMenu(QMenuBar* bar, QMenu* menu)
{
    MenuReach r;
    const QRect title = bar->actionGeometry(menu->menuAction());
    r.open = elapsedMs([&] {
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, title.center());
        painted(menu);
    });
    const QRect screen = menu->screen()->geometry();
    const QList<QAction*> entries = entriesOf(menu);
    r.entries = int(entries.size());
    for (QAction* action : entries) {
        const QRect place(
            menu->mapToGlobal(menu->actionGeometry(action).topLeft()), menu->actionGeometry(action).size());
        if (screen.contains(place) && menu->rect().contains(menu->actionGeometry(action)))
            ++r.onScreen;
    }
    r.scrollable = menu->style()->styleHint(QStyle::SH_Menu_Scrollable, nullptr, menu);
    QAction* lastAction = entries.isEmpty() ? nullptr : entries.constLast();
    r.last = elapsedMs([&] {
        QTest::keyClick(menu, Qt::Key_End);
        if (menu->activeAction() != lastAction)
            QTest::keyClick(menu, Qt::Key_Up); // from the first entry up wraps round to the last
        painted();
    });
    if (lastAction && menu->activeAction() == lastAction) {
        const QRect inMenu = menu->actionGeometry(lastAction);
        const QRect place(menu->mapToGlobal(inMenu.topLeft()), inMenu.size());
        r.lastReached = menu->rect().contains(inMenu) && screen.contains(place);
    }
    QTest::keyClick(menu, Qt::Key_Escape);
    painted();
    return r;
}

// The times under `prefix` ("open", "last"; "groups-open" ...), a note of the reach, and the
// check of the goal that every entry can be reached.
void printReach(const MenuReach& r, const QString& menu, const QString& prefix)
{
    result(qPrintable(prefix + QStringLiteral("open")), r.open);
    result(qPrintable(prefix + QStringLiteral("last")), r.last);
    const int reached = r.lastReached && r.scrollable ? r.entries : r.onScreen;
    note(QStringLiteral("%1: %2 of %3 entries reachable, %4 on the screen at once%5%6")
             .arg(menu)
             .arg(reached)
             .arg(r.entries)
             .arg(r.onScreen)
             .arg(r.scrollable ? QStringLiteral(", a scrolling menu") : QString())
             .arg(r.lastReached ? QStringLiteral(", the last brought up by End")
                                : QStringLiteral(", the last out of reach")));
    check(QStringLiteral("%1: every entry reachable").arg(menu), reached == r.entries);
}

// The main window opened and painted, with its menu bar; nullptr, the failure written, when
// either is missing.
QMenuBar* openMainWindow(frmSG*& main)
{
    Forms::setOnLastFormGone([] {});
    setUpProgram();
    main = qobject_cast<frmSG*>(Forms::show(QString::fromLatin1(WindowNames::frmSG)));
    if (!main)
        return failed(QStringLiteral("the main window did not open")), nullptr;
    painted(main);
    auto* bar = main->findChild<QMenuBar*>();
    if (!bar)
        failed(QStringLiteral("no menu bar"));
    return bar;
}

// --- The floor's menus -----------------------------------------------------------------------

// The bare widgets' menus scroll, as Qt's own styles let a menu do.
class ScrollingMenus : public QProxyStyle {
public:
    int styleHint(
        StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returned) const override
    {
        return hint == SH_Menu_Scrollable ? 1 : QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// What the program's two long menus list, read from the program folder before the clock
// starts: the plans and the archived plans of Text Plans, the traffic files of Available Plans.
struct ListedNames {
    QStringList plans, archivedPlans, traffic, archivedTraffic;
};

QStringList baseNames(const QString& folder, const QString& pattern, const QStringList& strip)
{
    QStringList names;
    for (QString name : QDir(folder).entryList({ pattern }, QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        for (const QString& part : strip)
            name.remove(part, Qt::CaseInsensitive);
        names << name;
    }
    return names;
}

ListedNames listedNames(const QString& root)
{
    ListedNames n;
    const QString plans = root + QStringLiteral("/TXT_MyPlans");
    const QString traffic = root + QStringLiteral("/BGL_Traffic");
    for (const QString& name : baseNames(plans, QStringLiteral("*.txt"), { QStringLiteral(".txt") }))
        if (!name.contains(QLatin1String("airport"), Qt::CaseInsensitive)
            && !name.contains(QLatin1String("aircraft"), Qt::CaseInsensitive))
            n.plans << name;
    n.archivedPlans = baseNames(plans, QStringLiteral("*.bak"), { QStringLiteral(".bak") });
    n.traffic = baseNames(traffic, QStringLiteral("*.bgl"), { QStringLiteral(".bgl"), QStringLiteral("Traffic") });
    n.archivedTraffic
        = baseNames(traffic, QStringLiteral("*.bak"), { QStringLiteral(".bak"), QStringLiteral("Traffic") });
    return n;
}

// The main window's pictures by the number the program gives them, each loaded once and shared,
// as the program shares its image list.
QIcon picture(int number)
{
    static std::map<int, QIcon> loaded;
    auto it = loaded.find(number);
    if (it == loaded.end())
        it = loaded.emplace(number, QIcon(QStringLiteral(":/traffic/icons/icon%1.png").arg(number, 2, 10, QLatin1Char('0'))))
                 .first;
    return it->second;
}

// An entry with its submenu of (caption, picture) entries.
void addEntry(QMenu* into, const QString& caption, int icon, std::initializer_list<std::pair<const char*, int>> sub)
{
    QMenu* entry = into->addMenu(picture(icon), caption);
    for (const auto& [text, number] : sub)
        entry->addAction(picture(number), QString::fromLatin1(text));
}

const QString kBullet4 = QString(QChar(0x2022)) + QStringLiteral("    ");
const QString kBullet3 = QString(QChar(0x2022)) + QStringLiteral("   ");

// Text Plans as the program lays it out: the archive with its archived plans, the three
// commands and a separator, then every plan with its four commands, each with its picture.
void fillTextPlans(QMenu* menu, const ListedNames& n)
{
    if (!n.archivedPlans.isEmpty()) {
        QMenu* archive = menu->addMenu(picture(43), QStringLiteral("Flight plan archive"));
        for (const QString& name : n.archivedPlans)
            addEntry(archive, kBullet4 + name, 47, { { "Unarchive", 44 }, { "Delete plan", 0 } });
    }
    menu->addAction(picture(39), QStringLiteral("Merge flight plans"));
    menu->addAction(picture(9), QStringLiteral("Start new plan "));
    menu->addAction(picture(16), QStringLiteral("Run plan creator"));
    menu->addSeparator();
    for (const QString& name : n.plans)
        addEntry(menu, kBullet4 + name, 4,
            { { "Edit plan", 12 }, { "Run TTools", 15 }, { "Archive plan", 42 }, { "Delete plan", 0 } });
}

// Available Plans: the traffic archive, then every traffic file with its two commands.
void fillAvailablePlans(QMenu* menu, const ListedNames& n)
{
    if (!n.archivedTraffic.isEmpty()) {
        QMenu* archive = menu->addMenu(picture(43), QStringLiteral("bgl archive"));
        for (const QString& name : n.archivedTraffic)
            addEntry(archive, kBullet4 + name, 48, { { "Unarchive", 46 }, { "Delete bgl", 0 } });
    }
    for (const QString& base : n.traffic)
        addEntry(menu, kBullet3 + base, 28, { { "Archive bgl", 45 }, { "Delete bgl", 0 } });
}

// A scrolling menu that scrolls the system's wheel lines a notch, as a long menu should.
class WheelMenu : public QMenu {
public:
    using QMenu::QMenu;

    void scrollNotch(QWheelEvent* event)
    {
        for (int i = std::max(1, QApplication::wheelScrollLines()); i > 0; --i)
            QMenu::wheelEvent(event);
    }

protected:
    void wheelEvent(QWheelEvent* event) override { scrollNotch(event); }
};

// A wheel notch that Qt hands to an open submenu while the pointer is over the menu it came
// from scrolls that menu, so that an entry's submenu does not stop the scroll. (Qt lets no wheel
// event reach another window than the open popup, so the notch is handed over directly.)
class WheelToMenuUnderPointer : public QObject {
public:
    explicit WheelToMenuUnderPointer(WheelMenu* menu)
        : m_menu(menu)
    {
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel || receiver == m_menu)
            return false;
        const auto* menu = qobject_cast<QMenu*>(receiver);
        auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint global = wheel->globalPosition().toPoint();
        if (!menu || menu->rect().contains(wheel->position().toPoint()) || !m_menu->isVisible()
            || !m_menu->geometry().contains(global))
            return false;
        QWheelEvent moved(m_menu->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(),
            wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(), wheel->modifiers(), wheel->phase(),
            wheel->inverted(), wheel->source());
        m_menu->scrollNotch(&moved);
        return true;
    }

private:
    WheelMenu* m_menu;
};

// A window with a menu bar of the two long menus, each filled when it first opens.
struct BareMenus {
    QWidget window;
    QMenuBar bar { &window };
    WheelMenu* plans = new WheelMenu(QStringLiteral("  &Text Plans  "), &bar);
    WheelMenu* traffic = new WheelMenu(QStringLiteral("  &Available Plans  "), &bar);
    ListedNames names;

    explicit BareMenus(const QString& root)
        : names(listedNames(root))
    {
        QApplication::setStyle(new ScrollingMenus);
        initMenuPictures();
        window.resize(640, 480);
        bar.addMenu(plans);
        bar.addMenu(traffic);
        bar.setGeometry(0, 0, window.width(), bar.sizeHint().height());
        // A menu bar opens no empty menu: each holds a stand-in until it first opens.
        const auto fillOnOpen = [](QMenu* menu, const std::function<void(QMenu*)>& fill) {
            menu->addAction(QStringLiteral("-"));
            QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, fill, filled = false]() mutable {
                if (filled)
                    return;
                filled = true;
                menu->clear();
                fill(menu);
            });
        };
        // The pictures loaded before the clock starts, as the program's are.
        for (int number : { 0, 4, 9, 12, 15, 16, 28, 39, 42, 43, 44, 45, 46, 47, 48 })
            picture(number);
        fillOnOpen(plans, [this](QMenu* menu) { fillTextPlans(menu, names); });
        fillOnOpen(traffic, [this](QMenu* menu) { fillAvailablePlans(menu, names); });
        painted(&window);
    }
};

// --- The wheel -------------------------------------------------------------------------------

// The pointer and the wheel of the X server, driven through XTest as a mouse drives them; the
// wheel events Qt takes from the server counted as they come.
class XPointer : public QObject {
public:
    XPointer() { qApp->installEventFilter(this); }
    bool valid() const { return m_pointer.isValid(); }

    void moveTo(const QPoint& global)
    {
        m_pointer.moveTo(global);
        QElapsedTimer waited;
        waited.start();
        while (QCursor::pos() != global && waited.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        settle();
    }

    // One notch down (button 5), until Qt has taken it and everything due is painted.
    void notch()
    {
        const int before = m_wheels;
        m_pointer.wheelNotchDown();
        QElapsedTimer waited;
        waited.start();
        while (m_wheels == before && waited.elapsed() < 500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        settle();
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::Wheel && receiver->isWindowType())
            ++m_wheels;
        return false;
    }

private:
    testsupport::ServerPointer m_pointer;
    int m_wheels = 0;
};

// Whether `entry` shows whole inside the menu, clear of its scroll arrows.
bool shown(const QMenu* menu, QAction* entry)
{
    const int arrow = menu->style()->pixelMetric(QStyle::PM_MenuScrollerHeight, nullptr, menu);
    const QRect place = menu->actionGeometry(entry);
    return menu->rect().adjusted(0, arrow, 0, -arrow).contains(place) && menu->actionAt(place.center()) == entry;
}

// The first entry showing at the top of the menu (its number from 1), 0 when none.
int firstShown(const QMenu* menu, const QList<QAction*>& entries)
{
    for (int i = 0; i < entries.size(); ++i)
        if (shown(menu, entries.at(i)))
            return i + 1;
    return 0;
}

// The menu opened by a click on its title, the pointer brought to the middle of the menu and
// left to rest there (so that the entry under it opens its submenu), then the wheel turned down
// notch by notch until each target entry shows, when the pointer goes onto it and the entry is
// chosen; the notches and the milliseconds from the first notch, counted on from one target to
// the next.
int reachByWheel(QMenuBar* bar, QMenu* menu)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return failed(QStringLiteral("the wheel is turned through the X server: run on the xcb platform")), 1;
    XPointer pointer;
    if (!pointer.valid())
        return failed(QStringLiteral("the wheel needs an X display")), 1;
    const QRect title = bar->actionGeometry(menu->menuAction());
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, title.center());
    painted(menu);
    const QList<QAction*> entries = entriesOf(menu);
    pointer.moveTo(menu->geometry().center());
    QTest::qWait(QApplication::style()->styleHint(QStyle::SH_Menu_SubMenuPopupDelay, nullptr, menu) + 200);
    settle();
    struct Target {
        int entry;
        int limit; // notches from the menu's open
        const char* name;
    };
    int notches = 0;
    const qint64 start = nowNs();
    for (const Target& target : { Target { 400, 300, "400th" }, Target { 4000, 3000, "4000th" } }) {
        if (target.entry > entries.size()) {
            note(QStringLiteral("no %1 entry: the menu has %2").arg(QLatin1String(target.name)).arg(entries.size()));
            missed(target.name);
            continue;
        }
        QAction* entry = entries.at(target.entry - 1);
        // Stopped early when 100 notches in a row move the menu no further.
        int top = firstShown(menu, entries), still = 0;
        while (!shown(menu, entry) && notches < target.limit && still < 100) {
            pointer.notch();
            ++notches;
            const int now = firstShown(menu, entries);
            still = now == top ? still + 1 : 0;
            top = now;
        }
        bool chosen = false;
        if (shown(menu, entry)) {
            const QRect place = menu->actionGeometry(entry);
            // Onto the entry; a pointer already resting there moves a little, as a hand does.
            const QPoint onEntry = menu->mapToGlobal(place.center());
            if (QCursor::pos() == onEntry)
                pointer.moveTo(onEntry - QPoint(0, 2));
            pointer.moveTo(onEntry);
            QElapsedTimer waited;
            waited.start();
            while (menu->activeAction() != entry && waited.elapsed() < 1000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            chosen = menu->activeAction() == entry;
        }
        const double ms = double(nowNs() - start) / 1e6;
        if (chosen) {
            result(qPrintable(QLatin1String(target.name) + QStringLiteral("-notches")), notches);
            result(qPrintable(QLatin1String(target.name) + QStringLiteral("-time")), ms);
            note(QStringLiteral("the %1 entry chosen after %2 notches").arg(QLatin1String(target.name)).arg(notches));
        } else {
            for (const char* stem : { "400th", "4000th" })
                if (qstrcmp(stem, target.name) == 0 || target.entry == 400)
                    missed(stem);
            note(QStringLiteral("the %1 entry not reached: after %2 notches entry %3 shows at the top%4")
                     .arg(QLatin1String(target.name))
                     .arg(notches)
                     .arg(firstShown(menu, entries))
                     .arg(still >= 100 ? QStringLiteral(", the last 100 notches moving the menu no further")
                                       : QString()));
            break;
        }
    }
    QTest::keyClick(menu, Qt::Key_Escape);
    painted();
    return 0;
}

} // namespace

int menuOfProgram(const Args&)
{
    frmSG* main = nullptr;
    QMenuBar* bar = openMainWindow(main);
    if (!bar)
        return 1;
    printReach(reachMenu(bar, main->mnuTxtPlan), QStringLiteral("Text Plans"), QString());
    printReach(reachMenu(bar, main->mnuPlans), QStringLiteral("Available Plans"), QStringLiteral("traffic-"));
    printReach(reachMenu(bar, main->mnuGroups), QStringLiteral("Groups"), QStringLiteral("groups-"));
    return 0;
}

int menuOfBareWidgets(const Args& a)
{
    BareMenus menus(a.data);
    printReach(reachMenu(&menus.bar, menus.plans), QStringLiteral("Text Plans"), QString());
    printReach(reachMenu(&menus.bar, menus.traffic), QStringLiteral("Available Plans"), QStringLiteral("traffic-"));
    return 0;
}

int wheelOfProgram(const Args&)
{
    frmSG* main = nullptr;
    QMenuBar* bar = openMainWindow(main);
    if (!bar)
        return 1;
    return reachByWheel(bar, main->mnuTxtPlan);
}

int wheelOfBareMenu(const Args& a)
{
    BareMenus menus(a.data);
    WheelToMenuUnderPointer redirect(menus.plans);
    qApp->installEventFilter(&redirect);
    note(QStringLiteral("%1 wheel lines a notch").arg(QApplication::wheelScrollLines()));
    return reachByWheel(&menus.bar, menus.plans);
}

} // namespace bench
