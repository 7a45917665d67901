/*
 * Checks questions that show a dialog, wait for its answer and hand it back through an int
 * variable. askAndWait() returns when the question is over, so the tests first queue a zero timer
 * that fires during the wait, inspects the dialog and clicks or unloads it. YesNo and its
 * subclasses supply the dialogs, and Forms creates them by name from the factories registered in
 * initTestCase(). cleanup() unloads and deletes what is left, so that no dialog reaches the next
 * test.
 */
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "frame/kit/ModuleVars.h"
#include "frame/kit/QuestionDialog.h"
#include "frame/kit/VbColour.h"
#include "frame/kit/Wait.h"
#include "frame/kit/button.h"

namespace {

int Answer = 0; // the answer variable of the test questions

class YesNo : public QuestionDialog {
    Q_OBJECT
public:
    static constexpr const char* kName = "TestYesNo";
    // The name is a parameter so that subclasses can use this layout under their own registered
    // names.
    explicit YesNo(const char* name = kName, bool withCancel = false)
        : QuestionDialog(QString::fromLatin1(name), Answer, { .clearsOverwriteMode = true })
    {
        Label2 = addText("Label2", { 120, 150, 3690, 700 }, QStringLiteral("Go on?"), 0x404040);
        Command1 = addAnswer("Command1", { 240, 1080, 735, 345 }, QStringLiteral("Yes"), kAnswerYes, colours::Green);
        Command2 = addAnswer("Command2", { 1200, 1080, 735, 345 }, QStringLiteral("No"), kAnswerNo, colours::DarkRed);
        // Without a Cancel button Command3 stays null. The button also changes the result of a
        // question that goes away unanswered, from No to Cancel.
        if (withCancel)
            Command3 = addAnswer(
                "Command3", { 2900, 1080, 735, 345 }, QStringLiteral("Cancel"), kAnswerCancel, colours::DarkRed);
    }
    // Keeps the value passed for a clicked answer. The member is static, so it can be read after
    // the dialog is gone, and it stays 0 when the dialog is unloaded without a click.
    void Answering(int value) override { answeredWhileLoaded = value; }

    QLabel* Label2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    static inline int answeredWhileLoaded = 0;
};

class YesNoCancel : public YesNo {
    Q_OBJECT
public:
    // Hides the base's name, so that YesNoCancel::kName refers to this dialog and not to the plain
    // one.
    static constexpr const char* kName = "TestYesNoCancel";
    YesNoCancel()
        : YesNo(kName, true)
    {
    }
};

// A question no test registers.
class Unregistered : public YesNo {
    Q_OBJECT
public:
    static constexpr const char* kName = "TestUnregistered";
    Unregistered()
        : YesNo(kName)
    {
    }
};

YesNo* shownQuestion(const QString& name)
{
    // Gives null when the form loaded under this name is not a YesNo, or when none is loaded.
    return qobject_cast<YesNo*>(Forms::loaded(name));
}

} // namespace

class TestQuestionDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Forms::registerForm(QString::fromLatin1(YesNo::kName), [] { return new YesNo; });
        Forms::registerForm(QString::fromLatin1(YesNoCancel::kName), [] { return new YesNoCancel; });
    }

    void init()
    {
        Answer = 0;
        YesNo::answeredWhileLoaded = 0;
        // Must hold some text beforehand, or the answers test could not tell whether a click
        // emptied it.
        OverwriteMode = QStringLiteral("Yes");
    }

    void cleanup()
    {
        Forms::unloadAll();
        // Unloading leaves the objects to deferred deletion; this carries it out before the next
        // row starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void answers_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("keep");
        QTest::addColumn<int>("expected");
        const QString yesNo = QString::fromLatin1(YesNo::kName);
        const QString withCancel = QString::fromLatin1(YesNoCancel::kName);
        QTest::newRow("yes") << yesNo << "Command1" << false << kAnswerYes;
        QTest::newRow("no") << yesNo << "Command2" << false << kAnswerNo;
        QTest::newRow("yes, answer kept") << yesNo << "Command1" << true << kAnswerYes;
        QTest::newRow("no, answer kept") << yesNo << "Command2" << true << kAnswerNo;
        QTest::newRow("cancel") << withCancel << "Command3" << false << kAnswerCancel;
        QTest::newRow("no beside cancel") << withCancel << "Command2" << false << kAnswerNo;
        // Gone without an answer: a No, or a Cancel where the question has one.
        QTest::newRow("unloaded by another window") << yesNo << "unload" << false << kAnswerNo;
        // With Keep, the answer for a dialog that simply went away stays in the variable just as a
        // clicked one would.
        QTest::newRow("shutdown") << yesNo << "unloadAll" << true << kAnswerNo;
        QTest::newRow("unloaded, with cancel") << withCancel << "unload" << false << kAnswerCancel;
        QTest::newRow("shutdown, with cancel") << withCancel << "unloadAll" << true << kAnswerCancel;
    }

    void answers()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, action);
        QFETCH(bool, keep);
        QFETCH(int, expected);

        bool heldBack = false;
        std::optional<quint32> yesColour;
        // The dialog may be deleted by the time it is looked at again, and this pointer then reads
        // null.
        QPointer<YesNo> shown;
        // Has to be queued before askAndWait(), which does not return until the question is
        // answered or gone.
        QTimer::singleShot(0, [&] {
            shown = shownQuestion(dialog);
            QVERIFY(shown);
            // Noted now and compared later: waitOpen() must be true during the question and false
            // once it is over.
            heldBack = waitOpen();
            // Read while the dialog is up, because its buttons are no longer registered
            // afterwards.
            yesColour = ShownCaptionColour(shown->Command1);
            // The action is "unload", "unloadAll" or otherwise the object name of the button to
            // click.
            if (action == QLatin1String("unload"))
                Forms::unload(dialog);
            else if (action == QLatin1String("unloadAll"))
                Forms::unloadAll();
            else
                shown->findChild<QPushButton*>(action)->click();
        });
        Answer = 7; // whatever a caller left: the question starts from "waiting"
        const int got
            = askAndWait(dialog, Answer, { .afterwards = keep ? AnswerAfterwards::Keep : AnswerAfterwards::Clear });

        QCOMPARE(got, expected);
        // The return value is the answer either way. The variable holds on to it with Keep and
        // goes back to kAnswerWaiting with Clear.
        QCOMPARE(Answer, keep ? expected : kAnswerWaiting);
        QVERIFY(heldBack);
        QVERIFY(!waitOpen());
        QCOMPARE(yesColour, std::optional<quint32>(colours::Green));
        QVERIFY(!Forms::isLoaded(dialog));
        if (shown) {
            // The caption colours are given back with the dialog.
            QVERIFY(!IsButtonRegistered(ButtonKey(shown->Command1)));
            QVERIFY(!IsButtonRegistered(ButtonKey(shown->Command2)));
        }
        const bool clicked = action.startsWith(QLatin1String("Command"));
        QCOMPARE(YesNo::answeredWhileLoaded, clicked ? expected : 0);
        // A click empties OverwriteMode, as the dialog's clearsOverwriteMode option asks; going
        // away without an answer leaves it as it was.
        QCOMPARE(OverwriteMode.isEmpty(), clicked);
    }

    void theCallerMayChangeTheQuestion()
    {
        QString shownText;
        QTimer::singleShot(0, [&] {
            YesNo* question = shownQuestion(QString::fromLatin1(YesNo::kName));
            // Copied before the click, since the label goes away with the dialog.
            shownText = question->Label2->text();
            question->Command1->click();
        });
        // whenShown has to run before the queued timer does, otherwise the timer would still read
        // "Go on?".
        const int got = askAndWait(QString::fromLatin1(YesNo::kName), Answer, { .whenShown = [](Form* dialog) {
            static_cast<YesNo*>(dialog)->Label2->setText(QStringLiteral("This will delete the group"));
        } });
        QCOMPARE(got, kAnswerYes);
        QCOMPARE(shownText, QStringLiteral("This will delete the group"));
    }

    void aDialogClassRegistersItself()
    {
        // Makes sure the class is unknown at first, so that the name found later can come only
        // from askAndWait<Unregistered>().
        QVERIFY(!Forms::isRegistered(QString::fromLatin1(Unregistered::kName)));
        QTimer::singleShot(0, [] { shownQuestion(QString::fromLatin1(Unregistered::kName))->Command2->click(); });
        QCOMPARE(askAndWait<Unregistered>(Answer), kAnswerNo);
        QCOMPARE(Answer, kAnswerWaiting);
    }

    void theLookOfTheQuestion()
    {
        // Shows the dialog without waiting for an answer; cleanup() takes it away. The cast relies
        // on the factory registered for this name creating a YesNo.
        auto* question = static_cast<YesNo*>(Forms::show(QString::fromLatin1(YesNo::kName)));
        QCOMPARE(question->size(), QSize(262, 109));
        QCOMPARE(question->outlineColour(), vbColour(0xFF));
        QCOMPARE(question->palette().color(QPalette::Window), vbColour(0xC000));
        QCOMPARE(question->Label2->font(), tahoma(9.75, false, true));
        QCOMPARE(question->Label2->palette().color(QPalette::WindowText), vbColour(0x404040));
        // The value used when the question goes away unanswered: No, as this dialog has no Cancel.
        QCOMPARE(question->noAnswerValue(), kAnswerNo);
    }

    void anUnknownQuestionAnswersNo()
    {
        // The registry's own notice about the unknown name is tested with the registry; here the
        // name is only logged (the message must come), not fatal.
        const QByteArray strict = qgetenv("QUENLO_STRICT_WINDOW_NAMES");
        qunsetenv("QUENLO_STRICT_WINDOW_NAMES");
        // Announced before the call, because the message comes during it; the test fails if it
        // does not come.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("FrmNoSuchQuestion")));
        const int got = askAndWait(QStringLiteral("FrmNoSuchQuestion"), Answer);
        qputenv("QUENLO_STRICT_WINDOW_NAMES", strict);
        QCOMPARE(got, kAnswerNo);
        // The early return must not leave a wait counted as open.
        QVERIFY(!waitOpen());
    }
};

QTEST_MAIN(TestQuestionDialog)
#include "tst_QuestionDialog.moc"
