#pragma once
// An empty window under a registered name, for the windows a test opens without testing them,
// and a docs window as the windows that open it see it.

#include <initializer_list>

#include <QAction>
#include <QString>

#include "frame/windows/Docs.h"
#include "frame/kit/Form.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/WindowNames.h"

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

// Stands in for the docs window: the entries of its documents menu under their names, and the
// page it was loaded on.
class DocsStandIn : public Form {
public:
    DocsStandIn()
        : Form(QString::fromLatin1(WindowNames::frmBrowser))
        , page(DocsPage)
    {
        for (const DocsEntry& entry : docsEntries)
            (new QAction(QString::fromLatin1(entry.caption), this))->setObjectName(QString::fromLatin1(entry.name));
    }
    const QString page;
};

inline void registerDocsStandIn()
{
    Forms::registerForm(QString::fromLatin1(WindowNames::frmBrowser), [] { return new DocsStandIn; });
}
