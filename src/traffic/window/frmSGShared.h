#pragma once
// Small helpers the main window's source files share.

#include <QString>

#include <initializer_list>

#include "frame/Form.h"
#include "frame/ModuleVars.h"
#include "frame/Settings.h"
#include "frame/TextUtils.h"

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

// Shows a window of another folder by its name; false when it is not part of this build.
inline bool showByName(const char* name)
{
    const QString formName = QString::fromLatin1(name);
    if (!Forms::isRegistered(formName))
        return false;
    return Forms::show(formName) != nullptr;
}

} // namespace mainwindow
