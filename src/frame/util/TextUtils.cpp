/*
 * Removes substrings in place and searches list items in a circle, ignoring case.
 */
#include "frame/util/TextUtils.h"

// Changes the caller's string as well as returning it.
QString Strip(QString& text, const QString& what)
{
    if (!what.isEmpty())
        text.remove(what, Qt::CaseSensitive);
    return text;
}

int ListBoxFindString(const QStringList& items, const QString& text, int startIndex, bool exact)
{
    const int n = int(items.size());
    if (n == 0)
        return -1;
    const int first = (startIndex < 0 || startIndex >= n) ? 0 : startIndex + 1;
    // From the top the whole list is searched; otherwise every item once, ending at startIndex.
    for (int step = 0; step < n; ++step) {
        // The remainder wraps the search: with 4 items and startIndex 2 the order is 3, 0, 1, 2.
        const int i = (first + step) % n;
        const QString& item = items.at(i);
        const bool match
            = exact ? item.compare(text, Qt::CaseInsensitive) == 0 : item.startsWith(text, Qt::CaseInsensitive);
        if (match)
            return i;
    }
    return -1;
}
