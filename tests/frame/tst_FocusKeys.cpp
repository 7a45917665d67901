/*
 * Checks a small language of keystroke strings in two stages: parseFocusKeys() turns a string into
 * strokes of key, modifiers and text, and SendKeysToTextBox() delivers such a string to a line
 * edit. The parsing tests run from data tables, with stroke() building the expected values. The
 * sending tests look at text, selection and focus afterwards; those that use FocusedEdit wait for
 * its window to become active before they set the focus.
 */
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "frame/kit/FocusKeys.h"

using Strokes = QList<FocusKeyStroke>;

namespace {

// Leave the text empty for strokes that type nothing, such as arrows or letters held with Alt.
FocusKeyStroke stroke(int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = QString())
{
    return { key, modifiers, text };
}

// A window whose line edit holds the focus, activated so the program has the keyboard.
struct FocusedEdit {
    // Owns both line edits: adding them to its layout makes them its children, so they are deleted
    // with it.
    QWidget window;
    QLineEdit* edit;
    QLineEdit* other;
    FocusedEdit()
    {
        auto* layout = new QVBoxLayout(&window);
        edit = new QLineEdit(QStringLiteral("flight plan"));
        other = new QLineEdit;
        // The order of adding is the Tab order, edit before other, which
        // stopsWhenTheFocusLeavesTheBox() relies on.
        layout->addWidget(edit);
        layout->addWidget(other);
        window.show();
        // This merely asks for activation, which arrives later through the event loop.
        window.activateWindow();
    }
};

} // namespace

class TestFocusKeys : public QObject {
    Q_OBJECT

private slots:
    void parses_data();
    void parses();
    void refusesMalformedStrings_data();
    void refusesMalformedStrings();

    void selectsTheWordAtTheCaret();
    void typesIntoTheFocusedWidget();
    void stopsWhenTheFocusLeavesTheBox();
    void nothingWithoutFocus();
};

void TestFocusKeys::parses_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<Strokes>("strokes");

    // In the strings ^ stands for Ctrl, + for Shift and % for Alt, written before what they act
    // on.
    const auto ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier, alt = Qt::AltModifier;
    // The first ^ ends with {LEFT}; then + and ^ add up on {RIGHT}.
    QTest::newRow("select word") << "^{LEFT}+^{RIGHT}"
                                 << Strokes { stroke(Qt::Key_Left, ctrl), stroke(Qt::Key_Right, ctrl | shift) };
    QTest::newRow("select word backwards")
        << "^{RIGHT}+^{LEFT}" << Strokes { stroke(Qt::Key_Right, ctrl), stroke(Qt::Key_Left, ctrl | shift) };
    QTest::newRow("escape") << "{ESC}" << Strokes { stroke(Qt::Key_Escape, {}, QStringLiteral("\x1b")) };
    QTest::newRow("modifier acts on the next key only")
        << "+ab"
        << Strokes { stroke(Qt::Key_A, shift, QStringLiteral("A")), stroke(Qt::Key_B, {}, QStringLiteral("b")) };
    QTest::newRow("modifier on a group") << "+(ab)c"
                                         << Strokes { stroke(Qt::Key_A, shift, QStringLiteral("A")),
                                                stroke(Qt::Key_B, shift, QStringLiteral("B")),
                                                stroke(Qt::Key_C, {}, QStringLiteral("c")) };
    // Alt from the outer group covers both letters and the inner group adds Ctrl for b. Unlike
    // with Shift, the strokes carry no text.
    QTest::newRow("nested groups") << "%(a^(b))" << Strokes { stroke(Qt::Key_A, alt), stroke(Qt::Key_B, alt | ctrl) };
    QTest::newRow("tilde is Enter") << "~" << Strokes { stroke(Qt::Key_Return, {}, QStringLiteral("\r")) };
    // Key names ignore case, and the number after the blank repeats the stroke.
    QTest::newRow("count and case") << "{tab 2}"
                                    << Strokes { stroke(Qt::Key_Tab, {}, QStringLiteral("\t")),
                                           stroke(Qt::Key_Tab, {}, QStringLiteral("\t")) };
    // A count of zero is well formed: the parse succeeds and yields no stroke.
    QTest::newRow("count zero") << "{LEFT 0}" << Strokes {};
    // Braces take away a character's special meaning. In {}} the first closing brace is the key
    // and the second ends it, whereas {} alone is refused.
    QTest::newRow("braced specials") << "{+}{}}{~}"
                                     << Strokes { stroke(Qt::Key_Plus, {}, QStringLiteral("+")),
                                            stroke(Qt::Key_BraceRight, {}, QStringLiteral("}")),
                                            stroke(Qt::Key_AsciiTilde, {}, QStringLiteral("~")) };
    // The key code is the same as for a small q; the capital shows in the modifier and the text.
    QTest::newRow("capital letter is typed with Shift")
        << "Q" << Strokes { stroke(Qt::Key_Q, shift, QStringLiteral("Q")) };
    QTest::newRow("function key") << "%{F4}" << Strokes { stroke(Qt::Key_F4, alt) };
    QTest::newRow("empty") << "" << Strokes {};
}

void TestFocusKeys::parses()
{
    QFETCH(QString, keys);
    QFETCH(Strokes, strokes);
    Strokes parsed;
    QVERIFY(parseFocusKeys(keys, parsed));
    // Checked before the loop, since a shorter expected list would be indexed past its end.
    QCOMPARE(parsed.size(), strokes.size());
    for (int i = 0; i < parsed.size(); ++i) {
        QCOMPARE(parsed[i].key, strokes[i].key);
        QCOMPARE(parsed[i].modifiers, strokes[i].modifiers);
        QCOMPARE(parsed[i].text, strokes[i].text);
    }
}

void TestFocusKeys::refusesMalformedStrings_data()
{
    QTest::addColumn<QString>("keys");
    QTest::newRow("lone {") << "{";
    QTest::newRow("{} empty") << "{}";
    QTest::newRow("no closing brace") << "{LEFT";
    QTest::newRow("unknown name") << "{FOO}";
    QTest::newRow("bad count") << "{LEFT x}";
    QTest::newRow("group left open") << "+(ab";
    QTest::newRow("unmatched )") << "a)";
    // A modifier needs something to act on, so the string fails although its a is valid.
    QTest::newRow("modifier at the end") << "a^";
}

void TestFocusKeys::refusesMalformedStrings()
{
    QFETCH(QString, keys);
    // Starts with a stroke in it, so that the check below shows a refused parse empties the list.
    Strokes parsed { stroke(Qt::Key_A) };
    QVERIFY(!parseFocusKeys(keys, parsed));
    QVERIFY(parsed.isEmpty());

    // A malformed string sends nothing at all, not the keys before the fault.
    FocusedEdit w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.edit->setFocus();
    w.edit->setCursorPosition(0);
    // The x is a valid key before the fault. Were keys sent while parsing, the text would become
    // "xflight plan".
    SendKeysToTextBox(w.edit, QStringLiteral("x") + keys);
    QCOMPARE(w.edit->text(), QStringLiteral("flight plan"));
}

void TestFocusKeys::selectsTheWordAtTheCaret()
{
    FocusedEdit w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.edit->setFocus();
    // The word starts at 7 and ends at 11. Ctrl+Left moves the caret from 9 to 7, and
    // Ctrl+Shift+Right selects up to 11.
    w.edit->setCursorPosition(9); // inside "plan"
    SendKeysToTextBox(w.edit, QStringLiteral("^{LEFT}+^{RIGHT}"));
    QCOMPARE(w.edit->selectedText(), QStringLiteral("plan"));
    QCOMPARE(w.edit->text(), QStringLiteral("flight plan"));
}

void TestFocusKeys::typesIntoTheFocusedWidget()
{
    FocusedEdit w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.other->setFocus();
    // Set up before the keys are sent, because a spy misses signals emitted earlier.
    QSignalSpy returns(w.other, &QLineEdit::returnPressed);
    // Step by step: AB, then ABc, {BS} takes the c away, {LEFT} puts the caret between A and B,
    // {+} makes A+B, and ~ presses Enter.
    SendKeysToTextBox(w.other, QStringLiteral("+(ab)c{BS}{LEFT}{+}~"));
    QCOMPARE(w.other->text(), QStringLiteral("A+B"));
    QCOMPARE(returns.size(), 1);
    QCOMPARE(w.edit->text(), QStringLiteral("flight plan"));
}

void TestFocusKeys::stopsWhenTheFocusLeavesTheBox()
{
    // Tab moves the focus: the keys after it land nowhere, not in the box that has it then.
    FocusedEdit w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.edit->setFocus();
    w.edit->setCursorPosition(0);
    // The x lands at the caret, Tab moves the focus to the other box, and the y is dropped.
    SendKeysToTextBox(w.edit, QStringLiteral("x{TAB}y"));
    QCOMPARE(w.edit->text(), QStringLiteral("xflight plan"));
    QVERIFY(w.other->hasFocus());
    QCOMPARE(w.other->text(), QString());
    // A box without the focus gets nothing.
    SendKeysToTextBox(w.edit, QStringLiteral("z"));
    // Sending does not fetch the focus back to the box it is given.
    QCOMPARE(w.edit->text(), QStringLiteral("xflight plan"));
    QCOMPARE(w.other->text(), QString());
}

void TestFocusKeys::nothingWithoutFocus()
{
    // The line edit is its window's focus widget, but the program does not have the keyboard.
    QWidget window;
    auto* edit = new QLineEdit(QStringLiteral("flight plan"), &window);
    window.setFocusProxy(nullptr);
    // The window was never shown, so this just records the edit as the window's focus widget.
    edit->setFocus();
    QCOMPARE(window.focusWidget(), edit);
    // This is what sets the case apart: the window names a focus widget but the application has
    // none, so nothing may be sent.
    QVERIFY(!QApplication::focusWidget());
    SendKeysToTextBox(edit, QStringLiteral("x^{LEFT}+^{RIGHT}"));
    QCOMPARE(edit->text(), QStringLiteral("flight plan"));
    QVERIFY(!edit->hasSelectedText());
}

QTEST_MAIN(TestFocusKeys)
#include "tst_FocusKeys.moc"
