#pragma once
// A clean slate between tests: no window loaded and the module variables as at start.

#include <QCoreApplication>

#include "frame/kit/Form.h"
#include "frame/kit/ModuleVars.h"

// Unloads every window (the state lists go with the reload window) and clears the outcomes.
inline void resetProgramState()
{
    Forms::setOnLastFormGone([] {});
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    resetModuleVars();
}

// Destroys the windows whose unload is pending and lets the events of their going run.
inline void flushPendingDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
