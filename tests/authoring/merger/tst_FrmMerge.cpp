// The plan merger as the user drives it, in a program folder of its own.
#include <QtTest>

#include "support/DialogAnswerer.h"
#include "support/ProgramState.h"
#include "support/ProgramFolder.h"

#include "authoring/merger/FrmMerge.h"
#include "frame/windows/FrmMsgBox2.h"
#include "frame/windows/FrmOverwrite.h"
#include "frame/kit/button.h"
#include "traffic/window/frmRefresh.h"
#include "support/StandInForm.h"
#include "support/Notices.h"
#include "support/SparseFile.h"
#include "platform/TextFile.h"

// Each test has its own program folder with three small plans, and reset globals. The merger
// reports through several of those globals (MergeResult, NewPlanFile, LatestPlanFile) and through
// the list in frmRefresh, so tests of a refused or failed merge check that these stayed empty as
// well as the files.
class TestFrmMerge : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadOffersPlans();
    void mergesInAlphabeticalOrder();
    void clickByMouseChoosesAndRemoves();
    void keysPickOnlyBySpace();
    void clickMatchesTheWholeName();
    void nameChecks_data();
    void nameChecks();
    void overwriteNoWritesNothing();
    void overwriteYesReadsTargetFirst();
    void commandsHeldBackWhileTheQuestionWaits();
    void unreadableSourceIsReported_data();
    void unreadableSourceIsReported();
    void unwritableTargetIsReported();
    void writtenPlanRecordedOnceByWholeName();
    void returnMergesNothing();
    void markerBlinks();

private:
    FrmMerge* openMerger();
    void choose(FrmMerge* merger, const QStringList& names);
    std::unique_ptr<ProgramFolder> m_folder;
};

void TestFrmMerge::initTestCase()
{
    registerStandIns({ WindowNames::frmSG }); // what the merger returns to
}

void TestFrmMerge::init()
{
    resetProgramState();
    // Cleared on its own besides the program state, since the tests read an empty MergeResult as
    // "nothing was merged".
    MergeResult.clear();
    m_folder = std::make_unique<ProgramFolder>();
    QVERIFY(m_folder->isValid());
    // Each plan holds its own name and has no line end, so the merged file shows both the order of
    // the sources and the line ends the merger adds.
    for (const char* name : { "a.txt", "b.txt", "c.txt" })
        QVERIFY(m_folder->addPlan(QString::fromLatin1(name), QByteArray("plan ") + name));
}

void TestFrmMerge::cleanup()
{
    resetProgramState();
    MergeResult.clear();
    m_folder.reset();
}

FrmMerge* TestFrmMerge::openMerger()
{
    FrmMerge* merger = Forms::ref<FrmMerge>();
    if (merger)
        merger->Show();
    return merger;
}

// Goes through the same handler as a click, which toggles: naming a file that is already chosen
// takes it out again.
void TestFrmMerge::choose(FrmMerge* merger, const QStringList& names)
{
    for (const QString& name : names) {
        const QList<QListWidgetItem*> items = merger->List1->findItems(name, Qt::MatchExactly);
        // A missing or doubled name fails here by name. The return leaves this helper only, so the
        // calling test goes on.
        QVERIFY2(items.size() == 1, qPrintable(name));
        merger->List1_Click(merger->List1->row(items.first()));
    }
}

namespace {
QStringList texts(const QListWidget* list)
{
    QStringList result;
    for (int i = 0; i < list->count(); ++i)
        result << list->item(i)->text();
    return result;
}
} // namespace

void TestFrmMerge::loadOffersPlans()
{
    // Aircraft.txt and Airports.txt are not offered, but MyAircraftPlans.txt is, so a name that
    // merely contains "Aircraft" must not be dropped. old.bak shows that other extensions are
    // offered too.
    QVERIFY(m_folder->addPlan("Aircraft.txt"));
    QVERIFY(m_folder->addPlan("Airports.txt"));
    QVERIFY(m_folder->addPlan("MyAircraftPlans.txt"));
    QVERIFY(m_folder->addPlan("old.bak"));
    FrmMerge* merger = openMerger();
    QVERIFY(merger);
    // The order ignores case: by character code the capital M would come before a.txt.
    QCOMPARE(texts(merger->List1), QStringList({ "a.txt", "b.txt", "c.txt", "MyAircraftPlans.txt", "old.bak" }));
    // The form suggests a name of eight digits, so a merge can start without typing one.
    QVERIFY(QRegularExpression("^\\d{8}\\.txt$").match(merger->Text1->text()).hasMatch());
    QVERIFY(!merger->CmdAppend->isEnabled());
    // The caption colour goes with the enabled state: 0xC0C0C0 while merging is not possible,
    // 0x8000 once it is.
    QCOMPARE(ShownCaptionColour(merger->CmdAppend), std::optional<quint32>(0xC0C0C0));
    QCOMPARE(ShownCaptionColour(merger->Command1), std::optional<quint32>(0xFF0000));
}

void TestFrmMerge::mergesInAlphabeticalOrder()
{
    FrmMerge* merger = openMerger();
    choose(merger, { "c.txt" });
    // One file is nothing to merge; the button needs two.
    QVERIFY(!merger->CmdAppend->isEnabled());
    choose(merger, { "a.txt" });
    QVERIFY(merger->CmdAppend->isEnabled());
    QCOMPARE(ShownCaptionColour(merger->CmdAppend), std::optional<quint32>(0x8000));
    choose(merger, { "b.txt" });
    // Picked as c, a, b, yet kept sorted. This order is also the order in the merged file.
    QCOMPARE(texts(merger->List2), QStringList({ "a.txt", "b.txt", "c.txt" }));

    // Typed without an extension; the merger adds .txt before it writes and records the name.
    merger->Text1->setText("merged");
    merger->CmdAppend->click();
    // Each source gets the line end it lacked, and one more CRLF closes the file.
    QCOMPARE(m_folder->read("TXT_MyPlans/merged.txt"), QByteArray("plan a.txt\r\nplan b.txt\r\nplan c.txt\r\n\r\n"));
    QCOMPARE(MergeResult, QStringLiteral("merged.txt"));
    QCOMPARE(NewPlanFile, QStringLiteral("merged.txt"));
    QCOMPARE(LatestPlanFile, QStringLiteral("merged.txt"));
    QCOMPARE(Forms::get<frmRefresh>()->LstTxtPlans.items(), QStringList({ "merged.txt" }));
    QVERIFY(!Forms::get<FrmMerge>());
    QVERIFY(Forms::isLoaded("frmSG"));
}

void TestFrmMerge::clickByMouseChoosesAndRemoves()
{
    FrmMerge* merger = openMerger();
    QListWidget* list = merger->List1;
    const auto click = [list](int row) {
        // A list takes its mouse events on the viewport, and visualItemRect() is in the viewport's
        // coordinates, so the click lands in the middle of the row.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    };
    click(1);
    click(0);
    QCOMPARE(texts(merger->List2), QStringList({ "a.txt", "b.txt" }));
    // The second click must not clear the first one's highlight, as it would in a list with single
    // selection.
    QVERIFY(list->item(0)->isSelected() && list->item(1)->isSelected());
    click(1);
    QCOMPARE(texts(merger->List2), QStringList({ "a.txt" }));
    QVERIFY(!list->item(1)->isSelected());
    QVERIFY(!merger->CmdAppend->isEnabled());
}

void TestFrmMerge::keysPickOnlyBySpace()
{
    FrmMerge* merger = openMerger();
    QListWidget* list = merger->List1;
    // The list needs real keyboard focus, which it can get only in an active window.
    merger->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(merger));
    list->setFocus(Qt::TabFocusReason);
    // Returns the names in row order. The chosen list is sorted the same way, so the two can be
    // compared directly.
    const auto highlighted = [list] {
        QStringList names;
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->isSelected())
                names << list->item(row)->text();
        return names;
    };
    // The arrows move the current row only; Space toggles the file there.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(texts(merger->List2), QStringList());
    // The first Down led from row 0 to row 1, so Space picks b.txt; the next Down and Space pick
    // c.txt. Going Up and pressing Space then takes b.txt out again.
    QTest::keyClick(list, Qt::Key_Space);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(texts(merger->List2), QStringList({ "b.txt", "c.txt" }));
    QCOMPARE(highlighted(), texts(merger->List2));
    QVERIFY(merger->CmdAppend->isEnabled());
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(texts(merger->List2), QStringList({ "c.txt" }));
    QCOMPARE(highlighted(), texts(merger->List2));
    QVERIFY(!merger->CmdAppend->isEnabled());
    // Selecting all at once is no pick: the highlight stays on the chosen files.
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(texts(merger->List2), QStringList({ "c.txt" }));
    QCOMPARE(highlighted(), texts(merger->List2));
}

void TestFrmMerge::clickMatchesTheWholeName()
{
    // The longer name begins with the shorter one, so a search by part of the name could find the
    // wrong entry when a.txt is removed.
    QVERIFY(m_folder->addPlan("a.txt.txt", "longer"));
    FrmMerge* merger = openMerger();
    choose(merger, { "a.txt.txt", "a.txt" });
    QCOMPARE(texts(merger->List2), QStringList({ "a.txt", "a.txt.txt" }));
    choose(merger, { "a.txt" });
    QCOMPARE(texts(merger->List2), QStringList({ "a.txt.txt" }));
}

void TestFrmMerge::nameChecks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("boxAfter");
    // An empty box stays empty: .txt is not added to nothing. In the other rows it is added before
    // the name is refused, so the user sees the completed name.
    QTest::newRow("no name") << ""
                             << "Please choose merged file name"
                             << "";
    QTest::newRow("blank in the name") << "my plan"
                                       << "Please use _ instead of spaces in file name"
                                       << "my plan.txt";
    // A backslash or ".." could lead out of the plans folder, so the name is refused before
    // anything is written.
    QTest::newRow("out of the plans folder") << "..\\merged"
                                             << "File name can't hold \\ / : * ? \" < > | or control characters"
                                             << "..\\merged.txt";
    QTest::newRow("a hidden file") << ".merged"
                                   << "File name can't begin with ."
                                   << ".merged.txt";
}

void TestFrmMerge::nameChecks()
{
    QFETCH(QString, typed);
    QFETCH(QString, notice);
    QFETCH(QString, boxAfter);
    FrmMerge* merger = openMerger();
    choose(merger, { "a.txt", "b.txt" });
    merger->Text1->setText(typed);
    merger->CmdAppend->click();
    QCOMPARE(noticeText(), notice);
    QCOMPARE(merger->Text1->text(), boxAfter);
    // After a refused name the form stays open with its picks, so the user can correct the name
    // and try again.
    QCOMPARE(Forms::get<FrmMerge>(), merger);
    QCOMPARE(texts(merger->List2), QStringList({ "a.txt", "b.txt" }));
    // Hidden files are counted too, as .merged.txt would not show in a plain listing. The three
    // are the plans from init().
    QCOMPARE(QDir(m_folder->plans()).entryList(QDir::Files | QDir::Hidden).size(), 3);
    QVERIFY(NewPlanFile.isEmpty() && MergeResult.isEmpty());
}

void TestFrmMerge::overwriteNoWritesNothing()
{
    FrmMerge* merger = openMerger();
    choose(merger, { "a.txt", "b.txt" });
    // Differs from c.txt on disk in case alone and must still bring up the question.
    merger->Text1->setText("C.TXT");
    // A "YES" left from an earlier question must not count as the answer to this one.
    NoticeCode = "YES";
    // Has to exist before the click, because the click does not return until the question is
    // answered.
    DialogAnswerer<FrmOverwrite> no(false);
    merger->CmdAppend_Click();
    QCOMPARE(no.asked, 1);
    QCOMPARE(m_folder->read("TXT_MyPlans/c.txt"), QByteArray("plan c.txt"));
    QVERIFY(NoticeCode.isEmpty());
    QCOMPARE(OverwriteAnswer, 0);
    QVERIFY(NewPlanFile.isEmpty() && LatestPlanFile.isEmpty() && MergeResult.isEmpty());
    QCOMPARE(Forms::get<FrmMerge>(), merger);
}

void TestFrmMerge::overwriteYesReadsTargetFirst()
{
    FrmMerge* merger = openMerger();
    choose(merger, { "b.txt", "a.txt" });
    // The target is also one of the sources. It has to be read before it is overwritten, or its
    // own plan would be lost from the merge.
    merger->Text1->setText("b.txt");
    DialogAnswerer<FrmOverwrite> yes(true);
    merger->CmdAppend_Click();
    QCOMPARE(yes.asked, 1);
    QCOMPARE(m_folder->read("TXT_MyPlans/b.txt"), QByteArray("plan a.txt\r\nplan b.txt\r\n\r\n"));
    QCOMPARE(MergeResult, QStringLiteral("b.txt"));
}

void TestFrmMerge::commandsHeldBackWhileTheQuestionWaits()
{
    FrmMerge* merger = openMerger();
    choose(merger, { "a.txt", "b.txt" });
    merger->Text1->setText("a.txt");
    int tried = 0;
    QTimer meddle;
    meddle.setInterval(10);
    // The first tick with the question on screen tries Return, Merge and two picks. The second one
    // declines, which lets the waiting click return.
    connect(&meddle, &QTimer::timeout, [&] {
        FrmOverwrite* dialog = Forms::get<FrmOverwrite>();
        if (!dialog || !dialog->isVisible())
            return;
        if (tried++ == 0) {
            merger->Command1->click(); // Return
            merger->CmdAppend->click(); // Merge again
            // If picks were not held back, this would add c.txt and remove a.txt.
            choose(merger, { "c.txt", "a.txt" });
            return;
        }
        dialog->Command2->click();
    });
    meddle.start();
    merger->CmdAppend_Click();
    // At least two ticks: one that meddled and one that answered.
    QVERIFY(tried >= 2);
    QCOMPARE(Forms::get<FrmMerge>(), merger);
    QVERIFY(MergeResult.isEmpty());
    QCOMPARE(texts(merger->List2), QStringList({ "a.txt", "b.txt" }));
    // The highlight has to be held back together with the chosen list: a.txt keeps it and c.txt
    // does not gain it.
    QVERIFY(merger->List1->item(0)->isSelected());
    QVERIFY(!merger->List1->item(2)->isSelected());
    QCOMPARE(m_folder->read("TXT_MyPlans/a.txt"), QByteArray("plan a.txt"));
}

void TestFrmMerge::unreadableSourceIsReported_data()
{
    QTest::addColumn<qint64>("size"); // of b.txt; -1: removed
    QTest::newRow("removed") << qint64(-1);
    // A sparse file has the size without the data on disk, so the test needs no 40 GB of space.
    QTest::newRow("40 GB") << testsupport::kFortyGigabytes;
    // The smallest size that must be refused.
    QTest::newRow("one byte over the cap") << platform::kLargestReadBytes + 1;
}

void TestFrmMerge::unreadableSourceIsReported()
{
    QFETCH(qint64, size);
    FrmMerge* merger = openMerger();
    choose(merger, { "a.txt", "b.txt" });
    const QString b = m_folder->path("TXT_MyPlans/b.txt");
    // The file is spoiled after it was picked, so the merger learns of it only when it reads.
    QVERIFY(size < 0 ? QFile::remove(b) : testsupport::makeSparseFile(b, size));
    merger->Text1->setText("merged.txt");
    merger->CmdAppend->click();
    QCOMPARE(noticeText(), QStringLiteral("Unable to read b.txt"));
    QCOMPARE(merger->Text1->text(), QStringLiteral("merged.txt"));
    // A failed source must not leave a target made from the others.
    QVERIFY(!m_folder->exists("TXT_MyPlans/merged.txt"));
    QVERIFY(NewPlanFile.isEmpty() && LatestPlanFile.isEmpty() && MergeResult.isEmpty());
    // frmRefresh may not be loaded at all, which is just as good as an empty list.
    QVERIFY(!Forms::get<frmRefresh>() || Forms::get<frmRefresh>()->LstTxtPlans.isEmpty());
    QCOMPARE(Forms::get<FrmMerge>(), merger);
}

void TestFrmMerge::unwritableTargetIsReported()
{
    // A folder under the target's name makes the write fail whatever rights the test runs with.
    QVERIFY(QDir(m_folder->plans()).mkdir("merged.txt"));
    FrmMerge* merger = openMerger();
    choose(merger, { "a.txt", "b.txt" });
    merger->Text1->setText("merged.txt");
    DialogAnswerer<FrmOverwrite> yes(true);
    merger->CmdAppend_Click();
    QCOMPARE(noticeText(), QStringLiteral("Unable to write merged.txt"));
    QVERIFY(NewPlanFile.isEmpty() && LatestPlanFile.isEmpty() && MergeResult.isEmpty());
    QCOMPARE(Forms::get<FrmMerge>(), merger);
}

void TestFrmMerge::writtenPlanRecordedOnceByWholeName()
{
    HiddenList& written = Forms::ref<frmRefresh>()->LstTxtPlans;
    // The same name in other case counts as already recorded, so the first merge adds nothing. The
    // second entry contains "merged.txt" and must not be taken for it.
    written.AddItem("MERGED.TXT");
    written.AddItem("old_merged.txt.bak");
    FrmMerge* merger = openMerger();
    choose(merger, { "a.txt", "b.txt" });
    merger->Text1->setText("merged.txt");
    merger->CmdAppend->click();
    QCOMPARE(written.items(), QStringList({ "MERGED.TXT", "old_merged.txt.bak" }));

    // The merger closes after a successful merge, so it is opened again for the second one.
    merger = openMerger();
    choose(merger, { "a.txt", "b.txt" });
    // Also part of "old_merged.txt.bak", but no whole entry equals it. It is therefore added, and
    // takes its place in sorted order instead of at the end.
    merger->Text1->setText("merged.txt.bak");
    DialogAnswerer<FrmOverwrite> yes(true);
    merger->CmdAppend->click();
    QCOMPARE(written.items(), QStringList({ "MERGED.TXT", "merged.txt.bak", "old_merged.txt.bak" }));
}

void TestFrmMerge::returnMergesNothing()
{
    FrmMerge* merger = openMerger();
    choose(merger, { "a.txt", "b.txt" });
    merger->Command1->click();
    // Whoever reads MergeResult can tell Return from a merge by this word; an empty string means
    // that neither has happened.
    QCOMPARE(MergeResult, QStringLiteral("NoMerge"));
    QVERIFY(!Forms::get<FrmMerge>());
    QVERIFY(Forms::isLoaded("frmSG"));
    QCOMPARE(QDir(m_folder->plans()).entryList(QDir::Files).size(), 3);
}

void TestFrmMerge::markerBlinks()
{
    FrmMerge* merger = openMerger();
    QVERIFY(merger->Timer1.isActive() && merger->Timer2.isActive());
    QCOMPARE(merger->Timer1.interval(), 2000);
    QCOMPARE(merger->Timer2.interval(), 6000);
    // The two timers take turns: Timer1 shows the marker and stops itself, Timer2 hides it, stops
    // itself and starts Timer1 again. Calling the handlers directly spares the test 2 and 6
    // seconds of waiting.
    merger->Timer1_Timer();
    QVERIFY(merger->LblFlash->isVisible());
    QVERIFY(!merger->Timer1.isActive() && merger->Timer2.isActive());
    merger->Timer2_Timer();
    QVERIFY(!merger->LblFlash->isVisible());
    QVERIFY(merger->Timer1.isActive() && !merger->Timer2.isActive());
}

QTEST_MAIN(TestFrmMerge)
#include "tst_FrmMerge.moc"
