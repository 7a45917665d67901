/*
 * Runs nested event loops for waits and holds queued actions back until no wait is left. Loops
 * count in runningWaits and WaitScope objects in openWaits; the queue runs only when both are 0.
 */
#include "Wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <utility>

#include <QList>
#include <QPointer>

namespace {
int openWaits = 0; // waits that hold commands back
int runningWaits = 0; // nested event loops of waitUntil
QList<std::function<void()>> afterWaits;

void runAfterWaits()
{
    if (runningWaits > 0 || openWaits > 0)
        return;
    // The queue is emptied first, so an action that queues another does not change the list being
    // walked.
    const QList<std::function<void()>> actions = std::exchange(afterWaits, {});
    for (const auto& action : actions)
        action();
}
} // namespace

void waitUntil(const std::function<bool()>& done)
{
    if (done())
        return;
    ++runningWaits;
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    tick.start();
    loop.exec();
    // Must drop before the call below, which returns at once while a wait is counted.
    --runningWaits;
    runAfterWaits();
}

void waitMs(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    waitUntil([&] { return clock.elapsed() >= milliseconds; });
}

bool waitOpen()
{
    return openWaits > 0;
}

WaitScope::WaitScope()
{
    ++openWaits;
}

WaitScope::~WaitScope()
{
    --openWaits;
    runAfterWaits();
}

void whenNoWaitRuns(std::function<void()> action)
{
    if (runningWaits == 0 && openWaits == 0)
        action();
    else
        afterWaits.append(std::move(action));
}
