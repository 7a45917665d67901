// Leaving the plan creator: a save and an append close the creator and leave the docs window
// open; only Return takes the docs window with it.

#include "authoring/AuthoringForms.h"
#include "authoring/creator/FrmLeavePlan.h"
#include "authoring/files/FrmAppend.h"
#include "authoring/files/FrmNewFile.h"
#include "frame/windows/FrameForms.h"
#include "frame/kit/ModuleVars.h"

#include "CreatorFixture.h"
#include "support/StandInForm.h"

#include <QtTest>

using namespace creatorfixture;

namespace {
// Names the way out that a data row takes; docsWindow switches on it.
enum class Leave { Save, Append, Return };
} // namespace

// Lets QTest store a Leave in a data column. It has to stand at global scope, outside the unnamed
// namespace, and before the first use in addColumn and QFETCH.
Q_DECLARE_METATYPE(Leave)

class TestLeavingCreator : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> m_folder;

private slots:
    void initTestCase()
    {
        registerCreatorWindows(); // only whether the main and docs windows are loaded is read here
    }
    void init()
    {
        m_folder = freshCreatorFolder();
        // Gives the append dialog a plan to list: a plan line and a comment line, with contents
        // that do not matter here.
        m_folder->write(QStringLiteral("TXT_MyPlans/base.txt"), "L0\r\nC0");
    }
    void cleanup() { leaveCreatorFolder(m_folder); }

    void docsWindow_data()
    {
        QTest::addColumn<Leave>("leave");
        QTest::addColumn<bool>("docsKept");
        QTest::newRow("Save New Plan") << Leave::Save << true;
        QTest::newRow("Append") << Leave::Append << true;
        QTest::newRow("Return") << Leave::Return << false;
    }
    void docsWindow()
    {
        QFETCH(Leave, leave);
        QFETCH(bool, docsKept);
        FrmNewPlan* w = openCreator();
        QVERIFY(w);
        fillShuttle(w);
        w->CmdMakeLeg_Click();
        // Saving is on offer once a plan has been made, so a failed Make stops the test here.
        QVERIFY(w->CmdNewFile->isEnabled());
        // The docs window is opened ahead of the leaving, or the last check would have nothing to
        // tell apart.
        Forms::show(QString::fromLatin1(WindowNames::frmBrowser));

        switch (leave) {
        case Leave::Save: {
            w->CmdNewFile_Click();
            auto* dialog = Forms::get<FrmNewFile>();
            QVERIFY(dialog);
            dialog->TxtFileName->setText(QStringLiteral("fresh"));
            dialog->CmdSave_Click();
            QVERIFY(QFile::exists(m_folder->plans() + QStringLiteral("/fresh.txt")));
            break;
        }
        case Leave::Append: {
            w->CmdAppend_Click();
            auto* dialog = Forms::get<FrmAppend>();
            QVERIFY(dialog);
            // An append needs a chosen plan, so the first row is selected before the button.
            dialog->List1->setCurrentRow(0);
            dialog->CmdAppend_Click();
            break;
        }
        case Leave::Return:
            // CmdReturn_Click asks first and waits for the answer, so the press of Command3 is
            // queued before the click.
            QTimer::singleShot(0, this, [] {
                if (auto* q = Forms::get<FrmLeavePlan>())
                    q->Command3->click();
            });
            w->CmdReturn_Click();
            break;
        }
        // Common to the three ways: the creator is gone and the main window is there. Only the
        // docs window differs.
        QVERIFY(!Forms::isLoaded(QStringLiteral("FrmNewPlan")));
        QVERIFY(Forms::isLoaded(QString::fromLatin1(WindowNames::frmSG)));
        QCOMPARE(Forms::isLoaded(QString::fromLatin1(WindowNames::frmBrowser)), docsKept);
    }
};

QTEST_MAIN(TestLeavingCreator)
#include "tst_LeavingCreator.moc"
