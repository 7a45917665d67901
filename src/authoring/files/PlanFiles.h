#pragma once
// What the plan file dialogs decide without their windows: the files they offer, the name the
// save dialog proposes and accepts, the text an append adds, the writes themselves and the
// records a written plan leaves for the main window.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QStringList>

class HiddenList;

// The files of the text plans folder a dialog offers, in the file list's order: every name but
// the airport and aircraft lists (compared in upper case).
QStringList planFileCandidates(const QStringList& files);

// Month, day, hour and minute, two digits each, and ".txt" ("01030905.txt" at 09:05 on 3 January).
QString dateFileName(const QDateTime& now);

// The name as Save takes it: ".txt" added when it holds no ".TXT" in any case.
QString withTxtExtension(const QString& name);
// A name holding "AIRCRAFT" in any case saves the aircraft list.
bool isAircraftListName(const QString& name);

// The most lines of a plan shown whole in a text box (the text editor's tabs, the creator's
// result box). A box takes about 450 bytes a line besides the text, so a file within the read
// cap that holds little but line ends (a hundred million of them) would take gigabytes; a plan
// at the read cap has about two million lines, and its box then takes about 1.2 GB.
inline constexpr qsizetype kLargestPlanLines = 3'000'000;
// Whether a text box takes the plan's text: at most kLargestPlanLines lines.
bool planTextFits(QStringView text);

inline constexpr const char* kBlankInName = "Please use _ instead of spaces in file name";
// A file that cannot be read (gone, locked, or larger than any file the program reads): this,
// then its name.
inline constexpr const char* kUnableToRead = "Unable to read ";
inline constexpr const char* kNoFileName = "Please choose file name";
inline constexpr const char* kBadCharInName = "File name can't hold \\ / : * ? \" < > | or control characters";
inline constexpr const char* kDotFirstInName = "File name can't begin with .";
// Why Save refuses the name (taken with its extension); empty when it may be used. A blank is
// allowed in the aircraft list's name only; a character that the file system or the simulator
// cannot take, or one that would lead out of the folder, is refused in every name, and so is a
// "." in front, which hides the file: no list of the program would show the plan.
QString fileNameProblem(const QString& name);

// What an append adds behind a file's old text: CR LF, the entry, CR LF.
QByteArray appendedBytes(const QByteArray& oldText, const QString& entry);

// Writes the text whole (Windows-1252, no line end added) over or beside what is there, through
// a temporary file and a rename, so a failed write leaves an old file whole. On failure
// *problem names the file and the reason.
bool writePlanFile(const QString& folder, const QString& name, const QString& text, QString* problem);
// Appends an entry to a file of the folder (made when missing); the old text and the entry are
// written as one new file in its place, so a failed append leaves the old file whole.
bool appendPlanFile(const QString& folder, const QString& name, const QString& entry, QString* problem);

// Records a written plan for the main window: NewPlanFile and LatestPlanFile (empty for the
// aircraft list, which sets NoticeCode "YESC" instead), and the name in the list of plans
// written this run unless an entry there is that name already.
void recordWrittenPlan(HiddenList& writtenPlans, const QString& name, bool aircraftList);
