#pragma once
// Small helpers the main window's source files share.

#include <QString>

#include <initializer_list>

#include "frame/kit/ModuleVars.h"
#include "frame/kit/Settings.h"
#include "frame/util/TextUtils.h"

namespace mainwindow {

inline QString groupFile()
{
    return QString::fromLatin1(kGroupFile);
}

// The text with every occurrence of each part removed, case-sensitively.
inline QString less(QString text, std::initializer_list<const char*> parts)
{
    for (const char* part : parts)
        Strip(text, QString::fromLatin1(part));
    return text;
}

} // namespace mainwindow
