/*
 * Derives tab captions and file names from paths, loads a plan's text for the editor, and
 * translates between line ends and their enum values. The functions share no state, and the
 * caption is built from the file name.
 */
#include "EditorText.h"

#include "authoring/files/PlanFiles.h"
#include "platform/TextFile.h"

#include <QDir>

namespace {

int lastSeparator(const QString& path)
{
    // With no separator both searches give -1, so editorFileName starts at 0 and returns the whole
    // path.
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

bool readEditorText(const QString& path, QString& text)
{
    // The order matters: planTextFits judges the text that readText has just filled in.
    if (path.isEmpty() || !platform::readText(path, text) || !planTextFits(text)) {
        text.clear();
        return false;
    }
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')) && !text.endsWith(QLatin1Char('\r')))
        text.append(QLatin1Char('\n'));
    return true;
}

QString saveNameForCaption(const QString& caption)
{
    return caption == QLatin1String(kNewFileCaption) ? QString() : caption;
}

QLatin1StringView lineEndText(LineEnd end)
{
    switch (end) {
    case LineEnd::Lf:
        return QLatin1StringView("\n");
    case LineEnd::Cr:
        return QLatin1StringView("\r");
    case LineEnd::CrLf:
        break;
    }
    return QLatin1StringView("\r\n");
}

QList<LineEnd> lineEndsOf(QStringView text)
{
    QList<LineEnd> ends;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n')) {
            ends.append(LineEnd::Lf);
        } else if (c == QLatin1Char('\r')) {
            // A CR at the very end has no next character to look at. For a pair the index also
            // skips the LF, so "a\r\nb\r" gives CrLf and Cr, not three ends.
            const bool pair = i + 1 < n && text.at(i + 1) == QLatin1Char('\n');
            ends.append(pair ? LineEnd::CrLf : LineEnd::Cr);
            i += pair ? 1 : 0;
        }
    }
    return ends;
}
