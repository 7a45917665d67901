#include "frame/util/Shell32.h"

#include <QEventLoop>
#include <QTimer>

#include "frame/kit/Wait.h"
#include "platform/Process.h"
#include "platform/Windows.h"

qint64 ShellAndWaitFinished(const QString& program, const QStringList& args, int windowStyle)
{
    if (windowStyle < 0 || windowStyle > 6)
        windowStyle = 6;
    // The style has no counterpart when a program is started here; the started program opens
    // its window as it likes.
    Q_UNUSED(windowStyle);

    // The caller decides whether commands are held back meanwhile.
    WaitScope waiting(WaitScope::HoldsNothing);
    platform::StartResult started;
    std::unique_ptr<platform::Child> child = platform::launcher().start(program, args, QString(), &started);
    if (!child)
        return kStartErrorBase + started.error;

    platform::WindowSystem& windows = platform::windowSystem();
    const platform::WindowId window = windows.available() ? windows.findTopLevelWindow(child->pid()) : 0;

    // One look at the window and the process; true once the process has ended.
    auto poll = [&] {
        if (window != 0) {
            const QString title = windows.windowTitle(window).left(256);
            if (!title.isEmpty() && title.toUpper().startsWith(QLatin1String("FINISHED")))
                windows.requestClose(window);
        }
        return !child->running();
    };

    if (!poll()) {
        QEventLoop loop;
        QTimer tick;
        tick.setInterval(100);
        QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
            if (poll())
                loop.quit();
        });
        tick.start();
        loop.exec();
    }
    return child->exitCode();
}
