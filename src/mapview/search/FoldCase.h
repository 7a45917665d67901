#pragma once
// A text in one case for comparisons that ignore letter case, as QString::toCaseFolded gives it,
// with a quick path for the plain ASCII texts of airport codes and names.

#include <QString>
#include <QStringView>

namespace search {

inline QString foldCase(QStringView text)
{
    QString folded(text.size(), Qt::Uninitialized);
    QChar* out = folded.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= 0x80)
            return text.toString().toCaseFolded();
        out[i] = QChar(c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c);
    }
    return folded;
}

} // namespace search
