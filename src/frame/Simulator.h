#pragma once
// The simulator's folder layout, as far as the program relies on it.

#include <QString>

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
