#include "frame/util/TextUtils.h"

namespace {

Qt::CaseSensitivity sensitivity(int compare)
{
    return compare == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

} // namespace

QString Replace(const QString& text, const QString& find, const QString& replacement, int start, int count, int compare)
{
    QString result = text;
    if (find.isEmpty() || find == replacement || count == 0)
        return result;
    const Qt::CaseSensitivity cs = sensitivity(compare);
    qsizetype from = qMax(start, 1) - 1;
    int done = 0;
    while (from <= result.size()) {
        const qsizetype found = result.indexOf(find, from, cs);
        if (found < 0)
            break;
        result.replace(found, find.size(), replacement);
        from = found + replacement.size();
        if (count > 0 && ++done >= count)
            break;
    }
    return result;
}

int vb5InstrRev(const QString& text, const QString& find, int start, int compare)
{
    const qsizetype length = text.size();
    if (length < find.size())
        return 0;
    if (start < -1 || start == 0 || start > length)
        return 0;
    const qsizetype from = start == -1 ? length : start;
    const Qt::CaseSensitivity cs = sensitivity(compare);
    for (qsizetype pos = from; pos >= 1; --pos) {
        if (pos - 1 + find.size() > length)
            continue;
        if (QStringView(text).mid(pos - 1, find.size()).compare(find, cs) == 0)
            return int(pos);
    }
    return 0;
}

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
        const int i = (first + step) % n;
        const QString& item = items.at(i);
        const bool match
            = exact ? item.compare(text, Qt::CaseInsensitive) == 0 : item.startsWith(text, Qt::CaseInsensitive);
        if (match)
            return i;
    }
    return -1;
}
