// The open-plan dialog by the keyboard alone, under a real X server with a window manager: the
// keys pick a plan in the list, the focus moves on to Load, and Return presses Load.

#include "authoring/files/FrmOldFile.h"
#include "frame/kit/ModuleVars.h"
#include "frame/util/cSendKeys.h"
#include "platform/Keys.h"

#include "authoring/creator/CreatorFixture.h"
#include "support/X11TestMain.h"

#include <QtTest>

using namespace creatorfixture;

// Drives the plan dialog with simulated keys and follows each key's effect through the keyboard
// focus, the onLoad callback, OldFileAnswer and the list of loaded forms. The windows are
// registered once for the run, while each test gets its own program folder in m_folder, handed
// back in cleanup.
class TestPlanDialogKeys : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> m_folder;

private slots:
    void initTestCase()
    {
        QString why;
        // QFAIL leaves initTestCase as failed, and QtTest then runs none of the tests.
        if (!platform::keyEvents().available(&why))
            QFAIL(qPrintable(QStringLiteral("key events unavailable: ") + why));
        registerCreatorWindows();
    }
    void init() { m_folder = freshCreatorFolder(); }
    void cleanup() { leaveCreatorFolder(m_folder); }

    void returnPressesLoad()
    {
        m_folder->write(QStringLiteral("TXT_MyPlans/a.txt"), "A");
        m_folder->write(QStringLiteral("TXT_MyPlans/b.txt"), "B");
        auto* open = qobject_cast<FrmOldFile*>(Forms::show(QString::fromLatin1(FrmOldFile::kName)));
        QVERIFY(open);
        QString loaded;
        open->onLoad = [&loaded](const QString& name, const QString&) { loaded = name; };
        open->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(open));
        open->List1->setFocus(Qt::TabFocusReason);
        // Simulated keys go to whatever holds the focus, so nothing is sent before the list has
        // it.
        QTRY_VERIFY(open->List1->hasFocus());

        cSendKeys keys;
        keys.SendKeys(QStringLiteral("{DOWN}"));
        QTRY_VERIFY(open->CmdAppend->hasFocus());
        const QList<QListWidgetItem*> picked = open->List1->selectedItems();
        QCOMPARE(picked.size(), 1);
        // The name is copied before Return is sent, because the dialog and its list items go away
        // once it is answered.
        const QString name = picked.first()->text();

        keys.SendKeys(QStringLiteral("{ENTER}"));
        QTRY_COMPARE(loaded, name);
        QCOMPARE(OldFileAnswer, 1);
        QTRY_VERIFY(!Forms::isLoaded(QString::fromLatin1(FrmOldFile::kName)));
    }
};

QUENLO_X11_TEST_MAIN(TestPlanDialogKeys)
#include "tst_PlanDialogKeys_x11.moc"
