#pragma once
// The text editor's rules that need no window: the caption of a plan's tab, the text a plan is
// shown as, and the name the save dialog is offered.

#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringView>

inline constexpr const char* kNewFileCaption = "New File";

// The caption and key of a plan's tab: the part of the path after its last separator (a
// backslash, or the native one), less every blank. "my plan.txt" gives "myplan.txt".
QString editorTabCaption(const QString& path);

// The file name part of a path, as it is (blanks kept): how two tabs of one plan are recognised.
QString editorFileName(const QString& path);

// The first tab's plan as its text box is given it: the file's text with its line ends as they
// are, a last line without a line end given one, since the plan is read line by line and each
// line written back with CR LF. False, with `text` emptied, when the file cannot be read or holds
// more lines than a plan's text box takes (planTextFits).
bool readEditorText(const QString& path, QString& text);

// The name the save dialog proposes for the current tab: its caption, or "" for "New File"
// (the dialog then makes a name of the date and time).
QString saveNameForCaption(const QString& caption);

// A line end as a file holds it. A plan opened through the open-plan dialog is saved with the
// line ends it was read with; the first tab's plan is saved with CR LF throughout.
enum class LineEnd : quint8 { CrLf, Lf, Cr };
QLatin1StringView lineEndText(LineEnd end);
// The line end of each line of a text, in order: CR LF, a lone LF or a lone CR (a last line
// without one has none).
QList<LineEnd> lineEndsOf(QStringView text);
