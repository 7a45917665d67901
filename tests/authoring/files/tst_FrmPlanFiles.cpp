// The plan file dialogs on a plan creator: Save New Plan, Append, the stale-result question,
// the open-plan dialog, and the text editor's save through the same dialog.

#include "authoring/AuthoringForms.h"
#include "authoring/files/FrmAppend.h"
#include "authoring/files/FrmNewFile.h"
#include "authoring/files/FrmOldFile.h"
#include "authoring/files/FrmSaveOld.h"
#include "authoring/files/PlanFiles.h"
#include "platform/TextFile.h"
#include "frame/windows/FrameForms.h"
#include "frame/windows/FrmOverwrite.h"
#include "frame/kit/button.h"
#include "frame/kit/ModuleVars.h"
#include "traffic/window/frmRefresh.h"

#include "authoring/creator/CreatorFixture.h"
#include "support/DialogAnswerer.h"
#include "support/FileBytes.h"
#include "support/StandInForm.h"

#include <QtTest>

using namespace creatorfixture;

namespace {
// A missing file reads as the marker text, so a comparison with expected bytes fails visibly
// instead of passing for an empty file.
QByteArray fileBytes(const QString& path)
{
    return testsupport::readBytes(path, "<missing>");
}
} // namespace

// The tests drive real forms by calling their click handlers, then check three things: the bytes
// on disk, which forms are still loaded, and the module variables the dialogs leave behind
// (NewPlanFile, LatestPlanFile, NoticeCode and the answer variables). Those variables are shared
// by the whole program, which is why a test also checks that a finished dialog has put its own
// back.
class TestFrmPlanFiles : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> m_folder;

    // Valid only between init() and cleanup(), since the path is built from the folder made for
    // the current test.
    QString plan(const QString& name) const { return m_folder->plans() + QLatin1Char('/') + name; }

    // Gives a creator whose Make has already run, so there is a result to save or append and it is
    // not yet stale. Returns null if the creator did not open.
    FrmNewPlan* madePlan()
    {
        FrmNewPlan* w = openCreator();
        if (!w)
            return nullptr;
        fillShuttle(w);
        w->CmdMakeLeg_Click();
        return w;
    }
    // Goes through the creator's own button rather than showing the dialog directly, so the
    // stale-result check runs too. After madePlan() with no further edit that check asks nothing
    // and the dialog is there on return.
    FrmNewFile* saveDialog(FrmNewPlan* w)
    {
        w->CmdNewFile_Click();
        return Forms::get<FrmNewFile>();
    }
    // Has to be called before the click that raises the question: the tests check the outcome
    // straight after CmdSave_Click, so the answer must be given while that call is still running.
    // Command1 is Yes and Command2 is No.
    static void answerOverwrite(bool yes)
    {
        whenShown<FrmOverwrite>([yes](FrmOverwrite* q) { yes ? q->Command1_Click() : q->Command2_Click(); });
    }

private slots:
    void initTestCase()
    {
        // The main window stands in so that the outcomes it would show and clear stay to be read.
        registerCreatorWindows({ WindowNames::frmEditor, WindowNames::frmSG, WindowNames::frmBrowser });
    }
    // A new folder for each test keeps files written by one test out of the lists and file counts
    // of the next.
    void init() { m_folder = freshCreatorFolder(); }
    void cleanup() { leaveCreatorFolder(m_folder); }

    void saveNewPlan_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("newPlanFile");
        QTest::addColumn<QString>("noticeCode");
        QTest::newRow("plan") << "plan"
                              << "plan.txt"
                              << "plan.txt"
                              << "";
        // The ending is recognised whatever its case, so the name is kept as typed and does not
        // become plan.TXT.txt.
        QTest::newRow("plan.TXT") << "plan.TXT"
                                  << "plan.TXT"
                                  << "plan.TXT"
                                  << "";
        // Saving over the aircraft list is not a new plan: NewPlanFile stays empty, the plan list
        // gains no entry, and NoticeCode is set instead.
        QTest::newRow("aircraft") << "aircraft"
                                  << "aircraft.txt"
                                  << ""
                                  << "YESC";
    }
    void saveNewPlan()
    {
        QFETCH(QString, typed);
        QFETCH(QString, file);
        QFETCH(QString, newPlanFile);
        QFETCH(QString, noticeCode);
        FrmNewPlan* w = madePlan();
        QVERIFY(w);
        // Read before saving, because a successful save unloads the creator.
        const QString text = w->resultText();
        FrmNewFile* dialog = saveDialog(w);
        QVERIFY(dialog);
        QCOMPARE(dialog->TxtFileName->text().size(), 12); // MMDDhhmm.txt
        QVERIFY(!dialog->Label1->isVisibleTo(dialog));
        // The offered name is chosen: what the user types replaces it rather than following it.
        QCOMPARE(dialog->TxtFileName->selectedText(), dialog->TxtFileName->text());
        dialog->TxtFileName->setText(typed);
        if (noticeCode == QLatin1String("YESC"))
            answerOverwrite(true); // the aircraft list is there, as Aircraft.txt
        dialog->CmdSave_Click();
        // The typed name "aircraft" must land in the existing Aircraft.txt, so that row reads the
        // file under its old spelling. The file holds exactly the result text in the ANSI
        // encoding.
        QCOMPARE(fileBytes(plan(noticeCode.isEmpty() ? file : QStringLiteral("Aircraft.txt"))), platform::toAnsi(text));
        // Together with the comparison above, this shows that a saved plan does not end in a line
        // break; appending therefore has to supply one.
        QVERIFY(!text.endsWith(QStringLiteral("\r\n")));
        QCOMPARE(NewPlanFile, newPlanFile);
        QCOMPARE(LatestPlanFile, newPlanFile);
        QCOMPARE(NoticeCode, noticeCode);
        QCOMPARE(Forms::ref<frmRefresh>()->LstTxtPlans.containsNaming(file), !newPlanFile.isEmpty());
        QVERIFY(!Forms::isLoaded(QStringLiteral("FrmNewPlan")));
        QVERIFY(!Forms::isLoaded(QStringLiteral("FrmNewFile")));
        QVERIFY(Forms::isLoaded(QStringLiteral("frmSG")));
    }

    // A refused name keeps the dialog open with nothing written; the corrected name saves.
    void refusedThenCorrected_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("notice");
        QTest::newRow("blank") << "my plan" << kBlankInName;
        QTest::newRow("out of the folder") << "..\\plan" << kBadCharInName;
        // Both kinds of slash are refused, so a name can lead neither up out of the plans folder
        // nor down into a subfolder.
        QTest::newRow("slash") << "sub/plan" << kBadCharInName;
        QTest::newRow("a hidden file") << ".plan" << kDotFirstInName;
    }
    void refusedThenCorrected()
    {
        QFETCH(QString, typed);
        QFETCH(QString, notice);
        FrmNewPlan* w = madePlan();
        FrmNewFile* dialog = saveDialog(w);
        dialog->TxtFileName->setText(typed);
        dialog->CmdSave_Click();
        QCOMPARE(noticeText(), notice);
        QVERIFY(Forms::isLoaded(QStringLiteral("FrmNewFile")));
        QVERIFY(Forms::isLoaded(QStringLiteral("FrmNewPlan")));
        QCOMPARE(NewPlanFile, QString());
        // The two files are the airport and aircraft lists that a fresh folder starts with. Hidden
        // files are counted as well, otherwise a wrongly written ".plan" would go unnoticed.
        QCOMPARE(QDir(m_folder->plans()).entryList(QDir::Files | QDir::Hidden).size(), 2);
        // "..\plan" would end up one level above the plans folder, so the root is searched too.
        QCOMPARE(QDir(m_folder->root()).entryList({ "plan*" }, QDir::Files).size(), 0);
        dialog->TxtFileName->setText(QStringLiteral("my_plan"));
        dialog->CmdSave_Click();
        QVERIFY(QFile::exists(plan(QStringLiteral("my_plan.txt"))));
        QVERIFY(!Forms::isLoaded(QStringLiteral("FrmNewPlan")));
    }

    void overwriteQuestion_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No keeps the old plan") << false;
        QTest::newRow("Yes replaces it") << true;
    }
    void overwriteQuestion()
    {
        QFETCH(bool, yes);
        // Filler that no made plan could equal, so the check below tells a kept file from a
        // replaced one.
        m_folder->write(QStringLiteral("TXT_MyPlans/Plan.txt"), QByteArray(400, 'o'));
        FrmNewPlan* w = madePlan();
        const QByteArray text = platform::toAnsi(w->resultText());
        FrmNewFile* dialog = saveDialog(w);
        dialog->TxtFileName->setText(QStringLiteral("plan")); // the existing file, in another case
        answerOverwrite(yes);
        dialog->CmdSave_Click();
        QCOMPARE(fileBytes(plan(QStringLiteral("Plan.txt"))), yes ? text : QByteArray(400, 'o'));
        // After No the dialog stays open, so another name can be tried; after Yes it closes.
        QCOMPARE(Forms::isLoaded(QStringLiteral("FrmNewFile")), !yes);
        // The name recorded is the one typed, "plan.txt", although the file on disk keeps its
        // spelling "Plan.txt".
        QCOMPARE(NewPlanFile, yes ? QStringLiteral("plan.txt") : QString());
        // The answer is back at 0 whichever button was used, so it cannot be taken for the answer
        // to a later question.
        QCOMPARE(OverwriteAnswer, 0);
    }

    // A write that fails is reported with the file's name; nothing is recorded, nothing closes.
    // A folder where the file should be makes the write fail for any user.
    void failedSaveAndAppend()
    {
        m_folder->write(QStringLiteral("TXT_MyPlans/old.txt"), "old");
        QVERIFY(QDir(m_folder->plans()).mkdir(QStringLiteral("fresh.txt")));
        FrmNewPlan* w = madePlan();
        FrmNewFile* dialog = saveDialog(w);
        dialog->TxtFileName->setText(QStringLiteral("fresh"));
        // The folder already occupies the name, so a Yes is kept ready for the overwrite question;
        // the failure then comes from the write itself.
        answerOverwrite(true);
        dialog->CmdSave_Click();
        QVERIFY2(noticeText().startsWith(QStringLiteral("Unable to write fresh.txt")), qPrintable(noticeText()));
        QVERIFY(Forms::isLoaded(QStringLiteral("FrmNewFile")));
        dialog->Command1_Click();
        // With the first notice gone, the text read further down can only come from the failed
        // append.
        Forms::unload(QStringLiteral("FrmMsgBox2"));

        w->CmdAppend_Click();
        auto* append = Forms::get<FrmAppend>();
        QVERIFY(append);
        append->List1->setCurrentRow(0);
        // The order matters: old.txt must be a file while the append dialog fills its list and the
        // row is picked. Only then is it swapped for a folder, so the failure happens at the
        // write.
        QVERIFY(QFile::remove(plan(QStringLiteral("old.txt"))));
        QVERIFY(QDir(m_folder->plans()).mkdir(QStringLiteral("old.txt")));
        append->CmdAppend_Click();
        QVERIFY2(noticeText().contains(QStringLiteral("old.txt")), qPrintable(noticeText()));
        QVERIFY(Forms::isLoaded(QStringLiteral("FrmAppend")));
        QVERIFY(Forms::isLoaded(QStringLiteral("FrmNewPlan")));
        QCOMPARE(NewPlanFile, QString());
        QCOMPARE(LatestPlanFile, QString());
        QVERIFY(Forms::ref<frmRefresh>()->LstTxtPlans.isEmpty());
    }

    void appendToAPlan()
    {
        // The last line has no line break on purpose. The append must add one first, or the entry
        // would run on from "C0".
        m_folder->write(QStringLiteral("TXT_MyPlans/base.txt"), "L0\r\nC0");
        FrmNewPlan* w = madePlan();
        const QString entry = w->TxtResultA;
        w->CmdAppend_Click();
        auto* append = Forms::get<FrmAppend>();
        QVERIFY(append);
        QCOMPARE(append->List1->count(), 1); // the airport and aircraft lists are not offered
        QVERIFY(!append->CmdAppend->isEnabled());
        append->List1->setCurrentRow(0);
        QVERIFY(append->CmdAppend->isEnabled());
        append->CmdAppend_Click();
        // Old text, then the missing line break, then the entry, then a closing line break: "L0",
        // "C0" and the entry each end up on lines of their own.
        QCOMPARE(fileBytes(plan(QStringLiteral("base.txt"))),
            QByteArray("L0\r\nC0\r\n") + platform::toAnsi(entry) + QByteArray("\r\n"));
        QVERIFY(entry.contains(QStringLiteral("//") + kAppendedMark));
        // An append records the file it went to just as a save does, but sets no notice code.
        QCOMPARE(NewPlanFile, QStringLiteral("base.txt"));
        QCOMPARE(NoticeCode, QString());
        QVERIFY(!Forms::isLoaded(QStringLiteral("FrmNewPlan")));
        QVERIFY(Forms::isLoaded(QStringLiteral("frmSG")));
    }

    // The list's focus gives it a current row but picks nothing: the pick button stays grey and
    // Space does not append to, or load, the first file. A click or a selection moved by the
    // keys picks, and the button acts on the file picked.
    void pickButtonWaitsForAPick_data()
    {
        QTest::addColumn<bool>("append");
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("append, picked by Down") << true << true;
        QTest::newRow("append, picked by a click") << true << false;
        QTest::newRow("open, picked by Down") << false << true;
        QTest::newRow("open, picked by a click") << false << false;
    }
    // Both dialogs are handled through their common base PlanPickDialog, where CmdAppend is the
    // pick button whether it appends or opens. Each row of data first shows that focus alone picks
    // nothing, then makes a real pick of b.txt.
    void pickButtonWaitsForAPick()
    {
        QFETCH(bool, append);
        QFETCH(bool, byKeys);
        m_folder->write(QStringLiteral("TXT_MyPlans/a.txt"), "A");
        m_folder->write(QStringLiteral("TXT_MyPlans/b.txt"), "B");
        PlanPickDialog* dialog = nullptr;
        QString loaded;
        if (append) {
            madePlan()->CmdAppend_Click();
            dialog = Forms::get<FrmAppend>();
        } else {
            auto* open = qobject_cast<FrmOldFile*>(Forms::show(QString::fromLatin1(FrmOldFile::kName)));
            // Records the name handed over on loading, so an empty string means that nothing was
            // loaded.
            if (open)
                open->onLoad = [&loaded](const QString& name, const QString&) { loaded = name; };
            dialog = open;
        }
        QVERIFY(dialog);
        dialog->activateWindow();
        // Key presses and focus changes are only dependable in the active window, so the test
        // waits for it.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QListWidget* list = dialog->List1;
        list->setFocus(Qt::TabFocusReason);
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(!dialog->CmdAppend->isEnabled());
        QCOMPARE(ShownCaptionColour(dialog->CmdAppend), std::optional<quint32>(0xC0C0C0));
        // Sent to whichever widget holds the focus, as a real key press would be. The file, the
        // dialog and the recorded name must all be unchanged afterwards.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(fileBytes(plan(QStringLiteral("a.txt"))), QByteArray("A"));
        QVERIFY(Forms::isLoaded(QString::fromLatin1(append ? FrmAppend::kName : FrmOldFile::kName)));
        QCOMPARE(loaded, QString());

        list->setFocus(Qt::TabFocusReason);
        list->clearSelection();
        // Space may have selected the row in the list. Clearing the selection and setting the
        // current row with NoUpdate restores the starting state: row 0 current, nothing selected.
        // From there Down moves to row 1, the same row the click hits.
        list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        QVERIFY(!dialog->CmdAppend->isEnabled());
        if (byKeys)
            QTest::keyClick(list, Qt::Key_Down);
        else
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QVERIFY(dialog->CmdAppend->isEnabled());
        QCOMPARE(ShownCaptionColour(dialog->CmdAppend), std::optional<quint32>(0x8000));
        // A pick hands the focus to the button, so the next Space presses it.
        QCOMPARE(QApplication::focusWidget(), dialog->CmdAppend);
        QTest::keyClick(dialog->CmdAppend, Qt::Key_Space);
        // The file that was merely current stays at one byte; only b.txt is acted on.
        QCOMPARE(fileBytes(plan(QStringLiteral("a.txt"))), QByteArray("A"));
        if (append)
            QVERIFY(fileBytes(plan(QStringLiteral("b.txt"))).startsWith("B\r\n"));
        else
            QCOMPARE(loaded, QStringLiteral("b.txt"));
    }

    // An edit after Make marks the result stale at the next tick; the save then asks first.
    void staleResultAsks_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No saves nothing") << false;
        QTest::newRow("Yes goes on to the dialog") << true;
    }
    void staleResultAsks()
    {
        QFETCH(bool, yes);
        FrmNewPlan* w = madePlan();
        w->TxtLevel->setText(QStringLiteral("130"));
        QVERIFY(!w->ResultStale()); // until the tick
        // The tick is called directly, so the test does not depend on the timer's interval.
        w->TimerChangeEnable_Timer();
        QVERIFY(w->ResultStale());
        QString question;
        // Queued before the click because CmdNewFile_Click does not return until the question is
        // answered; the zero timer fires while the question is up. The local variables captured by
        // reference are still alive then.
        QTimer::singleShot(0, this, [&question, yes] {
            auto* q = Forms::get<FrmSaveOld>();
            QVERIFY(q);
            question = q->Label2->text();
            yes ? q->Command1_Click() : q->Command2_Click();
        });
        w->CmdNewFile_Click();
        QCOMPARE(question, QStringLiteral("Data has changed since last \"Make\"  ---  save anyway?"));
        QCOMPARE(DlgAnswer, 0);
        QCOMPARE(Forms::isLoaded(QStringLiteral("FrmNewFile")), yes);
    }

    void openPlanDialog()
    {
        m_folder->write(QStringLiteral("TXT_MyPlans/b.txt"), "B text\r\n");
        // The ending does not matter for being listed: a.bak takes row 0 and b.txt row 1, which is
        // why the count is 2 and row 1 is picked below.
        m_folder->write(QStringLiteral("TXT_MyPlans/a.bak"), "A");
        QString name, text;
        QTimer::singleShot(0, this, [] {
            auto* open = Forms::get<FrmOldFile>();
            QVERIFY(open);
            QCOMPARE(open->List1->count(), 2);
            QVERIFY(!open->CmdAppend->isEnabled());
            open->List1->setCurrentRow(1);
            QVERIFY(open->CmdAppend->isEnabled());
            open->CmdAppend_Click();
        });
        // askForPlan blocks until the dialog is done. It returns 1 when a plan was loaded and 2
        // when the dialog was dismissed.
        QCOMPARE(askForPlan(&name, &text), 1);
        QCOMPARE(name, QStringLiteral("b.txt"));
        QCOMPARE(text, QStringLiteral("B text\r\n"));
        QCOMPARE(OldFileAnswer, 0);
        QVERIFY(!Forms::isLoaded(QStringLiteral("FrmOldFile")));

        QTimer::singleShot(0, this, [] { Forms::get<FrmOldFile>()->Command1_Click(); });
        // Still holds "b.txt" from the first call; without clearing it the last check could not
        // show that a dismissed dialog leaves the name alone.
        name.clear();
        QCOMPARE(askForPlan(&name, &text), 2);
        QCOMPARE(name, QString());
    }

    void editorSave()
    {
        Forms::show(QString::fromLatin1(WindowNames::frmEditor));
        // Both variables must be set before the dialog is shown: it takes the offered name from
        // SaveAsName instead of making one from the date and time.
        FromEditorSave = QStringLiteral("YES");
        SaveAsName = QStringLiteral("edited.txt");
        m_folder->write(QStringLiteral("TXT_MyPlans/edited.txt"), QByteArray(300, 'e'));
        auto* dialog = qobject_cast<FrmNewFile*>(Forms::show(QString::fromLatin1(WindowNames::FrmNewFile)));
        QVERIFY(dialog);
        QCOMPARE(dialog->TxtFileName->text(), QStringLiteral("edited.txt"));
        // Supplies the text to be saved, since no creator is open in this test.
        dialog->editorText = [] { return QStringLiteral("line\r\n"); };
        answerOverwrite(true);
        dialog->CmdSave_Click();
        // The 300 old bytes must be gone completely: a write that did not shorten the file would
        // leave 294 of them after the 6 new ones.
        QCOMPARE(fileBytes(plan(QStringLiteral("edited.txt"))), QByteArray("line\r\n"));
        // Cleared by the save, so that the next use of the dialog is not taken for a save from the
        // editor.
        QCOMPARE(FromEditorSave, QString());
        QCOMPARE(SaveAsName, QString());
        QCOMPARE(NewPlanFile, QStringLiteral("edited.txt"));
        QVERIFY(!Forms::isLoaded(QString::fromLatin1(WindowNames::frmEditor)));
        QVERIFY(Forms::isLoaded(QStringLiteral("frmSG")));
        QVERIFY(!Forms::isLoaded(QStringLiteral("FrmNewFile")));
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included after it for the
// Q_OBJECT code to be built.
QTEST_MAIN(TestFrmPlanFiles)
#include "tst_FrmPlanFiles.moc"
