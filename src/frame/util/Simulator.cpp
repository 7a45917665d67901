#include "frame/util/Simulator.h"

#include "platform/Process.h"

namespace {
std::function<bool(QStringList&)> g_processList;
} // namespace

void setProcessListForTests(std::function<bool(QStringList&)> processList)
{
    g_processList = std::move(processList);
}

SimulatorState simulatorState(QStringList* names)
{
    QStringList read;
    if (!(g_processList ? g_processList(read) : platform::runningProcessNames(read)))
        return SimulatorState::Unknown;
    const bool running = read.contains(kSimulatorProcess, Qt::CaseSensitive);
    if (names)
        *names = std::move(read);
    return running ? SimulatorState::Running : SimulatorState::NotRunning;
}
