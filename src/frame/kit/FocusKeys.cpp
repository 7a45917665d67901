/*
 * Turns a key string into key strokes and delivers them to a text widget as Qt key events.
 * parseFocusKeys reads the whole string first, so a malformed one sends nothing; sendKeys then
 * delivers the strokes one at a time, checking before each that the wanted widget still has the
 * focus. focusedTextBox finds a widget that SendKeysToTextBox will accept.
 */
#include "frame/kit/FocusKeys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>

namespace {

struct NamedKey {
    int key;
    const char* text; // what the key types when no Ctrl or Alt is held
};

// Built on first use. Names are looked up in upper case, so a new entry must be spelled that way.
const QHash<QString, NamedKey>& namedKeys()
{
    static const QHash<QString, NamedKey> table = [] {
        QHash<QString, NamedKey> t {
            { QStringLiteral("BACKSPACE"), { Qt::Key_Backspace, "\b" } },
            { QStringLiteral("BS"), { Qt::Key_Backspace, "\b" } },
            { QStringLiteral("BKSP"), { Qt::Key_Backspace, "\b" } },
            { QStringLiteral("BREAK"), { Qt::Key_Pause, "" } },
            { QStringLiteral("CAPSLOCK"), { Qt::Key_CapsLock, "" } },
            { QStringLiteral("DELETE"), { Qt::Key_Delete, "" } },
            { QStringLiteral("DEL"), { Qt::Key_Delete, "" } },
            { QStringLiteral("DOWN"), { Qt::Key_Down, "" } },
            { QStringLiteral("END"), { Qt::Key_End, "" } },
            { QStringLiteral("ENTER"), { Qt::Key_Return, "\r" } },
            { QStringLiteral("ESC"), { Qt::Key_Escape, "\x1b" } },
            { QStringLiteral("HELP"), { Qt::Key_Help, "" } },
            { QStringLiteral("HOME"), { Qt::Key_Home, "" } },
            { QStringLiteral("INSERT"), { Qt::Key_Insert, "" } },
            { QStringLiteral("INS"), { Qt::Key_Insert, "" } },
            { QStringLiteral("LEFT"), { Qt::Key_Left, "" } },
            { QStringLiteral("NUMLOCK"), { Qt::Key_NumLock, "" } },
            { QStringLiteral("PGDN"), { Qt::Key_PageDown, "" } },
            { QStringLiteral("PGUP"), { Qt::Key_PageUp, "" } },
            { QStringLiteral("PRTSC"), { Qt::Key_Print, "" } },
            { QStringLiteral("RIGHT"), { Qt::Key_Right, "" } },
            { QStringLiteral("SCROLLLOCK"), { Qt::Key_ScrollLock, "" } },
            { QStringLiteral("TAB"), { Qt::Key_Tab, "\t" } },
            { QStringLiteral("UP"), { Qt::Key_Up, "" } },
            { QStringLiteral("ADD"), { Qt::Key_Plus, "+" } },
            { QStringLiteral("SUBTRACT"), { Qt::Key_Minus, "-" } },
            { QStringLiteral("MULTIPLY"), { Qt::Key_Asterisk, "*" } },
            { QStringLiteral("DIVIDE"), { Qt::Key_Slash, "/" } },
        };
        // The function keys follow each other in Qt's key codes: f = 16 gives Key_F1 + 15, which
        // is Key_F16.
        for (int f = 1; f <= 16; ++f)
            t.insert(QStringLiteral("F") + QString::number(f), { Qt::Key_F1 + f - 1, "" });
        return t;
    }();
    return table;
}

// Shift alone still types; with Ctrl or Alt the stroke carries no text, only its key and
// modifiers.
bool typesText(Qt::KeyboardModifiers modifiers)
{
    return !(modifiers & (Qt::ControlModifier | Qt::AltModifier));
}

FocusKeyStroke namedStroke(const NamedKey& named, Qt::KeyboardModifiers modifiers)
{
    return { named.key, modifiers, typesText(modifiers) ? QString::fromLatin1(named.text) : QString() };
}

// A character key; an upper-case letter is typed with Shift, as a keyboard would.
FocusKeyStroke charStroke(const QString& ch, Qt::KeyboardModifiers modifiers)
{
    // The string holds one character, as one code unit or a surrogate pair. "a" gives Key_A with
    // the text "a"; "A" gives Key_A with Shift and "A", and so does "a" when Shift is already set.
    const QChar c = ch.at(0);
    const bool upperLetter = c.isLetter() && c.isUpper();
    if (upperLetter)
        modifiers |= Qt::ShiftModifier;
    QString text;
    if (typesText(modifiers))
        text = (modifiers & Qt::ShiftModifier) ? ch.toUpper() : ch;
    // Qt's key code for a Latin letter is that of its upper-case form, hence toUpper; a surrogate
    // pair is joined into its full code point.
    const int key = ch.size() == 2 ? int(QChar::surrogateToUcs4(ch.at(0), ch.at(1))) : int(c.toUpper().unicode());
    return { key, modifiers, text };
}

Qt::KeyboardModifiers modifierOf(QChar c)
{
    switch (c.unicode()) {
    case '+':
        return Qt::ShiftModifier;
    case '^':
        return Qt::ControlModifier;
    case '%':
        return Qt::AltModifier;
    default:
        return Qt::NoModifier;
    }
}

int characterWidth(const QString& s, int at)
{
    return (s.at(at).isHighSurrogate() && at + 1 < s.size() && s.at(at + 1).isLowSurrogate()) ? 2 : 1;
}

QWidget* focusTarget()
{
    // An open pop-up has the keyboard while it is up.
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget();
}

} // namespace

// Walks the string once: "+(ab)c" gives Shift+A, Shift+B and a plain c. The caller's list is
// emptied first and filled only on success, so a failure leaves no partial result. An empty string
// is valid and gives no strokes.
bool parseFocusKeys(const QString& keys, QList<FocusKeyStroke>& strokes)
{
    strokes.clear();
    QList<FocusKeyStroke> out;
    QList<Qt::KeyboardModifiers> groups; // modifiers of the open groups, inner last
    Qt::KeyboardModifiers pending; // modifiers waiting for the next key or group
    const auto current = [&] { return (groups.isEmpty() ? Qt::KeyboardModifiers() : groups.last()) | pending; };
    const int n = int(keys.size());
    int i = 0;
    while (i < n) {
        const QChar c = keys.at(i);
        if (const Qt::KeyboardModifiers m = modifierOf(c); m != Qt::NoModifier) {
            pending |= m;
            ++i;
        } else if (c == QLatin1Char('(')) {
            // A group takes in the modifiers of the groups around it, so "+(^(a))" gives a with
            // both Shift and Ctrl. Removing the last entry at ")" brings the outer modifiers back.
            groups.append(current());
            pending = {};
            ++i;
        } else if (c == QLatin1Char(')')) {
            // A modifier needs a key or group after it, so "(+)" is refused, as is a ")" with no
            // group open.
            if (groups.isEmpty() || pending != Qt::NoModifier)
                return false;
            groups.removeLast();
            ++i;
        } else if (c == QLatin1Char('{')) {
            // "{}}" is the key "}"; otherwise the name runs to the first "}".
            int close;
            if (i + 2 < n && keys.at(i + 1) == QLatin1Char('}') && keys.at(i + 2) == QLatin1Char('}'))
                close = i + 2;
            else
                close = int(keys.indexOf(QLatin1Char('}'), i + 1));
            if (close < 0 || close == i + 1)
                return false;
            QString name = keys.mid(i + 1, close - i - 1);
            int count = 1;
            // "{LEFT 3}" gives LEFT three times, and a count of 0 gives none. A blank in first
            // place is the key itself, so "{ }" is a space.
            const int blank = int(name.indexOf(QLatin1Char(' ')));
            if (blank > 0) {
                bool ok = false;
                count = name.mid(blank + 1).toInt(&ok);
                if (!ok || count < 0)
                    return false;
                name = name.left(blank);
            }
            FocusKeyStroke stroke;
            // Characters inside braces do not pass through modifierOf, so "{+}" types a plus sign
            // instead of setting Shift.
            if (auto it = namedKeys().constFind(name.toUpper()); it != namedKeys().constEnd())
                stroke = namedStroke(*it, current());
            else if (name.size() == characterWidth(name, 0))
                stroke = charStroke(name, current());
            else
                return false;
            for (int k = 0; k < count; ++k)
                out.append(stroke);
            pending = {};
            i = close + 1;
        } else if (c == QLatin1Char('~')) {
            out.append(namedStroke(namedKeys().value(QStringLiteral("ENTER")), current()));
            pending = {};
            ++i;
        } else {
            const int width = characterWidth(keys, i);
            out.append(charStroke(keys.mid(i, width), current()));
            pending = {};
            i += width;
        }
    }
    if (!groups.isEmpty() || pending != Qt::NoModifier)
        return false;
    strokes = out;
    return true;
}

namespace {
// A null widget gives false, which focusedTextBox relies on when nothing has the focus.
bool editsText(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w)
        || qobject_cast<const QTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

// The keys go to `only` while it is the focused widget.
void sendKeys(const QString& keys, const QWidget* only)
{
    QList<FocusKeyStroke> strokes;
    if (!parseFocusKeys(keys, strokes))
        return;
    for (const FocusKeyStroke& s : std::as_const(strokes)) {
        // Asked again for every key: a key may move the focus or close the window.
        QPointer<QWidget> target = focusTarget();
        // Once the focus has moved, the remaining strokes are dropped. The wanted widget is only
        // compared here and not dereferenced, as an earlier key may have deleted it.
        if (!target || target != only)
            return;
        QKeyEvent press(QEvent::KeyPress, s.key, s.modifiers, s.text);
        QCoreApplication::sendEvent(target, &press);
        // sendEvent runs the handlers before it returns, so the press may have deleted the target;
        // the QPointer is then null and no release is sent.
        if (!target)
            continue;
        QKeyEvent release(QEvent::KeyRelease, s.key, s.modifiers, s.text);
        QCoreApplication::sendEvent(target, &release);
    }
}
} // namespace

QWidget* focusedTextBox()
{
    QWidget* target = focusTarget();
    return editsText(target) ? target : nullptr;
}

// The box is not given the focus here: if it does not have it already, nothing is sent.
void SendKeysToTextBox(QWidget* textBox, const QString& keys)
{
    if (textBox && editsText(textBox))
        sendKeys(keys, textBox);
}
