#pragma once
// Waits that keep the windows alive: the event loop runs, sleeping on events between checks.

#include <functional>

// Runs the event loop until done() is true (checked on every event and at least every 10 ms).
void waitUntil(const std::function<bool()>& done);
// Runs the event loop for the given time.
void waitMs(int milliseconds);

// While a wait for a dialog's answer or for an outside program is open, commands that would
// start a second wait or change the same files are held back: they ask waitOpen() first.
bool waitOpen();

// Runs the action now when no wait is open, else when the outermost wait has ended. An unloaded
// window is destroyed this way: the handler that opened a wait may still use it afterwards.
void whenNoWaitRuns(std::function<void()> action);

class WaitScope {
public:
    WaitScope();
    ~WaitScope();
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;
};
