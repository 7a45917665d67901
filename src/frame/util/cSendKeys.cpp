/*
 * Reads a key string once from left to right and sends each piece at once as key-down and key-up
 * calls on platform::keyEvents(). A modifier that opens a group goes onto m_held and comes off at
 * the closing bracket, so groups nest and the innermost closes first. Grammar errors travel as
 * Stop and sending errors as SendKeysError; SendKeys catches both, lets go of whatever m_held
 * still lists, and only then lets a SendKeysError reach the caller.
 */
#include "frame/util/cSendKeys.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <climits>
#include <cmath>

#include "platform/Keys.h"

namespace {

constexpr int kShift = 16;
constexpr int kControl = 17;
constexpr int kAlt = 18;

// Returns 0 for a character that is no modifier, which lets SendKeys use the result directly as
// its condition.
int modifierKey(QChar c)
{
    switch (c.unicode()) {
    case '+':
        return kShift;
    case '~':
        return kControl;
    case '%':
        return kAlt;
    default:
        return 0;
    }
}

// A count is numeric as a number of any form is; it is rounded to the nearest whole number,
// halves to even. Counts past the range of a whole number are refused rather than wrapped.
bool parseCount(const QString& text, int& count)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return false;
    // With the default rounding mode "2.5" gives 2 and "3.5" gives 4.
    const double rounded = std::nearbyint(value);
    // The range is checked on the double, because casting an out-of-range value to int is
    // undefined.
    if (rounded > INT_MAX || rounded < INT_MIN)
        return false;
    count = static_cast<int>(rounded);
    return true;
}

// A grammar error found while reading the string; turned into a SendKeysError once the held
// modifiers are released.
struct Stop {
    QString text;
    int number;
};

} // namespace

// The UTF-8 bytes are kept in m_what because what() hands out a pointer into them, which has to
// live as long as the exception.
SendKeysError::SendKeysError(const QString& text, int number, const QString& source)
    : m_text(text)
    , m_number(number)
    , m_source(source)
    , m_what(text.toUtf8())
{
}

cSendKeys::cSendKeys()
{
    // Names must be upper case here, since KeyPress converts its argument to upper case before the
    // lookup. "~" is reachable as "{~}"; a bare "~" is taken by SendKeys as a modifier.
    const struct {
        const char* name;
        int code;
    } names[] = {
        { "BACKSPACE", 8 },
        { "BS", 8 },
        { "BKSP", 8 },
        { "BREAK", 19 },
        { "CAPSLOCK", 20 },
        { "DELETE", 46 },
        { "DEL", 46 },
        { "DOWN", 40 },
        { "END", 35 },
        { "ENTER", 13 },
        { "~", 13 },
        { "ESC", 27 },
        { "HELP", 47 },
        { "HOME", 36 },
        { "INS", 45 },
        { "INSERT", 45 },
        { "LEFT", 37 },
        { "NUMLOCK", 144 },
        { "PGDN", 34 },
        { "PGUP", 33 },
        { "PRTSC", 42 },
        { "RIGHT", 39 },
        { "SCROLLLOCK", 145 },
        { "TAB", 9 },
        { "UP", 38 },
    };
    for (const auto& n : names)
        m_keyNames.insert(QString::fromLatin1(n.name), n.code);
    // F1 becomes 112 and F16 becomes 127.
    for (int f = 1; f <= 16; ++f)
        m_keyNames.insert(QStringLiteral("F") + QString::number(f), 111 + f);
}

QString cSendKeys::errorSource()
{
    QString exe = QStringLiteral("quenlo");
    if (QCoreApplication::instance()) {
        const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        if (!name.isEmpty())
            exe = name;
    }
    return exe + QStringLiteral(".cSendKeys");
}

void cSendKeys::fail(const QString& text, int number)
{
    throw SendKeysError(text, number, errorSource());
}

QString cSendKeys::NextChar(const QString& text, int position, int length)
{
    // The position is 1-based while mid() counts from 0, so mid(position, 1) is already the
    // following character: position 1 in "+(a)" yields "(".
    if (position < 0 || position >= length || position >= text.size())
        return QString();
    return text.mid(position, 1);
}

int cSendKeys::KeyCode(const QString& character) const
{
    if (character.isEmpty())
        return 0;
    // Only the low byte is the key; the shift state in the high byte is not applied.
    return platform::virtualKeyOf(character.at(0)) & 0xFF;
}

void cSendKeys::KeyDown(int virtualKey)
{
    if (!platform::keyEvents().keyDown(virtualKey)) {
        QString why;
        platform::keyEvents().available(&why);
        fail(QStringLiteral("Key events could not be sent. ") + why, kEventsUnavailable);
    }
}

void cSendKeys::KeyUp(int virtualKey)
{
    if (!platform::keyEvents().keyUp(virtualKey)) {
        QString why;
        platform::keyEvents().available(&why);
        fail(QStringLiteral("Key events could not be sent. ") + why, kEventsUnavailable);
    }
}

void cSendKeys::KeyPress(const QString& key, int count)
{
    // Names win over characters. A longer name that is not in the table falls through to the key
    // of its first character, so "FOO" presses the key of "F".
    int code = m_keyNames.value(key.toUpper(), 0);
    if (code == 0)
        code = KeyCode(key);
    if (code == 0)
        fail(QStringLiteral("Key ") + key + QStringLiteral(" could not be interpreted."), kKeyNotInterpreted);
    // A count of zero or less sends nothing, but the key has been resolved by then, so an unknown
    // key still raises its error.
    for (int i = 0; i < count; ++i) {
        KeyDown(code);
        KeyUp(code);
    }
}

void cSendKeys::releaseHeld()
{
    // Best effort: a failing key-up must not hide the error being raised.
    while (!m_held.isEmpty())
        platform::keyEvents().keyUp(m_held.takeLast());
}

void cSendKeys::SendKeys(const QString& keys, bool wait)
{
    Q_UNUSED(wait);
    m_held.clear();
    const int length = int(keys.size());
    try {
        int pos = 1; // 1-based, as the messages count
        while (pos <= length) {
            const QChar c = keys.at(pos - 1);
            if (const int modifier = modifierKey(c)) {
                if (NextChar(keys, pos, length) == QLatin1String("(")) {
                    // Recorded before the key goes down, so that a KeyDown that throws still has
                    // its modifier released by the handler below.
                    m_held.append(modifier);
                    KeyDown(modifier);
                    pos += 2;
                } else {
                    // Outside a group a modifier is only tapped; it does not act on the next key.
                    KeyDown(modifier);
                    KeyUp(modifier);
                    pos += 1;
                }
            } else if (c == QLatin1Char(')')) {
                // A "(" with no modifier before it is pressed as an ordinary key and opens no
                // group, so the ")" in "(a)" ends up here.
                if (m_held.isEmpty())
                    throw Stop { QStringLiteral("Invalid sendkeys command: unmatched ) at position ")
                            + QString::number(pos),
                        kInvalidCommand };
                // In "+(~(a))" the first ")" releases Control and the second releases Shift.
                const int modifier = m_held.takeLast();
                KeyUp(modifier);
                pos += 1;
            } else if (c == QLatin1Char('{')) {
                // At least two characters must follow the brace, one of content and the closing
                // one; "{}" has only one and is refused.
                if (length - pos < 2)
                    throw Stop { QStringLiteral("Invalid sendkeys command; opening { without content or closing } "
                                                "at position ")
                            + QString::number(pos),
                        kInvalidCommand };
                // The search starts at the second character after "{", so "{}}" names the key "}".
                const int close = int(keys.indexOf(QLatin1Char('}'), pos + 1)) + 1; // 1-based, 0 if none
                if (close == 0)
                    throw Stop { QStringLiteral("Invalid sendkeys command; opening { without closing } at position ")
                            + QString::number(pos),
                        kInvalidCommand };
                // For "{F4 2}" at position 1, close is 6 and inside is the four characters "F4 2";
                // the blank at index 2 splits it into key "F4" and count "2".
                const QString inside = keys.mid(pos, close - pos - 1);
                const int blank = int(inside.indexOf(QLatin1Char(' ')));
                // The first blank separates key and count. In "{ 3}" the key part is empty, which
                // KeyPress reports as kKeyNotInterpreted; in "{LEFT }" the count is empty and is
                // refused here.
                if (blank >= 0) {
                    const QString count = inside.mid(blank + 1);
                    int times = 0;
                    if (!parseCount(count, times))
                        throw Stop { QStringLiteral("Invalid sendkeys command; key repetitions '") + count
                                + QStringLiteral("' is invalid near position ") + QString::number(close + 1),
                            kInvalidCommand };
                    KeyPress(inside.left(blank), times);
                } else {
                    KeyPress(inside, 1);
                }
                pos = close + 1;
            } else {
                // A surrogate pair is one character key.
                const int width = (c.isHighSurrogate() && pos < length && keys.at(pos).isLowSurrogate()) ? 2 : 1;
                KeyPress(keys.mid(pos - 1, width), 1);
                pos += width;
            }
        }
        // "+(a" gets this far with Shift still down, after the "a" has been sent.
        if (!m_held.isEmpty())
            throw Stop { QStringLiteral("Invalid sendkeys command: more open brackets than close brackets."),
                kInvalidCommand };
    } catch (const Stop& stop) {
        // The release has to happen here, since what fail() throws from this handler is not caught
        // by the handler next to it.
        releaseHeld();
        fail(stop.text, stop.number);
    } catch (const SendKeysError&) {
        releaseHeld();
        throw;
    }
}
