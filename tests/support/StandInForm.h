#pragma once
// An empty window under a registered name, for the windows a test opens without testing them.

#include <initializer_list>

#include <QString>

#include "frame/Form.h"
#include "frame/WindowNames.h"

class StandInForm : public Form {
public:
    explicit StandInForm(const QString& name)
        : Form(name)
    {
    }
    explicit StandInForm(const char* name)
        : Form(QString::fromLatin1(name))
    {
    }
};

// Registers a stand-in under each name, so showing it opens an empty window: in place of the
// window registered there, or only where none is.
enum class StandInFor { Every, Unregistered };
inline void registerStandIns(std::initializer_list<const char*> names, StandInFor which = StandInFor::Every)
{
    for (const char* name : names) {
        const QString formName = QString::fromLatin1(name);
        if (which == StandInFor::Every || !Forms::isRegistered(formName))
            Forms::registerForm(formName, [formName] { return new StandInForm(formName); });
    }
}
