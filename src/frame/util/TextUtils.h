#pragma once
// Text helpers shared by the windows. Positions are 1-based, as the windows count them;
// compare mode 0 is exact, 1 ignores case.

#include <QString>
#include <QStringList>

// Replaces occurrences of find from position start on, at most count of them (-1 for all).
// Searching goes on after each replacement, so a replacement that contains find is not
// replaced again. Nothing changes when find is empty or equals the replacement.
QString Replace(const QString& text, const QString& find, const QString& replacement, int start = 1, int count = -1,
    int compare = 0);

// Position of the last occurrence of find that begins at or before start (-1: the text's end);
// 0 when there is none, when find is longer than the text, or when start is below -1, 0, or
// beyond the text's length.
int vb5InstrRev(const QString& text, const QString& find, int start = -1, int compare = 0);

// Removes every occurrence of what (case-sensitive) from text; returns the result.
QString Strip(QString& text, const QString& what);

// Index of the first item after startIndex (-1: from the top) that begins with text, or equals
// it when exact, ignoring case. The search wraps past the end to the top and stops at
// startIndex, as the list control's own search does. -1 when no item matches.
int ListBoxFindString(const QStringList& items, const QString& text, int startIndex = -1, bool exact = false);
