#pragma once
// Waits that keep the windows alive: the event loop runs, sleeping on events between checks.

#include <functional>

#include <QString>

// Runs the event loop until done() is true (checked on every event and at least every 10 ms).
void waitUntil(const std::function<bool()>& done);
// Runs the event loop for the given time.
void waitMs(int milliseconds);

// While a wait for a dialog's answer (or another short wait of a command) is open, commands
// that would start a second wait or change the same files are held back: they ask waitOpen()
// first, and say so with heldCommandNotice().
bool waitOpen();
QString heldCommandNotice();

// Runs the action now when no wait is open, else when the outermost wait has ended. An unloaded
// window is destroyed this way: the handler that opened a wait may still use it afterwards.
void whenNoWaitRuns(std::function<void()> action);

class WaitScope {
public:
    enum Holds { HoldsCommands, HoldsNothing };
    // HoldsNothing: a wait that only keeps unloaded windows alive until it has ended.
    explicit WaitScope(Holds holds = HoldsCommands);
    ~WaitScope();
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;

private:
    Holds m_holds;
};

// An outside program the user works in while the windows stay live and their commands run:
// the outside editor, or TTools run by hand. Commands that would clash with it are refused
// with outsideRunNotice().
enum class OutsideRun { None, Editor, TTools };

class OutsideRunScope {
public:
    // `file`: the plan the program works on, when there is one.
    explicit OutsideRunScope(OutsideRun what, const QString& file = QString());
    ~OutsideRunScope();
    OutsideRunScope(const OutsideRunScope&) = delete;
    OutsideRunScope& operator=(const OutsideRunScope&) = delete;

private:
    WaitScope m_wait { WaitScope::HoldsNothing };
    OutsideRun m_previous;
    QString m_previousFile;
};

// The outside program running now (the one started last), and its plan.
OutsideRun outsideRun();
QString outsideRunFile();
// "Close the editor first" or "Close TTools first"; "" when none runs.
QString outsideRunNotice();
