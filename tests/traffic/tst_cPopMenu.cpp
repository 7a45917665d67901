// The pop-up menu control: its item model, refused keys, and actions made only when a
// submenu is about to show.

#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include "traffic/cPopMenu.h"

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
    // Submenus made later take the same look.
    const int a = m_menu->AddItem(QStringLiteral("a"), QString(), QString(), 0, 1, 0);
    m_menu->AddItem(QStringLiteral("b"), QString(), QString(), 0, a, 0);
    m_menu->buildSubmenu(1);
    QCOMPARE(m_menu->menuOf(a)->styleSheet(), xp);
}

QTEST_MAIN(TestPopMenu)
#include "tst_cPopMenu.moc"
