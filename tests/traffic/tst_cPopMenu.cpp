// The pop-up menu control: its item model, refused keys, and actions made only when a
// submenu is about to show.

#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "traffic/window/cPopMenu.h"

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
    QMenuBar* m_bar = nullptr;
    cPopMenu* m_menu = nullptr;
    cImageList m_images;
};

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

void TestPopMenu::cleanup()
{
    delete m_menu;
    delete m_bar;
}

void TestPopMenu::attachMakesTopLevelItems()
{
    QCOMPARE(m_menu->Count(), 2);
    QCOMPARE(m_menu->IndexForKey(QStringLiteral("mnuCommand")), 1);
    QCOMPARE(m_menu->IndexForKey(QStringLiteral("mnuTxtPlan")), 2);
    QCOMPARE(m_menu->IndexForKey(QStringLiteral("mnuNone")), 0);
}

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
    QCOMPARE(m_menu->IconOf(sep), cPopMenu::kNoIcon);
    QCOMPARE(m_menu->item(sub).parent, fly);
    QCOMPARE(m_menu->children(top), std::vector<int>({ fly, sep }));
    QCOMPARE(m_menu->childByCaption(fly, QStringLiteral("Sub")), sub);
    QCOMPARE(m_menu->ItemCommand(99), QString());
}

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
    QVERIFY_THROWS_EXCEPTION(PopMenuError, m_menu->AddItem(QStringLiteral("Again"), key, QString(), 0, parent, 1));
    QCOMPARE(m_menu->Count(), before);
    // Empty keys never clash.
    m_menu->AddItem(QStringLiteral("a"), QString(), QString(), 0, 1, 1);
    m_menu->AddItem(QStringLiteral("b"), QString(), QString(), 0, 1, 1);
}

void TestPopMenu::actionsWaitForTheSubmenu()
{
    const int top = 2;
    const int plan = m_menu->AddItem(QStringLiteral("plan"), QStringLiteral("plan"), QString(), 0, top, 0);
    const int edit = m_menu->AddItem(QStringLiteral("Edit plan"), QString(), QStringLiteral("p EditPlan3"), 0, plan, 1);
    QVERIFY(!m_menu->actionOf(plan));
    QVERIFY(m_menu->menuOf(top)->actions().isEmpty());

    m_menu->buildSubmenu(top);
    QCOMPARE(m_menu->menuOf(top)->actions().size(), 1);
    QVERIFY(m_menu->menuOf(plan));
    QVERIFY(!m_menu->actionOf(edit)); // the plan's own submenu is not open yet

    emit m_menu->menuOf(plan)->aboutToShow();
    QVERIFY(m_menu->actionOf(edit));
    QCOMPARE(m_menu->actionOf(edit)->text(), QStringLiteral("Edit plan"));

    // Showing again adds nothing twice.
    m_menu->buildSubmenu(top);
    emit m_menu->menuOf(plan)->aboutToShow();
    QCOMPARE(m_menu->menuOf(plan)->actions().size(), 1);
}

void TestPopMenu::flagsAndIconsShowOnActions()
{
    const int a = m_menu->AddItem(QStringLiteral("a"), QString(), QString(), 0, 1, 0);
    const int b = m_menu->AddItem(QStringLiteral("b"), QString(), QString(), 0, 1, 0);
    m_menu->SetItemFlagA(a, true); // before the menu is built
    m_menu->buildSubmenu(1);
    m_menu->SetItemFlagB(b, true); // after
    m_menu->SetItemIcon(b, 1);

    QVERIFY(m_menu->actionOf(a)->font().bold());
    QVERIFY(!m_menu->actionOf(a)->isChecked());
    QVERIFY(m_menu->actionOf(b)->isChecked());
    QVERIFY(!m_menu->actionOf(b)->font().bold());
    QCOMPARE(m_menu->actionOf(b)->icon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::blue));
    QCOMPARE(m_menu->actionOf(a)->icon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));

    m_menu->SetItemFlagB(b, false);
    QVERIFY(!m_menu->actionOf(b)->isChecked());
}

void TestPopMenu::itemsAddedToAShownMenu()
{
    const int leaf = m_menu->AddItem(QStringLiteral("leaf"), QString(), QString(), 0, 1, 0);
    m_menu->buildSubmenu(1);
    const int second = m_menu->AddItem(QStringLiteral("second"), QString(), QString(), 0, 1, 0);
    QVERIFY(m_menu->actionOf(second));
    QCOMPARE(m_menu->menuOf(1)->actions().size(), 2);

    // A shown leaf that gets a child becomes a submenu.
    const int child = m_menu->AddItem(QStringLiteral("child"), QString(), QString(), 0, leaf, 0);
    QVERIFY(m_menu->menuOf(leaf));
    QCOMPARE(m_menu->actionOf(leaf)->menu(), m_menu->menuOf(leaf));
    emit m_menu->menuOf(leaf)->aboutToShow();
    QVERIFY(m_menu->actionOf(child));
}

void TestPopMenu::clickReportsIndex()
{
    m_menu->AddItem(QStringLiteral("a"), QString(), QString(), 0, 1, 0);
    const int b = m_menu->AddItem(QStringLiteral("b"), QString(), QStringLiteral("Exit"), 0, 1, 0);
    m_menu->buildSubmenu(1);
    QSignalSpy spy(m_menu, &cPopMenu::Click);
    m_menu->actionOf(b)->trigger();
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), b);
}

void TestPopMenu::disabledTopLevelMenu()
{
    m_menu->SetItemEnabled(2, false);
    QVERIFY(!m_menu->menuOf(2)->menuAction()->isEnabled());
    QVERIFY(m_menu->menuOf(1)->menuAction()->isEnabled());
    QVERIFY(!m_menu->item(2).enabled);
}

void TestPopMenu::xpStyleLooksDifferent()
{
    const QString plain = m_menu->menuOf(1)->styleSheet();
    m_menu->SetXPStyle(true);
    QVERIFY(m_menu->XPStyle());
    const QString xp = m_menu->menuOf(1)->styleSheet();
    QVERIFY(xp != plain);
    QVERIFY(xp.contains(QLatin1String("border-radius")));
    // Submenus made later take the look of their top-level menu, whose sheet they inherit,
    // once they are about to show.
    const int a = m_menu->AddItem(QStringLiteral("a"), QString(), QString(), 0, 1, 0);
    m_menu->AddItem(QStringLiteral("b"), QString(), QString(), 0, a, 0);
    m_menu->buildSubmenu(1);
    QMenu* sub = m_menu->menuOf(a);
    emit sub->aboutToShow();
    QVERIFY(sub->styleSheet().isEmpty());
    QWidget* holder = sub->parentWidget();
    while (holder && holder->styleSheet().isEmpty())
        holder = holder->parentWidget();
    QCOMPARE(holder, m_menu->menuOf(1));
    // Setting the same look again leaves the menus alone.
    m_menu->menuOf(2)->setStyleSheet(QStringLiteral("QMenu {}"));
    m_menu->SetXPStyle(true);
    QCOMPARE(m_menu->menuOf(2)->styleSheet(), QStringLiteral("QMenu {}"));
}

void TestPopMenu::unshownSubmenusGoWithTheControl()
{
    const int shown = m_menu->AddItem(QStringLiteral("shown"), QString(), QString(), 0, 1, 0);
    m_menu->AddItem(QStringLiteral("a"), QString(), QString(), 0, shown, 0);
    const int unshown = m_menu->AddItem(QStringLiteral("unshown"), QString(), QString(), 0, 1, 0);
    m_menu->AddItem(QStringLiteral("b"), QString(), QString(), 0, unshown, 0);
    m_menu->buildSubmenu(1);
    emit m_menu->menuOf(shown)->aboutToShow();
    const QPointer<QMenu> first = m_menu->menuOf(shown);
    const QPointer<QMenu> second = m_menu->menuOf(unshown);
    QVERIFY(first && second);
    delete m_menu;
    m_menu = nullptr;
    QVERIFY(first); // its parent menu holds it
    QVERIFY(!second);
    delete m_bar;
    m_bar = nullptr;
    QVERIFY(!first);
}

void TestPopMenu::deferredItemsKeepTheirIndexes()
{
    const int group = m_menu->AddItem(QStringLiteral("group"), QStringLiteral("Group0"), QString(), 0, 1, 0);
    const int own = m_menu->AddItem(QStringLiteral("own"), QString(), QStringLiteral("own"), 0, group, 0);
    int made = 0;
    const int first = m_menu->AddDeferredItems(group, 3, [&made](int k) {
        ++made;
        return cPopMenu::Leaf { QStringLiteral("leaf %1").arg(k), QStringLiteral("cmd %1").arg(k), k, k == 1, k == 2 };
    });
    const int after = m_menu->AddItem(QStringLiteral("after"), QString(), QString(), 0, 2, 0);
    QCOMPARE(first, own + 1);
    QCOMPARE(after, first + 3); // as if the three had been added one by one
    QCOMPARE(m_menu->Count(), after);
    QCOMPARE(m_menu->AddDeferredItems(group, 0, nullptr), 0);
    QCOMPARE(made, 0);
    QVERIFY(!m_menu->isMade(first + 1));
    QCOMPARE(m_menu->MadeCount(), m_menu->Count() - 3);

    // Reading one of them makes the run.
    QCOMPARE(m_menu->ItemCommand(first + 1), QStringLiteral("cmd 1"));
    QCOMPARE(made, 3);
    QCOMPARE(m_menu->MadeCount(), m_menu->Count());
    QCOMPARE(m_menu->children(group), std::vector<int>({ own, first, first + 1, first + 2 }));
    const cPopMenu::Item& leaf = m_menu->item(first + 2);
    QCOMPARE(leaf.caption, QStringLiteral("leaf 2"));
    QCOMPARE(leaf.parent, group);
    QCOMPARE(leaf.icon, 2);
    QVERIFY(leaf.flagB);
    QVERIFY(m_menu->item(first + 1).flagA);
    QVERIFY(m_menu->item(first + 1).key.isEmpty());
    QCOMPARE(m_menu->childByCaption(group, QStringLiteral("leaf 0")), first);
    // Marks set on a deferred index stay on it.
    m_menu->SetItemIcon(first, 1);
    QCOMPARE(m_menu->IconOf(first), 1);
    QCOMPARE(m_menu->ItemCommand(after + 1), QString());
}

void TestPopMenu::deferredItemsMadeWhenShown()
{
    const int group = m_menu->AddItem(QStringLiteral("group"), QString(), QString(), 0, 1, 0);
    const int first = m_menu->AddDeferredItems(group, 2, [](int k) {
        return cPopMenu::Leaf { QStringLiteral("leaf %1").arg(k), QString(), 1, true, false };
    });
    m_menu->buildSubmenu(1);
    // The group opens a submenu although none of its children is made.
    QVERIFY(m_menu->menuOf(group));
    QVERIFY(!m_menu->isMade(first));
    emit m_menu->menuOf(group)->aboutToShow();
    QVERIFY(m_menu->isMade(first));
    const QList<QAction*> actions = m_menu->menuOf(group)->actions();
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
    QVERIFY(m_menu->actionOf(first));
    QCOMPARE(m_menu->menuOf(1)->actions().size(), 2);
    const int child = m_menu->AddDeferredItems(leaf, 1, [](int) {
        return cPopMenu::Leaf { QStringLiteral("child"), QString(), 0, false, false };
    });
    QVERIFY(m_menu->menuOf(leaf));
    QCOMPARE(m_menu->actionOf(leaf)->menu(), m_menu->menuOf(leaf));
    emit m_menu->menuOf(leaf)->aboutToShow();
    QVERIFY(m_menu->actionOf(child));
}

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
    m_menu->actionOf(deep)->trigger();
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), deep);
    // An item that opens a submenu reports nothing.
    m_menu->actionOf(sub)->trigger();
    QCOMPARE(spy.size(), 1);
}

QTEST_MAIN(TestPopMenu)
#include "tst_cPopMenu.moc"
