/*
 * Looks for the simulator in the list of running process names.
 */
#include "frame/util/Simulator.h"

#include "platform/Process.h"

SimulatorState simulatorState(QStringList* names)
{
    QStringList read;
    // On failure *names keeps its old content.
    if (!platform::runningProcessNames(read))
        return SimulatorState::Unknown;
    const bool running = read.contains(kSimulatorProcess, Qt::CaseSensitive);
    if (names)
        *names = std::move(read);
    return running ? SimulatorState::Running : SimulatorState::NotRunning;
}
