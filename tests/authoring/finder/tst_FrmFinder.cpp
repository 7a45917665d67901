// The aircraft finder as the user drives it: a run over a small aircraft tree, the files it
// writes, its status labels and what it holds back while it runs.
#include <QtTest>
#include <QScrollBar>

#include "support/ProgramState.h"
#include "support/ProgramFolder.h"

#include "FileLimit.h"
#include "authoring/finder/FrmFinder.h"
#include "frame/windows/FrmMsgBox2.h"
#include "support/StandInForm.h"

namespace {

// Relative to the program folder: write() takes it as it stands, while path() turns it into the
// full path that the finder's text box needs.
const QString kAircraft = QStringLiteral("Sim/Flight Simulator 9/Aircraft");

} // namespace

// Each test starts from reset program state and a new folder holding the same four models. The
// finder is fetched through Forms and not owned here, so a test that expects it to be unloaded
// asks Forms again instead of using its old pointer. Timer handlers are called directly where a
// test needs their effect, so nothing waits for a notice to run out.
class TestFrmFinder : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void runWritesBothFiles();
    void resultsShownAfterTheNotice();
    void noFilesLeavesOlderFilesAlone();
    void unwritableFileIsNoSuccess_data();
    void unwritableFileIsNoSuccess();
    void cutShortBySystemIsSaid_data();
    void cutShortBySystemIsSaid();
    void startAndSpeedAsTyped();
    void defaultFolderUnderWine();
    void windowPaintsDuringARun();
    void commandsHeldBackDuringARun();
    void closedDuringARunEndsAfterIt();
    void returnBringsTheMainWindowBack();
    void demoAircraftTree();

private:
    FrmFinder* openFinder();
    void addModel(const QString& relative, const QByteArray& content);
    std::unique_ptr<ProgramFolder> m_folder;
};

void TestFrmFinder::initTestCase()
{
    registerStandIns({ WindowNames::frmSG });
}

void TestFrmFinder::init()
{
    resetProgramState();
    m_folder = std::make_unique<ProgramFolder>();
    QVERIFY(m_folder->isValid());
    // Four files with four titles between them: two from b737, one each from c172 and A320, none
    // from empty. "Boeing 737-800" occurs in two different files, which makes it the duplicate.
    addModel("b737/aircraft.cfg",
        "[fltsim.0]\r\ntitle=Boeing 737-800\r\nsim=b737\r\n[fltsim.1]\r\ntitle=Boeing 737-800 Jet\r\n");
    // Lines end in a bare LF here and the file name has a capital A; the finder must cope with
    // both, and the written list keeps the name's case.
    addModel("c172/Aircraft.cfg", "[fltsim.0]\ntitle=cessna 172\n");
    // Of the three lines just the first counts as a title. The key must be lower case and stand at
    // the very start of the line, or "no" would turn up in the results.
    addModel("A320/aircraft.cfg", "title=Boeing 737-800\r\nTitle=no\r\n title=no\r\n");
    // A file without a title is still listed in List1, but it gets no section in
    // NewPlanesList.txt.
    addModel("empty/aircraft.cfg", "[general]\r\n");
}

void TestFrmFinder::cleanup()
{
    // Program state is reset while the folder still exists; the folder goes last.
    resetProgramState();
    m_folder.reset();
}

void TestFrmFinder::addModel(const QString& relative, const QByteArray& content)
{
    // QVERIFY returns from this helper only. The test is marked as failed, but its caller carries
    // on.
    QVERIFY(m_folder->write(kAircraft + "/" + relative, content));
}

FrmFinder* TestFrmFinder::openFinder()
{
    // Forms::ref gives the form to work with, while Forms::get, used in the checks, can answer
    // null when none is loaded.
    FrmFinder* finder = Forms::ref<FrmFinder>();
    if (finder) {
        finder->Show();
        // Set after Show, so that the test tree replaces the default folder the form fills in by
        // itself.
        finder->Text1->setText(m_folder->path(kAircraft));
    }
    return finder;
}

void TestFrmFinder::runWritesBothFiles()
{
    // A work file left by an earlier run must neither disturb this one nor survive it.
    QVERIFY(m_folder->write("findertemp.txt", "left over"));
    FrmFinder* finder = openFinder();
    QCOMPARE(finder->CmbIncrement->currentText(), QStringLiteral(" 10"));
    finder->Command1->click();

    // Numbers follow the sorted order, not the order of the files: start 4000, step 10, so the
    // four titles take 4000, 4010, 4020 and 4030. Both copies of a duplicate are kept and both are
    // marked.
    QCOMPARE(m_folder->read("NewPlanes.txt"),
        // The sorted entries carry the marker: the quote after a duplicate sorts after a blank.
        QByteArray("AC#4000,300,\"Boeing 737-800 Jet\"\r\n"
                   "AC#4010,300,\"Boeing 737-800\"//          ----DUPLICATE----\r\n"
                   "AC#4020,300,\"Boeing 737-800\"//          ----DUPLICATE----\r\n"
                   "AC#4030,300,\"cessna 172\"\r\n"));
    // One section for each file with a title: the path relative to the searched folder, a line
    // with one blank, then the titles indented by ten blanks. Two blank lines part the sections,
    // and none follows the last.
    QCOMPARE(m_folder->read("NewPlanesList.txt"),
        QByteArray("A320/aircraft.cfg\r\n \r\n"
                   "          Boeing 737-800          ----DUPLICATE----\r\n"
                   " \r\n \r\nb737/aircraft.cfg\r\n \r\n"
                   "          Boeing 737-800          ----DUPLICATE----\r\n"
                   "          Boeing 737-800 Jet\r\n"
                   " \r\n \r\nc172/Aircraft.cfg\r\n \r\n"
                   "          cessna 172\r\n"));
    QVERIFY(!m_folder->exists("findertemp.txt"));
    QVERIFY(finder->DuplicateFound);
    QVERIFY(finder->LblDup->isVisible());
    // Right after the run the success notice is up and the results stay hidden. Timer1 is what
    // later swaps them.
    QVERIFY(finder->LblSuccess->isVisible());
    QVERIFY(!finder->LblReady->isVisible());
    QVERIFY(!finder->LstResult->isVisible());
    QVERIFY(finder->Timer1.isActive());
    // Both counts are 4 because the tree has four aircraft.cfg files and four titles.
    QCOMPARE(finder->LblCount->text(), QStringLiteral("4"));
    QCOMPARE(finder->LblAircraft->text(), QStringLiteral("4"));
    QCOMPARE(finder->LblFini->text(), m_folder->root() + "/NewPlanes.txt");
    QCOMPARE(finder->LblFini2->text(), m_folder->root() + "/NewPlanesList.txt");
    QCOMPARE(finder->List1->lines(),
        QStringList(
            { m_folder->path(kAircraft + "/A320/aircraft.cfg"), m_folder->path(kAircraft + "/b737/aircraft.cfg"),
                m_folder->path(kAircraft + "/c172/Aircraft.cfg"), m_folder->path(kAircraft + "/empty/aircraft.cfg") }));
    QVERIFY(!finder->List1->isSelected(0));
    // The longest line can be scrolled into view.
    const QFontMetrics metrics(finder->LstResult->font());
    QVERIFY(finder->LstResult->horizontalExtent() > metrics.horizontalAdvance(finder->LstResult->List(0)));
    // Row 2 is the first title line, after the path in row 0 and the blank in row 1. It carries
    // the duplicate marker, which makes it longer than the path.
    QVERIFY(finder->LstResult2->horizontalExtent() > metrics.horizontalAdvance(finder->LstResult2->List(2)));
}

void TestFrmFinder::resultsShownAfterTheNotice()
{
    addModel("long/aircraft.cfg", "title=" + QByteArray(150, 'W') + "\r\n");
    FrmFinder* finder = openFinder();
    finder->Command1->click();
    // Does at once what the running timer would do when the notice has been up long enough.
    finder->Timer1_Timer();
    QVERIFY(!finder->Timer1.isActive());
    QVERIFY(!finder->LblSuccess->isVisible() && !finder->LblDup->isVisible());
    for (QWidget* w :
        std::initializer_list<QWidget*> { finder->LblFini, finder->LblFini2, finder->List1, finder->LstResult,
            finder->LstResult2, finder->LblCount, finder->Label3, finder->Label6, finder->Label8, finder->LblAircraft })
        QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
    QCOMPARE(finder->LstResult->ListCount(), 5);
    // Sections of 3, 4, 3 and 3 lines for A320, b737, c172 and long make 13, and three gaps of two
    // lines bring it to 19.
    QCOMPARE(finder->LstResult2->ListCount(), 19);
    // The widest line, leading blanks and all, can be scrolled into view.
    QVERIFY(finder->LstResult2->lines().contains(QString(10, ' ') + QString(150, 'W')));
    for (FinderList* list : { finder->LstResult, finder->LstResult2 }) {
        const QFontMetrics metrics(list->font());
        int widest = 0;
        for (const QString& line : list->lines())
            widest = std::max(widest, metrics.horizontalAdvance(line));
        // Makes sure the long title really is in this list; without it the scroll check below
        // could pass on short lines alone.
        QVERIFY(widest >= metrics.horizontalAdvance(QString(150, 'W')));
        // Scrolled fully to the right, the view ends at the scroll bar's maximum plus the
        // viewport's width, and that must reach the end of the widest line.
        QVERIFY2(list->horizontalScrollBar()->maximum() + list->viewport()->width() >= widest,
            qPrintable(list->objectName()));
    }

    // A second run clears the first one's results before it starts.
    QDir(m_folder->path(kAircraft + "/b737")).removeRecursively();
    QDir(m_folder->path(kAircraft + "/A320")).removeRecursively();
    QDir(m_folder->path(kAircraft + "/long")).removeRecursively();
    // c172 and empty are left, so one title remains: numbering starts again at 4000, and the
    // duplicate flag from the first run must be gone.
    finder->Command1->click();
    QVERIFY(!finder->DuplicateFound && !finder->LblDup->isVisible());
    QCOMPARE(m_folder->read("NewPlanes.txt"), QByteArray("AC#4000,300,\"cessna 172\"\r\n"));
    // The list was visible after the first notice, so the second run has to hide it again.
    QVERIFY(!finder->LstResult->isVisible());
}

void TestFrmFinder::noFilesLeavesOlderFilesAlone()
{
    // The old content shows whether the file was touched: a run without finds must not replace it
    // with an empty one.
    QVERIFY(m_folder->write("NewPlanes.txt", "older"));
    FrmFinder* finder = openFinder();
    finder->Text1->setText(m_folder->path("nowhere"));
    finder->Command1->click();
    QCOMPARE(m_folder->read("NewPlanes.txt"), QByteArray("older"));
    QVERIFY(!m_folder->exists("NewPlanesList.txt"));
    QVERIFY(finder->LblNoFiles->isVisible());
    QVERIFY(!finder->LblReady->isVisible());
    QVERIFY(finder->Timer2.isActive());
    QVERIFY(!finder->running());
    // Timer2 ends the "no files" notice and brings "Ready" back, so that the label is set for the
    // next run.
    finder->Timer2_Timer();
    QVERIFY(!finder->LblNoFiles->isVisible());
    QVERIFY(finder->LblReady->isVisible());
    QCOMPARE(finder->LblReady->text(), QStringLiteral("Ready"));
}

void TestFrmFinder::unwritableFileIsNoSuccess_data()
{
    QTest::addColumn<QString>("blocked");
    QTest::newRow("aircraft lines") << "NewPlanes.txt";
    QTest::newRow("list of titles") << "NewPlanesList.txt";
}

void TestFrmFinder::unwritableFileIsNoSuccess()
{
    QFETCH(QString, blocked);
    // A folder of that name cannot be replaced by the file, not even by root.
    QVERIFY(QDir(m_folder->root()).mkdir(blocked));
    FrmFinder* finder = openFinder();
    finder->Command1->click();
    FrmMsgBox2* notice = Forms::get<FrmMsgBox2>();
    QVERIFY(notice);
    QCOMPARE(notice->Label3->text(), "Unable to write " + blocked);
    QVERIFY(!finder->LblSuccess->isVisible());
    QVERIFY(!finder->Timer1.isActive());
    // With no success notice to wait for, the results are shown straight away.
    QVERIFY(finder->LstResult->isVisible() && finder->LstResult2->isVisible() && finder->List1->isVisible());
    // No status text is drawn over the results.
    for (QLabel* status : { finder->LblReady, finder->LblNoFiles, finder->LblSuccess, finder->LblDup })
        for (QWidget* list : std::initializer_list<QWidget*> { finder->List1, finder->LstResult, finder->LstResult2 })
            QVERIFY2(!status->isVisible() || !status->geometry().intersects(list->geometry()),
                qPrintable(status->objectName() + " over " + list->objectName()));
    // NewPlanes.txt is written first. If the second file is the blocked one, LblFini still names
    // the first, while LblFini2 stays empty in both rows.
    const bool planesWritten = blocked != "NewPlanes.txt";
    QCOMPARE(finder->LblFini->text(), planesWritten ? m_folder->root() + "/NewPlanes.txt" : QString());
    QVERIFY(finder->LblFini2->text().isEmpty());
    QVERIFY(!finder->running());
    // The next run that finds nothing still ends in "Ready".
    finder->Text1->setText(m_folder->path("nowhere"));
    finder->Command1->click();
    finder->Timer2_Timer();
    QVERIFY(finder->LblReady->isVisible());
    QCOMPARE(finder->LblReady->text(), QStringLiteral("Ready"));
}

void TestFrmFinder::cutShortBySystemIsSaid_data()
{
    QTest::addColumn<int>("spare"); // files that may still be opened during the run
    QTest::addColumn<bool>("found");
    // With nothing to spare even the top folder fails to open, so the run ends with no finds. It
    // must still be told apart from a folder that is really empty.
    QTest::newRow("before the first folder") << 0 << false;
    // The top folder and its listing open; the first file no longer does.
    QTest::newRow("after files were found") << 2 << true;
}

void TestFrmFinder::cutShortBySystemIsSaid()
{
    QFETCH(int, spare);
    QFETCH(bool, found);
    QVERIFY(m_folder->write("NewPlanes.txt", "older"));
    FrmFinder* finder = openFinder();
    // One folder with one file keeps the number of opens small and known, which the spare counts
    // rely on.
    finder->Text1->setText(m_folder->path(kAircraft + "/b737"));
    {
        // The limit is held just for the click. The checks after this block have to open files
        // again.
        FileLimit limit(FileLimit::noneFree() + rlim_t(spare));
        QVERIFY(limit.ok());
        finder->Command1->click();
    }
    FrmMsgBox2* notice = Forms::get<FrmMsgBox2>();
    QVERIFY(notice);
    QCOMPARE(notice->Label3->text(), QStringLiteral("Folder search cut short by the system ... no files made"));
    // What was found is shown, but no files are made from a walk that missed some.
    QCOMPARE(finder->LblNoFiles->isVisible(), !found);
    QCOMPARE(finder->List1->isVisible(), found);
    QVERIFY(!finder->LblSuccess->isVisible() && !finder->LblReady->isVisible());
    QCOMPARE(m_folder->read("NewPlanes.txt"), QByteArray("older"));
    QVERIFY(!m_folder->exists("NewPlanesList.txt"));
}

void TestFrmFinder::startAndSpeedAsTyped()
{
    FrmFinder* finder = openFinder();
    // Text that is no number counts as 0. With step 1 the four lines run from AC#0 to AC#3, so row
    // 3 carries number 3.
    finder->TxtStart->setText("many");
    finder->TxtSpeed->setText("2500x"); // at most four characters
    finder->CmbIncrement->setCurrentText(" 1");
    finder->Command1->click();
    QCOMPARE(finder->CruiseSpeed, QStringLiteral("2500"));
    QCOMPARE(finder->LstResult->List(0).left(10), QStringLiteral("AC#0,2500,"));
    QCOMPARE(finder->LstResult->List(3), QStringLiteral("AC#3,2500,\"cessna 172\""));
}

void TestFrmFinder::defaultFolderUnderWine()
{
    const QString prefix = m_folder->path("wine");
    // The folders on disk are written with capitals, but the finder offers "program files" in
    // lower case. The run succeeds only if drive c: leads to drive_c under the prefix and case is
    // ignored on the way.
    QVERIFY(m_folder->write("wine/drive_c/Program Files/Microsoft Games/Flight Simulator 9/Aircraft/DC3/aircraft.cfg",
        "title=Douglas DC-3\r\n"));
    qputenv("WINEPREFIX", prefix.toLocal8Bit());
    // openFinder() is not used here because it would overwrite the default folder under test.
    FrmFinder* finder = Forms::ref<FrmFinder>();
    finder->Show();
    QCOMPARE(finder->Text1->text(), QStringLiteral("c:\\program files\\microsoft games\\Flight Simulator 9\\Aircraft"));
    finder->Command1->click();
    qunsetenv("WINEPREFIX");
    QCOMPARE(m_folder->read("NewPlanesList.txt"), QByteArray("DC3/aircraft.cfg\r\n \r\n          Douglas DC-3\r\n"));
    QCOMPARE(m_folder->read("NewPlanes.txt"), QByteArray("AC#4000,300,\"Douglas DC-3\"\r\n"));
}

void TestFrmFinder::windowPaintsDuringARun()
{
    FrmFinder* finder = openFinder();
    QString seen;
    // The click does not return before the run is over, so this can see a running finder only if
    // the run lets events through. Otherwise seen stays empty and the comparison fails.
    QTimer::singleShot(0, [&] {
        if (finder->running() && finder->LblReady->isVisible())
            seen = finder->LblReady->text();
    });
    finder->Command1->click();
    QCOMPARE(seen, QStringLiteral("Getting info"));
}

void TestFrmFinder::commandsHeldBackDuringARun()
{
    FrmFinder* finder = openFinder();
    int tries = 0;
    QTimer meddle;
    meddle.setInterval(20);
    connect(&meddle, &QTimer::timeout, [&] {
        // Waits for the part of the run in which the success notice is already up but the run has
        // not ended, when a user is most likely to click again.
        if (!finder->running() || !finder->LblSuccess->isVisible())
            return;
        ++tries;
        finder->Command1->click(); // Go ! again
        finder->Command2->click(); // Return
    });
    meddle.start();
    finder->Command1->click();
    meddle.stop();
    // Without at least one try the checks below would prove nothing.
    QVERIFY(tries > 0);
    QCOMPARE(Forms::get<FrmFinder>(), finder);
    QVERIFY(!Forms::isLoaded("frmSG"));
    QVERIFY(finder->LblSuccess->isVisible());
    QVERIFY(!finder->running());
}

void TestFrmFinder::closedDuringARunEndsAfterIt()
{
    FrmFinder* finder = openFinder();
    QPointer<FrmFinder> watch(finder);
    bool refused = false;
    // The finder refuses to unload while it runs, but it remembers the request. Should the timer
    // not fire during the run, refused stays false and the test fails.
    QTimer::singleShot(50, [&] { refused = !Forms::unload(finder, UnloadMode::FormControlMenu); });
    finder->Command1->click();
    QVERIFY(refused);
    // The close is carried out when the run ends, after the files are written, and it does not
    // bring up the main window as Return does.
    QVERIFY(Forms::all().isEmpty());
    QVERIFY(m_folder->exists("NewPlanes.txt"));
    // Deferred deletion normally waits for the event loop, which is not running here, so it is
    // forced before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!watch);
}

void TestFrmFinder::returnBringsTheMainWindowBack()
{
    FrmFinder* finder = openFinder();
    finder->Command2->click();
    QVERIFY(!Forms::get<FrmFinder>());
    QVERIFY(Forms::isLoaded("frmSG"));
}

void TestFrmFinder::demoAircraftTree()
{
    FrmFinder* finder = openFinder();
    // The models come from the source tree, but the files are still written to the test's own
    // program folder.
    finder->Text1->setText(QStringLiteral(QUENLO_SOURCE_DIR "/resources/demo/FS9/Aircraft"));
    finder->Command1->click();
    const QStringList lines = QString::fromLatin1(m_folder->read("NewPlanes.txt")).split("\r\n", Qt::SkipEmptyParts);
    // These totals depend on the demo files and have to change with them. Two marked lines fit one
    // title that occurs twice.
    QCOMPARE(lines.size(), 37);
    QCOMPARE(lines.filter("----DUPLICATE----").size(), 2);
    QVERIFY(finder->LblDup->isVisible());
    QCOMPARE(finder->LblCount->text(), QStringLiteral("36"));
}

// The class is declared in this .cpp, so its moc code has to be included after it.
QTEST_MAIN(TestFrmFinder)
#include "tst_FrmFinder.moc"
