// A new user's road through the text editor on real X11 windows: a plan of the demo opened from
// the main window's Edit plan with the internal editor, changed, saved, and the main window
// showing the change; and Return, which saves nothing.
#include <QtTest>

#include "support/AuthoringWindows.h"
#include "support/X11TestMain.h"
#include "support/DialogAnswerer.h"
#include "support/ProgramFolder.h"

#include "authoring/editor/frmEditor.h"
#include "authoring/files/FrmNewFile.h"
#include "frame/windows/FrmOverwrite.h"
#include "frame/kit/ModuleVars.h"
#include "platform/TextFile.h"
#include "traffic/window/frmRefresh.h"
#include "traffic/window/frmSG.h"

#include <QMenuBar>

namespace {

// A demo plan as the demo folder holds it: Windows text, CR LF line ends.
QByteArray demoPlan(const QString& name)
{
    // The folder macro is a string literal joined to the path at compile time, so the plans come
    // from the source tree and not from the test's own program folder.
    QFile file(QStringLiteral(QUENLO_SOURCE_DIR "/resources/demo/TXT_MyPlans/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QString text = QString::fromUtf8(file.readAll());
    // CR LF is first brought down to LF and then every LF raised to CR LF. Replacing LF directly
    // would turn an existing CR LF into CR CR LF. The result is the same whichever of the two line
    // ends the file has on disk.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return platform::toAnsi(text);
}

} // namespace

// Each test starts at the main window, goes into the editor by a command, leaves it by Save or
// Return and ends at the main window again. The window changes happen over later turns of the
// event loop, so they are waited for with QTRY_VERIFY or qWaitFor.
class TestEditorRoad : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Replaces the action for the last form's going with an empty one, since cleanup unloads
        // all forms after each test while the test program has to go on.
        Forms::setOnLastFormGone([] {});
        registerFrameTrafficAndAuthoringForms();
    }
    void init()
    {
        resetModuleVars();
        m_folder = std::make_unique<ProgramFolder>();
        for (const char* name : { "KLAX.txt", "KJFK.txt", "Airports.txt", "Aircraft.txt" })
            QVERIFY(m_folder->addPlan(QString::fromLatin1(name), demoPlan(QString::fromLatin1(name))));
    }
    // The order matters: the forms are unloaded first, then their pending events run.
    // processEvents doesn't reliably deliver deferred deletions, so these are sent explicitly. The
    // folder goes last, when the windows that used it are gone.
    void cleanup()
    {
        Forms::unloadAll();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_folder.reset();
    }

    void changedPlanSavedAndShown()
    {
        const QByteArray before = m_folder->read(QStringLiteral("TXT_MyPlans/KLAX.txt"));
        // The typed line is expected directly behind the old bytes. That holds only if the plan
        // already ends with a line end, because otherwise the comment would join the last line.
        QVERIFY(before.endsWith("\r\n"));
        frmEditor* editor = editPlan(QStringLiteral("KLAX.txt"));
        QVERIFY(editor);
        QCOMPARE(editor->QL1->caption(1), QStringLiteral("KLAX.txt"));

        QPlainTextEdit& text = editor->Text1[1];
        // The focus follows the activation of the window, which the X11 window manager grants some
        // time after the window is shown.
        QTRY_VERIFY(text.hasFocus());
        text.moveCursor(QTextCursor::End);
        QTest::keyClicks(&text, "// checked by hand");
        QTest::keyClick(&text, Qt::Key_Return);

        editor->mnuSave->trigger();
        auto* dialog = Forms::get<FrmNewFile>();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(dialog->TxtFileName->text(), QStringLiteral("KLAX.txt"));
        // Must exist before Save is clicked: the plan is saved over the existing KLAX.txt, which
        // brings up the overwrite question, and this answers yes.
        DialogAnswerer<FrmOverwrite> yes(true);
        QTest::mouseClick(dialog->CmdSave, Qt::LeftButton);

        QTRY_VERIFY(Forms::get<frmSG>() && Forms::get<frmSG>()->isVisible());
        QVERIFY(!Forms::isLoaded(QString::fromLatin1(WindowNames::frmEditor)));
        // The Return key arrives in the file as CR LF, and the bytes before the typed line are
        // untouched.
        QCOMPARE(m_folder->read(QStringLiteral("TXT_MyPlans/KLAX.txt")), before + "// checked by hand\r\n");
        frmSG* main = Forms::get<frmSG>();
        QTRY_VERIFY(main->LblNewTextPlan->isVisible());
        QCOMPARE(main->LblNewTextPlan->text(), QStringLiteral("New text plan detected"));
        QVERIFY(Forms::ref<frmRefresh>()->LstTxtPlans.findExact(QStringLiteral("KLAX.txt")) >= 0);
    }

    // Text typed into a plan is dropped by Return: the main window reports that nothing was
    // edited, and the file still has the bytes read before the editor was opened.
    void returnSavesNothing()
    {
        const QByteArray before = m_folder->read(QStringLiteral("TXT_MyPlans/KJFK.txt"));
        frmEditor* editor = editPlan(QStringLiteral("KJFK.txt"));
        QVERIFY(editor);
        QTest::keyClicks(&editor->Text1[1], "thrown away");
        editor->mnuReturn->trigger();
        QTRY_VERIFY(Forms::get<frmSG>() && Forms::get<frmSG>()->isVisible());
        frmSG* main = Forms::get<frmSG>();
        QTRY_VERIFY(main->LblNewTextPlan->isVisible());
        QCOMPARE(main->LblNewTextPlan->text(), QStringLiteral("Text file not edited"));
        QCOMPARE(m_folder->read(QStringLiteral("TXT_MyPlans/KJFK.txt")), before);
    }

    void newPlanStartedAndSaved()
    {
        auto* main = qobject_cast<frmSG*>(Forms::show(QString::fromLatin1(WindowNames::frmSG)));
        QVERIFY(main);
        main->dispatchCommand(QStringLiteral("Open Text Editor"));
        // The command swaps the main window for the editor, so the editor is looked up only after
        // the main window has been unloaded.
        QTRY_VERIFY(!Forms::isLoaded(QString::fromLatin1(WindowNames::frmSG)));
        frmEditor* editor = Forms::get<frmEditor>();
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(editor->QL1->caption(1), QStringLiteral("New File"));
        QTest::keyClicks(&editor->Text1[1], "AC#1,N1");
        editor->mnuSave->trigger();
        auto* dialog = Forms::get<FrmNewFile>();
        QTRY_VERIFY(dialog && dialog->isVisible());
        // The name is given without an extension; the save adds ".txt", as the file read below
        // shows.
        dialog->TxtFileName->setText(QStringLiteral("mine"));
        QTest::mouseClick(dialog->CmdSave, Qt::LeftButton);
        QTRY_VERIFY(Forms::get<frmSG>() && Forms::get<frmSG>()->isVisible());
        // A new text is written as typed. No line end is added behind its last line.
        QCOMPARE(m_folder->read(QStringLiteral("TXT_MyPlans/mine.txt")), QByteArray("AC#1,N1"));
        QVERIFY(Forms::ref<frmRefresh>()->LstTxtPlans.findExact(QStringLiteral("mine.txt")) >= 0);
        QTRY_VERIFY(Forms::get<frmSG>()->LblNewTextPlan->isVisible());
    }

private:
    // Goes from the main window to the editor with the given plan. Returns null as soon as a step
    // fails or times out, so the caller has to check the result before using it.
    frmEditor* editPlan(const QString& plan)
    {
        auto* main = qobject_cast<frmSG*>(Forms::show(QString::fromLatin1(WindowNames::frmSG)));
        if (!main)
            return nullptr;
        if (!QTest::qWaitForWindowExposed(main))
            return nullptr;
        // The command is one string: the plan's file name, a blank and the command word.
        main->dispatchCommand(plan + QStringLiteral(" EditPlan3"));
        if (!QTest::qWaitFor([] { return !Forms::isLoaded(QString::fromLatin1(WindowNames::frmSG)); }))
            return nullptr;
        frmEditor* editor = Forms::get<frmEditor>();
        if (!editor || !QTest::qWaitForWindowExposed(editor))
            return nullptr;
        // With the variable set to a file name, a picture of the editor is saved there. A later
        // call in the same run writes to the same name.
        if (!qEnvironmentVariableIsEmpty("QUENLO_SHOT"))
            editor->grab().save(qEnvironmentVariable("QUENLO_SHOT"));
        return editor;
    }

    std::unique_ptr<ProgramFolder> m_folder;
};

QUENLO_X11_TEST_MAIN(TestEditorRoad)
#include "tst_editorRoad_x11.moc"
