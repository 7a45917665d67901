// The plan creator's keyboard under a real X server (the X test run has a window manager, as a
// desktop does): the keys a closing notice sends change no field, whatever control has the focus
// after a failed Make, typing across the notice's close stays, the retype keys reach only the
// checked field, Tab leaves the result box without writing into the plan, and keys typed while
// Edit Existing pauses before reading the plan are not taken.

#include "authoring/AuthoringForms.h"
#include "authoring/creator/PlanLine.h"
#include "frame/util/cSendKeys.h"
#include "platform/Keys.h"
#include "platform/TextFile.h"
#include "frame/windows/FrameForms.h"
#include "frame/kit/ModuleVars.h"

#include "CreatorFixture.h"
#include "support/OpenPlanDialog.h"
#include "support/StandInForm.h"
#include "support/X11TestMain.h"

#include <QAbstractButton>
#include <QtTest>

#include <functional>

using namespace creatorfixture;

namespace {
// Every value a user can set in the creator, by control; the result box and the hidden
// change box are the creator's own output, not fields.
QStringList fieldValues(const FrmNewPlan* w)
{
    QStringList values;
    for (const QWidget* c : w->findChildren<QWidget*>()) {
        const QString name = c->objectName();
        if (c == w->TxtResult || c == w->TxtDataChange)
            continue;
        if (const auto* box = qobject_cast<const QLineEdit*>(c))
            values << name + QStringLiteral(" = ") + box->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(c); button && button->isCheckable())
            values << name + QStringLiteral(" checked ") + QString::number(button->isChecked());
        else if (const auto* combo = qobject_cast<const QComboBox*>(c))
            values << name + QStringLiteral(" index ") + QString::number(combo->currentIndex());
        else if (const auto* list = qobject_cast<const QListWidget*>(c))
            values << name + QStringLiteral(" row ") + QString::number(list->currentRow());
        else if (const auto* view = qobject_cast<const QListView*>(c); view && view->selectionModel()) {
            const QModelIndexList chosen = view->selectionModel()->selectedIndexes();
            values << name + QStringLiteral(" chose ") + QString::number(chosen.isEmpty() ? -1 : chosen.first().row());
        }
    }
    return values;
}

using Setup = std::function<void(FrmNewPlan*)>;
} // namespace

Q_DECLARE_METATYPE(Setup)

class TestCreatorKeys : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> m_folder;

    FrmNewPlan* shownCreator()
    {
        FrmNewPlan* w = openCreator();
        if (!w)
            return nullptr;
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w))
            return nullptr;
        return w;
    }

private slots:
    void initTestCase()
    {
        registerCreatorWindows();
    }
    void init() { m_folder = freshCreatorFolder(); }
    void cleanup() { leaveCreatorFolder(m_folder); }

    // A failed Make shows a notice; when it closes itself it sends its keys to the focused
    // control. The focus is where the user's click on Make or the check left it.
    void noticeKeysChangeNoField_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("message");
        QTest::newRow("no aircraft (focus to the dummy button)")
            << Setup([](FrmNewPlan* w) { w->LstAircraft->clearSelection(); }) << "Please select aircraft";
        QTest::newRow("no frequency (focus stays on Make)")
            << Setup([](FrmNewPlan* w) { w->CmbFreq->setCurrentIndex(-1); }) << "Please enter flight frequency";
        QTest::newRow("no percentage (focus stays on Make)")
            << Setup([](FrmNewPlan* w) { w->CmbPercent->setCurrentIndex(-1); }) << "Please enter AI traffic %";
        QTest::newRow("hour 13") << Setup([](FrmNewPlan* w) { w->TxtStart->setText(QStringLiteral("13")); })
                                 << "Depart hour must be between 1 - 12";
        QTest::newRow("leg TNG minute") << Setup([](FrmNewPlan* w) {
            w->ChkTNG2.at(1).setChecked(true);
            w->TxtTG2.at(1).setText(QStringLiteral("3"));
            w->TxtTG2B.at(1).setText(QStringLiteral("75"));
        }) << "Leg 2 TNG mins must be between 0 - 59";
        QTest::newRow("below an airport") << Setup([](FrmNewPlan* w) { w->TxtLevel->setText(QStringLiteral("3")); })
                                          << "FL 300 ft. for leg 1 is below KSEA elev of 433 ft.";
        QTest::newRow("after Add Leg") << Setup([](FrmNewPlan* w) { QTest::mouseClick(w->CmdAdd, Qt::LeftButton); })
                                       << "Please select leg 3 airport";
    }
    void noticeKeysChangeNoField()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, message);
        FrmNewPlan* w = shownCreator();
        QVERIFY(w);
        fillShuttle(w);
        // Times with PM and ticked TNG boxes, so that a flipped option shows.
        w->ChkTNG1->setChecked(true);
        w->TxtTG1->setText(QStringLiteral("9"));
        w->TxtTG1B->setText(QStringLiteral("05"));
        w->OptTNG1PM->setChecked(true);
        w->OptPM2.at(1).setChecked(true);
        setup(w);
        QTest::mouseClick(w->CmdMakeLeg, Qt::LeftButton);
        QCOMPARE(noticeText(), message);
        const QStringList before = fieldValues(w);

        auto* notice = Forms::get<FrmMsgBox2>();
        QVERIFY(notice);
        notice->Timer2_Timer();
        QCoreApplication::processEvents();
        QVERIFY(!Forms::isLoaded(QStringLiteral("FrmMsgBox2")));
        QCOMPARE(fieldValues(w), before);

        // And once more from every button the user may have clicked meanwhile.
        for (QAbstractButton* button : w->findChildren<QAbstractButton*>()) {
            if (!button->isVisible() || !button->isEnabled() || button->focusPolicy() == Qt::NoFocus)
                continue;
            button->setFocus();
            showMsgBox2(QStringLiteral("again"));
            Forms::get<FrmMsgBox2>()->Timer2_Timer();
            QCoreApplication::processEvents();
            QVERIFY2(fieldValues(w) == before, qPrintable(button->objectName()));
        }
    }

    // The user goes on typing while a failed Make's notice shows. The notice's closing keys
    // select the word at the caret of the field the check focused, and only while that field
    // has the focus still: typing in another box across the close keeps every character.
    // The keys are the keyboard's own (XTest), as a user's.
    void typingAcrossTheNoticeStays_data()
    {
        QTest::addColumn<bool>("moveToComments");
        QTest::addColumn<QString>("field"); // the text of the box typed into, at the end
        QTest::newRow("typing in Comments") << true << "daily ab";
        QTest::newRow("focus left on the hour") << false << "9";
    }
    void typingAcrossTheNoticeStays()
    {
        QFETCH(bool, moveToComments);
        QFETCH(QString, field);
        QString why;
        QVERIFY2(platform::keyEvents().available(&why), qPrintable(why));
        FrmNewPlan* w = shownCreator();
        QVERIFY(w);
        fillShuttle(w);
        w->TxtStart->setText(QStringLiteral("13"));
        QTest::mouseClick(w->CmdMakeLeg, Qt::LeftButton);
        QCOMPARE(noticeText(), QStringLiteral("Depart hour must be between 1 - 12"));
        QCOMPARE(QApplication::focusWidget(), w->TxtStart);
        QCOMPARE(w->TxtStart->selectedText(), QStringLiteral("13"));

        cSendKeys keys;
        QLineEdit* typed = w->TxtStart;
        if (moveToComments) {
            typed = w->TxtComment;
            QTest::mouseClick(typed, Qt::LeftButton);
            QTRY_VERIFY(typed->hasFocus());
            keys.SendKeys(QStringLiteral("~(a)daily "));
            QTRY_COMPARE(typed->text(), QStringLiteral("daily "));
        } else {
            // The caret at the end, nothing selected: the closing keys select the hour again.
            keys.SendKeys(QStringLiteral("{END}"));
            QTRY_VERIFY(!typed->hasSelectedText());
        }
        QVERIFY(Forms::isLoaded(QStringLiteral("FrmMsgBox2")));
        // The notice closes itself.
        QTRY_VERIFY_WITH_TIMEOUT(!Forms::isLoaded(QStringLiteral("FrmMsgBox2")), 6000);
        QCoreApplication::processEvents();
        keys.SendKeys(moveToComments ? QStringLiteral("ab") : QStringLiteral("9"));
        QTRY_COMPARE(typed->text(), field);
        if (moveToComments)
            QCOMPARE(w->TxtStart->text(), QStringLiteral("13"));
    }

    // The retype keys of a failed check go to the field it focused and to no other box: with
    // another window of the program active, the check's focus waits in the creator, and the
    // box the user is in keeps its text unselected.
    void retypeKeysOnlyIntoTheCheckedField()
    {
        FrmNewPlan* w = shownCreator();
        QVERIFY(w);
        fillShuttle(w);
        w->TxtStart->setText(QStringLiteral("13"));
        QWidget other;
        auto* box = new QLineEdit(QStringLiteral("typed words"), &other);
        other.resize(200, 40);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        box->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), box);

        w->CmdMakeLeg_Click();
        QCOMPARE(noticeText(), QStringLiteral("Depart hour must be between 1 - 12"));
        QCOMPARE(box->text(), QStringLiteral("typed words"));
        QVERIFY(!box->hasSelectedText());
        QCOMPARE(w->focusWidget(), w->TxtStart);
    }

    // Real keys typed into the comment box while Edit Existing pauses after its open dialog are
    // dropped; the plan's own comment is loaded after the pause.
    void keysDuringTheLoadPauseAreDropped()
    {
        QString why;
        QVERIFY2(platform::keyEvents().available(&why), qPrintable(why));
        m_folder->write(QStringLiteral("TXT_MyPlans/in.txt"),
            platform::toAnsi(QStringLiteral("AC#4000,N512RW,50%,24Hr,IFR,15:30:00,00:00:00,120,R,101,KPDX,18:15:00,"
                                            "00:00:00,240,F,102,KSEA\r\n//2")
                + kCreatorMark + QStringLiteral(" (d) Plan entry above: x")));
        FrmNewPlan* w = shownCreator();
        QVERIFY(w);
        QTimer focus, type, look; // destroyed with the test, so none fires after it
        for (QTimer* t : { &focus, &type, &look })
            t->setSingleShot(true);
        bool focused = false;
        QString comment = QStringLiteral("(not looked at)");
        connect(&focus, &QTimer::timeout, this, [w] {
            w->activateWindow();
            w->TxtComment->setFocus();
        });
        connect(&type, &QTimer::timeout, this, [&] {
            focused = w->isActiveWindow() && w->TxtComment->hasFocus();
            cSendKeys().SendKeys(QStringLiteral("zz"));
        });
        connect(&look, &QTimer::timeout, this, [&] { comment = w->TxtComment->text(); });
        QTimer::singleShot(0, this, [&] {
            auto* open = Forms::get<FrmOldFile>();
            QVERIFY(open);
            QVERIFY(selectPlan(open, QStringLiteral("in.txt")));
            QVERIFY(QTest::qWaitForWindowActive(open)); // as the user sees it, then Load
            open->CmdAppend_Click();
            focus.start(50);
            type.start(300);
            look.start(900);
        });
        w->CmdEdit_Click();
        QVERIFY2(focused, "the comment box had no focus during the pause");
        QCOMPARE(comment, QStringLiteral("Type Comments Here"));
        QCOMPARE(w->TxtComment->text(), QStringLiteral("x"));
    }

    // Tab in the result box moves the focus on; the plan text keeps no tab character.
    void tabLeavesTheResultBox()
    {
        FrmNewPlan* w = shownCreator();
        QVERIFY(w);
        fillShuttle(w);
        w->CmdMakeLeg_Click();
        const QString plan = w->resultText();
        QVERIFY(!plan.isEmpty());
        w->TxtResult->setFocus();
        QTRY_VERIFY(w->TxtResult->hasFocus());
        QTest::keyClick(w->TxtResult, Qt::Key_Tab);
        QCOMPARE(w->resultText(), plan);
        QVERIFY(!w->TxtResult->hasFocus());
    }
};

QUENLO_X11_TEST_MAIN(TestCreatorKeys)
#include "tst_CreatorKeys_x11.moc"
