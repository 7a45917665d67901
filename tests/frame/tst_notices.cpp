/*
 * Drives the timed notices, the overwrite question and the timers of the splash and version
 * windows through the Forms registry. Input passes through globals: a test sets MsgText,
 * ConfirmAnswer, NoSimFlag or OverwriteMode, and Forms::ref then loads the window that reads them.
 * Closing a window clears some of these globals, and OverwriteAnswer carries the button that was
 * pressed. Both globals and loaded windows would reach the next test, so init resets the former
 * and cleanup unloads the latter. Tests that need a notice closed call Timer2_Timer directly;
 * noticeStaysItsWholeTime waits for the real timer.
 */
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "frame/windows/FrmMsgBox.h"
#include "frame/windows/FrmMsgBox2.h"
#include "frame/windows/FrmOverwrite.h"
#include "frame/windows/FrmSplash.h"
#include "frame/windows/FrmVersion.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/VbColour.h"
#include "frame/kit/Wait.h"
#include "frame/kit/button.h"

class TestNotices : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void msgBoxLook_data();
    void msgBoxLook();
    void msgBoxClosesAndClears();
    void secondShowKeepsFirstText();
    void msgBox2Look();
    void msgBox2ClosingKeys_data();
    void msgBox2ClosingKeys();
    void oneLineNotice();
    void timersArePrecise();
    void noticeStaysItsWholeTime();

    void overwriteQuestion_data();
    void overwriteQuestion();
    void overwriteButtons_data();
    void overwriteButtons();
    void askOverwriteAnswers_data();
    void askOverwriteAnswers();
    void askOverwriteDialogGoneIsNo();

private:
    QTemporaryDir m_dir;
};

void TestNotices::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QDir::setCurrent(m_dir.path());
    // The tests unload their windows again and again, so an empty handler is set to make the last
    // window going away do nothing.
    Forms::setOnLastFormGone([] {});
}

void TestNotices::init()
{
    resetModuleVars();
}

void TestNotices::cleanup()
{
    Forms::unloadAll();
    // Windows handed to deleteLater would otherwise live on into the next test, so their deletion
    // is carried out here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestNotices::msgBoxLook_data()
{
    QTest::addColumn<int>("confirm");
    QTest::addColumn<bool>("errorLook");
    // 0 and below give the red error look, 1 and 2 the green one. A "no" answer is therefore an
    // ordinary notice and not an error.
    QTest::newRow("below 0") << -1 << true;
    QTest::newRow("0") << 0 << true;
    QTest::newRow("yes answer") << 1 << false;
    QTest::newRow("no answer") << 2 << false;
}

void TestNotices::msgBoxLook()
{
    QFETCH(int, confirm);
    QFETCH(bool, errorLook);
    // Both globals must be set before the notice is loaded, because one that is already up ignores
    // later values; see secondShowKeepsFirstText.
    ConfirmAnswer = confirm;
    MsgText = "Please select folder for Flight Simulator";
    FrmMsgBox* box = Forms::ref<FrmMsgBox>();
    QVERIFY(box);
    box->Show();

    QCOMPARE(box->size(), QSize(255, 82));
    QVERIFY(box->hasRoundedOutline());
    QCOMPARE(box->outlineColour(), vbColour(errorLook ? colours::Red : colours::Green));
    QCOMPARE(box->Label1->isVisibleTo(box), errorLook);
    QCOMPARE(box->Label2->isVisibleTo(box), errorLook);
    QCOMPARE(box->Label3->isVisibleTo(box), errorLook);
    QCOMPARE(box->Label4->isVisibleTo(box), !errorLook);
    // The two looks write the message into different labels, and the label of the other look stays
    // hidden.
    QLabel* message = errorLook ? box->Label3 : box->Label4;
    QCOMPARE(message->text(), QString("Please select folder for Flight Simulator"));
    QCOMPARE(box->Label1->text(), QString("an error occured"));
    QCOMPARE(box->Label2->text(), QString("bummer!"));
    QVERIFY(box->Timer2.isActive());
    QCOMPARE(box->Timer2.interval(), 4000);
}

void TestNotices::msgBoxClosesAndClears()
{
    MsgText = "Can't find FS9 folder. Please select it.";
    NoSimFlag = "nosim";
    FrmMsgBox* box = Forms::ref<FrmMsgBox>();
    box->Show();
    // Calls the timer's handler directly, which closes the notice without the wait of 4000 ms.
    box->Timer2_Timer();
    QVERIFY(!Forms::isLoaded("FrmMsgBox"));
    QVERIFY(MsgText.isEmpty());
    // FrmMsgBox clears this flag on closing, while FrmMsgBox2 leaves it alone; msgBox2ClosingKeys
    // checks the latter.
    QVERIFY(NoSimFlag.isEmpty());
}

void TestNotices::secondShowKeepsFirstText()
{
    MsgText = "first";
    FrmMsgBox* box = Forms::ref<FrmMsgBox>();
    box->Show();
    MsgText = "second";
    // On a fresh load this would choose the green look. Label4 staying hidden below shows that the
    // open notice does not read it again.
    ConfirmAnswer = 1;
    QCOMPARE(Forms::ref<FrmMsgBox>(), box);
    Forms::show("FrmMsgBox");
    QCOMPARE(box->Label3->text(), QString("first"));
    QVERIFY(!box->Label4->isVisibleTo(box));
    box->Timer2_Timer();
    // The second text is gone with the first notice.
    QVERIFY(MsgText.isEmpty());

    // The second notice window does the same.
    MsgText = "one";
    FrmMsgBox2* box2 = Forms::ref<FrmMsgBox2>();
    box2->Show();
    MsgText = "two";
    Forms::ref<FrmMsgBox2>()->Show();
    QCOMPARE(box2->Label3->text(), QString("one"));
}

void TestNotices::msgBox2Look()
{
    ConfirmAnswer = 1; // does not choose this one's look
    MsgText = "TTools had an error";
    FrmMsgBox2* box = Forms::ref<FrmMsgBox2>();
    box->Show();
    QCOMPARE(box->size(), QSize(259, 82));
    QCOMPARE(box->outlineColour(), vbColour(colours::Red));
    QVERIFY(box->Label1->isVisibleTo(box));
    QVERIFY(box->Label2->isVisibleTo(box));
    QVERIFY(box->Label3->isVisibleTo(box));
    QVERIFY(!box->Label4->isVisibleTo(box));
    QVERIFY(!box->LblVisi->isVisibleTo(box));
    QCOMPARE(box->Label3->text(), QString("TTools had an error"));
    QCOMPARE(box->Timer2.interval(), 4000);
    QVERIFY(box->Timer2.isActive());
}

namespace {
// The key presses any widget of the program is given while it is installed.
struct KeyRecorder : QObject {
    QStringList presses; // "<object name>: <key>"
    // A filter on the application sees events before their receivers do, so presses sent by code
    // are recorded whichever widget they go to.
    KeyRecorder() { qApp->installEventFilter(this); }
    ~KeyRecorder() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Key events can also pass through window objects that are not widgets; leaving those out
        // keeps one press from being listed twice.
        if (event->type() == QEvent::KeyPress && watched->isWidgetType())
            presses << watched->objectName() + QStringLiteral(": ")
                    + QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()).toString();
        // False lets the event go on to its receiver, so the recorded keys still move the cursor
        // and select text.
        return false;
    }
};
} // namespace

void TestNotices::msgBox2ClosingKeys_data()
{
    // Where the focus is when the notice loads and when it closes: the field a failed check
    // focused ("field"), another text box the user went on to type in ("other"), a button.
    QTest::addColumn<QString>("noSim");
    QTest::addColumn<QString>("atLoad");
    QTest::addColumn<QString>("atClose");
    QTest::addColumn<QString>("selected"); // in the box focused at the close
    QTest::addColumn<QStringList>("presses");
    // The cursor starts at position 8 in "alpha beta gamma". Ctrl+Left moves it to 6, the start of
    // "beta", and Ctrl+Shift+Right selects up to 11, the start of "gamma". The selection is
    // therefore "beta " with its trailing space.
    const QStringList selectWord { "field: Ctrl+Left", "field: Ctrl+Shift+Right" };
    QTest::newRow("focus left on the field") << ""
                                             << "field"
                                             << "field"
                                             << "beta " << selectWord;
    // This row and the ones after it each break one condition for sending the keys: NoSimFlag is
    // empty, a text box had the focus at the load, and the same box has it at the close.
    QTest::newRow("simulator-folder notice up") << "nosim"
                                                << "field"
                                                << "field"
                                                << "" << QStringList();
    QTest::newRow("user moved to another text box") << ""
                                                    << "field"
                                                    << "other"
                                                    << "" << QStringList();
    QTest::newRow("user moved to a button") << ""
                                            << "field"
                                            << "button"
                                            << "" << QStringList();
    QTest::newRow("focus on a button at the load") << ""
                                                   << "button"
                                                   << "field"
                                                   << "" << QStringList();
}

void TestNotices::msgBox2ClosingKeys()
{
    QFETCH(QString, noSim);
    QFETCH(QString, atLoad);
    QFETCH(QString, atClose);
    QFETCH(QString, selected);
    QFETCH(QStringList, presses);

    QWidget window;
    auto* field = new QLineEdit("alpha beta gamma", &window);
    field->setObjectName("field");
    auto* other = new QLineEdit(&window);
    other->setObjectName("other");
    other->move(0, 40);
    auto* button = new QPushButton("Make", &window);
    button->setObjectName("button");
    button->move(0, 80);
    window.show();
    window.activateWindow();
    // QApplication::focusWidget gives nothing until a window of the program is active, so the
    // focus checks below depend on this wait.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setCursorPosition(8); // inside "beta"
    // The data rows name widgets by object name, the same name that the recorder puts in front of
    // each key.
    QWidget* loadFocus = window.findChild<QWidget*>(atLoad);
    loadFocus->setFocus();
    QCOMPARE(QApplication::focusWidget(), loadFocus);

    NoSimFlag = noSim;
    MsgText = "error";
    // The focus has to be in place before this load, since what the notice does on closing depends
    // on where the focus was at that time.
    FrmMsgBox2* box = Forms::ref<FrmMsgBox2>();
    box->Show();
    // The notice takes no focus on a desktop; the offscreen platform activates every window
    // shown, so the window under it is given back its focus here.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget* closeFocus = window.findChild<QWidget*>(atClose);
    closeFocus->setFocus();
    QCOMPARE(QApplication::focusWidget(), closeFocus);
    // The user types into the other box while the notice shows; the typing must stay.
    if (closeFocus == other)
        QTest::keyClicks(other, "Daily ");

    // Installed only now, so the typing of "Daily " is not recorded and the list holds just what
    // closing the notice sends.
    KeyRecorder recorder;
    box->Timer2_Timer();
    QCOMPARE(recorder.presses, presses);

    QVERIFY(!Forms::isLoaded("FrmMsgBox2"));
    QVERIFY(MsgText.isEmpty());
    // A button has no selected text: the cast gives null and the check is left out for that row.
    if (auto* text = qobject_cast<QLineEdit*>(closeFocus))
        QCOMPARE(text->selectedText(), selected);
    // Typing replaces a selection. Had the closing notice selected "Daily ", the box would now
    // hold "ab" instead of "Daily ab".
    if (closeFocus == other) {
        QTest::keyClicks(other, "ab");
        QCOMPARE(other->text(), QString("Daily ab"));
    }
    QCOMPARE(field->text(), QString("alpha beta gamma"));
    // Only the simulator-folder notice clears its flag.
    QCOMPARE(NoSimFlag, noSim);
}

void TestNotices::oneLineNotice()
{
    // A message text left by an earlier notice does not show under the one line.
    MsgText = "Loading Aircraft and Airports";
    showOneLineNotice("Group added");
    // Unlike Forms::ref, Forms::get does not load the window, so a result here proves that
    // showOneLineNotice did.
    FrmMsgBox2* box = Forms::get<FrmMsgBox2>();
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QVERIFY(box->LblVisi->isVisibleTo(box));
    QCOMPARE(box->LblVisi->text(), QString("Group added"));
    QVERIFY(!box->Label1->isVisibleTo(box));
    QVERIFY(!box->Label2->isVisibleTo(box));
    QVERIFY(!box->Label3->isVisibleTo(box));
    box->Timer2_Timer();

    // The next load starts from the design state again.
    MsgText = "error";
    // The one-line look hid the usual labels on the earlier window. A new load must not inherit
    // that, or the error text would stay out of sight.
    FrmMsgBox2* next = Forms::ref<FrmMsgBox2>();
    QVERIFY(!next->LblVisi->isVisibleTo(next));
    QVERIFY(next->Label1->isVisibleTo(next));
}

void TestNotices::timersArePrecise()
{
    // A coarse timer may fire 5 % early or late: a 4000 ms notice went after 3860 ms.
    FrmSplash* splash = Forms::ref<FrmSplash>();
    // The windows stay loaded until cleanup, which keeps these timer pointers valid through the
    // loop. The name in each pair tells which timer failed.
    const QList<std::pair<const char*, const QTimer*>> timers
        = { { "notice", &Forms::ref<FrmMsgBox>()->Timer2 }, { "one-line notice", &Forms::ref<FrmMsgBox2>()->Timer2 },
              { "version box", &Forms::ref<FrmVersion>()->Timer2 }, { "splash check", &splash->Timer2 },
              { "logo frames", &splash->Logo->Timer3 }, { "logo stop", &splash->Logo->Timer4 } };
    for (const auto& [name, timer] : timers)
        QVERIFY2(timer->timerType() == Qt::PreciseTimer, name);
}

void TestNotices::noticeStaysItsWholeTime()
{
    MsgText = "Please select folder for Flight Simulator";
    QElapsedTimer clock;
    // Started before the window is loaded, so loading time can only make the measured span longer
    // and never hide a notice that went too early.
    clock.start();
    Forms::ref<FrmMsgBox>()->Show();
    // The macro keeps the event loop running, which lets the notice's own timer fire, and
    // Forms::get turns null once the window is unloaded. The limit lies well above the 6000 ms
    // below, so a notice that is somewhat late fails on the measured time and not here.
    QTRY_VERIFY_WITH_TIMEOUT(!Forms::get<FrmMsgBox>(), 10000);
    const qint64 elapsed = clock.elapsed();
    // Never early; late only by what a busy shared machine adds.
    QVERIFY2(elapsed >= 3995, qPrintable(QString::number(elapsed)));
    // The lower bound leaves 5 ms of tolerance under the nominal 4000 ms. A timer firing 5 % early
    // would end at 3800 ms and fail it.
    QVERIFY2(elapsed < 6000, qPrintable(QString::number(elapsed)));
}

void TestNotices::overwriteQuestion_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("question");
    QTest::newRow("file") << "Yes"
                          << "This will overwrite an existing file";
    QTest::newRow("filed plan") << "FS9Yes"
                                << "This will overwrite FS9 filed plan for group";
    // A mode that is neither of the two known words leaves the question empty, but the dialog
    // still loads with its title and buttons.
    QTest::newRow("other") << ""
                           << "";
}

void TestNotices::overwriteQuestion()
{
    QFETCH(QString, mode);
    QFETCH(QString, question);
    OverwriteMode = mode;
    // The question is filled in while the window loads, so the labels can be checked without
    // showing it.
    FrmOverwrite* dialog = Forms::ref<FrmOverwrite>();
    QCOMPARE(dialog->Label2->text(), question);
    QCOMPARE(dialog->Label1->text(), QString("Overwrite?"));
    QCOMPARE(dialog->Command1->text(), QString("Yes"));
    QCOMPARE(dialog->Command2->text(), QString("No"));
    QCOMPARE(dialog->size(), QSize(262, 109));
    QCOMPARE(dialog->outlineColour(), vbColour(colours::Red));
    // The expected value is wrapped in an optional, so a button without a caption colour fails as
    // well as one with the wrong colour.
    QCOMPARE(ShownCaptionColour(dialog->Command1), std::optional<quint32>(colours::Green));
    QCOMPARE(ShownCaptionColour(dialog->Command2), std::optional<quint32>(colours::DarkRed));
}

void TestNotices::overwriteButtons_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes") << true << 1;
    QTest::newRow("No") << false << 2;
}

void TestNotices::overwriteButtons()
{
    QFETCH(bool, yes);
    QFETCH(int, answer);
    OverwriteMode = "Yes";
    FrmOverwrite* dialog = Forms::ref<FrmOverwrite>();
    dialog->Show();
    QPushButton* button = yes ? dialog->Command1 : dialog->Command2;
    // The keys are fetched before the click, because the click unloads the dialog and its buttons
    // must not be used afterwards.
    const QString key1 = ButtonKey(dialog->Command1);
    const QString key2 = ButtonKey(dialog->Command2);
    QTest::mouseClick(button, Qt::LeftButton);
    // A plain click leaves the answer in the global for the caller to read: 1 for Yes, 2 for No.
    QCOMPARE(OverwriteAnswer, answer);
    QVERIFY(OverwriteMode.isEmpty());
    QVERIFY(!Forms::isLoaded("FrmOverwrite"));
    // Unloading must also take both buttons out of the registry, whichever one was pressed.
    QVERIFY(!IsButtonRegistered(key1));
    QVERIFY(!IsButtonRegistered(key2));
}

void TestNotices::askOverwriteAnswers_data()
{
    // The same rows serve both tests, so the answers 1 and 2 mean the same through the dialog and
    // through askOverwrite.
    overwriteButtons_data();
}

void TestNotices::askOverwriteAnswers()
{
    QFETCH(bool, yes);
    QFETCH(int, answer);
    QString modeSeen;
    bool waitSeen = false;
    // askOverwrite does not return until it has an answer, so the click is queued beforehand and
    // runs inside its wait. Capturing locals by reference works because the lambda has run by the
    // time the call returns.
    QTimer::singleShot(0, [&] {
        FrmOverwrite* dialog = Forms::get<FrmOverwrite>();
        QVERIFY(dialog && dialog->isVisible());
        modeSeen = dialog->Label2->text();
        // Noted here because waitOpen is true only during the wait; after the return it has to be
        // false again.
        waitSeen = waitOpen();
        (yes ? dialog->Command1 : dialog->Command2)->click();
    });
    QCOMPARE(askOverwrite("FS9Yes"), answer);
    QCOMPARE(modeSeen, QString("This will overwrite FS9 filed plan for group"));
    QVERIFY(waitSeen);
    QVERIFY(!waitOpen());
    // askOverwrite hands the answer back as its result and resets the global to 0, so an old
    // answer cannot be taken for the next one.
    QCOMPARE(OverwriteAnswer, 0);
    QVERIFY(OverwriteMode.isEmpty());
    QVERIFY(!Forms::isLoaded("FrmOverwrite"));
}

void TestNotices::askOverwriteDialogGoneIsNo()
{
    // Unloaded with every other window (a shutdown) while the caller waits.
    QTimer::singleShot(0, [] { Forms::unloadAll(); });
    // No button was pressed, so the call must end its wait by itself and return 2, the value of
    // No, which keeps the existing file.
    QCOMPARE(askOverwrite("Yes"), 2);
    QCOMPARE(OverwriteAnswer, 0);
    QVERIFY(OverwriteMode.isEmpty());
}

QTEST_MAIN(TestNotices)
#include "tst_notices.moc"
