// The creator's pickers and change tracking: find-as-you-type with its Backspace and arrow
// rules, the airport tooltips from the database, the aircraft titles' tooltip, Random, and the
// stale mark after each kind of edit.

#include "authoring/AuthoringForms.h"
#include "authoring/creator/Pickers.h"
#include "frame/windows/FrameForms.h"
#include "frame/kit/ModuleVars.h"
#include "mapview/database/AirportDatabase.h"
#include "mapview/database/ZipArchive.h"

#include "CreatorFixture.h"
#include "support/StandInForm.h"

#include <QtTest>

using namespace creatorfixture;

// Edits go through the real controls, while the timers' slots are called by hand. That way a test
// decides itself when a tick happens and need not wait for one.
class TestPickers : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> m_folder;

private slots:
    void initTestCase() { registerCreatorWindows(); }
    void init() { m_folder = freshCreatorFolder(); }
    void cleanup() { leaveCreatorFolder(m_folder); }

    void typeAhead()
    {
        FrmNewPlan* w = openCreator();
        QLineEdit* box = w->TxtSrch1;
        // The first code that begins with the typed letters completes the box, in capitals. The
        // added "B" is left selected, so the next key typed replaces it.
        QTest::keyClicks(box, QStringLiteral("lfp"));
        QCOMPARE(box->text(), QStringLiteral("LFPB"));
        QCOMPARE(box->selectionStart(), 3);
        QCOMPARE(box->selectedText(), QStringLiteral("B"));
        QCOMPARE(selected(w, w->LstDepart), QStringLiteral("LFPB"));
        // Backspace takes the completion and one typed character, and completes nothing.
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("LF"));
        // With completion off, the shorter text "LF" is not at once filled up again; otherwise
        // Backspace could never get past a completion.
        QVERIFY(!w->AutoComplete);
        // Arrows move the list's choice and its box follows.
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(selected(w, w->LstDepart), QStringLiteral("LFPG"));
        QCOMPARE(box->text(), QStringLiteral("LFPG"));
        // The Backspace left the choice on LFPB, so Down went to LFPG; two steps up lead over LFPB
        // to KSEA, the code before it.
        QTest::keyClick(box, Qt::Key_Up);
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(selected(w, w->LstDepart), QStringLiteral("KSEA"));
        // A text that begins no code stays as typed, and the choice stays.
        box->clear();
        QTest::keyClicks(box, QStringLiteral("zq"));
        QCOMPARE(box->text(), QStringLiteral("zq"));
        QCOMPARE(selected(w, w->LstDepart), QStringLiteral("KSEA"));
    }

    void capitalsTypedWithShift()
    {
        // Airport codes are typed in capitals: Shift must not keep the find from working.
        FrmNewPlan* w = openCreator();
        QLineEdit* box = w->TxtSrch1;
        // Sends each key with Shift held, as opposed to the small letters in typeAhead.
        QTest::keyClicks(box, QStringLiteral("LFP"), Qt::ShiftModifier);
        QCOMPARE(box->text(), QStringLiteral("LFPB"));
        QCOMPARE(selected(w, w->LstDepart), QStringLiteral("LFPB"));
    }

    void arrowsAtTheEnds()
    {
        FrmNewPlan* w = openCreator();
        // Uses a leg's box and list this time; typeAhead covers the home airport's pair.
        QLineEdit* box = &w->TxtSrch2.at(1);
        QListView* list = &w->LstFlyTo.at(1);
        QTest::keyClick(box, Qt::Key_Up); // nothing chosen: nothing happens
        QCOMPARE(selected(w, list), QString());
        QTest::keyClick(box, Qt::Key_Down); // nothing chosen: the first code
        QCOMPARE(selected(w, list), QStringLiteral("EGLL"));
        QTest::keyClick(box, Qt::Key_Up); // at the first code: stays
        QCOMPARE(selected(w, list), QStringLiteral("EGLL"));
        chooseCode(w, list, QStringLiteral("LFPO"));
        QTest::keyClick(box, Qt::Key_Down); // at the last code: stays
        QCOMPARE(selected(w, list), QStringLiteral("LFPO"));
        QCOMPARE(box->text(), QStringLiteral("LFPO"));
        box->clear();
        // The arrows have not switched off the find: after them typed letters still choose a code.
        QTest::keyClicks(box, QStringLiteral("kd"));
        QCOMPARE(selected(w, list), QStringLiteral("KDEN"));
    }

    void airportToolTips_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("tip");
        // The record's fields run country, state, city, name, code, and the tooltip turns them
        // round: name, city, state, country. United States is shortened to USA.
        QTest::newRow("USA") << "KSEA"
                             << "KSEA is Seattle Tacoma Intl at Seattle Washington USA";
        QTest::newRow(", The") << "MYNN"
                               << "MYNN is Lynden Pindling Intl at Nassau New Providence Bahamas";
        // The empty state keeps its place, which is why two blanks stand before USA.
        QTest::newRow("no state") << "PWAK"
                                  << "PWAK is Wake Island at Wake Island  USA";
        // Two records have this code. The first has no country and is skipped, so Heathrow is
        // named and not Old Heathrow.
        QTest::newRow("empty country passed over") << "EGLL"
                                                   << "EGLL is Heathrow at London England United Kingdom";
        QTest::newRow("blanks removed") << " KSEA "
                                        << "KSEA is Seattle Tacoma Intl at Seattle Washington USA";
        // A code has to fill its field: KSE is contained in KSEA but does not find it.
        QTest::newRow("part of a field") << "KSE"
                                         << "No Information";
        QTest::newRow("unknown") << "ZZZZ"
                                 << "No Information";
        // Taking away ", The" leaves no country at all, so this record counts as one without a
        // country and the second is used.
        QTest::newRow("only , The as country") << "XTHE"
                                               << "XTHE is Second at B C Real";
    }
    void airportToolTips()
    {
        QFETCH(QString, code);
        QFETCH(QString, tip);
        AirportDatabase db;
        db.loadBytes("United States|Washington|Seattle|Seattle Tacoma Intl|KSEA|\r\n"
                     "Bahamas, The|New Providence|Nassau|Lynden Pindling Intl|MYNN|\r\n"
                     "United States||Wake Island|Wake Island|PWAK|\r\n"
                     "|England|London|Old Heathrow|EGLL|\r\n"
                     "United Kingdom|England|London|Heathrow|EGLL|\r\n"
                     ", The|A|A|First|XTHE|\r\n"
                     "Real|C|B|Second|XTHE|\r\n");
        QCOMPARE(airportToolTipText(db, code), tip);
    }

    // The hover tooltip is built on the timer's tick, for both lists alike.
    void hoverTooltip()
    {
        // The database is packed from a plain text file before the creator opens, because the
        // creator must find it there for ToolTipsReady to be set.
        m_folder->write(QStringLiteral("src.oco"), "United States|Washington|Seattle|Seattle Tacoma Intl|KSEA|\r\n");
        QVERIFY(ZipArchiver::write(m_folder->path(QStringLiteral("QL.ql")), m_folder->path(QStringLiteral("src.oco"))));
        FrmNewPlan* w = openCreator();
        QVERIFY(w->ToolTipsReady);
        // These two fields say which leg's list and which row the pointer is over. The test sets
        // them itself in place of a mouse move and then calls the tick.
        w->HoverLeg = 1;
        w->HoverIndex = int(w->airportCodes()->codes().indexOf(QStringLiteral("KSEA")));
        w->TmrICAO1_Timer();
        QCOMPARE(w->LstDepart->toolTip(), QStringLiteral("KSEA is Seattle Tacoma Intl at Seattle Washington USA"));
        QCOMPARE(w->LstFlyTo.at(1).toolTip(), w->LstDepart->toolTip());
        // KPDX is in the airport list but not in the one-record database, so the earlier text must
        // give way to "No Information" and not linger.
        w->HoverIndex = int(w->airportCodes()->codes().indexOf(QStringLiteral("KPDX")));
        w->TmrICAO2_Timer();
        QCOMPARE(w->LstFlyTo.at(1).toolTip(), QStringLiteral("No Information"));
    }

    void random()
    {
        // The upper bound is passed first. So many draws make it likely that a value outside 1 to
        // 9999 would turn up.
        for (int i = 0; i < 20000; ++i) {
            const int n = randomNumber(9999, 1);
            QVERIFY(n >= 1 && n <= 9999);
        }
        FrmNewPlan* w = openCreator();
        w->CmdRnd1_Click();
        QVERIFY(w->TxtFlight->text().toInt() >= 1);
        QVERIFY(!w->TxtFlight->text().startsWith(QLatin1Char(' ')));
        // A widget has the focus only in an active window, so the check is let off where the
        // window is not active.
        QVERIFY(w->CmdDummy->hasFocus() || !w->isActiveWindow());
    }

    // Every kind of edit after a Make marks the result stale at the next tick.
    void staleAfterEachEdit_data()
    {
        QTest::addColumn<int>("edit");
        // The position of a name is the number of its case in staleAfterEachEdit; a new edit needs
        // both, in the same order.
        const char* names[] = { "tail number", "departure hour", "aircraft", "frequency", "percentage", "home airport",
            "leg airport", "leg minutes", "comment", "TNG ticked", "PM", "flight number option", "Random",
            "same text typed again" };
        for (int i = 0; i < int(std::size(names)); ++i)
            QTest::newRow(names[i]) << i;
    }
    void staleAfterEachEdit()
    {
        QFETCH(int, edit);
        FrmNewPlan* w = openCreator();
        fillShuttle(w);
        w->CmdMakeLeg_Click();
        QVERIFY(w->CmdNewFile->isEnabled());
        // A tick straight after the Make must find nothing changed, or the stale mark further down
        // would prove nothing about the edit.
        w->TimerChangeEnable_Timer();
        QVERIFY(!w->ResultStale());
        switch (edit) {
        case 0:
            w->TextCall->setText(QStringLiteral("N2"));
            break;
        case 1:
            w->TxtStart->setText(QStringLiteral("8"));
            break;
        case 2:
            w->LstAircraft->setCurrentRow(0);
            break;
        case 3:
            // Qt reports no change when the index is already the current one, so this row relies
            // on fillShuttle having chosen another; the percentage below does too.
            w->CmbFreq->setCurrentIndex(0);
            break;
        case 4:
            w->CmbPercent->setCurrentIndex(0);
            break;
        case 5:
            chooseCode(w, w->LstDepart, QStringLiteral("KBOI"));
            break;
        case 6:
            chooseCode(w, &w->LstFlyTo.at(1), QStringLiteral("KBOI"));
            break;
        case 7:
            w->TxtReturn2.at(1).setText(QStringLiteral("30"));
            break;
        case 8:
            w->TxtComment->setText(QStringLiteral("x"));
            break;
        case 9:
            w->ChkTNG1->setChecked(true);
            break;
        case 10:
            w->OptPM->setChecked(true);
            break;
        case 11:
            w->OptRegNum->setChecked(true);
            break;
        case 12:
            w->CmdRnd2_Click(1);
            break;
        case 13:
            // Ends on the tail number that fillShuttle gave. The result still goes stale, so it is
            // the act of editing that counts and not a comparison with the made plan.
            w->TextCall->setText(QStringLiteral("N3"));
            w->TextCall->setText(QStringLiteral("N512RW"));
            break;
        }
        // The edit alone does not grey the result; the next tick does, and it then stops the
        // timer, as there is nothing more to watch for.
        w->TimerChangeEnable_Timer();
        QVERIFY(w->ResultStale());
        QVERIFY(!w->TimerChangeEnable.isActive());
        QCOMPARE(w->TxtResult->palette().color(QPalette::Text), QColor(0x80, 0x80, 0x80));
        w->TxtTG1->setText(QStringLiteral("9")); // a ticked TNG needs its hour for the next Make
        // A successful Make takes the mark away again, whichever edit was made.
        w->CmdMakeLeg_Click();
        QVERIFY(!w->ResultStale());
    }

    // Before the first Make an edit shows nothing, and the Make forgets it; a failed Make
    // leaves the stale mark; typing takes back a red caption.
    void trackingStates()
    {
        FrmNewPlan* w = openCreator();
        fillShuttle(w);
        // Filling in the form already counts as a change. With no result to mark, the tick after
        // it shows nothing.
        QCOMPARE(w->PlanDataChanged, QStringLiteral("YES"));
        w->TimerChangeEnable_Timer();
        QVERIFY(!w->ResultStale());
        w->CmdMakeLeg_Click();
        QCOMPARE(w->PlanDataChanged, QString());
        w->TimerChangeEnable_Timer();
        QVERIFY(!w->ResultStale());
        // The hour box takes 1 to 12, so 13 marks the result stale at the tick and then makes the
        // Make fail.
        w->TxtStart->setText(QStringLiteral("13"));
        w->TimerChangeEnable_Timer();
        w->CmdMakeLeg_Click(); // fails on the hour
        QVERIFY(w->ResultStale());
        QCOMPARE(w->TxtResult->toPlainText(), QString());
        QCOMPARE(w->Label11->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
        // The caption goes back to dark grey as soon as the text changes, with no tick and no Make
        // in between.
        w->TxtStart->setText(QStringLiteral("1"));
        QCOMPARE(w->Label11->palette().color(QPalette::WindowText), QColor(0x40, 0x40, 0x40));
    }

    void aircraftTooltip()
    {
        QStringList aircraft;
        // Enough lines for row 299 to lie far below the first page, so the tooltip has to allow
        // for the scrolling. The number in the title is padded to three digits, which makes the
        // order of the file and that of the alphabet the same: row 299 is title 299.
        for (int i = 0; i < 400; ++i)
            aircraft << QStringLiteral("AC#%1,300,\"Aircraft with a long long title %2\"")
                            .arg(i)
                            .arg(i, 3, 10, QLatin1Char('0'));
        m_folder->writeLines(QStringLiteral("TXT_MyPlans/Aircraft.txt"), aircraft);
        FrmNewPlan* w = openCreator();
        QListWidget* list = w->LstAircraft;
        // Scrolled first, since the rectangle taken next is in the viewport's coordinates and must
        // lie inside it.
        list->scrollToItem(list->item(299), QAbstractItemView::PositionAtTop);
        const QPoint at = list->visualItemRect(list->item(299)).center();
        // Built by hand and sent to the viewport, which is the widget that gets the mouse events
        // of a scrolling list. The real pointer plays no part.
        QMouseEvent move(
            QEvent::MouseMove, at, list->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &move);
        QCOMPARE(list->toolTip(), QStringLiteral("Aircraft with a long long title 299"));
    }
};

QTEST_MAIN(TestPickers)
#include "tst_Pickers.moc"
