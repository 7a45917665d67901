#pragma once
// The pages of the docs and the one way every window opens them:
//
//     openDocs(DocsPages::plan);      // the plan creator's Docs
//
// A page lies in the docs folder of the program folder; the docs window shows nothing from
// outside that folder.

#include <QString>

#include <array>

namespace DocsPages {

inline constexpr char start[] = "start.html";
inline constexpr char tour[] = "tour.html";
inline constexpr char plan[] = "plan.html";
inline constexpr char manedit[] = "manedit.html";
inline constexpr char merge[] = "merge.html";
inline constexpr char finder[] = "finder.html";
inline constexpr char visualizer[] = "visualizer.html";
inline constexpr char archive[] = "archive.html";
inline constexpr char help[] = "help.html";
inline constexpr char AIinfo[] = "AIinfo.html";
inline constexpr char planref[] = "planref.html"; // no entry of its own: the text editor's reference
inline constexpr char sunlight[] = "sunlight.html"; // no entry of its own: the visualizer's sunlight map

inline constexpr std::array<const char*, 12> all { start, tour, plan, manedit, merge, finder, visualizer, archive, help,
    AIinfo, planref, sunlight };

} // namespace DocsPages

// An entry of the docs window's "Avaliable &Documents" menu.
struct DocsEntry {
    const char* name; // the menu item's name
    const char* caption;
    const char* page;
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
void openDocs(const QString& page);
