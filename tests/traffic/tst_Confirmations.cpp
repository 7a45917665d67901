// The three delete confirmations and the group-name dialog: their answers, and that each
// gives its buttons' caption colours back when it goes.

#include <QTest>

#include "MainWindowTest.h"
#include "frame/kit/VbColour.h"
#include "frame/kit/button.h"
#include "traffic/dialogs/FrmDelBGL.h"
#include "traffic/dialogs/FrmDelPlan.h"
#include "traffic/dialogs/FrmDelText.h"
#include "traffic/dialogs/FrmNewInput.h"

using namespace mainwindowtest;

namespace {
bool registered(QAbstractButton* button)
{
    return IsButtonRegistered(ButtonKey(button));
}
} // namespace

// The tests drive the dialogs the way the program does: fetch the form through Forms, show it,
// click a button, then read the answer from a global, since the form itself is gone by then. The
// forms and answers are shared by the whole process, so they are reset before and unloaded after
// every row.
class TestConfirmations : public QObject {
    Q_OBJECT
private slots:
    void init() { resetShared(); }
    void cleanup() { unloadEverything(); }
    void answer_data();
    void answer();
    void groupNameDialog();
    void groupNameCancel();
};

void TestConfirmations::answer_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("message");
    // The double blank after "selected" and the blank at the end belong to the expected text. The
    // comparison is exact, so tidying them here makes the bgl rows fail.
    const QString bgl = QStringLiteral("This will delete the selected  bgl traffic file from the hard drive ");
    const QString plan = QStringLiteral("This will delete the selected flight plan from FS9");
    const QString text = QStringLiteral("This will delete the selected text flight plan from the hard drive ");
    QTest::newRow("bgl yes") << "FrmDelBGL" << true << bgl;
    QTest::newRow("bgl no") << "FrmDelBGL" << false << bgl;
    QTest::newRow("filed plan yes") << "FrmDelPlan" << true << plan;
    QTest::newRow("filed plan no") << "FrmDelPlan" << false << plan;
    QTest::newRow("text plan yes") << "FrmDelText" << true << text;
    QTest::newRow("text plan no") << "FrmDelText" << false << text;
}

void TestConfirmations::answer()
{
    QFETCH(QString, dialog);
    QFETCH(bool, yes);
    QFETCH(QString, message);
    // The three dialogs share this base, so one body checks them all and only the type and the
    // message differ by row.
    DeleteConfirmation* confirm = nullptr;
    if (dialog == QLatin1String("FrmDelBGL"))
        confirm = Forms::ref<FrmDelBGL>();
    else if (dialog == QLatin1String("FrmDelPlan"))
        confirm = Forms::ref<FrmDelPlan>();
    else
        confirm = Forms::ref<FrmDelText>();
    QVERIFY(confirm);
    confirm->Show();
    QCOMPARE(confirm->Label2->text(), message);
    QCOMPARE(confirm->Label1->text(), QStringLiteral("Delete?"));
    QCOMPARE(confirm->outlineColour(), vbColour(colours::DarkRed));
    QCOMPARE(ShownCaptionColour(confirm->Command1), std::optional<quint32>(colours::Green));
    QCOMPARE(ShownCaptionColour(confirm->Command2), std::optional<quint32>(colours::DarkRed));

    // The pointers are taken before the click because the click unloads the dialog, after which
    // confirm can't be used to reach its buttons.
    QPushButton* yesButton = confirm->Command1;
    QPushButton* noButton = confirm->Command2;
    (yes ? yesButton : noButton)->click();
    // Yes leaves 1 and No leaves 2.
    QCOMPARE(ConfirmAnswer, yes ? 1 : 2);
    QVERIFY(!Forms::isLoaded(dialog));
    QVERIFY(!registered(yesButton));
    QVERIFY(!registered(noButton));
}

void TestConfirmations::groupNameDialog()
{
    FrmNewInput* input = Forms::ref<FrmNewInput>();
    input->Show();
    QCOMPARE(input->outlineColour(), vbColour(colours::Green));
    // The name box starts empty, so saving is disabled and its caption grey. The first text typed
    // must change both.
    QVERIFY(!input->CmdSave->isEnabled());
    QCOMPARE(ShownCaptionColour(input->CmdSave), std::optional<quint32>(colours::Grey));
    QCOMPARE(ShownCaptionColour(input->Command1), std::optional<quint32>(colours::DarkRed));

    QTest::keyClicks(input->TxtFileName, QStringLiteral("Echo"));
    QVERIFY(input->CmdSave->isEnabled());
    QCOMPARE(ShownCaptionColour(input->CmdSave), std::optional<quint32>(colours::Green));

    QPushButton* ok = input->CmdSave;
    QPushButton* cancel = input->Command1;
    ok->click();
    QCOMPARE(DlgAnswer, 1);
    QCOMPARE(InputText, QStringLiteral("Echo"));
    QVERIFY(!Forms::get<FrmNewInput>());
    QVERIFY(!registered(ok));
    QVERIFY(!registered(cancel));
}

void TestConfirmations::groupNameCancel()
{
    // A value that differs from the typed "Echo" shows that Cancel leaves InputText alone. With an
    // empty start, a dialog that cleared the text would go unnoticed.
    InputText = QStringLiteral("before");
    FrmNewInput* input = Forms::ref<FrmNewInput>();
    input->Show();
    input->TxtFileName->setText(QStringLiteral("Echo"));
    input->Command1->click();
    QCOMPARE(DlgAnswer, 2);
    QCOMPARE(InputText, QStringLiteral("before"));
    QVERIFY(!Forms::get<FrmNewInput>());
}

QTEST_MAIN(TestConfirmations)
#include "tst_Confirmations.moc"
