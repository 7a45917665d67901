#pragma once
// Text helpers shared by the windows.

#include <QString>
#include <QStringList>

// Removes every occurrence of what (case-sensitive) from text; returns the result.
QString Strip(QString& text, const QString& what);

// Index of the first item after startIndex (-1: from the top) that begins with text, or equals
// it when exact, ignoring case. The search wraps past the end to the top and stops at
// startIndex, as the list control's own search does. -1 when no item matches.
int ListBoxFindString(const QStringList& items, const QString& text, int startIndex = -1, bool exact = false);
