// The text editor as the user drives it, in a program folder of its own. The open-plan and save
// dialogs are stand-ins here that answer as the user would.
#include <QtTest>

#include "support/DialogAnswerer.h"
#include "support/ProgramState.h"
#include "support/ProgramFolder.h"

#include "authoring/creator/FrmNewPlan.h"
#include "authoring/editor/EditorText.h"
#include "authoring/editor/frmEditor.h"
#include "authoring/files/PlanFiles.h"
#include "authoring/files/FrmNewFile.h"
#include "authoring/files/FrmOldFile.h"
#include "frame/windows/FrmMsgBox2.h"
#include "frame/windows/FrmOverwrite.h"
#include "platform/TextFile.h"
#include "support/StandInForm.h"
#include "support/OpenPlanDialog.h"
#include "support/SparseFile.h"

#include <QAction>
#include <QMenuBar>
#include <QTabBar>
#include <QTextBlock>

namespace {

// The user in the open-plan dialog: picks the plan of that name and loads it, or cancels.
struct OpenChoice {
    // A default OpenChoice cancels the dialog: load is false and answer is true.
    bool load = false;
    QString name;
    bool answer = true; // false: leaves the dialog waiting
};
// Shared between the tests and OpenAnswerer. It has to be set before mnuOpen is triggered, and it
// stays in force until changed, so two opens in a row pick the same plan. init() puts it back to
// cancelling.
OpenChoice nextOpen;

// Triggering mnuOpen doesn't return until the dialog has been answered, so the answer has to come
// from a timer that runs in the meantime. Every 5 ms it looks for a visible open-plan dialog and
// clicks as nextOpen says.
class OpenAnswerer : public QObject {
public:
    OpenAnswerer()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [] {
            FrmOldFile* dialog = Forms::get<FrmOldFile>();
            // A dialog that is already unloading may still be found at the next tick; without this
            // check it would be clicked a second time.
            if (!dialog || !dialog->isVisible() || dialog->isUnloading() || !nextOpen.answer)
                return;
            if (!nextOpen.load) {
                dialog->Command1->click();
                return;
            }
            QVERIFY2(selectPlan(dialog, nextOpen.name), qPrintable(nextOpen.name));
            dialog->CmdAppend->click();
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

// Gives an empty string when no message box is visible, so comparing with QString() means that no
// notice was given.
QString errorNotice()
{
    FrmMsgBox2* box = Forms::get<FrmMsgBox2>();
    return box && box->isVisible() ? box->Label3->text() : QString();
}

QStringList captions(const frmEditor& editor)
{
    QStringList result;
    // QL1 counts its tabs from 1 up to and including count().
    for (int tab = 1; tab <= editor.QL1->count(); ++tab)
        result << editor.QL1->caption(tab);
    return result;
}

// Indexes of the texts shown.
QList<int> shownTexts(const frmEditor& editor)
{
    QList<int> result;
    // isVisibleTo asks whether the text would show if the client area did, so the result doesn't
    // depend on the window being on screen. The hidden template at index 0 is left out by the same
    // check.
    for (const auto& entry : editor.Text1)
        if (entry.control->isVisibleTo(editor.client))
            result << entry.index;
    return result;
}

// Sends a real mouse click, so the selection takes the same way as the user's. QTabBar counts from
// 0 and the editor's tabs from 1, hence tab - 1.
void clickTab(frmEditor& editor, int tab)
{
    QTabBar* bar = editor.QL1->findChild<QTabBar*>(QStringLiteral("tabBar"));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab - 1).center());
}

} // namespace

// Each test gets a new folder with three plans and opens the editor through openEditor(). Menu
// actions and tab clicks then drive it, and the checks look at the tabs, the texts shown, the
// program's shared variables and the files on disk. The tab number and the index of its text are
// different things: itemData gives the index for a tab, and the two part once a tab is closed.
class TestFrmEditor : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void window();
    void opensEditorFile_data();
    void opensEditorFile();
    void newTextWhenNoFile();
    void unreadableFileGivesNoticeAndEmptyText_data();
    void unreadableFileGivesNoticeAndEmptyText();
    void openExistingRefusesTooLargeFile_data();
    void openExistingRefusesTooLargeFile();
    void typingFollowsCurrentTab();
    void editsKeepTheTextToSaveExact_data();
    void editsKeepTheTextToSaveExact();
    void tabClickShowsItsText();
    void openExisting();
    void openedPlanKeepsItsLineEnds_data();
    void openedPlanKeepsItsLineEnds();
    void openingAnOpenPlanSelectsItsTab();
    void closeFile_data();
    void closeFile();
    void everyTextBeyondTwentyIsHidden();
    void save_data();
    void save();
    void savedPlanReachesTheMainWindow_data();
    void savedPlanReachesTheMainWindow();
    void failedSaveKeepsTheText();
    void returnDiscards_data();
    void returnDiscards();
    void commandsHeldBackWhileOpenWaits();
    void docs_data();
    void docs();
    void resizeWidensTheTabStrip();
    void closingFromTheWindowMenuEndsTheProgram();

private:
    frmEditor* openEditor(const QString& file = QString());
    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<OpenAnswerer> m_answerer;
};

void TestFrmEditor::initTestCase()
{
    registerStandIns({ WindowNames::frmSG });
    Forms::registerForm(QString::fromLatin1(WindowNames::frmEditor), [] { return new frmEditor; });
    Forms::registerForm(QString::fromLatin1(WindowNames::FrmOldFile), [] { return new FrmOldFile; });
    Forms::registerForm(QString::fromLatin1(WindowNames::FrmNewFile), [] { return new FrmNewFile; });
}

// Variables that outlive a test are reset before the folder is made, so that nothing carries over
// from the test before, such as a proposed name or an answer to the open dialog.
void TestFrmEditor::init()
{
    resetProgramState();
    resetModuleVars();
    SaveAsName.clear();
    nextOpen = {};
    m_folder = std::make_unique<ProgramFolder>();
    QVERIFY(m_folder->isValid());
    m_answerer = std::make_unique<OpenAnswerer>();
    // The three plans differ on purpose: one ends with a CR LF, one has a blank in its name and no
    // final line end, one is a single line without any end. returnDiscards() counts these files,
    // so adding a plan here changes its expected number.
    QVERIFY(m_folder->addPlan(QStringLiteral("KLAX.txt"), "KLAX line 1\r\nKLAX line 2\r\n"));
    QVERIFY(m_folder->addPlan(QStringLiteral("my plan.txt"), "mine\r\nno end"));
    QVERIFY(m_folder->addPlan(QStringLiteral("b.txt"), "b"));
}

void TestFrmEditor::cleanup()
{
    resetProgramState();
    resetModuleVars();
    // The answerer is stopped before the folder goes, so its timer can't pick a plan from a folder
    // that no longer exists.
    m_answerer.reset();
    m_folder.reset();
}

frmEditor* TestFrmEditor::openEditor(const QString& file)
{
    // The editor takes its file from the global EditorFile, not from an argument, so this is set
    // before the form is shown. An empty path means a new text.
    EditorFile = file.isEmpty() ? QString() : m_folder->plans() + QLatin1Char('/') + file;
    auto* editor = qobject_cast<frmEditor*>(Forms::show(QString::fromLatin1(WindowNames::frmEditor)));
    return editor;
}

void TestFrmEditor::window()
{
    frmEditor* editor = openEditor();
    QCOMPARE(editor->windowTitle(), QStringLiteral("quenlo flight plan editor"));
    // The title bar offers no close, minimize or maximize button.
    QVERIFY(!(editor->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(editor->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(editor->windowFlags() & Qt::WindowMaximizeButtonHint));
    // The entries between the commands are disabled menus of 13 blanks that only keep distance.
    // They count as actions, so the two lists below have to include them.
    const QString gap(13, QLatin1Char(' '));
    QStringList menus;
    QList<bool> enabled;
    for (QAction* action : editor->menuBar->actions()) {
        menus << action->text();
        enabled << action->isEnabled();
    }
    QCOMPARE(menus,
        QStringList({ " ", "&New File", gap, "&Open Existing", gap, "&Close File", gap, "&Save / Save As", gap,
            "Re&f Docs", gap, "&Docs", gap, "&Return" }));
    // Close File is disabled as well, because a single tab is open.
    QCOMPARE(enabled,
        QList<bool>({ false, true, false, true, false, false, false, true, false, true, false, true, false, true }));
    // The tabs lie below the text.
    QVERIFY(editor->QL1->geometry().top() >= editor->Text1[1].geometry().bottom());
    QCOMPARE(editor->QL1->findChild<QTabBar*>(QStringLiteral("tabBar"))->shape(), QTabBar::RoundedSouth);
    // Index 0 is the hidden template from which the other texts take their look and place. Real
    // texts start at index 1.
    QVERIFY(editor->Text1.find(0)->isHidden());
    // A loaded text takes the template's look: no border, no wrapping, both scroll bars.
    const QPlainTextEdit& text = editor->Text1[1];
    QCOMPARE(text.frameShape(), QFrame::NoFrame);
    QCOMPARE(text.lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(text.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(text.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(text.font().family(), QStringLiteral("Verdana"));
    QCOMPARE(text.geometry(), editor->Text1[0].geometry());
}

void TestFrmEditor::opensEditorFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::newRow("plan") << "KLAX.txt"
                          << "KLAX.txt"
                          << "KLAX line 1\r\nKLAX line 2\r\n";
    // The file opened with the editor gets a CR LF behind its last line. A plan opened later
    // through the dialog doesn't, as openExisting() shows with "b".
    QTest::newRow("blank left out of the caption, final CR LF added") << "my plan.txt"
                                                                      << "myplan.txt"
                                                                      << "mine\r\nno end\r\n";
    // The first tab's text is held with CR LF throughout: "a\nb\rc" has an LF, a CR and no final
    // end, and comes out with three CR LF.
    QTest::newRow("LF and CR line ends become CR LF") << "ends.txt"
                                                      << "ends.txt"
                                                      << "a\r\nb\r\nc\r\n";
}

void TestFrmEditor::opensEditorFile()
{
    QFETCH(QString, caption);
    QFETCH(QString, text);
    QFETCH(QString, file);
    QVERIFY(m_folder->addPlan(QStringLiteral("ends.txt"), "a\nb\rc"));
    frmEditor* editor = openEditor(file);
    QCOMPARE(captions(*editor), QStringList { caption });
    QCOMPARE(editor->QL1->key(1), caption);
    // The item data of a tab is the index of its text, here 1 for the first tab.
    QCOMPARE(editor->QL1->itemData(1), 1);
    // TxtTemp3 follows the caption of the current tab and TxtTemp4 its text; Save works from these
    // two.
    QCOMPARE(editor->TxtTemp3, caption);
    QCOMPARE(SaveAsName, caption);
    QCOMPARE(editor->TxtTemp4(), text);
    QCOMPARE(editor->textOf(1), text);
    QCOMPARE(shownTexts(*editor), QList<int> { 1 });
    // The next text to be loaded gets index 2, as index 1 is in use.
    QCOMPARE(editor->NextTextIndex, 2);
    QVERIFY(!editor->mnuClose->isEnabled());
    QCOMPARE(errorNotice(), QString());
    // Save proposes the caption and writes the text with its final CR LF.
    editor->mnuSave->trigger();
    QCOMPARE(SaveAsName, caption);
    QCOMPARE(editor->TxtTemp4(), text);
}

void TestFrmEditor::newTextWhenNoFile()
{
    // A name left from an earlier save must not be proposed for a new text, so opening has to
    // clear it.
    SaveAsName = QStringLiteral("left over");
    frmEditor* editor = openEditor();
    QCOMPARE(captions(*editor), QStringList { "New File" });
    QCOMPARE(editor->QL1->key(1), QStringLiteral("New File"));
    QCOMPARE(SaveAsName, QString());
    QCOMPARE(editor->TxtTemp4(), QString());
    QCOMPARE(shownTexts(*editor), QList<int> { 1 });
}

void TestFrmEditor::unreadableFileGivesNoticeAndEmptyText_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<qint64>("size"); // -1: no file, 0: more lines than the editor takes
    // The rows cover a missing file, two files too large in bytes and one small enough in bytes
    // but with too many lines. All of them must end in the same way: a notice, a tab with the
    // file's name and an empty text.
    QTest::newRow("gone") << "gone.txt" << qint64(-1);
    QTest::newRow("40 GB") << "HUGE.txt" << testsupport::kFortyGigabytes;
    QTest::newRow("one byte over the cap") << "HUGE.txt" << platform::kLargestReadBytes + 1;
    QTest::newRow("one line over the editor's cap") << "LINES.txt" << qint64(0);
}

void TestFrmEditor::unreadableFileGivesNoticeAndEmptyText()
{
    QFETCH(QString, file);
    QFETCH(qint64, size);
    const QString path = m_folder->plans() + QLatin1Char('/') + file;
    // The size doubles as the kind of row. For 0 the file holds one LF more than the cap allows;
    // for a positive size it is sparse, so 40 GB needn't really be written.
    if (size == 0)
        QVERIFY(m_folder->addPlan(file, QByteArray(kLargestPlanLines + 1, '\n')));
    else if (size > 0)
        QVERIFY(testsupport::makeSparseFile(path, size));
    frmEditor* editor = openEditor(file);
    QVERIFY(editor);
    QVERIFY(errorNotice().startsWith(QStringLiteral("Can't read ") + file));
    QCOMPARE(captions(*editor), QStringList { file });
    QCOMPARE(editor->textOf(1), QString());
    QCOMPARE(editor->TxtTemp4(), QString());
}

void TestFrmEditor::openExistingRefusesTooLargeFile_data()
{
    QTest::addColumn<bool>("lines"); // the file holds more lines than the editor takes
    QTest::newRow("40 GB") << false;
    QTest::newRow("one line over the editor's cap") << true;
}

void TestFrmEditor::openExistingRefusesTooLargeFile()
{
    // The user's typing in the first tab outlives a plan too large to read.
    QFETCH(bool, lines);
    // As many LFs as the cap allows end that many lines, and "last" is the one line too many.
    if (lines)
        QVERIFY(m_folder->addPlan(QStringLiteral("HUGE.txt"), QByteArray(kLargestPlanLines, '\n') + "last"));
    else
        QVERIFY(testsupport::makeSparseFile(
            m_folder->plans() + QStringLiteral("/HUGE.txt"), testsupport::kFortyGigabytes));
    frmEditor* editor = openEditor(QStringLiteral("KLAX.txt"));
    QPlainTextEdit& text = editor->Text1[1];
    text.setFocus();
    text.moveCursor(QTextCursor::End);
    QTest::keyClicks(&text, "typed");
    // The text with the typed word is kept here, to be compared once the refused open is over.
    const QString typed = editor->textOf(1);
    QVERIFY(typed.endsWith(QStringLiteral("typed")));

    // The last value keeps the shared answerer away from the dialog. This test has to look at the
    // dialog after the refusal, so it drives it with a timer of its own.
    nextOpen = { true, QStringLiteral("HUGE.txt"), false };
    QString notice;
    bool stayed = false;
    QTimer pick;
    pick.setInterval(5);
    connect(&pick, &QTimer::timeout, this, [&] {
        FrmOldFile* dialog = Forms::get<FrmOldFile>();
        if (!dialog || !dialog->isVisible() || dialog->isUnloading())
            return;
        // Stopped before the click, so that the notice brought up by the click can't let the timer
        // fire into the dialog again.
        pick.stop();
        QVERIFY(selectPlan(dialog, QStringLiteral("HUGE.txt")));
        dialog->CmdAppend->click();
        // The notice and the dialog's state are recorded while the dialog is still open. They
        // can't be read later, because the trigger below returns only after Command1 has closed
        // it.
        notice = errorNotice();
        stayed = Forms::get<FrmOldFile>() == dialog && dialog->isVisible();
        dialog->Command1->click();
    });
    pick.start();
    editor->mnuOpen->trigger();
    QCOMPARE(notice, QStringLiteral("Unable to read HUGE.txt"));
    QVERIFY(stayed);
    QCOMPARE(captions(*editor), QStringList { "KLAX.txt" });
    QCOMPARE(editor->textOf(1), typed);
}

void TestFrmEditor::typingFollowsCurrentTab()
{
    frmEditor* editor = openEditor(QStringLiteral("KLAX.txt"));
    QPlainTextEdit& text = editor->Text1[1];
    text.moveCursor(QTextCursor::End);
    QTest::keyClicks(&text, "line 3");
    QTest::keyClick(&text, Qt::Key_Return);
    // The cursor was at the end, behind the final CR LF, so the typed words make a third line. The
    // Return key shows up as CR LF in the text to save.
    QCOMPARE(editor->TxtTemp4(), QStringLiteral("KLAX line 1\r\nKLAX line 2\r\nline 3\r\n"));
}

void TestFrmEditor::editsKeepTheTextToSaveExact_data()
{
    // Steps on a three-line text: the cursor goes to (line, column) first, then the keys.
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("keys"); // letters typed; < Backspace, > Delete, ^ Return, u undo, a select all
    QTest::addColumn<QString>("selectTo"); // "" or "line,column": a selection made before the keys
    QTest::addColumn<QString>("paste");
    QTest::newRow("typed at the end") << 2 << 6 << "xyz"
                                      << ""
                                      << "";
    QTest::newRow("line split") << 1 << 2 << "^^"
                                << ""
                                << "";
    QTest::newRow("backspace joins lines") << 1 << 0 << "<<"
                                           << ""
                                           << "";
    // Reaches the same text from the other side: the first Delete removes the 0, the second the
    // line end.
    QTest::newRow("delete joins lines") << 0 << 5 << ">>"
                                        << ""
                                        << "";
    // The first Delete removes the end of the third line. After that the cursor is at the end of
    // the text and the other two must change nothing.
    QTest::newRow("delete past the end") << 2 << 6 << ">>>"
                                         << ""
                                         << "";
    QTest::newRow("selection across lines deleted") << 0 << 2 << ">"
                                                    << "2,1"
                                                    << "";
    // Two lines are replaced by four, one of them empty: "l" stands before p1 and "e 1" behind p3,
    // giving "lp1", "p2", "" and "p3e 1".
    QTest::newRow("lines pasted over a selection") << 0 << 1 << ""
                                                   << "1,3"
                                                   << "p1\np2\n\np3";
    QTest::newRow("all replaced") << 0 << 0 << "aq"
                                  << ""
                                  << "";
    // The letter a is the step that selects all, not a typed letter. So b replaces the whole text,
    // Backspace empties it, and one undo follows.
    QTest::newRow("undone") << 1 << 2 << "^ab<u"
                            << ""
                            << "";
    // toPlainText() of a Qt text document turns a no-break space into an ordinary blank. The text
    // to save must keep it, so it can't be taken from there unchanged.
    QTest::newRow("no-break space kept") << 0 << 0 << ""
                                         << "" << QString::fromUtf8("a\u00a0b");
}

void TestFrmEditor::editsKeepTheTextToSaveExact()
{
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, keys);
    QFETCH(QString, selectTo);
    QFETCH(QString, paste);
    QVERIFY(m_folder->addPlan(QStringLiteral("three.txt"), "line 0\r\nline 1\r\nline 2\r\n"));
    frmEditor* editor = openEditor(QStringLiteral("three.txt"));
    QPlainTextEdit& text = editor->Text1[1];
    // Turns a line and column, both counted from 0, into a position in the document.
    const auto at = [&](int l, int c) { return text.document()->findBlockByNumber(l).position() + c; };
    QTextCursor cursor = text.textCursor();
    cursor.setPosition(at(line, column));
    // The anchor stays at the first position and the cursor moves on, which makes the selection.
    if (!selectTo.isEmpty())
        cursor.setPosition(
            at(selectTo.section(',', 0, 0).toInt(), selectTo.section(',', 1).toInt()), QTextCursor::KeepAnchor);
    text.setTextCursor(cursor);
    if (!paste.isEmpty())
        text.insertPlainText(paste);
    for (const QChar key : keys) {
        if (key == QLatin1Char('<'))
            QTest::keyClick(&text, Qt::Key_Backspace);
        else if (key == QLatin1Char('>'))
            QTest::keyClick(&text, Qt::Key_Delete);
        else if (key == QLatin1Char('^'))
            QTest::keyClick(&text, Qt::Key_Return);
        else if (key == QLatin1Char('u'))
            text.undo();
        else if (key == QLatin1Char('a'))
            text.selectAll();
        else
            QTest::keyClicks(&text, QString(key));
        // Compared after each key, so a difference shows at the key that causes it and can't be
        // hidden by a later one.
        QCOMPARE(editor->TxtTemp4(), editor->textOf(1));
    }
    // Rows that only paste have no keys and never enter the loop, so the comparison is needed here
    // too.
    QCOMPARE(editor->TxtTemp4(), editor->textOf(1));
    // Checks against the text box itself. toRawText() leaves the characters as they are and
    // separates the lines by U+2029, which is replaced by CR LF for the comparison.
    QCOMPARE(editor->TxtTemp4(), text.document()->toRawText().replace(QChar::ParagraphSeparator, "\r\n"));
}

void TestFrmEditor::tabClickShowsItsText()
{
    frmEditor* editor = openEditor(QStringLiteral("KLAX.txt"));
    // New File puts its tab behind the existing one, shows its text and enables Close File, as
    // there are now two tabs.
    editor->mnuNew->trigger();
    QCOMPARE(captions(*editor), QStringList({ "KLAX.txt", "New File" }));
    QCOMPARE(editor->QL1->itemData(2), 2);
    QCOMPARE(shownTexts(*editor), QList<int> { 2 });
    QCOMPARE(editor->NextTextIndex, 3);
    QVERIFY(editor->mnuClose->isEnabled());

    clickTab(*editor, 1);
    QCOMPARE(editor->LastTab, 1);
    QCOMPARE(shownTexts(*editor), QList<int> { 1 });
    // A change of tab must bring along the caption and the text to save as well as the visible
    // text; otherwise Save would write the text of another tab.
    QCOMPARE(editor->TxtTemp3, QStringLiteral("KLAX.txt"));
    QCOMPARE(editor->TxtTemp4(), QStringLiteral("KLAX line 1\r\nKLAX line 2\r\n"));
    clickTab(*editor, 2);
    QCOMPARE(editor->LastTab, 2);
    QCOMPARE(shownTexts(*editor), QList<int> { 2 });
    QCOMPARE(editor->TxtTemp3, QStringLiteral("New File"));
    QCOMPARE(editor->TxtTemp4(), QString());
    // Clicking the tab shown again gives its text the focus.
    clickTab(*editor, 2);
    QCOMPARE(editor->LastTab, 2);
    QCOMPARE(shownTexts(*editor), QList<int> { 2 });
}

void TestFrmEditor::openExisting()
{
    frmEditor* editor = openEditor();
    nextOpen = { true, QStringLiteral("b.txt") };
    editor->mnuOpen->trigger();
    QCOMPARE(captions(*editor), QStringList({ "New File", "b.txt" }));
    QCOMPARE(editor->QL1->key(2), QStringLiteral("b.txt"));
    QCOMPARE(editor->QL1->itemData(2), 2);
    // The plan stays without a line end at its end, unlike a file opened with the editor.
    QCOMPARE(editor->textOf(2), QStringLiteral("b"));
    QCOMPARE(editor->TxtTemp3, QStringLiteral("b.txt"));
    QCOMPARE(editor->TxtTemp4(), QStringLiteral("b"));
    QCOMPARE(shownTexts(*editor), QList<int> { 2 });
    // The variables that carried the dialog's answer must be empty again, so that the next open
    // doesn't start with an old one.
    QCOMPARE(editor->TxtTemp1, QString());
    QCOMPARE(editor->TxtTemp2, QString());
    QCOMPARE(OldFileAnswer, 0);
    QVERIFY(!Forms::isLoaded(QString::fromLatin1(WindowNames::FrmOldFile)));
    QVERIFY(editor->mnuClose->isEnabled());

    // Cancel adds nothing.
    nextOpen = {};
    editor->mnuOpen->trigger();
    QCOMPARE(editor->QL1->count(), 2);
    // No text index is used up by a cancelled open: the next one is still 3.
    QCOMPARE(editor->NextTextIndex, 3);
}

void TestFrmEditor::openedPlanKeepsItsLineEnds_data()
{
    // A plan opened through the open-plan dialog, saved: untouched, or with "3" typed at the end
    // of its third line (after a click on the other tab and back).
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QByteArray>("saved");
    const QByteArray lf("l1\nl2\nl3\nl4\n");
    QTest::newRow("LF, unchanged") << lf << false << lf;
    QTest::newRow("LF, line 3 edited") << lf << true << QByteArray("l1\nl2\nl33\nl4\n");
    QTest::newRow("CR LF without a final line end")
        << QByteArray("l1\r\nl2\r\nl3") << false << QByteArray("l1\r\nl2\r\nl3");
    QTest::newRow("CR only, edited") << QByteArray("l1\rl2\rl3\r") << true << QByteArray("l1\rl2\rl33\r");
    // Holds all three kinds of line end and an LF CR, which is an LF followed by an empty line
    // that ends in CR. Each line has to keep its own kind.
    const QByteArray mixed("l1\r\nl2\nl3\rl4\n\rl6");
    QTest::newRow("mixed, unchanged") << mixed << false << mixed;
    // The third line becomes "l33" and keeps its CR; its neighbours keep theirs.
    QTest::newRow("mixed, edited") << mixed << true << QByteArray("l1\r\nl2\nl33\rl4\n\rl6");
}

void TestFrmEditor::openedPlanKeepsItsLineEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, edit);
    QVERIFY(m_folder->addPlan(QStringLiteral("own.txt"), bytes));
    DialogAnswerer<FrmOverwrite> yes(true);
    // The editor starts with another file on purpose: the first tab turns its line ends into CR
    // LF, so the plan under test has to go into the second.
    frmEditor* editor = openEditor(QStringLiteral("KLAX.txt"));
    nextOpen = { true, QStringLiteral("own.txt") };
    editor->mnuOpen->trigger();
    QCOMPARE(editor->TxtTemp3, QStringLiteral("own.txt"));
    if (edit) {
        // Leaving the tab and coming back, before and after the edit, shows that the line ends
        // survive the change of tab as well.
        clickTab(*editor, 1);
        clickTab(*editor, 2);
        QPlainTextEdit& text = editor->Text1[2];
        // Blocks count from 0, so 2 is the third line.
        QTextCursor cursor(text.document()->findBlockByNumber(2));
        cursor.movePosition(QTextCursor::EndOfBlock);
        text.setTextCursor(cursor);
        QTest::keyClicks(&text, "3");
        clickTab(*editor, 1);
        clickTab(*editor, 2);
    }
    editor->mnuSave->trigger();
    auto* dialog = Forms::get<FrmNewFile>();
    QVERIFY(dialog);
    QCOMPARE(dialog->TxtFileName->text(), QStringLiteral("own.txt"));
    dialog->CmdSave->click();
    // The editor closes some time after the click on Save, so the file is read only once it has
    // gone.
    QTRY_VERIFY(!Forms::isLoaded(QString::fromLatin1(WindowNames::frmEditor)));
    QFETCH(QByteArray, saved);
    QCOMPARE(m_folder->read(QStringLiteral("TXT_MyPlans/own.txt")), saved);
}

void TestFrmEditor::openingAnOpenPlanSelectsItsTab()
{
    frmEditor* editor = openEditor(QStringLiteral("my plan.txt"));
    editor->mnuNew->trigger();
    QTest::keyClicks(&editor->Text1[2], "typed");
    clickTab(*editor, 1);
    // The cursor is still at the start of this text, so the word lands before "mine".
    QTest::keyClicks(&editor->Text1[1], "changed ");
    clickTab(*editor, 2);

    // The plan of the first tab, opened by its file name, and the one opened here, opened again.
    nextOpen = { true, QStringLiteral("my plan.txt") };
    // The tab is called "myplan.txt" but is found for "my plan.txt". It is selected with the
    // user's change still in it; loading the file again would lose that change.
    editor->mnuOpen->trigger();
    QCOMPARE(captions(*editor), QStringList({ "myplan.txt", "New File" }));
    QCOMPARE(editor->LastTab, 1);
    QCOMPARE(shownTexts(*editor), QList<int> { 1 });
    QVERIFY(editor->TxtTemp4().startsWith(QStringLiteral("changed mine")));

    nextOpen = { true, QStringLiteral("KLAX.txt") };
    editor->mnuOpen->trigger();
    clickTab(*editor, 2);
    // nextOpen still names KLAX.txt, so this asks for the same plan from another tab. No tab is
    // added: the third is selected and the next index stays at 4.
    editor->mnuOpen->trigger();
    QCOMPARE(captions(*editor), QStringList({ "myplan.txt", "New File", "KLAX.txt" }));
    QCOMPARE(editor->LastTab, 3);
    QCOMPARE(editor->NextTextIndex, 4);
    QCOMPARE(editor->TxtTemp1, QString());
    QCOMPARE(editor->TxtTemp2, QString());
    // Another file whose name differs in case only is another file here.
    QVERIFY(m_folder->addPlan(QStringLiteral("klax.TXT"), "other"));
    nextOpen = { true, QStringLiteral("klax.TXT") };
    editor->mnuOpen->trigger();
    QCOMPARE(editor->QL1->count(), 4);
}

void TestFrmEditor::closeFile_data()
{
    // Steps: n New File, o an open that loads a plan, c an open that is cancelled, 1..9 a click
    // on that tab, x Close File.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<int>("shown"); // the text shown afterwards
    QTest::addColumn<bool>("closeEnabled");
    // A cancelled open leaves Close File enabled with a single tab. Using it then must not remove
    // that tab, but disables the command.
    QTest::newRow("cancelled open, then close: the only tab stays") << "cx" << QStringList { "KLAX.txt" } << 1 << false;
    // The first tab is clicked and closed. Text 2 stays, keeps its index and is now behind tab 1.
    QTest::newRow("two tabs: the clicked one goes, close disables")
        << "n1x" << QStringList { "New File" } << 2 << false;
    QTest::newRow("no tab clicked: the current one goes") << "nx" << QStringList { "KLAX.txt" } << 1 << false;
    QTest::newRow("loaded plan closed") << "ox" << QStringList { "KLAX.txt" } << 1 << false;
    // Texts 1, 2 and 3 are open and the second goes. Tab 2 then holds text 3: the indexes aren't
    // renumbered.
    QTest::newRow("three tabs, middle one clicked") << "nn2x" << QStringList({ "KLAX.txt", "New File" }) << 3 << true;
    // After the first close the current tab is the one with text 3. The second close takes it, and
    // the plan is left.
    QTest::newRow("closing down to one") << "nn2xx" << QStringList { "KLAX.txt" } << 1 << false;
}

void TestFrmEditor::closeFile()
{
    QFETCH(QString, steps);
    frmEditor* editor = openEditor(QStringLiteral("KLAX.txt"));
    for (const QChar step : steps) {
        if (step == QLatin1Char('n'))
            editor->mnuNew->trigger();
        else if (step == QLatin1Char('o') || step == QLatin1Char('c')) {
            nextOpen = { step == QLatin1Char('o'), QStringLiteral("b.txt") };
            editor->mnuOpen->trigger();
        } else if (step == QLatin1Char('x')) {
            // Every x step needs an enabled Close File, so a row can't close once more after the
            // command has been disabled.
            QVERIFY(editor->mnuClose->isEnabled());
            editor->mnuClose->trigger();
        } else
            clickTab(*editor, step.digitValue());
    }
    QFETCH(QStringList, tabs);
    QCOMPARE(captions(*editor), tabs);
    QFETCH(int, shown);
    QCOMPARE(shownTexts(*editor), QList<int> { shown });
    // The text is looked up through the tab's item data, since the tab number and the text index
    // may differ after a close.
    QCOMPARE(editor->QL1->itemData(editor->LastTab), shown);
    QCOMPARE(editor->TxtTemp4(), editor->textOf(shown));
    QFETCH(bool, closeEnabled);
    QCOMPARE(editor->mnuClose->isEnabled(), closeEnabled);
}

// Goes past twenty texts: the plan and 24 new ones make 25. Whichever tab is chosen, one text is
// shown and the others are hidden, also when moving from a low index to one above twenty.
void TestFrmEditor::everyTextBeyondTwentyIsHidden()
{
    frmEditor* editor = openEditor(QStringLiteral("KLAX.txt"));
    for (int i = 0; i < 24; ++i)
        editor->mnuNew->trigger();
    QCOMPARE(editor->QL1->count(), 25);
    QCOMPARE(shownTexts(*editor), QList<int> { 25 });
    editor->QL1->selectTab(1);
    QCOMPARE(shownTexts(*editor), QList<int> { 1 });
    editor->QL1->selectTab(22);
    QCOMPARE(shownTexts(*editor), QList<int> { 22 });
    QCOMPARE(editor->TxtTemp3, QStringLiteral("New File"));
}

void TestFrmEditor::save_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("newTab");
    QTest::addColumn<QString>("proposed");
    // A plan is proposed under its caption, so "my plan.txt" comes up as "myplan.txt". A new text
    // has no proposal, even when a plan is open beside it.
    QTest::newRow("plan") << "KLAX.txt" << false << "KLAX.txt";
    QTest::newRow("plan with a blank") << "my plan.txt" << false << "myplan.txt";
    QTest::newRow("new text") << "" << false << "";
    QTest::newRow("new tab beside a plan") << "KLAX.txt" << true << "";
}

void TestFrmEditor::save()
{
    QFETCH(bool, newTab);
    QFETCH(QString, file);
    frmEditor* editor = openEditor(file);
    if (newTab) {
        editor->mnuNew->trigger();
        QTest::keyClicks(&editor->Text1[2], "typed");
    }
    // Filled beforehand to show that Save clears it.
    NoCommentsNote = QStringLiteral("True");
    editor->mnuSave->trigger();
    QFETCH(QString, proposed);
    QCOMPARE(SaveAsName, proposed);
    QCOMPARE(FromEditorSave, QStringLiteral("YES"));
    QCOMPARE(NoCommentsNote, QString());
    QVERIFY(Forms::isLoaded(QString::fromLatin1(WindowNames::FrmNewFile)));
    auto* dialog = Forms::get<FrmNewFile>();
    QVERIFY(dialog && dialog->isVisible());
    // Without a proposal the dialog makes up a name itself. Its digits change from day to day, so
    // only the pattern is checked: eight digits and ".txt".
    if (proposed.isEmpty())
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{8}\\.txt$")).match(dialog->TxtFileName->text()).hasMatch());
    else
        QCOMPARE(dialog->TxtFileName->text(), proposed);
    QCOMPARE(dialog->editorText(), editor->TxtTemp4());
    if (newTab)
        QCOMPARE(editor->TxtTemp4(), QStringLiteral("typed"));
    // Typing on while the dialog is open: Save writes the text as it is then.
    QTest::keyClicks(&editor->Text1[editor->QL1->itemData(editor->LastTab)], "x");
    QCOMPARE(dialog->editorText(), editor->TxtTemp4());
    // Leaving the editor with the dialog open takes the dialog along.
    editor->mnuReturn->trigger();
    QVERIFY(!Forms::isLoaded(QString::fromLatin1(WindowNames::FrmNewFile)));
    // FromEditorSave must not outlast the dialog, or a later use of it would still count as coming
    // from the editor.
    QCOMPARE(FromEditorSave, QString());
}

void TestFrmEditor::savedPlanReachesTheMainWindow_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("plan changed, saved over itself") << "KLAX.txt"
                                                     << "" << QByteArray("KLAX line 1\r\nKLAX line 2\r\nmore") << true;
    // The caption has lost its blank, so the text goes to the new file "myplan.txt" and no
    // overwrite question comes up. The CR LF added on opening stands between "no end" and the
    // typed word.
    QTest::newRow("final CR LF written") << "my plan.txt"
                                         << "" << QByteArray("mine\r\nno end\r\nmore") << false;
    QTest::newRow("new text named") << ""
                                    << "fresh" << QByteArray("more") << false;
}

void TestFrmEditor::savedPlanReachesTheMainWindow()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    QFETCH(bool, overwrite);
    DialogAnswerer<FrmOverwrite> yes(true);
    frmEditor* editor = openEditor(file);
    QPlainTextEdit& text = editor->Text1[1];
    text.moveCursor(QTextCursor::End);
    QTest::keyClicks(&text, "more");
    editor->mnuSave->trigger();
    auto* dialog = Forms::get<FrmNewFile>();
    if (!name.isEmpty())
        dialog->TxtFileName->setText(name);
    // Worked out before the click, because a successful save closes the editor and TxtTemp3 goes
    // with it.
    const QString saved = name.isEmpty() ? editor->TxtTemp3 : name + QStringLiteral(".txt");
    dialog->CmdSave->click();
    // The question must come once for a file that exists and not at all for a new name.
    QCOMPARE(yes.asked, overwrite ? 1 : 0);
    QTRY_VERIFY(!Forms::isLoaded(QString::fromLatin1(WindowNames::frmEditor)));
    QVERIFY(Forms::isLoaded(QString::fromLatin1(WindowNames::frmSG)));
    QFETCH(QByteArray, written);
    QCOMPARE(m_folder->read(QStringLiteral("TXT_MyPlans/") + saved), written);
    // Both variables name the saved file for the main window, while the two that belong to the
    // save are empty again.
    QCOMPARE(NewPlanFile, saved);
    QCOMPARE(LatestPlanFile, saved);
    QCOMPARE(FromEditorSave, QString());
    QCOMPARE(SaveAsName, QString());
}

void TestFrmEditor::failedSaveKeepsTheText()
{
    // A folder where the plan would go: the write cannot replace it.
    QVERIFY(QDir(m_folder->plans()).mkdir(QStringLiteral("busy.txt")));
    DialogAnswerer<FrmOverwrite> yes(true);
    frmEditor* editor = openEditor();
    QTest::keyClicks(&editor->Text1[1], "typed");
    editor->mnuSave->trigger();
    auto* dialog = Forms::get<FrmNewFile>();
    dialog->TxtFileName->setText(QStringLiteral("busy.txt"));
    dialog->CmdSave->click();
    // The refused write gives a notice that names the file. The editor and its text stay, and
    // nothing is reported as a new plan.
    QTRY_VERIFY(errorNotice().contains(QStringLiteral("busy.txt")));
    QVERIFY(Forms::isLoaded(QString::fromLatin1(WindowNames::frmEditor)));
    QVERIFY(!Forms::isLoaded(QString::fromLatin1(WindowNames::frmSG)));
    QCOMPARE(editor->textOf(1), QStringLiteral("typed"));
    QCOMPARE(NewPlanFile, QString());
    // Another name: saved after all.
    dialog->TxtFileName->setText(QStringLiteral("free"));
    dialog->CmdSave->click();
    QTRY_VERIFY(!Forms::isLoaded(QString::fromLatin1(WindowNames::frmEditor)));
    QCOMPARE(m_folder->read(QStringLiteral("TXT_MyPlans/free.txt")), QByteArray("typed"));
}

void TestFrmEditor::returnDiscards_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("typed");
    QTest::newRow("plan changed") << "KLAX.txt"
                                  << "more";
    QTest::newRow("plan unchanged") << "KLAX.txt"
                                    << "";
    QTest::newRow("new text typed") << ""
                                    << "a plan";
}

void TestFrmEditor::returnDiscards()
{
    QFETCH(QString, file);
    // Read before the editor opens. KLAX.txt is compared in the row with a new text too, where it
    // must be just as untouched.
    const QByteArray before = m_folder->read(QStringLiteral("TXT_MyPlans/KLAX.txt"));
    frmEditor* editor = openEditor(file);
    QFETCH(QString, typed);
    QTest::keyClicks(&editor->Text1[1], typed);
    editor->mnuReturn->trigger();
    QCOMPARE(NoticeCode, QStringLiteral("YESA"));
    QVERIFY(Forms::isLoaded(QString::fromLatin1(WindowNames::frmSG)));
    QVERIFY(!Forms::isLoaded(QString::fromLatin1(WindowNames::frmEditor)));
    QCOMPARE(m_folder->read(QStringLiteral("TXT_MyPlans/KLAX.txt")), before);
    // The folder holds the three plans from init() and no more, so Return has not saved the typed
    // text under another name either.
    QCOMPARE(QDir(m_folder->plans()).entryList(QDir::Files).size(), 3);
}

void TestFrmEditor::commandsHeldBackWhileOpenWaits()
{
    frmEditor* editor = openEditor(QStringLiteral("KLAX.txt"));
    // The last false makes the shared answerer leave the dialog open, so the commands can be tried
    // while the open waits.
    nextOpen = { false, QString(), false };
    bool checked = false;
    // Fires while the trigger below is still waiting for the dialog. New File and Return must then
    // do nothing but give a notice: one tab stays and the editor remains loaded.
    QTimer::singleShot(20, editor, [&] {
        editor->mnuNew->trigger();
        editor->mnuReturn->trigger();
        QCOMPARE(editor->QL1->count(), 1);
        QVERIFY(Forms::isLoaded(QString::fromLatin1(WindowNames::frmEditor)));
        QVERIFY(!errorNotice().isEmpty());
        checked = true;
        // Cancels the dialog, without which the trigger below would not return.
        Forms::get<FrmOldFile>()->Command1->click();
    });
    editor->mnuOpen->trigger();
    // Set as the last check inside the timer passes, so it proves that all of them were reached
    // and held.
    QVERIFY(checked);
    QCOMPARE(editor->QL1->count(), 1);
    // The same state that the row "cx" of closeFile() starts its close from.
    QVERIFY(editor->mnuClose->isEnabled());
}

void TestFrmEditor::docs_data()
{
    QTest::addColumn<bool>("reference");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("manualEntryEnabled");
    // The two commands differ in the page and in whether the browser's own entry for the manual,
    // mnuman, can be used: with the manual page already shown, it is disabled.
    QTest::newRow("Ref Docs") << true << "planref.html" << true;
    QTest::newRow("Docs") << false << "manedit.html" << false;
}

void TestFrmEditor::docs()
{
    registerDocsStandIn();
    frmEditor* editor = openEditor(QStringLiteral("KLAX.txt"));
    // A browser that is already open when the command comes. QPointer turns null when the object
    // is deleted, so it shows whether this one was really replaced.
    QPointer<Form> old = Forms::show(QString::fromLatin1(WindowNames::frmBrowser));
    QFETCH(bool, reference);
    (reference ? editor->mnuRefDocs : editor->mnuDocs)->trigger();
    // The old browser is deleted later, not at once; this carries out the pending deletions before
    // the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!old); // unloaded and loaded again on the page
    auto* browser = static_cast<DocsStandIn*>(Forms::loaded(QString::fromLatin1(WindowNames::frmBrowser)));
    QVERIFY(browser && browser->isVisible());
    QFETCH(QString, page);
    QCOMPARE(browser->page, page);
    QFETCH(bool, manualEntryEnabled);
    QCOMPARE(browser->findChild<QAction*>("mnuman")->isEnabled(), manualEntryEnabled);
    QVERIFY(Forms::isLoaded(QString::fromLatin1(WindowNames::frmEditor)));
}

// The strip is resized in steps: too low, large enough, too narrow. A size that can't be met must
// leave it as it was, never with a negative width or height.
void TestFrmEditor::resizeWidensTheTabStrip()
{
    frmEditor* editor = openEditor(QStringLiteral("KLAX.txt"));
    const Twips before = twipsOf(editor->QL1);
    // The client area is lower than twice the strip's top: the height would come out negative,
    // and nothing changes.
    editor->resize(editor->width() + 100, editor->height());
    QCOMPARE(twipsOf(editor->QL1), before);
    // High enough: the strip keeps its left and top and takes the width and height that are left.
    editor->resize(editor->width(), editor->menuBar->height() + 400);
    const Twips after = twipsOf(editor->QL1);
    QCOMPARE(after.left, before.left);
    QCOMPARE(after.top, before.top);
    // The strip leaves the same distance on the right as on the left, hence twice the left edge.
    // The height does the same with the top.
    QCOMPARE(after.width, pixelsToTwips(editor->client->width()) - 2 * before.left);
    QCOMPARE(after.height, pixelsToTwips(editor->client->height()) - 2 * before.top);
    QVERIFY(editor->QL1->findChild<QTabBar*>(QStringLiteral("tabBar"))->isVisible());
    // Narrower than the strip's left twice over: nothing changes.
    editor->resize(1, editor->height());
    // Compared with the size from the second step, so the refused resize has kept the last good
    // one.
    QCOMPARE(twipsOf(editor->QL1), after);
}

void TestFrmEditor::closingFromTheWindowMenuEndsTheProgram()
{
    bool gone = false;
    Forms::setOnLastFormGone([&] { gone = true; });
    frmEditor* editor = openEditor(QStringLiteral("KLAX.txt"));
    // A second form is open, so the test shows that closing the editor this way takes all other
    // forms down and not just itself.
    Forms::show(QString::fromLatin1(WindowNames::FrmNewFile));
    Forms::unload(editor, UnloadMode::FormControlMenu);
    QVERIFY(Forms::all().isEmpty());
    // The action for the last form may run a little after the unload, so it is waited for.
    QTRY_VERIFY(gone);
}

QTEST_MAIN(TestFrmEditor)
#include "tst_frmEditor.moc"
