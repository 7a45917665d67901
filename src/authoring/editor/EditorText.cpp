#include "EditorText.h"

#include "platform/TextFile.h"

#include <QDir>

namespace {

int lastSeparator(const QString& path)
{
    return std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QDir::separator()));
}

} // namespace

QString editorFileName(const QString& path)
{
    return path.mid(lastSeparator(path) + 1);
}

QString editorTabCaption(const QString& path)
{
    QString name = editorFileName(path);
    name.remove(QLatin1Char(' '));
    return name;
}

QString editorTextOf(const QString& fileText)
{
    QString text;
    text.reserve(fileText.size() + fileText.size() / 32 + 2);
    const qsizetype n = fileText.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = fileText.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        text.append(QStringView(fileText).mid(start, i - start));
        text.append(QLatin1String("\r\n"));
        if (c == QLatin1Char('\r') && i + 1 < n && fileText.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < n) {
        text.append(QStringView(fileText).mid(start));
        text.append(QLatin1String("\r\n"));
    }
    return text;
}

bool readEditorText(const QString& path, QString& text)
{
    QString fileText;
    if (path.isEmpty() || !platform::readText(path, fileText)) {
        text.clear();
        return false;
    }
    text = editorTextOf(fileText);
    return true;
}

QString saveNameForCaption(const QString& caption)
{
    return caption == QLatin1String(kNewFileCaption) ? QString() : caption;
}

QString withCrLf(const QString& plain)
{
    QString text = plain;
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

QString withLf(const QString& crlf)
{
    QString text = crlf;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

QString crLfOfRawText(const QString& raw)
{
    QString text;
    text.reserve(raw.size() + raw.size() / 32 + 2);
    qsizetype start = 0;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char16_t c = raw.at(i).unicode();
        if (c != QChar::ParagraphSeparator && c != QChar::LineSeparator && c != u'\n')
            continue;
        text.append(QStringView(raw).mid(start, i - start));
        text.append(QLatin1String("\r\n"));
        start = i + 1;
    }
    text.append(QStringView(raw).mid(start));
    return text;
}
