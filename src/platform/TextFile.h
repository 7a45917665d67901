#pragma once
// The system's own files are Windows files: Windows-1252 text with CR LF line ends.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

QString fromAnsi(const QByteArray& bytes); // Windows-1252 to text
QByteArray toAnsi(const QString& text); // text to Windows-1252; unmappable characters become '?'

// Whole file as bytes; false when it cannot be read.
bool readBytes(const QString& path, QByteArray& bytes);
// Whole file decoded from Windows-1252; false when it cannot be read.
bool readText(const QString& path, QString& text);
// The lines of a text file as a line-by-line reader sees them: split at CR LF, CR or LF,
// no empty line after a final line end. false when the file cannot be read.
bool readLines(const QString& path, QStringList& lines);

// Rewrites a whole file through a temporary file in the same folder and a rename, so a
// failed write leaves the old file whole. On failure *error (when given) says why.
bool writeBytesAtomic(const QString& path, const QByteArray& bytes, QString* error = nullptr);
// Each line followed by CR LF, encoded as Windows-1252, written atomically.
bool writeLines(const QString& path, const QStringList& lines, QString* error = nullptr);

} // namespace platform
