// The plan creator window: its loading stages and failures, the leg panels, Make New Plan and
// leaving it, driven through its handlers and controls.

#include "authoring/creator/FrmLeavePlan.h"
#include "authoring/creator/FrmNewPlan.h"
#include "frame/windows/FrmMsgBox2.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/VbColour.h"
#include "frame/kit/button.h"
#include "mapview/database/ZipArchive.h"
#include "traffic/window/frmSG.h"

#include "authoring/creator/CreatorFixture.h"
#include "support/AuthoringWindows.h"
#include "support/ProgramFolder.h"
#include "support/Notices.h"

#include <QtTest>

#include <ctime>
#include <memory>

namespace {

// Drives the real creator window through its own handlers and controls and checks what a user
// would see. Each test starts in a new program folder with lists written by init, opens the
// window, which reads them while loading, and then fills fields, clicks and reads texts, leg
// numbers and notices back. Lists or a database must therefore be in place before the window
// opens. Some results live in module variables such as LegsChanged and ExtraLegs, which init
// resets for every test. The aircraft below are three lines with an empty one among them.
const QStringList kAircraft { "AC#4000,450,\"Seattle Shuttle 737\"", "", "AC#12,250,\"Piper Cub\"",
    "AC#3,300,  \"Dash 8\"" };
// Ten codes and one empty line. Several tests rely on the elevations written last on the lines,
// such as 433 for KSEA and 10000 for KLXV.
const QStringList kAirports { "KSEA,N47*26.94',W122*18.50',00433", "KPDX,N45*35.32',W122*35.83',00030", "",
    "KBOI,N43*33.87',W116*13.37',02871", "KDEN,N39*51.70',W104*40.38',05431", "KJFK,N40*38.42',W073*46.72',00013",
    "KLAX,N33*56.55',W118*24.48',00125", "KLXV,N39*13.23',W106*18.98',10000", "EGLL,N51*28.65',W000*27.68',00083",
    "LFPG,N49*00.57',E002*32.87',00392", "KORD,N41*58.63',W087*54.52',00668" };

} // namespace

using creatorfixture::chooseAircraft;
using creatorfixture::fillSeattleHead;
using creatorfixture::chooseCode;
using creatorfixture::leaveCreatorFolder;
using creatorfixture::openCreator;

class TestFrmNewPlan : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> m_folder;

    // This test's lists, with blank lines among them, or the given ones.
    void writeLists(const QStringList& aircraft = kAircraft, const QStringList& airports = kAirports)
    {
        // Needs the folder made by init. A test that calls it again for other lists has to do so
        // before it opens the window.
        creatorfixture::writeLists(*m_folder, aircraft, airports);
    }
    // A worked three-leg plan: Seattle, Portland, Boise, with hourly frequency.
    static void fillSeattleTour(FrmNewPlan* w)
    {
        fillSeattleHead(w);
        // Leg 1 comes from the head, so a window with one slot has legs 1 and 2, and one added leg
        // makes three. The airport of a slot is where its leg starts and so also where the leg
        // before it ends.
        w->CmdAdd_Click();
        const struct {
            const char* airport;
            const char* hour;
            const char* minute;
            bool am;
            const char* level;
            const char* flight;
        } legs[] = { { "KPDX", "10", "15", true, "240", "102" }, { "KBOI", "2", "45", false, "330", "103" } };
        for (int slot = 1; slot <= 2; ++slot) {
            const auto& leg = legs[slot - 1];
            chooseCode(w, &w->LstFlyTo.at(slot), QLatin1String(leg.airport));
            w->TxtReturn.at(slot).setText(QLatin1String(leg.hour));
            w->TxtReturn2.at(slot).setText(QLatin1String(leg.minute));
            (leg.am ? w->OptAM2.at(slot) : w->OptPM2.at(slot)).setChecked(true);
            w->TxtLevel2.at(slot).setText(QLatin1String(leg.level));
            w->OptRegNum2.at(slot).setChecked(true);
            w->TxtFlight2.at(slot).setText(QLatin1String(leg.flight));
        }
    }
    static QPoint topOf(FrmNewPlan* w, int slot) { return w->CmdLeg.at(slot).pos(); }

private slots:
    void initTestCase()
    {
        // Forms go and others are opened within the same run, so the going of the last one gets a
        // handler that does nothing.
        Forms::setOnLastFormGone([] {});
        registerFrameTrafficAndAuthoringForms();
    }
    void init()
    {
        m_folder = std::make_unique<ProgramFolder>();
        writeLists();
        resetModuleVars();
        // POSIX zone texts count west of Greenwich as positive: UTC+8 is eight hours behind GMT.
        // tzset makes the C library take the new value.
        qputenv("TZ", "UTC+8");
        tzset();
    }
    void cleanup()
    {
        leaveCreatorFolder(m_folder);
        qunsetenv("TZ");
        tzset();
    }

    void loadsItsLists()
    {
        FrmNewPlan* w = openCreator();
        QVERIFY(w);
        QCOMPARE(w->LstAircraft->count(), 3);
        QCOMPARE(w->LstAircraft->item(0)->text(), QStringLiteral("Dash 8"));
        // The key list's items keep the blanks before the title; the shown title does not.
        QCOMPARE(w->LstAircraft3.first(), QStringLiteral("  Dash 8 ,AC#3"));
        QCOMPARE(w->airportCodes()->rowCount(), 10);
        // The label says one less than the number of codes: ten rows here, 9 in the text.
        QCOMPARE(w->Label63->text(), QStringLiteral("9 Airports"));
        // The airport lists share one model, so the codes are held once however many leg panels
        // there are.
        QCOMPARE(w->LstFlyTo.at(1).model(), w->LstDepart->model());
        QCOMPARE(w->CmbPercent->count(), 100);
        QCOMPARE(w->Label50->text(), QString());
        QVERIFY(w->Label8->isVisibleTo(w));
        QCOMPARE(w->CmdLeg.at(1).text(), QStringLiteral("2"));
        QCOMPARE(w->CmdLeg.at(1).pos().y(), twipsToPixels(2075));
        QVERIFY(!w->mnuDocs->isEnabled());
        QCOMPARE(w->AirportInfoAvail, QString());
        QVERIFY(w->CmdAdd->isEnabled());
        // The last remaining slot cannot be deleted, and there is nothing to write before a plan
        // is made.
        QVERIFY(!w->CmdDelLeg->isEnabled());
        QVERIFY(!w->CmdNewFile->isEnabled());
        QCOMPARE(ShownCaptionColour(w->CmdReturn).value_or(0), colours::Blue);
        QVERIFY(w->elevations().elevation(QStringLiteral("KLXV")) == 10000);
    }

    void withAirportDatabase()
    {
        m_folder->write(QStringLiteral("src.oco"), "United States|Washington|Seattle|Seattle Tacoma Intl|KSEA|\r\n");
        // The database is a ZIP archive made on the spot from one record, and has to exist before
        // the window loads.
        QVERIFY(ZipArchiver::write(m_folder->path(QStringLiteral("QL.ql")), m_folder->path(QStringLiteral("src.oco"))));
        FrmNewPlan* w = openCreator();
        QVERIFY(w);
        QCOMPARE(w->AirportInfoAvail, QStringLiteral("YES"));
        QVERIFY(w->ToolTipsReady);
        QVERIFY(w->mnuDocs->isEnabled());
        QVERIFY(w->Label68->isVisibleTo(w));
        QCOMPARE(w->LstICAO.size(), 1);
    }

    void brokenDatabaseIsSilent()
    {
        // A file that is no archive counts as having no database: the window opens and Make New
        // Plan stays enabled.
        m_folder->write(QStringLiteral("QL.ql"), "not a zip");
        FrmNewPlan* w = openCreator();
        QVERIFY(w);
        QCOMPARE(w->AirportInfoAvail, QString());
        QVERIFY(!w->mnuDocs->isEnabled());
        QVERIFY(w->CmdMakeLeg->isEnabled());
    }

    void loadFailures_data()
    {
        QTest::addColumn<QStringList>("aircraft");
        QTest::addColumn<QStringList>("airports");
        QTest::addColumn<bool>("writeAirports");
        // Unlike an empty line, which is skipped, a line of blanks is refused.
        QTest::newRow("line of blanks") << QStringList { "   " } << kAirports << true;
        QTest::newRow("no quote") << QStringList { "AC#1,200,Cub" } << kAirports << true;
        QTest::newRow("airports all empty") << kAircraft << QStringList { "", "" } << true;
        // Here the file exists with nothing in it; the next row has the same list but removes the
        // file.
        QTest::newRow("airports of zero bytes") << kAircraft << QStringList {} << true;
        QTest::newRow("no airport list") << kAircraft << QStringList {} << false;
    }
    void loadFailures()
    {
        QFETCH(QStringList, aircraft);
        QFETCH(QStringList, airports);
        QFETCH(bool, writeAirports);
        writeLists(aircraft, airports);
        if (!writeAirports)
            QFile::remove(m_folder->plans() + QStringLiteral("/Airports.txt"));
        QVERIFY(!openCreator());
        // On failure openCreator gives no window, and the main window is there with the one
        // message used for all rows.
        QVERIFY(Forms::isLoaded(QStringLiteral("frmSG")));
        QCOMPARE(noticeText(), QString::fromLatin1(kCreatorLoadFailed));
    }

    void emptyAircraftListLoads()
    {
        writeLists({}, kAirports);
        FrmNewPlan* w = openCreator();
        QVERIFY(w);
        QCOMPARE(w->LstAircraft->count(), 0);
    }

    void makesTheWorkedPlan()
    {
        FrmNewPlan* w = openCreator();
        fillSeattleTour(w);
        w->CmdMakeLeg_Click();
        const QStringList lines = w->TxtResult->toPlainText().split(QLatin1Char('\n'));
        // Three groups of six fields follow the five of the head. With eight hours added, 7:30 AM
        // gives 15:30, 10:15 AM gives 18:15 and 2:45 PM, which is 14:45, gives 22:45. The last
        // airport is KSEA, where the tour began.
        QCOMPARE(lines.value(0).remove(QLatin1Char('\r')),
            QStringLiteral("AC#4000,N512RW,50%,24Hr,IFR,15:30:00,00:00:00,120,R,101,KPDX,18:15:00,00:00:00,240,F,102,"
                           "KBOI,22:45:00,00:00:00,330,F,103,KSEA"));
        QVERIFY(lines.value(1).startsWith(QStringLiteral("//3") + kCreatorMark + QStringLiteral(" (")));
        QVERIFY(lines.value(1).endsWith(QStringLiteral(") Plan entry above: Morning shuttle")));
        QVERIFY(w->TxtResultA.contains(QStringLiteral("//") + kAppendedMark));
        QVERIFY(w->CmdNewFile->isEnabled());
        QVERIFY(w->CmdAppend->isEnabled());
        QCOMPARE(NoCommentsNote, QStringLiteral("False"));
        QVERIFY(!LegsChanged);
    }

    // Each time of a weekly plan carries the day of its own GMT time.
    void weeklyPlanAcrossMidnight()
    {
        qputenv("TZ", "UTC+5");
        tzset();
        FrmNewPlan* w = openCreator();
        fillSeattleTour(w);
        w->CmbFreq->setCurrentText(QStringLiteral("Sun"));
        w->TxtStart->setText(QStringLiteral("11"));
        w->OptPM->setChecked(true);
        w->CmdMakeLeg_Click();
        const QStringList fields = w->TxtResult->toPlainText().section(QLatin1Char('\r'), 0, 0).split(QLatin1Char(','));
        // Five head fields and 3 legs of 6 make 23, so a leg's first time is at 5 + 6n: 5 for leg
        // 1 and 11 for leg 2.
        QCOMPARE(fields.size(), 23);
        QCOMPARE(fields.at(3), QStringLiteral("WEEK"));
        // 11:30 PM on Sunday plus five hours is 04:30 on Monday, day 1; leg 2 at 10:15 AM gives
        // 15:15, still Sunday, day 7.
        QCOMPARE(fields.at(5), QStringLiteral("1/04:30:00"));
        QCOMPARE(fields.at(6), QStringLiteral("1/00:00:00"));
        QCOMPARE(fields.at(11), QStringLiteral("7/15:15:00"));
    }

    void noLimitOnTheAirportList()
    {
        QStringList airports;
        // Three digits in base 36 give 46656 values, enough for 40000 different codes of four
        // characters.
        for (int i = 0; i < 40000; ++i)
            airports << QStringLiteral("X%1,N47*26.94',W122*18.50',00100").arg(i, 3, 36, QLatin1Char('0'));
        writeLists(kAircraft, airports);
        FrmNewPlan* w = openCreator();
        QVERIFY(w);
        QCOMPARE(w->airportCodes()->rowCount(), 40000);
        QCOMPARE(w->Label63->text(), QStringLiteral("39999 Airports"));
    }

    // The chosen title gives the key of its own line, whatever order the key list has.
    void titleKeepsItsKey()
    {
        FrmNewPlan* w = openCreator();
        fillSeattleTour(w);
        chooseAircraft(w, QStringLiteral("Dash 8"));
        w->CmdMakeLeg_Click();
        QVERIFY(w->TxtResult->toPlainText().startsWith(QStringLiteral("AC#3,")));
    }

    void failedChecks_data()
    {
        QTest::addColumn<int>("what");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("redLabel");
        QTest::newRow("nothing chosen") << 0 << "Please select aircraft"
                                        << "Label7";
        QTest::newRow("hour that is no clock time") << 1 << "Depart hour must be between 1 - 12"
                                                    << "Label11";
        QTest::newRow("leg 3 airport") << 2 << "Please select leg 3 airport"
                                       << "Label6";
        // The level is in hundreds of feet: 3 is 300 ft, below the 433 ft of KSEA.
        QTest::newRow("below the airport") << 3 << "FL 300 ft. for leg 1 is below KSEA elev of 433 ft."
                                           << "Label14";
    }
    void failedChecks()
    {
        QFETCH(int, what);
        QFETCH(QString, message);
        QFETCH(QString, redLabel);
        FrmNewPlan* w = openCreator();
        // 0 leaves the window empty; each other value spoils one field of a plan that would pass.
        if (what > 0)
            fillSeattleTour(w);
        if (what == 1)
            w->TxtStart->setText(QStringLiteral("1."));
        if (what == 2)
            w->LstFlyTo.at(2).clearSelection();
        if (what == 3)
            w->TxtLevel->setText(QStringLiteral("3"));
        // A failed check must clear the earlier result, so that an old entry cannot be taken for
        // the new plan.
        w->TxtResult->setPlainText(QStringLiteral("old"));
        w->CmdMakeLeg_Click();
        QCOMPARE(noticeText(), message);
        QCOMPARE(w->TxtResult->toPlainText(), QString());
        QVERIFY(!w->CmdNewFile->isEnabled());
        auto* label = w->findChild<QLabel*>(redLabel);
        QVERIFY(label);
        QCOMPARE(label->palette().color(QPalette::WindowText), vbColour(colours::Red));
        // The panel with the fault is selected: leg 3 sits in slot 2, and CurLeg counts slots.
        if (what == 2)
            QCOMPARE(w->CurLeg, 2);
        // A corrected hour takes the red away at once, without another Make New Plan.
        if (what == 1) {
            w->TxtStart->setText(QStringLiteral("7"));
            QCOMPARE(label->palette().color(QPalette::WindowText), vbColour(0x404040));
        }
    }

    // Two lines of one code: the elevation is that of the line whose item "<code> <last five
    // characters>" sorts first, here the second line ("HKNY ,6250" before "HKNY 61',0").
    void elevationOfTheFirstSortedItem()
    {
        writeLists(kAircraft,
            kAirports + QStringList { "HKNY,N0*01.98',E37*01.61',0", "HKNY,S0*03.74',E37*02.46',6250" });
        FrmNewPlan* w = openCreator();
        fillSeattleTour(w);
        chooseCode(w, w->LstDepart, QStringLiteral("HKNY"));
        // Level 50 is 5000 ft: below 6250, but above the 0 of the other HKNY line, so the message
        // shows which line was used.
        w->TxtLevel->setText(QStringLiteral("50"));
        w->CmdMakeLeg_Click();
        QCOMPARE(noticeText(), QStringLiteral("FL 5000 ft. for leg 1 is below HKNY elev of 6250 ft."));
        QCOMPARE(w->TxtResult->toPlainText(), QString());
    }

    void addLegAfterAndBefore()
    {
        FrmNewPlan* w = openCreator();
        w->CmdAdd_Click();
        QCOMPARE(w->CurLeg, 2);
        QCOMPARE(w->Label50->text(), QStringLiteral("Leg 3 --> Return"));
        QCOMPARE(topOf(w, 1).y(), twipsToPixels(1870));
        QCOMPARE(topOf(w, 2).y(), twipsToPixels(2176));
        w->CmdLeg_Click(1);
        QCOMPARE(w->Label50->text(), QStringLiteral("Leg 2 --> Leg 3"));
        QVERIFY(LegsChanged);
        QVERIFY(!w->CmdEdit->isEnabled());

        // Before the selected leg 2: slot 3 holds the new leg 2, the others move up.
        w->OptAddBefore->setChecked(true);
        w->CmdAdd_Click();
        QCOMPARE(w->legs.legNumbers(), QStringLiteral("342"));
        QCOMPARE(topOf(w, 3).y(), twipsToPixels(1720));
        // This flight number marks the panel, so it can be followed when the slots are put in
        // order.
        w->TxtFlight2.at(3).setText(QStringLiteral("777"));
        w->CmdMakeLeg_Click(); // fails at its checks, after the legs were put back in order
        QCOMPARE(w->legs.legNumbers(), QStringLiteral("234"));
        // The new leg moved from slot 3 to slot 1 with its contents. LegsChanged is false again
        // although the checks failed, since the order was restored first.
        QCOMPARE(w->TxtFlight2.at(1).text(), QStringLiteral("777"));
        QCOMPARE(topOf(w, 1).y(), twipsToPixels(1720));
        QVERIFY(!LegsChanged);
    }

    void legLimits()
    {
        FrmNewPlan* w = openCreator();
        for (int i = 0; i < 6; ++i)
            w->CmdAdd_Click();
        QCOMPARE(ExtraLegs, 6);
        QVERIFY(!w->CmdAdd->isEnabled());
        // A direct call gets past the disabled button; the handler has to keep the limit itself.
        w->CmdAdd_Click();
        QCOMPARE(w->legs.slotCount(), 7);
        for (int slot = 1; slot <= 7; ++slot)
            QCOMPARE(w->LstFlyTo.at(slot).model(), w->LstDepart->model());
    }

    void deleteLeg()
    {
        FrmNewPlan* w = openCreator();
        w->CmdAdd_Click();
        w->CmdAdd_Click();
        w->TxtFlight2.at(1).setText(QStringLiteral("2"));
        w->TxtFlight2.at(3).setText(QStringLiteral("4"));
        chooseCode(w, &w->LstFlyTo.at(3), QStringLiteral("KDEN"));
        w->CmdLeg_Click(2);
        w->CmdDelLeg_Click();
        // Deleting slot 2 moves the contents of slot 3, flight and airport, down into it, and the
        // selection goes to slot 1.
        QCOMPARE(w->legs.slotCount(), 2);
        QCOMPARE(w->legs.legNumbers(), QStringLiteral("23"));
        QCOMPARE(ExtraLegs, 1);
        QCOMPARE(w->TxtFlight2.at(1).text(), QStringLiteral("2"));
        QCOMPARE(w->TxtFlight2.at(2).text(), QStringLiteral("4"));
        QCOMPARE(w->LstFlyTo.at(2).currentIndex().data().toString(), QStringLiteral("KDEN"));
        QVERIFY(!w->LstFlyTo.at(1).selectionModel()->hasSelection());
        QCOMPARE(w->CurLeg, 1);
        QVERIFY(w->CmdDelLeg->isEnabled());
        w->CmdDelLeg_Click();
        QVERIFY(!w->CmdDelLeg->isEnabled());
        QCOMPARE(w->legs.legNumbers(), QStringLiteral("2"));
        // A lone button left by a delete has its top at 2040, not at the 2075 of loading.
        QCOMPARE(topOf(w, 1).y(), twipsToPixels(2040));
        QCOMPARE(w->TxtFlight2.at(1).text(), QStringLiteral("4"));
    }

    void heldBackWhileWaiting()
    {
        FrmNewPlan* w = openCreator();
        // While the leave question waits, leg commands change nothing.
        QTimer::singleShot(0, this, [w] {
            w->CmdAdd_Click();
            if (auto* q = Forms::get<FrmLeavePlan>())
                q->Command4->click();
        });
        // This call returns only after the question is answered, so the timer that answers it has
        // to be set before. Command4 is No.
        w->CmdReturn_Click();
        QCOMPARE(w->legs.slotCount(), 1);
        QVERIFY(Forms::get<FrmNewPlan>());
    }

    // A new user's road: the main window's "Run plan creator", a three-leg plan, and back.
    void fromTheMainWindowAndBack()
    {
        auto* main = qobject_cast<frmSG*>(Forms::show(QStringLiteral("frmSG")));
        QVERIFY(main);
        main->dispatchCommand(QStringLiteral("RunCreate"));
        QTRY_VERIFY(!Forms::isLoaded(QStringLiteral("frmSG")));
        auto* w = Forms::get<FrmNewPlan>();
        QVERIFY(w);
        // The window exists but its lists do not yet: the handler must return without a notice.
        w->CmdMakeLeg_Click(); // held back until the lists are read
        QCOMPARE(noticeText(), QString());
        QTRY_VERIFY(w->CmdAdd->isEnabled()); // both loading stages ran on their timers
        fillSeattleTour(w);
        w->CmdMakeLeg_Click();
        QVERIFY(w->TxtResult->toPlainText().startsWith(QStringLiteral("AC#4000,N512RW,50%,24Hr,IFR,15:30:00")));
        QTimer::singleShot(0, this, [] {
            if (auto* q = Forms::get<FrmLeavePlan>())
                q->Command3->click();
        });
        w->CmdReturn_Click();
        QTRY_VERIFY(Forms::isLoaded(QStringLiteral("frmSG")));
        QVERIFY(!Forms::isLoaded(QStringLiteral("FrmNewPlan")));
    }

    void returnAsks_data()
    {
        QTest::addColumn<bool>("leave");
        QTest::newRow("No keeps the creator") << false;
        QTest::newRow("Yes brings the main window back") << true;
    }
    void returnAsks()
    {
        QFETCH(bool, leave);
        FrmNewPlan* w = openCreator();
        w->TextCall->setText(QStringLiteral("N1"));
        QString question;
        QTimer::singleShot(0, this, [&question, leave] {
            auto* q = Forms::get<FrmLeavePlan>();
            QVERIFY(q);
            // The text is read before the click, since the answer closes the question.
            question = q->Label3->text();
            leave ? q->Command3->click() : q->Command4->click();
        });
        w->CmdReturn_Click();
        QCOMPARE(question, QStringLiteral("You used the plan creator without writing plan"));
        QCOMPARE(DlgAnswer, 0);
        QCOMPARE(Forms::isLoaded(QStringLiteral("FrmNewPlan")), !leave);
        QCOMPARE(Forms::isLoaded(QStringLiteral("frmSG")), leave);
        // After Yes the window is gone and w must not be used; after No the typed text must still
        // be there.
        if (!leave)
            QCOMPARE(w->TextCall->text(), QStringLiteral("N1"));
    }
};

QTEST_MAIN(TestFrmNewPlan)
#include "tst_FrmNewPlan.moc"
