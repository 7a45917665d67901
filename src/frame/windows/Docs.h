#pragma once
// The pages of the docs and the one way every window opens them:
//
//     openDocs(DocsPages::plan);      // the plan creator's Docs
//
// A page lies in the docs folder of the program folder; the docs window shows nothing from
// outside that folder.

#include <QString>

#include <array>

// A page of the docs. Only DocsPages makes one, so a page is always one of those below.
class DocsPageName {
public:
    constexpr const char* file() const { return m_file; }
    QString fileName() const { return QString::fromLatin1(m_file); }

private:
    friend struct DocsPages;
    constexpr explicit DocsPageName(const char* file)
        : m_file(file)
    {
    }
    const char* m_file;
};

struct DocsPages {
    static constexpr DocsPageName start { "start.html" };
    static constexpr DocsPageName tour { "tour.html" };
    static constexpr DocsPageName plan { "plan.html" };
    static constexpr DocsPageName manedit { "manedit.html" };
    static constexpr DocsPageName merge { "merge.html" };
    static constexpr DocsPageName finder { "finder.html" };
    static constexpr DocsPageName visualizer { "visualizer.html" };
    static constexpr DocsPageName archive { "archive.html" };
    static constexpr DocsPageName help { "help.html" };
    static constexpr DocsPageName AIinfo { "AIinfo.html" };
    static constexpr DocsPageName planref { "planref.html" }; // no entry of its own: the text editor's reference
    static constexpr DocsPageName sunlight { "sunlight.html" }; // no entry of its own: the visualizer's sunlight map

    // Every page above.
    static constexpr std::array<DocsPageName, 12> all { start, tour, plan, manedit, merge, finder, visualizer, archive,
        help, AIinfo, planref, sunlight };
};

// An entry of the docs window's "Avaliable &Documents" menu.
struct DocsEntry {
    const char* name; // the menu item's name
    const char* caption;
    DocsPageName page;
};

inline constexpr std::array<DocsEntry, 10> docsEntries { {
    { "mnuQS", "&Quick start", DocsPages::start },
    { "mnuTour", "&Tour", DocsPages::tour },
    { "mnufpc", "&Flight plan creator", DocsPages::plan },
    { "mnuman", "&Manual editing plans", DocsPages::manedit },
    { "mnuMerge", "Merge &plans", DocsPages::merge },
    { "mnuFinder", "&Aircraft finder", DocsPages::finder },
    { "mnuVisi", "Airport &visualizer", DocsPages::visualizer },
    { "mnuArchive", "A&rchiving", DocsPages::archive },
    { "mnuHelp", "&Help", DocsPages::help },
    { "mnuai", "AI &Info", DocsPages::AIinfo },
} };

// The name of the entry that shows `page` (letter case ignored, as the file is found), or
// nullptr for a page without one.
const char* docsEntryOf(const QString& page);

// The docs folder: "docs" under the current directory, the program folder.
QString docsFolder();

// Opens the docs at a page, as every Docs command does: sets DocsPage, unloads an open docs
// window (so it starts afresh), loads and shows it, and disables the page's entry when it has
// one.
void openDocs(DocsPageName page);
