#pragma once
// Sends a key string as system-wide key events, so the keys reach whichever window is active
// (the TTools run drives TTools with it). The grammar is our own: "+" Shift, "~" Ctrl and
// "%" Alt act only on a bracketed group ("%(c)"); alone they are pressed and released.
// "{NAME}" or "{NAME n}" presses a named key (or the key of a character) n times.

#include <QHash>
#include <QList>
#include <QString>

#include <exception>

// What a bad key string raises: a message, an error number and the source
// ("<executable>.cSendKeys").
class SendKeysError : public std::exception {
public:
    SendKeysError(const QString& text, int number, const QString& source);
    const QString& text() const { return m_text; }
    int number() const { return m_number; }
    const QString& source() const { return m_source; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_text;
    int m_number;
    QString m_source;
    QByteArray m_what;
};

class cSendKeys {
public:
    // Number of a key that has no virtual-key code.
    static constexpr int kKeyNotInterpreted = 9;
    // Number of the key-string grammar's errors ("Invalid sendkeys command ...").
    static constexpr int kInvalidCommand = 5;
    // Number raised when the key events themselves cannot be sent (no display, no XTest).
    static constexpr int kEventsUnavailable = 51;

    cSendKeys();

    // Sends the key string; `wait` is accepted for callers that pass it and has no effect.
    // Throws SendKeysError; keys sent before the error stay sent, held modifiers are released.
    void SendKeys(const QString& keys, bool wait = false);

    // Presses a named key ("LEFT", "f4", "~") or the key of the first character, count times.
    void KeyPress(const QString& key, int count = 1);
    void KeyDown(int virtualKey);
    void KeyUp(int virtualKey);
    // Virtual-key code of the first character of `character` (shift state dropped); 0 if none.
    int KeyCode(const QString& character) const;
    // The character after the 1-based position, or "" at the end.
    static QString NextChar(const QString& text, int position, int length);

    // Source of the errors this class raises.
    static QString errorSource();

private:
    [[noreturn]] void fail(const QString& text, int number);
    void releaseHeld();

    QHash<QString, int> m_keyNames; // upper-case name -> virtual-key code
    QList<int> m_held; // modifiers held by open groups, most recent last
};
