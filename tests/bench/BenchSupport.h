// What the measuring side of the bench shares: the clock, a process's peak memory, a window
// shown and painted as a user sees it, the lines a measuring process hands back to the driver,
// and the median and spread of a set of run times.

#pragma once

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace bench {

// Nanoseconds on the monotonic clock, the same in every process of the machine: the driver
// reads it just before it starts a process that times its own start-up.
inline qint64 nowNs()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The milliseconds one call of `work` takes.
template <class F> double elapsedMs(F&& work)
{
    const qint64 start = nowNs();
    work();
    return double(nowNs() - start) / 1e6;
}

// The largest resident size this process has had, in KiB.
inline long peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The events due run until none is left: the paints posted by a change, and their flush to the
// display server, which has drawn them once the round trip of sync() is back.
inline void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    QGuiApplication::sync();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// `widget` shown (its window mapped and exposed, at most 5 s) and everything due painted.
inline void painted(QWidget* widget = nullptr)
{
    if (widget) {
        widget->show();
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            const QWindow* window = widget->window()->windowHandle();
            if (window && window->isExposed())
                break;
        }
    }
    settle();
}

// The lines a measuring process writes for the driver: one or more timed results by name,
// notes to print beside them, goals met or not, results not reached, and the process's peak
// memory last.
inline void result(const char* measure, double ms)
{
    std::printf("RESULT %s %.4f\n", measure, ms);
    std::fflush(stdout);
}

inline void note(const QString& text)
{
    std::printf("NOTE %s\n", qPrintable(text));
    std::fflush(stdout);
}

inline void failed(const QString& why)
{
    std::printf("FAILED %s\n", qPrintable(why));
    std::fflush(stdout);
}

// A goal that is met or not (every entry of a menu in reach), for the driver to print.
inline void check(const QString& goal, bool met)
{
    std::printf("CHECK %s|%s\n", qPrintable(goal), met ? "met" : "over");
    std::fflush(stdout);
}

// The results named `stem` ("400th": "400th-notches", "400th-time") were not reached.
inline void missed(const char* stem)
{
    std::printf("MISSED %s\n", stem);
    std::fflush(stdout);
}

inline void peak()
{
    std::printf("PEAK %ld\n", peakKiB());
    std::fflush(stdout);
}

// Run times in milliseconds (or ratios).
struct Figures {
    double median = 0, fastest = 0, slowest = 0;
    bool empty = true;
};

inline Figures figures(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return { values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2, values.front(), values.back(),
        false };
}

// A four-letter airport code for `i`, its letters the digits of `i` in base 26 (A to Z), so
// that the numbers below 456,976 give every code once.
inline QString airportCode(int i)
{
    QString code;
    for (int k = 0; k < 4; ++k, i /= 26)
        code.prepend(QLatin1Char(char('A' + i % 26)));
    return code;
}

} // namespace bench
