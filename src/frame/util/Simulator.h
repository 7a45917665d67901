#pragma once
// The simulator's folder layout, as far as the program relies on it.

#include <QString>
#include <QStringList>

#include "platform/Paths.h"

// The scenery folder that takes filed traffic: <sim>\Scenery\World\scenery.
inline QString sceneryFolderOf(const QString& simFolder)
{
    return platform::joinPath(simFolder, QStringLiteral("Scenery\\World\\scenery"));
}

// The file whose presence tells that a folder is the simulator's.
inline QString simulatorMarkerOf(const QString& simFolder)
{
    return platform::joinPath(sceneryFolderOf(simFolder), QStringLiteral("demcat19.bgl"));
}

// The simulator's process, as the process list names it.
inline const QString kSimulatorProcess = QStringLiteral("fs9.exe");

// What Fly Now and Go There! say when the simulator runs already.
inline constexpr char kSimulatorRunsNotice[] = "Unable to start FS9 ... already running";

enum class SimulatorState { NotRunning, Running, Unknown };
// Whether a process named exactly "fs9.exe" runs; Unknown when the process list cannot be read.
// The names read go to *names when it is given. Each caller decides what Unknown means for it.
SimulatorState simulatorState(QStringList* names = nullptr);
