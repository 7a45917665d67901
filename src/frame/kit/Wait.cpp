/*
 * Counts open wait scopes and nested event loops, and puts actions off until both counts are back
 * at zero. waitUntil and the WaitScope destructor each lower their count and then call
 * runAfterWaits, which empties the queue once nothing is left open. A second count covers the
 * scopes that hold commands back, and OutsideRunScope lays the current outside program over the
 * one before it. The counters are plain globals without locking.
 */
#include "frame/kit/Wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <utility>

#include <QList>
#include <QPointer>

namespace {
int openWaits = 0; // every open wait scope: unloaded windows live until they have ended
int holdingWaits = 0; // the scopes among them that hold commands back
int runningWaits = 0; // nested event loops of waitUntil
QList<std::function<void()>> afterWaits;
OutsideRun currentRun = OutsideRun::None;
QString currentRunFile;

void runAfterWaits()
{
    if (runningWaits > 0 || openWaits > 0)
        return;
    // The queue is emptied before the loop, so an action that opens and ends a wait of its own
    // can't run the same actions again.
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
    return holdingWaits > 0;
}

QString heldCommandNotice()
{
    return holdingWaits > 0 ? QStringLiteral("Finish what is open first") : QString();
}

WaitScope::WaitScope(Holds holds)
    : m_holds(holds)
{
    ++openWaits;
    if (m_holds == HoldsCommands)
        ++holdingWaits;
}

WaitScope::~WaitScope()
{
    if (m_holds == HoldsCommands)
        --holdingWaits;
    // Goes down after holdingWaits, so the actions run next see waitOpen() without this scope.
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

// Keeps the values it replaces: TTools started while Editor is current shows TTools, then Editor
// again. Nested scopes must end in reverse order.
OutsideRunScope::OutsideRunScope(OutsideRun what, const QString& file)
    : m_previous(std::exchange(currentRun, what))
    , m_previousFile(std::exchange(currentRunFile, file))
{
}

OutsideRunScope::~OutsideRunScope()
{
    // m_wait is destroyed after this body, so the actions it lets run see the earlier values
    // restored.
    currentRun = m_previous;
    currentRunFile = m_previousFile;
}

OutsideRun outsideRun()
{
    return currentRun;
}

QString outsideRunFile()
{
    return currentRunFile;
}

QString outsideRunNotice()
{
    switch (currentRun) {
    case OutsideRun::Editor:
        return QStringLiteral("Close the editor first");
    case OutsideRun::TTools:
        return QStringLiteral("Close TTools first");
    case OutsideRun::None:
        break;
    }
    return QString();
}
