// The pop-up menu control: its item model, refused keys, and actions made only when a
// submenu is about to show.

#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "support/PopMenuModel.h"
#include "traffic/window/cPopMenu.h"

// Drives the pop-up menu control through a real menu bar and checks both its item model and the Qt
// actions made from it. Items are numbered from 1 in the order they are added, and the bar's own
// menus take the first numbers. Building a menu, or emitting its aboutToShow by hand, turns its
// direct children into actions, so the tests need no visible window. Deferred runs take their
// numbers at once but call their maker later. The tests rely on init attaching two menus, so the
// first item a test adds is 3.
class TestPopMenu : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void attachMakesTopLevelItems();
    void addItemAndReadBack();
    void refusedItems_data();
    void refusedItems();
    void actionsWaitForTheSubmenu();
    void flagsAndIconsShowOnActions();
    void itemsAddedToAShownMenu();
    void clickReportsIndex();
    void disabledTopLevelMenu();
    void xpStyleLooksDifferent();
    void unshownSubmenusGoWithTheControl();
    void deferredItemsKeepTheirIndexes();
    void deferredItemsMadeWhenShown();
    void deferredItemsOnAShownMenu();
    void oneClickThroughNestedMenus();

private:
    // Bar and control are made anew by init and freed by cleanup. A test that deletes one itself
    // has to set the pointer back to null, or cleanup would delete it a second time.
    QMenuBar* m_bar = nullptr;
    cPopMenu* m_menu = nullptr;
    // The control is given the address of this list, so it is a member: a local of init would be
    // gone before the tests run.
    cImageList m_images;
};

// The object names become the item keys and the titles are the names less their first three
// letters, so "mnuCommand" shows as "Command". The menus have to be on the bar before Attach,
// which numbers them 1 and 2 in bar order. Image 0 is red and image 1 blue, so a test can tell
// which icon an action carries from a single pixel.
void TestPopMenu::init()
{
    m_bar = new QMenuBar;
    for (const char* name : { "mnuCommand", "mnuTxtPlan" }) {
        QMenu* menu = m_bar->addMenu(QString::fromLatin1(name).mid(3));
        menu->setObjectName(QString::fromLatin1(name));
    }
    QPixmap red(16, 16);
    red.fill(Qt::red);
    QPixmap blue(16, 16);
    blue.fill(Qt::blue);
    m_images = cImageList({ QIcon(red), QIcon(blue) });
    m_menu = new cPopMenu;
    m_menu->SetImageList(&m_images);
    m_menu->Attach(m_bar);
}

// Deleting a null pointer does nothing, so this also works after a test that has already deleted
// both and cleared the pointers.
void TestPopMenu::cleanup()
{
    delete m_menu;
    delete m_bar;
}

// Index 0 is the answer for an unknown key, which is why real items start at 1.
void TestPopMenu::attachMakesTopLevelItems()
{
    QCOMPARE(m_menu->Count(), 2);
    QCOMPARE(m_menu->IndexForKey(QStringLiteral("mnuCommand")), 1);
    QCOMPARE(m_menu->IndexForKey(QStringLiteral("mnuTxtPlan")), 2);
    QCOMPARE(m_menu->IndexForKey(QStringLiteral("mnuNone")), 0);
}

// With the two top-level menus in place, Fly, the separator and Sub become 3, 4 and 5. Sub hangs
// under Fly, not under the top menu.
void TestPopMenu::addItemAndReadBack()
{
    const int top = m_menu->IndexForKey(QStringLiteral("mnuCommand"));
    const int fly
        = m_menu->AddItem(QStringLiteral("Fly"), QStringLiteral("FlyNow"), QStringLiteral("FlyNow"), 0, top, 1);
    const int sep = m_menu->AddItem(QStringLiteral("-"), QString(), QString(), 0, top, 1);
    const int sub = m_menu->AddItem(QStringLiteral("Sub"), QString(), QStringLiteral("x 3"), 0, fly, 0);
    QCOMPARE(fly, 3);
    QCOMPARE(sep, 4);
    QCOMPARE(sub, 5);
    QCOMPARE(m_menu->ItemCommand(fly), QStringLiteral("FlyNow"));
    QCOMPARE(m_menu->IndexForKey(QStringLiteral("FlyNow")), fly);
    // The separator was added with icon 0, yet reads back as having no icon.
    QCOMPARE(popmenu::iconOf(*m_menu, sep), cPopMenu::kNoIcon);
    QCOMPARE(m_menu->item(sub).parent, fly);
    // Only direct children are listed, in the order added: Sub (5) is missing here because its
    // parent is Fly (3).
    QCOMPARE(m_menu->children(top), std::vector<int>({ fly, sep }));
    QCOMPARE(popmenu::childByCaption(*m_menu, fly, QStringLiteral("Sub")), sub);
    // An index past the last item, here 99 with five items, gives an empty command rather than an
    // error.
    QCOMPARE(m_menu->ItemCommand(99), QString());
}

// Parent 1 is a valid menu, so the first two rows can fail on the key alone. The last two have an
// empty key, which is allowed, so they can fail on the parent alone.
void TestPopMenu::refusedItems_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("parent");
    QTest::newRow("key of another item") << "FlyNow" << 1;
    QTest::newRow("key of a top-level menu") << "mnuTxtPlan" << 1;
    QTest::newRow("no such parent") << "" << 42;
    QTest::newRow("parent 0") << "" << 0;
}

void TestPopMenu::refusedItems()
{
    QFETCH(QString, key);
    QFETCH(int, parent);
    m_menu->AddItem(QStringLiteral("Fly"), QStringLiteral("FlyNow"), QStringLiteral("FlyNow"), 0, 1, 1);
    const int before = m_menu->Count();
    // The count taken before has to hold afterwards: a refused item may not leave a half-added
    // entry behind, since that would shift the index of every later item.
    QVERIFY_THROWS_EXCEPTION(PopMenuError, m_menu->AddItem(QStringLiteral("Again"), key, QString(), 0, parent, 1));
    QCOMPARE(m_menu->Count(), before);
    // Empty keys never clash.
    m_menu->AddItem(QStringLiteral("a"), QString(), QString(), 0, 1, 1);
    m_menu->AddItem(QStringLiteral("b"), QString(), QString(), 0, 1, 1);
}

// The top menu is 2, plan becomes 3 and edit 4. Each level gets its actions only when its own menu
// is built, so after the top menu is built plan has an action and an empty submenu, while edit
// still has nothing.
void TestPopMenu::actionsWaitForTheSubmenu()
{
    const int top = 2;
    const int plan = m_menu->AddItem(QStringLiteral("plan"), QStringLiteral("plan"), QString(), 0, top, 0);
    const int edit = m_menu->AddItem(QStringLiteral("Edit plan"), QString(), QStringLiteral("p EditPlan3"), 0, plan, 1);
    QVERIFY(!popmenu::actionOf(*m_menu, plan));
    QVERIFY(popmenu::menuOf(*m_menu, top)->actions().isEmpty());

    // Building the top menu also gives plan a QMenu, because plan has a child. That menu has to
    // exist here, as its aboutToShow signal is what builds the next level.
    m_menu->buildSubmenu(top);
    QCOMPARE(popmenu::menuOf(*m_menu, top)->actions().size(), 1);
    QVERIFY(popmenu::menuOf(*m_menu, plan));
    QVERIFY(!popmenu::actionOf(*m_menu, edit)); // the plan's own submenu is not open yet

    emit popmenu::menuOf(*m_menu, plan)->aboutToShow();
    QVERIFY(popmenu::actionOf(*m_menu, edit));
    QCOMPARE(popmenu::actionOf(*m_menu, edit)->text(), QStringLiteral("Edit plan"));

    // Showing again adds nothing twice.
    m_menu->buildSubmenu(top);
    emit popmenu::menuOf(*m_menu, plan)->aboutToShow();
    // Both ways of building, the direct call and the signal, have to notice that the level is
    // already built. Otherwise edit would appear twice.
    QCOMPARE(popmenu::menuOf(*m_menu, plan)->actions().size(), 1);
}

// Flag A shows as bold and flag B as a check mark. Item a gets its flag before any action exists
// and b its icon afterwards, so this covers both the values read while building and the changes
// passed on to a live action.
void TestPopMenu::flagsAndIconsShowOnActions()
{
    const int a = m_menu->AddItem(QStringLiteral("a"), QString(), QString(), 0, 1, 0);
    const int b = m_menu->AddDeferredItems(1, 1, [](int) {
        return cPopMenu::Leaf { QStringLiteral("b"), QString(), cPopMenu::kNoIcon, false, true };
    });
    m_menu->SetItemFlagA(a, true); // before the menu is built
    m_menu->buildSubmenu(1);
    // Item b started without an icon and now takes image 1, blue. Item a keeps image 0, red, which
    // shows that the change reached one action only.
    m_menu->SetItemIcon(b, 1); // after

    QVERIFY(popmenu::actionOf(*m_menu, a)->font().bold());
    QVERIFY(!popmenu::actionOf(*m_menu, a)->isChecked());
    QVERIFY(popmenu::actionOf(*m_menu, b)->isChecked());
    QVERIFY(!popmenu::actionOf(*m_menu, b)->font().bold());
    QCOMPARE(popmenu::actionOf(*m_menu, b)->icon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::blue));
    QCOMPARE(popmenu::actionOf(*m_menu, a)->icon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
}

// Once a menu is built, a new child can't wait for the next build, so AddItem has to make its
// action on the spot.
void TestPopMenu::itemsAddedToAShownMenu()
{
    const int leaf = m_menu->AddItem(QStringLiteral("leaf"), QString(), QString(), 0, 1, 0);
    m_menu->buildSubmenu(1);
    const int second = m_menu->AddItem(QStringLiteral("second"), QString(), QString(), 0, 1, 0);
    QVERIFY(popmenu::actionOf(*m_menu, second));
    QCOMPARE(popmenu::menuOf(*m_menu, 1)->actions().size(), 2);

    // A shown leaf that gets a child becomes a submenu.
    const int child = m_menu->AddItem(QStringLiteral("child"), QString(), QString(), 0, leaf, 0);
    QVERIFY(popmenu::menuOf(*m_menu, leaf));
    // The leaf keeps its index and its action; the new submenu is attached to that action. The
    // child still waits for the submenu's own aboutToShow.
    QCOMPARE(popmenu::actionOf(*m_menu, leaf)->menu(), popmenu::menuOf(*m_menu, leaf));
    emit popmenu::menuOf(*m_menu, leaf)->aboutToShow();
    QVERIFY(popmenu::actionOf(*m_menu, child));
}

// Click carries the item's index, not its command text or its place in the menu: b is second in
// the menu but reports 4.
void TestPopMenu::clickReportsIndex()
{
    m_menu->AddItem(QStringLiteral("a"), QString(), QString(), 0, 1, 0);
    const int b = m_menu->AddItem(QStringLiteral("b"), QString(), QStringLiteral("Exit"), 0, 1, 0);
    m_menu->buildSubmenu(1);
    QSignalSpy spy(m_menu, &cPopMenu::Click);
    popmenu::actionOf(*m_menu, b)->trigger();
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), b);
}

// A top-level menu is switched off through its menuAction, the entry on the bar. Menu 1 has to
// stay enabled, and the model has to record the change as well.
void TestPopMenu::disabledTopLevelMenu()
{
    m_menu->SetItemEnabled(2, false);
    QVERIFY(!popmenu::menuOf(*m_menu, 2)->menuAction()->isEnabled());
    QVERIFY(popmenu::menuOf(*m_menu, 1)->menuAction()->isEnabled());
    QVERIFY(!m_menu->item(2).enabled);
}

void TestPopMenu::xpStyleLooksDifferent()
{
    const QString plain = popmenu::menuOf(*m_menu, 1)->styleSheet();
    m_menu->SetXPStyle(true);
    const QString xp = popmenu::menuOf(*m_menu, 1)->styleSheet();
    QVERIFY(xp != plain);
    QVERIFY(xp.contains(QLatin1String("border-radius")));
    // Submenus made later take the look of their top-level menu, whose sheet they inherit,
    // once they are about to show.
    const int a = m_menu->AddItem(QStringLiteral("a"), QString(), QString(), 0, 1, 0);
    m_menu->AddItem(QStringLiteral("b"), QString(), QString(), 0, a, 0);
    m_menu->buildSubmenu(1);
    QMenu* sub = popmenu::menuOf(*m_menu, a);
    emit sub->aboutToShow();
    // An empty sheet of its own means the submenu inherits its look. The walk up the parents then
    // has to stop at the top-level menu, the first one that holds a sheet.
    QVERIFY(sub->styleSheet().isEmpty());
    QWidget* holder = sub->parentWidget();
    while (holder && holder->styleSheet().isEmpty())
        holder = holder->parentWidget();
    QCOMPARE(holder, popmenu::menuOf(*m_menu, 1));
    // Setting the same look again leaves the menus alone.
    popmenu::menuOf(*m_menu, 2)->setStyleSheet(QStringLiteral("QMenu {}"));
    // The sheet set by hand serves as a marker: if the control wrote its sheets again for an
    // unchanged style, the marker would be lost.
    m_menu->SetXPStyle(true);
    QCOMPARE(popmenu::menuOf(*m_menu, 2)->styleSheet(), QStringLiteral("QMenu {}"));
}

// A submenu that has been about to show belongs to its parent menu and lives until the bar goes,
// while one that was not yet shown goes with the control. QPointer turns null when its object is
// destroyed, so it can be tested safely after each delete.
void TestPopMenu::unshownSubmenusGoWithTheControl()
{
    const int shown = m_menu->AddItem(QStringLiteral("shown"), QString(), QString(), 0, 1, 0);
    m_menu->AddItem(QStringLiteral("a"), QString(), QString(), 0, shown, 0);
    const int unshown = m_menu->AddItem(QStringLiteral("unshown"), QString(), QString(), 0, 1, 0);
    m_menu->AddItem(QStringLiteral("b"), QString(), QString(), 0, unshown, 0);
    m_menu->buildSubmenu(1);
    emit popmenu::menuOf(*m_menu, shown)->aboutToShow();
    const QPointer<QMenu> first = popmenu::menuOf(*m_menu, shown);
    const QPointer<QMenu> second = popmenu::menuOf(*m_menu, unshown);
    QVERIFY(first && second);
    delete m_menu;
    m_menu = nullptr;
    QVERIFY(first); // its parent menu holds it
    QVERIFY(!second);
    delete m_bar;
    m_bar = nullptr;
    QVERIFY(!first);
}

// Numbers here are group 3, own 4, the run 5 to 7 and after 8. The run reserves its three indexes
// without calling the maker, so later items are numbered as if it were already there.
void TestPopMenu::deferredItemsKeepTheirIndexes()
{
    const int group = m_menu->AddItem(QStringLiteral("group"), QStringLiteral("Group0"), QString(), 0, 1, 0);
    const int own = m_menu->AddItem(QStringLiteral("own"), QString(), QStringLiteral("own"), 0, group, 0);
    int made = 0;
    // The maker gets k counted from 0 within the run, so index 6 is k = 1 with command "cmd 1". It
    // holds a reference to the local counter, so the run has to be made before this function
    // returns.
    const int first = m_menu->AddDeferredItems(group, 3, [&made](int k) {
        ++made;
        return cPopMenu::Leaf { QStringLiteral("leaf %1").arg(k), QStringLiteral("cmd %1").arg(k), k, k == 1, k == 2 };
    });
    const int after = m_menu->AddItem(QStringLiteral("after"), QString(), QString(), 0, 2, 0);
    QCOMPARE(first, own + 1);
    QCOMPARE(after, first + 3); // as if the three had been added one by one
    QCOMPARE(m_menu->Count(), after);
    // An empty run gives 0, which is no item's index, and takes no number. Its maker is not needed
    // and may be null.
    QCOMPARE(m_menu->AddDeferredItems(group, 0, nullptr), 0);
    QCOMPARE(made, 0);
    QVERIFY(!m_menu->isMade(first + 1));
    QCOMPARE(popmenu::madeCount(*m_menu), m_menu->Count() - 3);

    // Reading one of them makes the run.
    QCOMPARE(m_menu->ItemCommand(first + 1), QStringLiteral("cmd 1"));
    // Reading the middle item made all three, each once: a run is made whole, not item by item.
    QCOMPARE(made, 3);
    QCOMPARE(popmenu::madeCount(*m_menu), m_menu->Count());
    QCOMPARE(m_menu->children(group), std::vector<int>({ own, first, first + 1, first + 2 }));
    const cPopMenu::Item& leaf = m_menu->item(first + 2);
    QCOMPARE(leaf.caption, QStringLiteral("leaf 2"));
    QCOMPARE(leaf.parent, group);
    QCOMPARE(leaf.icon, 2);
    QVERIFY(leaf.flagB);
    QVERIFY(m_menu->item(first + 1).flagA);
    QVERIFY(m_menu->item(first + 1).key.isEmpty());
    QCOMPARE(popmenu::childByCaption(*m_menu, group, QStringLiteral("leaf 0")), first);
    // Marks set on a deferred index stay on it.
    m_menu->SetItemIcon(first, 1);
    QCOMPARE(popmenu::iconOf(*m_menu, first), 1);
    QCOMPARE(m_menu->ItemCommand(after + 1), QString());
}

// The group has to open a submenu on the strength of its reserved run alone. Building the parent
// level doesn't make the run; the submenu's own aboutToShow does.
void TestPopMenu::deferredItemsMadeWhenShown()
{
    const int group = m_menu->AddItem(QStringLiteral("group"), QString(), QString(), 0, 1, 0);
    const int first = m_menu->AddDeferredItems(group, 2, [](int k) {
        return cPopMenu::Leaf { QStringLiteral("leaf %1").arg(k), QString(), 1, true, false };
    });
    m_menu->buildSubmenu(1);
    // The group opens a submenu although none of its children is made.
    const QList<QAction*> shown = m_bar->findChild<QMenu*>(QStringLiteral("mnuCommand"))->actions();
    QCOMPARE(shown.size(), 1);
    QMenu* sub = shown.at(0)->menu();
    QVERIFY(sub);
    QVERIFY(!m_menu->isMade(first));
    emit sub->aboutToShow();
    QVERIFY(m_menu->isMade(first));
    const QList<QAction*> actions = sub->actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions.at(1)->text(), QStringLiteral("leaf 1"));
    QVERIFY(actions.at(1)->font().bold());
    QCOMPARE(actions.at(1)->icon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::blue));
}

void TestPopMenu::deferredItemsOnAShownMenu()
{
    const int leaf = m_menu->AddItem(QStringLiteral("leaf"), QString(), QString(), 0, 1, 0);
    m_menu->buildSubmenu(1);
    // A run under a shown menu is made at once; under a shown leaf it makes a submenu.
    const int first = m_menu->AddDeferredItems(1, 1, [](int) {
        return cPopMenu::Leaf { QStringLiteral("now"), QString(), 0, false, false };
    });
    QVERIFY(popmenu::actionOf(*m_menu, first));
    QCOMPARE(popmenu::menuOf(*m_menu, 1)->actions().size(), 2);
    // The leaf's action already exists, so the run has to turn it into a submenu entry. The
    // child's action then follows when that submenu is about to show.
    const int child = m_menu->AddDeferredItems(leaf, 1, [](int) {
        return cPopMenu::Leaf { QStringLiteral("child"), QString(), 0, false, false };
    });
    QVERIFY(popmenu::menuOf(*m_menu, leaf));
    QCOMPARE(popmenu::actionOf(*m_menu, leaf)->menu(), popmenu::menuOf(*m_menu, leaf));
    emit popmenu::menuOf(*m_menu, leaf)->aboutToShow();
    QVERIFY(popmenu::actionOf(*m_menu, child));
}

// QMenu also emits triggered for actions in its submenus, so a handler on each level that didn't
// check whose action it was would report this one pick several times.
void TestPopMenu::oneClickThroughNestedMenus()
{
    // One pick reports one index, from however deep a submenu.
    const int group = m_menu->AddItem(QStringLiteral("group"), QString(), QString(), 0, 1, 0);
    const int sub = m_menu->AddItem(QStringLiteral("sub"), QString(), QString(), 0, group, 0);
    const int deep = m_menu->AddItem(QStringLiteral("deep"), QString(), QStringLiteral("x"), 0, sub, 0);
    m_menu->buildSubmenu(1);
    m_menu->buildSubmenu(group);
    m_menu->buildSubmenu(sub);
    QSignalSpy spy(m_menu, &cPopMenu::Click);
    popmenu::actionOf(*m_menu, deep)->trigger();
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), deep);
    // An item that opens a submenu reports nothing.
    popmenu::actionOf(*m_menu, sub)->trigger();
    QCOMPARE(spy.size(), 1);
}

// Menus, pixmaps and icons need a running QApplication, which this main creates before the tests
// start.
QTEST_MAIN(TestPopMenu)
#include "tst_cPopMenu.moc"
