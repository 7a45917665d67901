// The main window's menus at the simulator's scale under a real X server: a menu taller than the
// screen scrolls, so its last entry is chosen with the mouse (after the wheel) or the keyboard,
// and the entry's command runs. A wheel notch scrolls by the system's wheel lines, also while a
// submenu is open beside the pointer.
#include <QtTest>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QWheelEvent>

#include "ActionTestSupport.h"
#include "MainWindowTest.h"
#include "support/ProgramFolder.h"
#include "support/ServerPointer.h"

#include "frame/kit/ProgramStyle.h"
#include "support/X11TestMain.h"

using namespace mainwindowtest;

namespace {

QString numbered(const char* prefix, int i)
{
    return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
}

// Opens a top-level menu with a click on its caption in the menu bar.
QMenu* openWithMouse(frmSG& sg, QMenu* menu)
{
    const QPoint at = sg.menuBar->actionGeometry(menu->menuAction()).center();
    QTest::mouseMove(sg.menuBar, at);
    QTest::mouseClick(sg.menuBar, Qt::LeftButton, {}, at);
    if (!QTest::qWaitForWindowExposed(menu))
        return nullptr;
    return menu;
}

// The part of a shown menu where its entries can be clicked: inside the screen, clear of the
// scroll areas at its ends (each shows only while the menu can scroll that way).
QRect clickable(const QMenu* menu)
{
    const int scroller = menu->style()->pixelMetric(QStyle::PM_MenuScrollerHeight, nullptr, menu);
    return menu->rect().adjusted(0, scroller, 0, -scroller);
}

bool onScreen(const QMenu* menu)
{
    return menu->screen()->availableGeometry().contains(menu->geometry());
}

// Turns the wheel over a shown menu until the action lies clear of the scroll areas, or the
// menu scrolls no further, then clicks it.
void wheelToAndClick(QMenu* menu, QAction* action)
{
    QVERIFY(menu && action);
    QVERIFY(menu->isVisible());
    QVERIFY2(onScreen(menu), "the menu reaches beyond the screen");
    const QPoint over = menu->rect().center();
    while (!clickable(menu).contains(menu->actionGeometry(action))) {
        const QRect before = menu->actionGeometry(action);
        const bool down = before.top() >= clickable(menu).top();
        QWheelEvent wheel(QPointF(over), QPointF(menu->mapToGlobal(over)), QPoint(), QPoint(0, down ? -120 : 120),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(menu, &wheel);
        if (menu->actionGeometry(action) == before)
            break;
    }
    QVERIFY2(menu->rect().contains(menu->actionGeometry(action)), qPrintable(action->text()));
    const QPoint at = menu->actionGeometry(action).center();
    QTest::mouseMove(menu, at);
    QTRY_COMPARE(menu->activeAction(), action);
    QTest::mouseClick(menu, Qt::LeftButton, {}, at);
}

// Clicks an item of a shown menu and waits for the submenu it opens.
QMenu* openSubmenu(cPopMenu& control, QMenu* menu, int item)
{
    wheelToAndClick(menu, popmenu::actionOf(control, item));
    QMenu* sub = popmenu::menuOf(control, item);
    if (!sub || !QTest::qWaitForWindowExposed(sub))
        return nullptr;
    return sub;
}

} // namespace

class TestMenusX11 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installProgramStyle(); }
    void init() { resetProgramState(); }
    void cleanup() { resetProgramState(); }

    void lastOfManyPlansWithTheMouse();
    void lastOfManyPlansWithTheKeyboard();
    void wheelAloneUnderAnOpenSubmenu_data();
    void wheelAloneUnderAnOpenSubmenu();
    void lastGroupAndItsLastFilePlan();
};

void TestMenusX11::lastOfManyPlansWithTheMouse()
{
    ProgramFolder folder;
    for (int i = 0; i < 4000; ++i)
        QVERIFY(folder.addPlan(numbered("Plan", i) + QStringLiteral(".txt")));
    frmSG* sg = loadMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(sg));
    cPopMenu& control = sg->ctlPopMenu;

    QMenu* plans = openWithMouse(*sg, sg->mnuTxtPlan);
    QVERIFY(plans);
    QVERIFY2(plans->actions().size() > 4000, "every plan has its entry");
    QMenu* last = openSubmenu(control, plans, itemAt(control, QStringLiteral("mnuTxtPlan"), { p4("Plan3999") }));
    QVERIFY(last);
    wheelToAndClick(
        last, popmenu::actionOf(control, itemAt(control, QStringLiteral("mnuTxtPlan"), { p4("Plan3999"), "Archive plan" })));

    QTRY_VERIFY(folder.exists(QStringLiteral("TXT_MyPlans/Plan3999.bak")));
    QVERIFY(!folder.exists(QStringLiteral("TXT_MyPlans/Plan3999.txt")));
    QVERIFY(reloadStarted());
}

void TestMenusX11::wheelAloneUnderAnOpenSubmenu_data()
{
    QTest::addColumn<int>("plans");
    QTest::addColumn<int>("notches"); // at most, to bring the last plan into reach
    QTest::newRow("400 plans") << 400 << 150;
    QTest::newRow("4,000 plans") << 4000 << 1500;
}

void TestMenusX11::wheelAloneUnderAnOpenSubmenu()
{
    QFETCH(int, plans);
    QFETCH(int, notches);
    ProgramFolder folder;
    for (int i = 0; i < plans; ++i)
        QVERIFY(folder.addPlan(numbered("Plan", i) + QStringLiteral(".txt")));
    frmSG* sg = loadMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(sg));
    cPopMenu& control = sg->ctlPopMenu;
    testsupport::ServerPointer pointer;
    QVERIFY(pointer.isValid());

    QMenu* menu = openWithMouse(*sg, sg->mnuTxtPlan);
    QVERIFY(menu);
    // The pointer rests on a plan and its submenu opens beside it.
    const int resting = itemAt(control, QStringLiteral("mnuTxtPlan"), { p4(numbered("Plan", 9)) });
    pointer.moveTo(menu->mapToGlobal(menu->actionGeometry(popmenu::actionOf(control, resting)).center()));
    QTRY_VERIFY(popmenu::menuOf(control, resting) && popmenu::menuOf(control, resting)->isVisible());

    const QString lastName = numbered("Plan", plans - 1);
    const int last = itemAt(control, QStringLiteral("mnuTxtPlan"), { p4(lastName) });
    QAction* lastAction = popmenu::actionOf(control, last);
    // Notches until the last plan is clear of the scroll areas, or at the end of the menu,
    // where the lower one no longer shows.
    int turned = 0;
    while (!clickable(menu).contains(menu->actionGeometry(lastAction)) && turned < notches) {
        const QRect before = menu->actionGeometry(lastAction);
        pointer.wheelNotchDown();
        ++turned;
        if (!QTest::qWaitFor([&] { return menu->actionGeometry(lastAction) != before; }, 2000))
            break;
    }
    QVERIFY2(menu->rect().contains(menu->actionGeometry(lastAction)),
        qPrintable(QStringLiteral("the last plan is out of reach after %1 notches").arg(turned)));

    pointer.moveTo(menu->mapToGlobal(menu->actionGeometry(lastAction).center()));
    QTRY_COMPARE(menu->activeAction(), lastAction);
    QMenu* sub = popmenu::menuOf(control, last);
    QTRY_VERIFY(sub && sub->isVisible());
    wheelToAndClick(sub, popmenu::actionOf(control, itemAt(control, QStringLiteral("mnuTxtPlan"), { p4(lastName), "Archive plan" })));
    QTRY_VERIFY(folder.exists(QStringLiteral("TXT_MyPlans/") + lastName + QStringLiteral(".bak")));
}

void TestMenusX11::lastOfManyPlansWithTheKeyboard()
{
    ProgramFolder folder;
    for (int i = 0; i < 4000; ++i)
        QVERIFY(folder.addPlan(numbered("Plan", i) + QStringLiteral(".txt")));
    frmSG* sg = loadMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(sg));
    sg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(sg));
    cPopMenu& control = sg->ctlPopMenu;
    const int plan = itemAt(control, QStringLiteral("mnuTxtPlan"), { p4("Plan3999") });

    QTest::keyClick(sg, Qt::Key_T, Qt::AltModifier);
    QMenu* plans = sg->mnuTxtPlan;
    QVERIFY(QTest::qWaitForWindowExposed(plans));
    QVERIFY(onScreen(plans));
    // End goes to the last entry, and the menu scrolls to show it; the arrows walk on from there.
    QTest::keyClick(plans, Qt::Key_End);
    QTest::keyClick(plans, Qt::Key_Up);
    QTest::keyClick(plans, Qt::Key_Down);
    QTRY_COMPARE(plans->activeAction(), popmenu::actionOf(control, plan));
    QVERIFY(plans->rect().contains(plans->actionGeometry(popmenu::actionOf(control, plan))));
    QTest::keyClick(plans, Qt::Key_Right);
    QMenu* last = popmenu::menuOf(control, plan);
    QVERIFY(last && QTest::qWaitForWindowExposed(last));
    // The submenu opens on Edit plan; then Run TTools, Archive plan.
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(last, Qt::Key_Down);
    QCOMPARE(last->activeAction()->text(), QStringLiteral("Archive plan"));
    QTest::keyClick(last, Qt::Key_Return);

    QTRY_VERIFY(folder.exists(QStringLiteral("TXT_MyPlans/Plan3999.bak")));
    QVERIFY(reloadStarted());
}

void TestMenusX11::lastGroupAndItsLastFilePlan()
{
    ProgramFolder folder;
    QStringList groups;
    for (int i = 0; i < 800; ++i)
        groups << numbered("G", i);
    folder.writeGroups(groups);
    for (int i = 0; i < 4000; ++i)
        QVERIFY(folder.addTraffic(QStringLiteral("Traffic") + numbered("T", i) + QStringLiteral(".bgl")));
    frmSG* sg = loadMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(sg));
    cPopMenu& control = sg->ctlPopMenu;

    // The last of the traffic files in Available Plans.
    QMenu* available = openWithMouse(*sg, sg->mnuPlans);
    QVERIFY(available);
    QMenu* lastTraffic = openSubmenu(control, available, itemAt(control, QStringLiteral("mnuPlans"), { p3("T3999") }));
    QVERIFY(lastTraffic);
    available->hide();

    QMenu* groupsMenu = openWithMouse(*sg, sg->mnuGroups);
    QVERIFY(groupsMenu);
    const int group = itemAt(control, QStringLiteral("mnuGroups"), { p3("G0799") });
    QMenu* lastGroup = openSubmenu(control, groupsMenu, group);
    QVERIFY(lastGroup);
    QCOMPARE(lastGroup->actions().size(), 4000);
    wheelToAndClick(lastGroup, popmenu::actionOf(control, popmenu::childByCaption(control, group, QStringLiteral("File plan  ->  T3999"))));

    QTRY_VERIFY(folder.exists(QStringLiteral("FS9/Scenery/World/scenery/QuenloG0799.bgl")));
}

QUENLO_X11_TEST_MAIN(TestMenusX11)
#include "tst_menus_x11.moc"
