// Go There! from the visualizer: the saved flight found on the drives and remembered, the flight
// file made and opened through its association, the simulator already running, a failed open,
// the notices of a saved flight that cannot be used, and the commands held back meanwhile.
#include <QTimer>

#include <memory>

#include "support/SavedFlight.h"
#include "support/VisualizerFolder.h"
#include "frame/windows/FrmMsgBox.h"
#include "frame/windows/FrmMsgBox2.h"
#include "mapview/gothere/GoThere.h"
#include "platform/fakes/Fakes.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "frame/util/Simulator.h"

using namespace visualizertest;

namespace {

const QStringList kAirports { "KSEA,N47*26.95',W122*18.67',00433", "EGLL,N51*28.65',W000*27.68',00083" };
const QStringList kRecords { "United States|Washington|Seattle|Seattle Tacoma|KSEA|" };

// Gives an empty text when FrmMsgBox2 is not loaded, so a table row can expect "" for no notice.
QString oneLineNotice()
{
    FrmMsgBox2* notice = Forms::get<FrmMsgBox2>();
    return notice ? notice->LblVisi->text() : QString();
}

// The number after "key=" on the line that starts with it; -1 when no such line.
int flightValue(const QStringList& lines, const QString& key)
{
    for (const QString& line : lines) {
        // The "=" belongs to the comparison, so a longer key that merely begins with the same
        // letters is not taken.
        if (line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1).toInt();
    }
    return -1;
}

// Day, Year, Minutes and Seconds of the flight name a moment of the clock between `before` and
// `after`, and the season is that day's. The hour is the Sim Hour's, so the clock's hour is
// taken from either end.
void verifyClock(const QStringList& lines, const QDateTime& before, const QDateTime& after)
{
    const int day = flightValue(lines, "Day");
    const int year = flightValue(lines, "Year");
    const QTime time(0, flightValue(lines, "Minutes"), flightValue(lines, "Seconds"));
    // flightValue gives -1 for a missing line, and toInt gives 0 for an unreadable number; both
    // fail here for the day and the year. A minute or second of -1 makes the time invalid.
    QVERIFY2(day >= 1 && year >= 1 && time.isValid(), qPrintable(lines.join(QLatin1Char('|'))));
    // Day counts from 1 within the year: Day=1 is 1 January and Day=32 is 1 February.
    const QDate date = QDate(year, 1, 1).addDays(day - 1);
    // The flight holds whole seconds. If the click came at 10:15:30.700, the file says 30, which
    // would lie before the start unless the milliseconds are taken off.
    const QDateTime from = before.addMSecs(-before.time().msec());
    bool between = false;
    // The click may cross an hour. With 13:59:59 before and 14:00:01 after, Minutes=0 and
    // Seconds=0 fit only with the later hour, so both are tried.
    for (const QDateTime& end : { before, after }) {
        const QDateTime at(date, QTime(end.time().hour(), time.minute(), time.second()));
        between = between || (at >= from && at <= after);
    }
    QVERIFY2(between,
        qPrintable(QStringLiteral("Day=%1 Year=%2 %3 is not between %4 and %5")
                       .arg(day)
                       .arg(year)
                       .arg(time.toString())
                       .arg(before.toString(Qt::ISODate), after.toString(Qt::ISODate))));
    const int dateLine = int(lines.indexOf(QStringLiteral("Day=%1").arg(day)));
    // The season stands five lines below the day, after Year, Hours, Minutes and Seconds. value()
    // returns an empty text past the end, so a short file fails the comparison and does not stop
    // the program.
    QCOMPARE(lines.value(dateLine + 5), seasonLine(day));
}

// Chooses KSEA in the ICAO list and the hour " 1  PM".
void chooseSeattle(frmMap1* w)
{
    w->selectIcaoRow(w->airports.findCodePrefix(QStringLiteral("KSEA")));
    QVERIFY(w->CmdFlyNow->isEnabled());
    // Index 12 is hour 13, because the list begins with hour 0; the flight file is checked for
    // Hours=13.
    w->CboTime->setCurrentIndex(12);
}

} // namespace

class TestFrmMap1GoThere : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerWindows(); }
    void init()
    {
        resetModuleVars();
        // Made anew for each test because a test may change the names, as endings() does. Without
        // "fs9.exe" among them the simulator counts as not running.
        m_processes = std::make_unique<platform::FakeProcessTable>(QStringList { "init", "quenlo" });
    }
    void cleanup() { m_processes.reset(); }

    void firstAndSecondGoThere()
    {
        VisualizerFolder folder(kAirports, kRecords);
        QVERIFY(QDir(folder.path()).mkpath("drive/FS9/flights"));
        const QString saved = folder.file("drive/FS9/flights/Previous flight.FLT");
        QVERIFY(platform::writeLines(saved, kSavedFlight));
        // A name that differs only in case is no saved flight.
        QVERIFY(platform::writeLines(folder.file("drive/FS9/previous flight.flt"), { "[Main]" }));
        // The fakes take effect simply by being made, so they are created before the window is
        // used and must live until the last click.
        platform::FakeDriveRoots roots({ folder.file("drive") });
        platform::FakeAssociationOpener opener;

        frmMap1* w = folder.open();
        chooseSeattle(w);
        // The two times enclose the click, so the clock values written to the flight can be
        // checked without stopping the clock.
        const QDateTime before = QDateTime::currentDateTime();
        w->CmdFlyNow->click();
        const QDateTime after = QDateTime::currentDateTime();
        QStringList stored;
        QVERIFY(platform::readLines(folder.file("Visualizer/Lastinfo.txt"), stored));
        // The file in the flights folder must be chosen over the one whose name differs in case,
        // and its full path is remembered as the single line.
        QCOMPARE(stored, QStringList { saved });
        const QString flyNow = platform::nativePath(folder.file("Visualizer/flynow.flt"));
        QCOMPARE(opener.opened, QStringList { flyNow });
        QStringList lines;
        QVERIFY(platform::readLines(flyNow, lines));
        QCOMPARE(lines.at(1), QStringLiteral("Title= Airport KSEA"));
        QCOMPARE(lines.at(6).left(4), QStringLiteral("Day="));
        QCOMPARE(lines.at(7).left(5), QStringLiteral("Year="));
        QCOMPARE(lines.at(8), QStringLiteral("Hours=13"));
        QCOMPARE(lines.at(9).left(8), QStringLiteral("Minutes="));
        QCOMPARE(lines.at(10).left(8), QStringLiteral("Seconds="));
        verifyClock(lines, before, after);
        QCOMPARE(lines.at(14), QStringLiteral("Latitude=N47%1 26.95'").arg(QChar(0xB0)));
        QVERIFY(w->isMinimized());
        QVERIFY(!w->CmdFlyNow->isEnabled());
        QVERIFY(w->CmdReturn->isEnabled());
        QVERIFY(!w->LblLoad->isVisible());

        // The second one reads Lastinfo.txt and walks no drive.
        roots.roots = QStringList {};
        w->showNormal();
        // The first flight disabled the button, so an airport has to be chosen again before the
        // next click.
        chooseSeattle(w);
        w->CmdFlyNow->click();
        QCOMPARE(opener.opened.size(), 2);
        QCOMPARE(w->LblLoad->text(),
            QStringLiteral("Getting last flight information from FS9 for ") + gothere::userPartOfPath(saved));
    }

    void notFoundOnAnyDrive()
    {
        VisualizerFolder folder(kAirports, kRecords);
        // An empty Lastinfo.txt names nothing: the drives are searched.
        QVERIFY(QDir(folder.path()).mkpath("Visualizer"));
        QVERIFY(platform::writeLines(folder.file("Visualizer/Lastinfo.txt"), {}));
        QVERIFY(QDir(folder.path()).mkpath("empty"));
        platform::FakeDriveRoots roots({ folder.file("empty") });
        platform::FakeAssociationOpener opener;
        frmMap1* w = folder.open();
        chooseSeattle(w);
        w->CmdFlyNow->click();
        FrmMsgBox* notice = Forms::get<FrmMsgBox>();
        QVERIFY(notice);
        QCOMPARE(MsgText, QStringLiteral("Unable to do this ... Please see help"));
        // A search without success must not store a path, or the next attempt would rely on it and
        // skip the drives.
        QVERIFY(gothere::readStoredFlight(folder.path()).path.isEmpty());
        QVERIFY(opener.opened.isEmpty());
        QVERIFY(w->CmdReturn->isEnabled());
        QVERIFY(!w->CmdFlyNow->isEnabled());
    }

    void endings_data()
    {
        QTest::addColumn<QStringList>("savedFlight"); // {"-"}: Lastinfo.txt names a file that is gone
        QTest::addColumn<bool>("simulatorRuns");
        QTest::addColumn<bool>("openFails");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("lastInfoKept");
        QTest::addColumn<bool>("messageBox"); // the notice FrmMsgBox says why
        // The running simulator is noticed before the file is opened, so nothing reaches the
        // opener.
        QTest::newRow("simulator running")
            << kSavedFlight << true << false << "Unable to start FS9 ... already running" << false << true << false;
        // Here the opener is called and then fails, so the file counts as opened although the
        // notice reports an error.
        QTest::newRow("no association") << kSavedFlight << false << true
                                        << "Unable to start .flt file check associations" << true << true << false;
        // The remembered path is dropped when its file is gone, which lets the next attempt search
        // the drives again. In the two rows below the file still exists but has unusable content,
        // and the path is kept.
        QTest::newRow("stored path gone") << QStringList { "-" } << false << false << "" << false << false << true;
        QTest::newRow("empty saved flight") << QStringList {} << false << false << "" << false << true << true;
        // Cuts the lines off just before the section, so the earlier part of the flight is still
        // valid.
        QTest::newRow("no [SimVars.0]") << kSavedFlight.mid(0, kSavedFlight.indexOf("[SimVars.0]")) << false << false
                                        << "" << false << true << true;
    }
    void endings()
    {
        QFETCH(QStringList, savedFlight);
        QFETCH(bool, simulatorRuns);
        QFETCH(bool, openFails);
        VisualizerFolder folder(kAirports, kRecords);
        const QString saved = folder.file("Previous flight.FLT");
        if (savedFlight != QStringList { "-" })
            QVERIFY(platform::writeLines(saved, savedFlight));
        // Stores the path beforehand, so these cases begin after the search; the list of drives
        // stays empty.
        QVERIFY(gothere::writeStoredFlight(folder.path(), saved));
        platform::FakeDriveRoots roots;
        platform::FakeAssociationOpener opener;
        opener.succeeds = !openFails;
        m_processes->table.names = simulatorRuns ? QStringList { "init", "fs9.exe" } : QStringList { "init" };
        frmMap1* w = folder.open();
        chooseSeattle(w);
        MsgText.clear();
        w->CmdFlyNow->click();
        QTEST(oneLineNotice(), "notice");
        QTEST(!opener.opened.isEmpty(), "opened");
        QTEST(QFile::exists(folder.file("Visualizer/Lastinfo.txt")), "lastInfoKept");
        QTEST(Forms::get<FrmMsgBox>() != nullptr, "messageBox");
        if (savedFlight != QStringList { "-" }) {
            QStringList after;
            QVERIFY(platform::readLines(saved, after));
            QCOMPARE(after, savedFlight); // the saved flight is only read
        }
        QVERIFY(w->CmdReturn->isEnabled());
    }

    void commandsAreHeldBackWhileTheDrivesAreWalked()
    {
        VisualizerFolder folder(kAirports, kRecords);
        // Gives the search enough folders to pass through the event loop while it is still at
        // work.
        for (int i = 0; i < 50; ++i)
            QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("drive/folder%1").arg(i)));
        platform::FakeDriveRoots roots({ folder.file("drive") });
        platform::FakeAssociationOpener opener;
        frmMap1* w = folder.open();
        chooseSeattle(w);
        bool menusHeld = false, returnHeld = false, searching = false;
        // The flags begin as false and are set only if the timer fires while click() is still
        // searching. A search that never let events through would leave them false and fail the
        // test.
        QTimer::singleShot(0, w, [&] {
            searching = w->driveSearchRunning();
            menusHeld = !w->menuBar->isEnabled();
            returnHeld = !w->CmdReturn->isEnabled();
            w->CmdReturn->click(); // nothing happens
            // Calls the handler itself, past the disabled button, so the search must also guard
            // against being started twice from code.
            w->CmdFlyNow_Click(); // no second search
        });
        w->CmdFlyNow->click();
        QVERIFY(searching);
        QVERIFY(menusHeld);
        QVERIFY(returnHeld);
        // The window is still the same one, so the click on Return during the search did not close
        // it.
        QVERIFY(Forms::get<frmMap1>() == w);
        QVERIFY(w->menuBar->isEnabled());
    }

private:
    std::unique_ptr<platform::FakeProcessTable> m_processes;
};

QTEST_MAIN(TestFrmMap1GoThere)
#include "tst_frmMap1GoThere.moc"
