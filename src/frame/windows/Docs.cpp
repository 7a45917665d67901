/*
 * Opens the docs window at a chosen page and greys out the menu entry of that page. The page
 * travels through the shared variable DocsPage, which is set before the window is shown.
 */
#include "frame/windows/Docs.h"

#include <QAction>
#include <QDir>

#include "frame/kit/Form.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/WindowNames.h"
#include "platform/Paths.h"

const char* docsEntryOf(const QString& page)
{
    for (const DocsEntry& entry : docsEntries)
        if (page.compare(QLatin1String(entry.page.file()), Qt::CaseInsensitive) == 0)
            return entry.name;
    return nullptr;
}

QString docsFolder()
{
    return platform::joinPath(QDir::currentPath(), QStringLiteral("docs"));
}

void openDocs(DocsPageName page)
{
    DocsPage = page.fileName();
    const QString name = QString::fromLatin1(WindowNames::frmBrowser);
    Forms::unload(name);
    Form* browser = Forms::show(name);
    if (!browser)
        return;
    // Pages such as planref.html have no entry, so nothing is disabled for them.
    if (const char* entry = docsEntryOf(DocsPage))
        if (auto* action = browser->findChild<QAction*>(QString::fromLatin1(entry)))
            action->setEnabled(false);
}
