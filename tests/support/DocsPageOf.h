#pragma once
// The docs page of a file name, for tests that take their pages from a table of names.

#include <QString>

#include <optional>

#include "frame/windows/Docs.h"

inline std::optional<DocsPageName> docsPageOf(const QString& file)
{
    for (const DocsPageName& page : DocsPages::all)
        if (file == QLatin1String(page.file()))
            return page;
    return std::nullopt;
}
