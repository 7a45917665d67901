// A plan that became a named pipe after its dialog listed it: Load in the open-plan dialog and
// Merge in the merger say they cannot read it at once, instead of holding the program until
// something writes into the pipe.
#include <QtTest>

#include "support/PipeInPlace.h"
#include "support/ProgramState.h"
#include "support/ProgramFolder.h"

#include "authoring/AuthoringForms.h"
#include "authoring/files/FrmOldFile.h"
#include "authoring/merger/FrmMerge.h"
#include "frame/windows/FrameForms.h"
#include "frame/windows/FrmMsgBox2.h"
#include "support/StandInForm.h"
#include "support/Notices.h"

// Both tests use the same order: the window lists the plans while b.txt is still a plain file, a
// PipeInPlace then takes over that path, and only then is the read triggered. The pipe object
// reports whether the read was held, and noticeText() gives what the user was told. Each test gets
// its own folder with a.txt and b.txt.
class TestPlanReplacedByPipe : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFolder> m_folder;

private slots:
    void initTestCase()
    {
        registerFrameForms();
        registerAuthoringForms();
        registerStandIns({ WindowNames::frmEditor, WindowNames::frmSG, WindowNames::frmBrowser });
    }
    void init()
    {
        resetProgramState();
        m_folder = std::make_unique<ProgramFolder>();
        QVERIFY(m_folder->addPlan(QStringLiteral("a.txt"), "plan a"));
        QVERIFY(m_folder->addPlan(QStringLiteral("b.txt"), "plan b"));
    }
    // Qt Test runs this after a failed test too, so a failure leaves neither windows' state nor
    // folder to the next one.
    void cleanup()
    {
        resetProgramState();
        m_folder.reset();
    }

    void openPlanDialogLoad()
    {
        bool held = false;
        QString shown;
        bool stillOpen = false;
        // Queued before askForPlan(), which returns only once the dialog is answered; the steps
        // run from the event loop while it waits.
        QTimer::singleShot(0, this, [&] {
            auto* open = Forms::get<FrmOldFile>();
            QVERIFY(open);
            open->List1->setCurrentRow(1);
            QCOMPARE(open->List1->currentItem()->text(), QStringLiteral("b.txt"));
            {
                PipeInPlace pipe(m_folder->path(QStringLiteral("TXT_MyPlans/b.txt")));
                QVERIFY(pipe.made());
                open->CmdAppend_Click();
                // Copied out because the pipe object ends with this block, before the checks.
                held = pipe.wasHeld();
            }
            shown = noticeText();
            stillOpen = Forms::isLoaded(QString::fromLatin1(FrmOldFile::kName));
            // Looked up afresh, since a Load that closed the dialog would leave the earlier
            // pointer dangling.
            if (auto* still = Forms::get<FrmOldFile>())
                still->Command1_Click();
        });
        QString name, text;
        const int answer = askForPlan(&name, &text);
        QVERIFY2(!held, "Load waited for a writer");
        QCOMPARE(answer, 2);
        QCOMPARE(shown, QStringLiteral("Unable to read b.txt"));
        QVERIFY(stillOpen);
    }

    void merge()
    {
        FrmMerge* merger = Forms::ref<FrmMerge>();
        QVERIFY(merger);
        merger->Show();
        // Rows are found by name, so the list's order does not matter.
        for (const char* name : { "a.txt", "b.txt" }) {
            const QList<QListWidgetItem*> items = merger->List1->findItems(QString::fromLatin1(name), Qt::MatchExactly);
            QCOMPARE(items.size(), 1);
            merger->List1_Click(merger->List1->row(items.first()));
        }
        merger->Text1->setText(QStringLiteral("merged.txt"));
        PipeInPlace pipe(m_folder->path(QStringLiteral("TXT_MyPlans/b.txt")));
        QVERIFY(pipe.made());
        merger->CmdAppend->click();
        QVERIFY2(!pipe.wasHeld(), "Merge waited for a writer");
        QCOMPARE(noticeText(), QStringLiteral("Unable to read b.txt"));
        // a.txt is readable, yet one unreadable plan must leave no partial merged.txt.
        QVERIFY(!QFile::exists(m_folder->path(QStringLiteral("TXT_MyPlans/merged.txt"))));
    }
};

QTEST_MAIN(TestPlanReplacedByPipe)
#include "tst_PlanReplacedByPipe.moc"
