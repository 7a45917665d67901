// The airport information utility: Get Info from the set-up window through the search, the copy
// and the archive to the marks on the set-up window, and every way a run can end.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "frame/kit/Form.h"
#include "frame/windows/FrameForms.h"
#include "frame/windows/FrmMsgBox.h"
#include "frame/windows/FrmSetup.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/VbColour.h"
#include "frame/kit/Wait.h"
#include "frame/kit/button.h"
#include "mapview/MapviewForms.h"
#include "mapview/database/AirportDatabase.h"
#include "mapview/database/AirportIndexImport.h"
#include "mapview/database/ZipArchive.h"
#include "mapview/frmICAO.h"
#include "platform/fakes/Fakes.h"
#include "support/FileBytes.h"
#include "support/ProgramState.h"
#include "support/StandInForm.h"

namespace {

// An index of about 800 kB: larger than the rule's 700,000 bytes.
QByteArray bigIndex()
{
    // Record i carries the code "K" plus i, so a code also tells its place: K7 is the record at
    // index 7. The loop ends with the first whole record that takes the size past 800000, so no
    // line is cut short.
    QByteArray bytes;
    for (int i = 0; bytes.size() <= 800000; ++i)
        bytes += "United States|Texas|Austin|Airfield number " + QByteArray::number(i) + "|K" + QByteArray::number(i)
            + "|\r\n";
    return bytes;
}

// Gives empty bytes when the archive or its member cannot be read. Callers compare with text that
// is not empty, so such a failure shows up as a mismatch.
QByteArray unpacked(const QString& archive)
{
    QByteArray member;
    if (!ZipExtractor::read(archive, QStringLiteral("o.oco"), member))
        return QByteArray();
    return member;
}

} // namespace

// Each test gets two new temporary folders: one becomes the current folder and plays the program
// folder, the other holds the fake drives c and d. The windows are the real ones, but their
// handlers, the timers' included, are called by hand, so no test waits the 6 or 60 seconds.
class TestFrmICAO : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerFrameForms();
        registerMapviewForms();
        registerStandIns({ "frmSG" }, StandInFor::Unregistered);
        registerStandIns({ "frmBrowser" }, StandInFor::Unregistered);
    }

    // The old current folder is noted before the switch so that cleanup can go back to it. After
    // the switch, relative names such as QL.ql and o.oco mean files in the program folder. MsgText
    // and ConfirmAnswer are globals and would otherwise carry over from the test before.
    void init()
    {
        m_oldCurrent = QDir::currentPath();
        m_program = std::make_unique<QTemporaryDir>();
        m_drives = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir::setCurrent(m_program->path()));
        MsgText.clear();
        ConfirmAnswer = 1;
        // The search then walks these two folders instead of the machine's drives, which keeps it
        // short and its result known.
        m_roots = std::make_unique<platform::FakeDriveRoots>(QStringList { drive("c"), drive("d") });
        QVERIFY(QDir().mkpath(drive("c")) && QDir().mkpath(drive("d")));
    }

    // The order matters. The last-form hook is cleared first, so unloading the windows does not
    // call it. Deletions still queued are carried out while the drives and folders exist. The
    // current folder is restored before m_program goes, because Windows does not remove a folder
    // that is some process's current one.
    void cleanup()
    {
        Forms::setOnLastFormGone({});
        UnloadAllForms();
        flushPendingDeletes();
        m_roots.reset();
        QDir::setCurrent(m_oldCurrent);
        m_program.reset();
        m_drives.reset();
    }

    void looksReady()
    {
        auto* icao = qobject_cast<frmICAO*>(Forms::show(QStringLiteral("frmICAO")));
        QVERIFY(icao);
        QCOMPARE(icao->windowTitle(), QStringLiteral("quenlo"));
        QCOMPARE(icao->widthTwips(), 9015);
        QCOMPARE(icao->Label2->text(), QStringLiteral("airport information utility"));
        QVERIFY(icao->Command1->isVisible() && icao->Command2->isVisible());
        // ShownCaptionColour returns an optional, and QCOMPARE wants both sides of the same type,
        // hence the wrapped expected value.
        QCOMPARE(ShownCaptionColour(icao->Command1), std::optional<quint32>(colours::Green));
        QCOMPARE(ShownCaptionColour(icao->Command2), std::optional<quint32>(colours::DarkRed));
        QVERIFY(!icao->Label1->isVisible() && !icao->Label3->isVisible() && !icao->Label5->isVisible());
        // Both timers stand still until Get Info is pressed. Timer1 closes the window some time
        // after a success; Timer2 brings the "still working" text during a long search.
        QVERIFY(!icao->Timer1.isActive() && !icao->Timer2.isActive());
        QCOMPARE(icao->Timer1.interval(), 6000);
        QCOMPARE(icao->Timer2.interval(), 60000);

        // The frame cannot close it; Return can.
        QVERIFY(icao->Form_QueryUnload(UnloadMode::FormControlMenu));
        QVERIFY(!Forms::unload(icao, UnloadMode::FormControlMenu));
        QVERIFY(Forms::isLoaded(QStringLiteral("frmICAO")));
        icao->Command2_Click();
        QVERIFY(!Forms::isLoaded(QStringLiteral("frmICAO")));
    }

    void successMarksTheSetupWindow()
    {
        const QByteArray index = bigIndex();
        // A decoy on the first drive: the right name but only 16 bytes, so the search must pass it
        // over for its size and go on to drive d. The index there is named in small letters, which
        // shows that the name is matched ignoring case.
        QVERIFY(testsupport::writeBytes(drive("c") + QStringLiteral("/small/AirportIndex"), "too small|||||\r\n"));
        QVERIFY(testsupport::writeBytes(drive("d") + QStringLiteral("/games/data/airportindex"), index));
        FrmSetup* setup = openSetup();
        QVERIFY(setup->CmdICAO->isEnabled());
        setup->CmdICAO_Click();
        auto* icao = Forms::get<frmICAO>();
        QVERIFY(icao);
        // The whole run, with search, copy and archive, is over when this call returns, so the
        // results can be checked straight away.
        icao->Command1_Click();

        QCOMPARE(unpacked(QStringLiteral("QL.ql")), index);
        // o.oco is the working copy that goes into the archive; it must not stay behind.
        QVERIFY(!QFile::exists(QStringLiteral("o.oco")));
        // The outer parentheses keep the comma inside the braces from splitting the macro's
        // arguments. List1 holds the drives walked, List2 the one index that passed both the name
        // and the size rule.
        QCOMPARE(icao->List1, (QStringList { drive("c"), drive("d") }));
        QCOMPARE(icao->List2, QStringList { drive("d") + QStringLiteral("/games/data/airportindex") });
        QVERIFY(icao->Label3->isVisible());
        QCOMPARE(icao->Label3->text(), QStringLiteral("Success !!"));
        QVERIFY(!icao->Label1->isVisible() && !icao->Label5->isVisible());
        QVERIFY(!icao->Command1->isVisible() && !icao->Command2->isVisible());
        QVERIFY(icao->Timer1.isActive());
        QVERIFY(!icao->Timer2.isActive());

        // At once: the marks and a disabled button; its caption turns grey when the utility goes.
        QVERIFY(setup->Label21->isVisible() && setup->Label22->isVisible() && setup->Line1->isVisible()
            && setup->Line2->isVisible() && setup->Line3->isVisible());
        QVERIFY(!setup->CmdICAO->isEnabled());
        QVERIFY(ShownCaptionColour(setup->CmdICAO) != std::optional<quint32>(colours::Grey));
        // Called in place of the six-second wait. This handler closes the utility and lets the
        // set-up button's caption turn grey.
        icao->Timer1_Timer();
        QCOMPARE(ShownCaptionColour(setup->CmdICAO), std::optional<quint32>(colours::Grey));
        QVERIFY(!Forms::isLoaded(QStringLiteral("frmICAO")));
        QVERIFY(Forms::isLoaded(QStringLiteral("FrmSetup")));

        // The database readers find it.
        AirportDatabase db;
        // Reads QL.ql from the current folder, the one the utility has just written. K7 is the
        // eighth record, so its index counted from 0 is 7.
        QVERIFY(db.loadFromProgramFolder());
        QCOMPARE(db.findByIcao(u"K7"), 7);
    }

    // A good index lies on drive c, so a search that ran would have produced QL.ql. Its absence,
    // with Command1 still showing, proves that the click did nothing while the WaitScope was
    // alive.
    void heldBackWhileAWaitIsOpen()
    {
        QVERIFY(testsupport::writeBytes(drive("c") + QStringLiteral("/AirportIndex"), bigIndex()));
        auto* icao = qobject_cast<frmICAO*>(Forms::show(QStringLiteral("frmICAO")));
        {
            const WaitScope waiting;
            icao->Command1_Click();
        }
        QVERIFY(icao->Command1->isVisible());
        QVERIFY(!QFile::exists(QStringLiteral("QL.ql")));
    }

    void stillWorkingText()
    {
        auto* icao = qobject_cast<frmICAO*>(Forms::show(QStringLiteral("frmICAO")));
        // Shown by hand because no search runs here; the handler's job is to exchange Label1 for
        // Label5.
        icao->Label1->show();
        icao->Timer2_Timer();
        QVERIFY(!icao->Label1->isVisible());
        QVERIFY(icao->Label5->isVisible());
        QCOMPARE(icao->Label5->text(), QStringLiteral("Please wail ... still working"));
    }

    void notFound()
    {
        // Large enough to pass the size rule, so the name alone must rule it out: "AirportIndex"
        // has to be the whole file name, not the start of one.
        QVERIFY(testsupport::writeBytes(drive("c") + QStringLiteral("/AirportIndex.bak"), bigIndex()));
        QVERIFY(testsupport::writeBytes(QStringLiteral("QL.ql"), "old archive"));
        auto* icao = qobject_cast<frmICAO*>(Forms::show(QStringLiteral("frmICAO")));
        icao->Command1_Click();
        QVERIFY(!Forms::isLoaded(QStringLiteral("frmICAO")));
        auto* notice = Forms::get<FrmMsgBox>();
        QVERIFY(notice);
        QCOMPARE(notice->Label4->text(), QStringLiteral("Unable to do this ... Please see help"));
        // A search that finds nothing must leave an earlier archive as it was.
        QCOMPARE(testsupport::readBytes(QStringLiteral("QL.ql")), QByteArray("old archive"));
        // Hidden files are listed too, so a scratch file whose name starts with a dot would also
        // be noticed.
        QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("QL.ql") });
    }

    // Each row stops the run at a different step. The utility closes in all three, but FrmMsgBox
    // comes up only where notice is true: a failed archive step ends without it.
    void failures_data()
    {
        QTest::addColumn<QString>("blocked"); // a folder in the way of this file of the program folder
        QTest::addColumn<qint64>("indexSize"); // a sparse index of this size; 0 for a real one
        QTest::addColumn<bool>("notice");
        QTest::newRow("the copy cannot be written") << "o.oco" << qint64(0) << true;
        QTest::newRow("the archive cannot be written") << "QL.ql" << qint64(0) << false;
        QTest::newRow("an index just past what the readers take") << "" << kLargestMemberBytes + 1 << true;
    }
    void failures()
    {
        QFETCH(QString, blocked);
        QFETCH(qint64, indexSize);
        QFETCH(bool, notice);
        const QString index = drive("c") + QStringLiteral("/AirportIndex");
        // For a sized row the file is first made empty and then stretched with resize, which gives
        // it its length without writing that much data.
        QVERIFY(testsupport::writeBytes(index, indexSize ? QByteArray() : bigIndex()));
        if (indexSize) {
            QFile sparse(index);
            QVERIFY(sparse.open(QIODevice::ReadWrite) && sparse.resize(indexSize));
        }
        // Writing "keep" below the blocked name turns that name into a folder. Because the folder
        // is not empty, it can be neither replaced by a file nor removed as a simple leftover.
        if (!blocked.isEmpty())
            QVERIFY(testsupport::writeBytes(blocked + QStringLiteral("/keep"), "in the way"));
        FrmSetup* setup = openSetup();
        // Taken before the run: a failure must leave the set-up button as it was found, whichever
        // state that was.
        const bool enabled = setup->CmdICAO->isEnabled();
        setup->CmdICAO_Click();
        Forms::get<frmICAO>()->Command1_Click();

        QVERIFY(!Forms::isLoaded(QStringLiteral("frmICAO")));
        QCOMPARE(Forms::isLoaded(QStringLiteral("FrmMsgBox")), notice);
        QCOMPARE(setup->CmdICAO->isEnabled(), enabled);
        // Nothing but what was there: no archive, no copy, no scratch file.
        const QStringList before = blocked.isEmpty() ? QStringList() : QStringList { blocked };
        QCOMPARE(QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    }

    // The utility marks the set-up window on success, but that window may be gone by then. The run
    // must still write the archive, show Label3 and close from its timer.
    void setupLeftDuringTheSearch()
    {
        QVERIFY(testsupport::writeBytes(drive("c") + QStringLiteral("/something"), "x"));
        QVERIFY(testsupport::writeBytes(drive("d") + QStringLiteral("/AirportIndex"), bigIndex()));
        FrmSetup* setup = openSetup();
        setup->CmdICAO_Click();
        // Saved and left while the search walks the drives.
        QTimer::singleShot(0, [] { Forms::unload(QStringLiteral("FrmSetup")); });
        auto* icao = Forms::get<frmICAO>();
        icao->Command1_Click();
        QVERIFY(!Forms::isLoaded(QStringLiteral("FrmSetup")));
        QVERIFY(QFile::exists(QStringLiteral("QL.ql")));
        QVERIFY(icao->Label3->isVisible());
        icao->Timer1_Timer();
        QVERIFY(!Forms::isLoaded(QStringLiteral("frmICAO")));
    }

    // Here the utility itself is unloaded while its own click handler is still running. The
    // handler must return without finishing the job, so no QL.ql appears, and flushPendingDeletes
    // then carries out the deletions still queued.
    void everyWindowUnloadedDuringTheSearch()
    {
        QVERIFY(testsupport::writeBytes(drive("c") + QStringLiteral("/something"), "x"));
        QVERIFY(testsupport::writeBytes(drive("d") + QStringLiteral("/AirportIndex"), bigIndex()));
        openSetup()->CmdICAO_Click();
        QTimer::singleShot(0, [] { UnloadAllForms(); });
        Forms::get<frmICAO>()->Command1_Click();
        flushPendingDeletes();
        QVERIFY(Forms::all().isEmpty());
        QVERIFY(!QFile::exists(QStringLiteral("QL.ql")));
    }

    void leftoversGoAtLoad()
    {
        // The name of a scratch file from a broken-off write: a dot, the target's name, a varying
        // part and the ending .quenlo-tmp. Loading the window is enough to remove it, with no
        // button pressed, and a file with another name stays.
        QVERIFY(testsupport::writeBytes(QStringLiteral(".QL.ql.k3x9.quenlo-tmp"), "half"));
        QVERIFY(testsupport::writeBytes(QStringLiteral("keep.txt"), "mine"));
        Forms::show(QStringLiteral("frmICAO"));
        QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("keep.txt") });
    }

    // Calls the import directly, without the window. The size rule belongs to the search, not to
    // the import: a 12-byte index is accepted here.
    void importReplacesTheOldArchiveOnlyWhenWhole()
    {
        QVERIFY(testsupport::writeBytes(QStringLiteral("first"), "first|||||\r\n"));
        QCOMPARE(importAirportIndex(QStringLiteral("first"), QDir::currentPath()), AirportIndexImport::Done);
        const QByteArray old = testsupport::readBytes(QStringLiteral("QL.ql"));
        QString error;
        // The source is missing, so the run ends at the copy, before the archive is touched. The
        // error text is filled in, the old archive keeps its bytes and no o.oco remains.
        QCOMPARE(
            importAirportIndex(QStringLiteral("missing"), QDir::currentPath(), &error), AirportIndexImport::CopyFailed);
        QVERIFY(!error.isEmpty());
        QCOMPARE(testsupport::readBytes(QStringLiteral("QL.ql")), old);
        QVERIFY(!QFile::exists(QStringLiteral("o.oco")));
        QVERIFY(testsupport::writeBytes(QStringLiteral("second"), "second|||||\r\n"));
        QCOMPARE(importAirportIndex(QStringLiteral("second"), QDir::currentPath()), AirportIndexImport::Done);
        // The second import replaces the member; the first text is not kept beside it.
        QCOMPARE(unpacked(QStringLiteral("QL.ql")), QByteArray("second|||||\r\n"));
    }

private:
    FrmSetup* openSetup() { return qobject_cast<FrmSetup*>(Forms::show(QStringLiteral("FrmSetup"))); }
    // Builds the path and nothing more; init creates the drive folders themselves.
    QString drive(const QString& name) const { return m_drives->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_program;
    std::unique_ptr<QTemporaryDir> m_drives;
    std::unique_ptr<platform::FakeDriveRoots> m_roots;
    QString m_oldCurrent;
};

// Windows are shown here, so the tests need the full application object that this macro creates.
QTEST_MAIN(TestFrmICAO)
#include "tst_frmICAO.moc"
