// Edit Existing: plans made, saved and loaded back give the same plan line; the refusals leave
// a clean creator; the fields land where the creator shows them.

#include "authoring/AuthoringForms.h"
#include "authoring/creator/PlanReader.h"
#include "authoring/files/FrmNewFile.h"
#include "authoring/files/FrmOldFile.h"
#include "authoring/files/PlanFiles.h"
#include "frame/windows/FrameForms.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/VbColour.h"
#include "frame/kit/button.h"
#include "platform/TextFile.h"

#include "CreatorFixture.h"
#include "support/StandInForm.h"
#include "support/OpenPlanDialog.h"

#include <QtTest>

#include <ctime>

using namespace creatorfixture;

namespace {
// Sets the zone in which the creator's local times and the plan's GMT times are converted. The C
// library keeps the zone it has read, so tzset must follow the change of TZ. POSIX counts the
// hours west of Greenwich as positive: "UTC+8" is eight hours behind GMT, "UTC-5:30" five and a
// half hours ahead of it.
void setZone(const char* zone)
{
    qputenv("TZ", zone);
    tzset();
}

// A plan file of the creator's form with the given plan line and comment line.
QByteArray planFile(const QString& line, const QString& comment)
{
    // Plan line and comment line are parted by CR LF, with no line end after the comment unless
    // the caller's text brings one.
    return platform::toAnsi(line + QStringLiteral("\r\n") + comment);
}

// Five leading fields, then six for each leg: GMT time, TNG time, level, R or F, number and
// airport. Two legs make 5 + 2 * 6 = 17 fields. The last airport, KSEA, is the one the trip starts
// from.
const QString kTwoLegs = QStringLiteral("AC#4000,N512RW,50%,24Hr,IFR,15:30:00,00:00:00,120,R,101,KPDX,18:15:00,"
                                        "00:00:00,240,F,102,KSEA");
// The opening of a creator's comment line, with the leg count right after the slashes. Loading
// holds that count against the number of fields in the plan line, so the two must agree unless a
// refusal is wanted.
QString mark(int legs)
{
    return QStringLiteral("//") + QString::number(legs) + kCreatorMark;
}
} // namespace

// Most tests here write a plan file or save one from the creator, load it through CmdEdit_Click,
// then read the controls or make the plan again. The loading converts GMT to local time, so a test
// that looks at times sets its zone before it loads.
class TestEditExisting : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> m_folder;

    // Edit Existing with the open-plan dialog answered: the file picked, or Cancel.
    void editExisting(FrmNewPlan* w, const QString& file)
    {
        // CmdEdit_Click comes back only after the dialog has been answered, so the answer is
        // queued first and runs in the event loop inside that click. Queued after the click, it
        // would come too late and the test would hang.
        QTimer::singleShot(0, this, [file] {
            auto* open = Forms::get<FrmOldFile>();
            QVERIFY(open);
            // An empty file name stands for Cancel.
            if (file.isEmpty()) {
                open->Command1_Click();
                return;
            }
            // A QVERIFY that fails in here leaves just the lambda, not the test function that
            // called editExisting.
            QVERIFY(selectPlan(open, file));
            open->CmdAppend_Click();
        });
        // By the time this returns the plan is loaded or refused, so callers can check the
        // controls straight away.
        w->CmdEdit_Click();
    }
    // Writes in.txt before the creator opens and returns the creator after the load. It checks
    // nothing itself: refusals uses it too, for plans that must not load.
    FrmNewPlan* loaded(const QString& line, const QString& comment)
    {
        m_folder->write(QStringLiteral("TXT_MyPlans/in.txt"), planFile(line, comment));
        FrmNewPlan* w = openCreator();
        editExisting(w, QStringLiteral("in.txt"));
        return w;
    }

private slots:
    void initTestCase() { registerCreatorWindows(); }
    void init() { m_folder = freshCreatorFolder(); }
    void cleanup()
    {
        // The zone belongs to the whole process, so it is taken back after each test. Otherwise a
        // test that sets none would run in the zone of the one before it.
        leaveCreatorFolder(m_folder);
        qunsetenv("TZ");
        tzset();
    }

    // Made, saved, loaded back and made again: the same plan line.
    void roundTrip_data()
    {
        // The zones and hours are chosen so that the conversion to GMT and back is put to work,
        // for weekly plans also over a change of day.
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("hour");
        QTest::addColumn<bool>("am");
        QTest::addColumn<bool>("tng");
        QTest::addColumn<int>("extraLegs");
        QTest::newRow("hourly, west") << QByteArray("UTC+8") << "24Hr"
                                      << "7" << true << false << 0;
        QTest::newRow("hourly, east, half hour") << QByteArray("UTC-5:30") << "2Hr"
                                                 << "3" << true << true << 1;
        // Sunday 11 PM five hours west of GMT is already Monday in the plan, and loading has to
        // bring back Sunday.
        QTest::newRow("weekly, west, across midnight") << QByteArray("UTC+5") << "Sun"
                                                       << "11" << false << false << 1;
        // The other direction: Monday 2 AM ten hours east of GMT is still Sunday in the plan.
        QTest::newRow("weekly, east, across midnight") << QByteArray("UTC-10") << "Mon"
                                                       << "2" << true << true << 2;
        // Hour 12 with PM is noon, which must not turn into midnight. Six extra legs on top of the
        // shuttle's two make eight.
        QTest::newRow("weekly, GMT, eight legs") << QByteArray("UTC0") << "Wed"
                                                 << "12" << false << false << 6;
    }
    void roundTrip()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, frequency);
        QFETCH(QString, hour);
        QFETCH(bool, am);
        QFETCH(bool, tng);
        QFETCH(int, extraLegs);
        // Must come before the Make, which writes GMT times, and stay the same until the second
        // Make.
        setZone(zone.constData());
        FrmNewPlan* w = openCreator();
        fillShuttle(w);
        w->CmbFreq->setCurrentText(frequency);
        w->TxtStart->setText(hour);
        (am ? w->OptAM : w->OptPM)->setChecked(true);
        // The TNG boxes below are filled in whether or not the TNG is ticked, so the rows without
        // one also show that the unticked time does not upset the round trip.
        w->ChkTNG1->setChecked(tng);
        w->TxtTG1->setText(QStringLiteral("9"));
        w->TxtTG1B->setText(QStringLiteral("05"));
        w->OptTNG1PM->setChecked(true);
        // A comma parts the fields of the plan line, so one in the comment shows that the two
        // lines are read apart.
        w->TxtComment->setText(QStringLiteral("Round, trip"));
        // One code for each extra leg; a data row with more than six would read past the end.
        const char* codes[] = { "KBOI", "KDEN", "KJFK", "KLAX", "EGLL", "LFPG" };
        for (int i = 0; i < extraLegs; ++i) {
            // A leg is added by choosing the last slot and pressing Add. The slot count is read
            // again afterwards, because the new slot takes the new highest number.
            w->CmdLeg_Click(int(w->legs.slotCount()));
            w->CmdAdd_Click();
            const int s = int(w->legs.slotCount());
            chooseCode(w, &w->LstFlyTo.at(s), QLatin1String(codes[i]));
            // Gives the hours 1, 6, 11, 4, 9 and 2 for i from 0 to 5, all within the 1 to 12 of
            // the hour box. With PM on the odd ones the legs begin 1:45 AM, 6:45 PM, 11:45 AM.
            w->TxtReturn.at(s).setText(QString::number(1 + (i * 5) % 12));
            w->TxtReturn2.at(s).setText(QStringLiteral("45"));
            w->OptPM2.at(s).setChecked(i % 2 == 1);
            w->TxtLevel2.at(s).setText(QStringLiteral("350"));
            w->TxtFlight2.at(s).setText(QString::number(200 + i));
            // The first extra leg alone has a TNG, so ticked and unticked legs stand side by side
            // in one plan.
            w->ChkTNG2.at(s).setChecked(i == 0);
            w->TxtTG2.at(s).setText(QStringLiteral("3"));
            w->TxtTG2B.at(s).setText(QStringLiteral("20"));
        }
        w->CmdMakeLeg_Click();
        const QString made = planLine(w);
        // A failed Make is caught here with its notice in the message, rather than as a puzzling
        // difference further down.
        QVERIFY2(made.startsWith(QStringLiteral("AC#4000,")), qPrintable(made + noticeText()));
        w->CmdNewFile_Click();
        auto* save = Forms::get<FrmNewFile>();
        QVERIFY(save);
        save->TxtFileName->setText(QStringLiteral("trip"));
        save->CmdSave_Click();
        // The save has closed the creator, so w no longer points to a loaded form and is fetched
        // anew below.
        QVERIFY(!Forms::isLoaded(QStringLiteral("FrmNewPlan")));

        w = openCreator();
        editExisting(w, QStringLiteral("trip.txt"));
        QCOMPARE(noticeText(), QString());
        // The first leg has no slot of its own, so there is one slot fewer than legs: two legs
        // give 1, eight give 7.
        QCOMPARE(int(w->legs.slotCount()), extraLegs + 1);
        QCOMPARE(w->TxtComment->text(), QStringLiteral("Round, trip"));
        QCOMPARE(w->CmbFreq->currentText(), frequency);
        QCOMPARE(w->TxtStart->text(), hour);
        QCOMPARE(w->OptAM->isChecked(), am);
        w->CmdMakeLeg_Click();
        // The line is built again from the loaded controls alone, so a field that was lost or
        // shifted on the way shows up as a difference from the saved line.
        QCOMPARE(planLine(w), made);
    }

    void restoresTheFields()
    {
        // In this zone 15:30 GMT is 7:30 AM and the second leg's 18:15 is 10:15 AM, the times
        // compared below.
        setZone("UTC+8");
        FrmNewPlan* w = loaded(kTwoLegs, mark(2) + QStringLiteral(" (d) Plan entry above: a, b, c"));
        // The file holds just the key AC#4000; the title comes from the aircraft list.
        QCOMPARE(w->LstAircraft->currentItem()->text(), QStringLiteral("Seattle Shuttle 737"));
        QCOMPARE(w->TextCall->text(), QStringLiteral("N512RW"));
        QCOMPARE(w->CmbPercent->currentText(), QStringLiteral("50"));
        QCOMPARE(w->CmbFreq->currentText(), QStringLiteral("24Hr"));
        QCOMPARE(selected(w, w->LstDepart), QStringLiteral("KSEA")); // the comment's commas moved nothing
        QCOMPARE(w->TxtSrch1->text(), QStringLiteral("KSEA"));
        QCOMPARE(w->TxtStart->text(), QStringLiteral("7"));
        QCOMPARE(w->TxtStart2->text(), QStringLiteral("30"));
        QVERIFY(w->OptAM->isChecked());
        // The R of the first leg ticks OptCallsign, and the F of the second leg ticks OptRegNum2
        // in slot 1.
        QVERIFY(w->OptCallsign->isChecked());
        QCOMPARE(selected(w, &w->LstFlyTo.at(1)), QStringLiteral("KPDX"));
        QCOMPARE(w->TxtReturn.at(1).text(), QStringLiteral("10"));
        QCOMPARE(w->TxtReturn2.at(1).text(), QStringLiteral("15"));
        QVERIFY(w->OptRegNum2.at(1).isChecked());
        QCOMPARE(w->TxtLevel2.at(1).text(), QStringLiteral("240"));
        // The box gets what follows "Plan entry above: ", without the leg count and the mark.
        QCOMPARE(w->TxtComment->text(), QStringLiteral("a, b, c"));
        // Once per opening.
        QVERIFY(!w->CmdEdit->isEnabled());
        // isVisibleTo asks whether the label would show if the creator did, so the answer does not
        // hang on the window being on screen.
        QVERIFY(w->Label59->isVisibleTo(w));
        QVERIFY(!w->CboLegs->isEnabled());
        QVERIFY(w->CmdLeg.at(1).isVisibleTo(w));
        // The lines that the first loading stage shows stay.
        for (const QFrame* line : { w->Line14, w->Line15, w->Line16 })
            QVERIFY2(line->isVisibleTo(w), qPrintable(line->objectName()));
        QVERIFY(w->CmdAdd->isEnabled());
        QVERIFY(!w->CmdDelLeg->isEnabled());
        // Blue is the caption after a load; refusals expects Green when the plan was turned down.
        QCOMPARE(ShownCaptionColour(w->CmdReturn).value_or(0), colours::Blue);
    }

    void fieldCases_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("slotCount");
        QTest::addColumn<QString>("commentBox");
        // Weekly times carry a day number before the slash. Day 3 is Wednesday, and 14:30 GMT one
        // hour east is 3:30 PM on the same day.
        const QString week = QStringLiteral("AC#12,N1,5%,WEEK,IFR,3/14:30:00,3/00:00:00,50,R,1,KPDX,3/16:00:00,"
                                            "3/00:00:00,60,R,2,KSEA");
        QTest::newRow("week plan an hour east") << QByteArray("UTC-1") << week << mark(2) + " (d) Plan entry above: x"
                                                << "Wed"
                                                << "3:30 PM" << 1 << "x";
        // 10:45 GMT plus 5:30 is 16:15, shown as 4:15 PM. The comment has "above:" without "Plan
        // entry", and the text after it is still found.
        QTest::newRow("half-hour zone") << QByteArray("UTC-5:30") << QString(kTwoLegs).replace("15:30:00", "10:45:00")
                                        << mark(2) + " (d) above: y"
                                        << "24Hr"
                                        << "4:15 PM" << 1 << "y";
        // The sentence for a plan without a comment is not taken for one: the box shows its
        // prompt.
        QTest::newRow("no comment") << QByteArray("UTC0") << kTwoLegs
                                    << mark(2) + " (d) No comments for plan entry above "
                                    << "24Hr"
                                    << "3:30 PM" << 1 << "Type Comments Here";
        // The comment starts after the first "above:", so a later one that the user typed stays
        // part of the text.
        QTest::newRow("typed Plan entry above:")
            << QByteArray("UTC0") << kTwoLegs << mark(2) + " (d) Plan entry above: see above: z"
            << "24Hr"
            << "3:30 PM" << 1 << "see above: z";
        // The comment typed by the user looks like a mark for five legs. The count must come from
        // the real mark, 3, which fits the 5 + 3 * 6 = 23 fields and gives two slots. One TNG time
        // also has its prefix here.
        QTest::newRow("//3 found before //5")
            << QByteArray("UTC0")
            << QStringLiteral("AC#12,N1,5%,1Hr,IFR,01:00:00,00:00:00,50,R,1,KPDX,02:00:00,00:00:00,60,R,2,KBOI,"
                              "03:00:00,TNG04:00:00,70,F,3,KSEA")
            << mark(3) + " (d) Plan entry above: " + mark(5) << "1Hr"
            << "1:00 AM" << 2 << mark(5);
    }
    void fieldCases()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, line);
        QFETCH(QString, comment);
        QFETCH(QString, frequency);
        QFETCH(QString, time);
        QFETCH(int, slotCount);
        QFETCH(QString, commentBox);
        setZone(zone.constData());
        FrmNewPlan* w = loaded(line, comment);
        QCOMPARE(noticeText(), QString());
        QCOMPARE(w->CmbFreq->currentText(), frequency);
        // Hour, minute and half of the day are joined so that one comparison covers the whole time
        // shown.
        QCOMPARE(QStringLiteral("%1:%2 %3")
                     .arg(w->TxtStart->text(), w->TxtStart2->text(), w->OptAM->isChecked() ? "AM" : "PM"),
            time);
        QCOMPARE(int(w->legs.slotCount()), slotCount);
        QCOMPARE(w->TxtComment->text(), commentBox);
    }

    // Between the open dialog and the reading of the plan the creator waits a second, its event
    // loop running (it paints) and its controls taking no input.
    void waitsASecondTakingNoInput()
    {
        setZone("UTC0");
        m_folder->write(QStringLiteral("TXT_MyPlans/in.txt"), planFile(kTwoLegs, mark(2) + QStringLiteral(" (d) Plan entry above: x")));
        FrmNewPlan* w = openCreator();
        QElapsedTimer clock;
        QTimer during; // destroyed with the test, so it cannot fire after it
        // Fires at most once, so the typing and the click below are not repeated while the creator
        // goes on loading.
        during.setSingleShot(true);
        // The lambda just notes what it sees, and the checks come after the click. If the plan
        // were read without a running event loop, the timer would not have fired by then and ran
        // would still be false.
        bool ran = false;
        QString tail, comment;
        bool pm = false;
        connect(&during, &QTimer::timeout, this, [&] {
            ran = true;
            tail = w->TextCall->text();
            // Typing and clicking are tried while the wait lasts; neither may change its control.
            QTest::keyClicks(w->TxtComment, QStringLiteral("zz"));
            comment = w->TxtComment->text();
            QTest::mouseClick(w->OptPM, Qt::LeftButton);
            pm = w->OptPM->isChecked();
        });
        QTimer::singleShot(0, this, [&] {
            auto* open = Forms::get<FrmOldFile>();
            QVERIFY(open);
            QVERIFY(selectPlan(open, QStringLiteral("in.txt")));
            // Started before the pick, so that the time taken includes the whole wait.
            clock.start();
            open->CmdAppend_Click();
            // 900 ms falls late in the wait but before its end at one second. The timer can be
            // started here because CmdAppend_Click returns before the wait is over.
            during.start(900);
        });
        w->CmdEdit_Click();
        // Read directly after the click returns, before other checks can add to it.
        const qint64 took = clock.elapsed();
        QVERIFY2(ran, "the plan was read at once");
        QCOMPARE(tail, QString()); // not read yet at 0.9 s
        QCOMPARE(comment, QStringLiteral("Type Comments Here"));
        QVERIFY(!pm);
        QVERIFY2(took >= 1000, qPrintable(QString::number(took)));
        QCOMPARE(noticeText(), QString());
        QCOMPARE(w->TextCall->text(), QStringLiteral("N512RW"));
        QCOMPARE(w->TxtComment->text(), QStringLiteral("x"));
        // Input after the wait is taken again.
        QTest::keyClicks(w->TxtComment, QStringLiteral("y"));
        QCOMPARE(w->TxtComment->text(), QStringLiteral("xy"));
    }

    // A plan of more lines than the result box takes is refused in the open dialog as one that
    // cannot be read; the creator stays as it was, and another plan can be picked.
    void tooManyLinesForTheResultBox()
    {
        // Line ends alone are enough, as it is the number of lines that counts: one more than the
        // limit.
        QVERIFY(m_folder->write(QStringLiteral("TXT_MyPlans/big.txt"), QByteArray(kLargestPlanLines + 1, '\n')));
        FrmNewPlan* w = openCreator();
        const QString result = w->TxtResult->toPlainText();
        QString notice;
        bool stayed = false;
        QTimer::singleShot(0, this, [&] {
            auto* open = Forms::get<FrmOldFile>();
            QVERIFY(open);
            QVERIFY(selectPlan(open, QStringLiteral("big.txt")));
            open->CmdAppend_Click();
            // Read while the dialog is still up, since the next step closes it.
            notice = noticeText();
            // A form can still be registered while it is on its way out, so both are asked: the
            // same dialog is there, and it is not unloading.
            stayed = Forms::get<FrmOldFile>() == open && !open->isUnloading();
            // The refusal leaves the dialog waiting for another choice. Without this Cancel,
            // CmdEdit_Click would not return.
            open->Command1_Click();
        });
        w->CmdEdit_Click();
        QCOMPARE(notice, QStringLiteral("Unable to read big.txt"));
        QVERIFY(stayed);
        QCOMPARE(w->TxtResult->toPlainText(), result);
        QVERIFY(w->CmdEdit->isEnabled());
    }

    // Note lines below the comment line belong to the comment: the comment box holds them, line
    // ends and all, and the plan made again keeps them.
    void noteLinesStayWithTheComment()
    {
        setZone("UTC0");
        // Ends in a line end of its own, which has to survive both the load and the Make.
        const QString comment = QStringLiteral("red-eye\r\n// hand note\r\n");
        FrmNewPlan* w = loaded(kTwoLegs, mark(2) + QStringLiteral(" (d) Plan entry above: ") + comment);
        QCOMPARE(noticeText(), QString());
        QCOMPARE(w->TxtComment->text(), comment);
        w->CmdMakeLeg_Click();
        const QString made = w->resultText();
        // The match begins at the closing bracket, so what stands inside the brackets may differ
        // from the loaded file.
        QVERIFY2(made.endsWith(QStringLiteral(") Plan entry above: ") + comment), qPrintable(made));
    }

    // Refused plans leave a clean creator that loads the next plan.
    void refusals_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("notice");
        const QString notQuenlo = QString::fromLatin1(kNotQuenloFile);
        // A complete second entry below the first: a file that has been appended to is refused as
        // a whole, even though its first entry could be read.
        QTest::newRow("appended entry") << kTwoLegs << mark(2) + " x\r\n" + kTwoLegs + "\r\n//" + kAppendedMark + " y"
                                        << notQuenlo;
        QTest::newRow("no creator mark") << kTwoLegs << "//2 (d) Plan entry above: x" << notQuenlo;
        // The mark itself is right, but nine legs are not a count that loading accepts.
        QTest::newRow("only //9") << kTwoLegs << "//9" + QString(kCreatorMark) + " x" << notQuenlo;
        // Keeps fields 0 to 12, which is 13 of the 17 that two legs need.
        QTest::newRow("too few fields") << QString(kTwoLegs).section(',', 0, 12) << mark(2) + " x" << notQuenlo;
        // The reverse case: the line is whole, but three legs would need 23 fields and it has 17.
        QTest::newRow("leg count against fields") << kTwoLegs << mark(3) + " x" << notQuenlo;
        QTest::newRow("time that is no time")
            << QString(kTwoLegs).replace("15:30:00", "15h30") << mark(2) + " x" << notQuenlo;
        QTest::newRow("percentage 0") << QString(kTwoLegs).replace("50%", "0%") << mark(2) + " x" << notQuenlo;
        // The key must match in full. AC#1 is merely the beginning of AC#1010, which the aircraft
        // list does hold, and must not select it.
        QTest::newRow("AC#1 against AC#10")
            << QString(kTwoLegs).replace("AC#4000", "AC#1") << mark(2) + " x" << QString::fromLatin1(kAircraftInvalid);
    }
    void refusals()
    {
        QFETCH(QString, line);
        QFETCH(QString, comment);
        QFETCH(QString, notice);
        FrmNewPlan* w = loaded(line, comment);
        QCOMPARE(noticeText(), notice);
        // From here to the tail number the creator must look as if nothing had been loaded, with a
        // single slot and Edit Existing still on offer.
        QCOMPARE(w->TxtResult->toPlainText(), QString());
        QVERIFY(w->LstInput.isEmpty());
        QVERIFY(w->CmdEdit->isEnabled());
        QVERIFY(w->CboLegs->isEnabled());
        QCOMPARE(ShownCaptionColour(w->CmdReturn).value_or(0), colours::Green);
        QCOMPARE(int(w->legs.slotCount()), 1);
        QVERIFY(!w->CmdLeg.isLoaded(2));
        QCOMPARE(w->TextCall->text(), QString());
        // The old notice is removed so that the empty one expected after the second load really
        // speaks for that load.
        Forms::unload(QStringLiteral("FrmMsgBox2"));

        // Three legs need a second slot, so this load also shows that the refused one did not
        // spoil the adding of slots.
        m_folder->write(QStringLiteral("TXT_MyPlans/three.txt"),
            planFile(QStringLiteral("AC#3,N3,5%,1Hr,IFR,01:00:00,00:00:00,50,R,1,KPDX,02:00:00,00:00:00,60,R,2,"
                                    "KBOI,03:00:00,00:00:00,70,F,3,KSEA"),
                mark(3) + QStringLiteral(" x")));
        // Goes through the same creator, not a fresh one; anything the refusal left behind would
        // show here.
        editExisting(w, QStringLiteral("three.txt"));
        QCOMPARE(noticeText(), QString());
        QCOMPARE(int(w->legs.slotCount()), 2);
        QCOMPARE(w->LstAircraft->currentItem()->text(), QStringLiteral("Dash 8"));
    }

    // Two aircraft with one title: the key found selects its own line.
    void equalTitlesKeepTheirKeys()
    {
        setZone("UTC0");
        // The key is written in small letters to show that the case of the letters does not matter
        // when it is looked up.
        FrmNewPlan* w = loaded(QString(kTwoLegs).replace("AC#4000", "ac#1010"), mark(2) + " x");
        QCOMPARE(w->LstAircraft->currentItem()->text(), QStringLiteral("Twin Otter"));
        w->CmdMakeLeg_Click();
        // The title cannot tell the two aircraft apart, so the key in the newly made line has to.
        // It comes out in capitals, as in the list and not as in the loaded file.
        QVERIFY(planLine(w).startsWith(QStringLiteral("AC#1010,")));
    }

    void cancelChangesNothing()
    {
        // The tail number is typed before the dialog opens, so a load that cleared the controls
        // ahead of the answer would be noticed.
        FrmNewPlan* w = openCreator();
        w->TextCall->setText(QStringLiteral("N9"));
        editExisting(w, QString());
        QVERIFY(w->CmdEdit->isEnabled());
        QVERIFY(w->Label59->isHidden());
        QCOMPARE(w->TextCall->text(), QStringLiteral("N9"));
        QCOMPARE(OldFileAnswer, 0);
    }

    void gmtBackToLocal_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        // Seconds to add to GMT, positive to the east: the opposite sign to the zone strings given
        // to setZone.
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("dayShift");
        // 0:00 less eight hours is 16:00 of the day before, hence 4:00 PM and a shift of -1.
        QTest::newRow("midnight GMT, west") << 0 << 0 << -8 * 3600 << "4:00 PM" << -1;
        QTest::newRow("noon") << 12 << 0 << 0 << "12:00 PM" << 0;
        // Hour 0 is shown as 12 AM and, in the row above, hour 12 as 12 PM; neither may come out
        // as 0.
        QTest::newRow("midnight") << 0 << 5 << 0 << "12:05 AM" << 0;
        // 20:30 plus 5:30 is 26:00, which is 2:00 AM of the next day.
        QTest::newRow("east across midnight") << 20 << 30 << 5 * 3600 + 1800 << "2:00 AM" << 1;
    }
    void gmtBackToLocal()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, offset);
        QFETCH(QString, shown);
        QFETCH(int, dayShift);
        const LocalClock c = gmtToLocal(hour, minute, offset);
        // The minute is expected with two digits and the hour without a leading zero, as in "12:05
        // AM" and "4:00 PM".
        QCOMPARE(c.hourText() + ':' + c.minuteText() + (c.am ? " AM" : " PM"), shown);
        QCOMPARE(c.dayShift, dayShift);
    }
};

// The moc include below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestEditExisting)
#include "tst_EditExisting.moc"
