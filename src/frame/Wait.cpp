#include "Wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {
int openWaits = 0;
}

void waitUntil(const std::function<bool()>& done)
{
    if (done())
        return;
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    tick.start();
    loop.exec();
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
}
