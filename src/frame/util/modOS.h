#pragma once
// The Windows version, as the windows that choose their menu style ask for it.

#include <QString>

#include "frame/kit/ModuleVars.h" // the OS variables it fills

struct OSVersionEntry {
    int code = 0;
    QString name;
};

// The version code and name of a platform id (0 Win32s, 1 Windows 9x, 2 Windows NT, anything
// else unknown) and major and minor version.
OSVersionEntry osVersionEntry(int platformId, int major, int minor);

// Fills the OS variables from the system's version call. False, with the error's number,
// source and text, when the call fails. Off Windows the code is 0 and the name "Unknown".
bool GetOSVersion(long& errNumber, QString& errSource, QString& errText);
