// What every speed measurement in this folder shares: the application on the offscreen platform
// and its arguments, the median, fastest and slowest of a set of run times, timing a run several
// times, and the line that prints them.

#pragma once

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace bench {

// The application of a bench: on the offscreen platform unless another is asked for, with its
// notes that it does not support raising or activating a window (one for every window shown)
// kept off stderr, where they would bury the figures.
class Application : public QApplication {
public:
    Application(int& argc, char** argv)
        : QApplication(offscreen(argc), argv)
    {
    }

    // The whole number after the last `name` among the arguments, at least `least`; `fallback`
    // when the name is not there.
    int option(const char* name, int fallback, int least = 1) const
    {
        const QStringList args = arguments();
        int value = fallback;
        for (qsizetype i = 1; i + 1 < args.size(); ++i)
            if (args.at(i) == QLatin1String(name))
                value = std::max(least, args.at(i + 1).toInt());
        return value;
    }

private:
    // Before the QApplication is made.
    static int& offscreen(int& argc)
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message.contains(QLatin1String("does not support")))
                return;
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
        });
        return argc;
    }
};

// A four-letter airport code for `i`, its letters the digits of `i` in base 26 (A to Z), so
// that the numbers below 456,976 give every code once.
inline QString airportCode(int i)
{
    QString code;
    for (int k = 0; k < 4; ++k, i /= 26)
        code.prepend(QLatin1Char(char('A' + i % 26)));
    return code;
}

// Run times in milliseconds.
struct Figures {
    double median = 0, fastest = 0, slowest = 0;
};

inline Figures figures(std::vector<double> ms)
{
    if (ms.empty())
        return {};
    std::sort(ms.begin(), ms.end());
    const std::size_t mid = ms.size() / 2;
    return { ms.size() % 2 ? ms[mid] : (ms[mid - 1] + ms[mid]) / 2, ms.front(), ms.back() };
}

inline double median(std::vector<double> ms)
{
    return figures(std::move(ms)).median;
}

// The milliseconds one call of `work` takes.
template <class F> double elapsedMs(F&& work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return double(clock.nsecsElapsed()) / 1e6;
}

// `run` timed `runs` times after one run that warms the caches and is not counted; `after`
// (cleaning up) follows every run, outside the measure.
template <class F, class G> Figures time(int runs, F&& run, G&& after)
{
    run();
    after();
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        ms.push_back(elapsedMs(run));
        after();
    }
    return figures(std::move(ms));
}

template <class F> Figures time(int runs, F&& run)
{
    return time(runs, run, [] {});
}

// One figure line: what was measured (padded to `width`), its median, fastest and slowest, and
// `after` at the end of the line.
inline void print(const QString& what, const Figures& f, int width = 44, const QString& after = QString())
{
    const QByteArray label = what.toLocal8Bit();
    std::printf("%-*s median %8.2f ms   fastest %8.2f ms   slowest %8.2f ms%s\n", width, label.constData(), f.median,
        f.fastest, f.slowest, qPrintable(after));
    std::fflush(stdout);
}

} // namespace bench
