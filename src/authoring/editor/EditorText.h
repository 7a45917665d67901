#pragma once
// The text editor's rules that need no window: the caption of a plan's tab, the text a plan is
// shown as, and the name the save dialog is offered.

#include <QString>

inline constexpr const char* kNewFileCaption = "New File";

// The caption and key of a plan's tab: the part of the path after its last separator (a
// backslash, or the native one), less every blank. "my plan.txt" gives "myplan.txt".
QString editorTabCaption(const QString& path);

// The file name part of a path, as it is (blanks kept): how two tabs of one plan are recognised.
QString editorFileName(const QString& path);

// A plan read line by line into one text, each line followed by CR LF: a last line without a
// line end gets one. False, with `text` emptied, when the file cannot be read.
bool readEditorText(const QString& path, QString& text);
// The same on text already read: every line end (CR LF, CR or LF) becomes CR LF, and the last
// line gets one.
QString editorTextOf(const QString& fileText);

// The name the save dialog proposes for the current tab: its caption, or "" for "New File"
// (the dialog then makes a name of the date and time).
QString saveNameForCaption(const QString& caption);

// Text as a text box hands it on (CR LF line ends) from the text of a text area (LF).
QString withCrLf(const QString& plain);
// The same from a text document's raw text, whose paragraph and line separators become CR LF;
// every other character stays as it is (a no-break space too).
QString crLfOfRawText(const QString& raw);
// The text a text area is given for a text with CR LF line ends.
QString withLf(const QString& crlf);
