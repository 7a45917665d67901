#pragma once
// The codes an action leaves in NoticeCode for the main window's next load, which shows the
// notice of the code once. Windows of every part set them, so they are named here once.
//
//     NoticeCode = QString::fromLatin1(noticeCodes::TextPlanArchived);

namespace noticeCodes {

// What every code holds: a NoticeCode with it is a notice pending.
inline constexpr char Pending[] = "YES";

inline constexpr char NewTextPlan[] = "YES"; // "New text plan detected"
inline constexpr char TextNotEdited[] = "YESA"; // "Text file not edited"
inline constexpr char NoNewTextPlan[] = "YESB"; // "No new text plan made"
inline constexpr char AircraftChanged[] = "YESC"; // "Aircraft.txt file changed"
inline constexpr char TextPlanArchived[] = "YESD"; // "Text flight plan archived"
inline constexpr char TextPlanUnarchived[] = "YESE"; // "Text flight plan unarchived"
inline constexpr char BglArchived[] = "YESF"; // "bgl file archived"
inline constexpr char BglUnarchived[] = "YESG"; // "bgl file unarchived"
inline constexpr char ArchivedBglDeleted[] = "YESH"; // "Archived bgl deleted"
inline constexpr char ArchivedPlanDeleted[] = "YESJ"; // "Archived flight plan deleted"

} // namespace noticeCodes
