#pragma once
// Key strings for this program's own focused control, in the usual key-string syntax: "+" Shift,
// "^" Ctrl, "%" Alt act on the next key or on a parenthesised group ("+(ab)"), "{NAME}" and
// "{NAME n}" press a named key ("{LEFT}", "{ESC}", "{TAB 2}") or a character ("{+}", "{}}"),
// "~" is Enter. The keys are delivered as key events to the widget that has the keyboard focus
// in this program, never to other programs.

#include <QList>
#include <QString>
#include <Qt>

class QWidget;

struct FocusKeyStroke {
    int key = 0; // Qt::Key
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool operator==(const FocusKeyStroke&) const = default;
};

// The strokes of a key string; false (and no strokes) when the string is malformed.
bool parseFocusKeys(const QString& keys, QList<FocusKeyStroke>& strokes);

// The text box of this program that has the keyboard focus now; nullptr when the focus is on
// another kind of control (a button, a list) or outside this program.
QWidget* focusedTextBox();

// Sends keys that move the caret and select text to one text box, and only while that box has
// the keyboard focus (asked again before every key); nothing when the box is null or gone. Keys
// meant for a field must never land in another one the user has moved to and is typing in, and
// on a button or a list the arrow keys would move the focus or change a choice.
void SendKeysToTextBox(QWidget* textBox, const QString& keys);
