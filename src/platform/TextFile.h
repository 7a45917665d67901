#pragma once
// The system's own files are Windows files: Windows-1252 text with CR LF line ends.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

namespace platform {

QString fromAnsi(const QByteArray& bytes); // Windows-1252 to text
QByteArray toAnsi(const QString& text); // text to Windows-1252; unmappable characters become '?'

// The largest file any whole-file read of the program takes, 128 MiB: far above its real
// files (a big plan is a few MB, an airport index about 4 MB), and low enough that the text
// editor showing a plan of this size stays within about 2 GB. A larger file is refused as one
// that cannot be read, before anything is allocated for it.
inline constexpr qint64 kLargestReadBytes = qint64(128) << 20;

// Whole file as bytes; false when it cannot be read. Only a plain file is read: a folder, a
// named pipe or a device in its place is a failure at once, never a wait for a writer. A file
// larger than kLargestReadBytes is a failure too (errno EFBIG), also one that grows past it
// while it is read.
bool readBytes(const QString& path, QByteArray& bytes);
// The rest of an open file whole, with the same bound; false when it cannot be read. Files
// that tell no size (those of /proc) are read up to the bound as well.
bool readOpenFile(QFile& file, QByteArray& bytes);
// Opens a plain file for reading by parts, with the same rule as readBytes; false otherwise.
bool openPlainForReading(const QString& path, QFile& file);
// Whole file decoded from Windows-1252; false when it cannot be read.
bool readText(const QString& path, QString& text);
// The most lines readLines takes, 4,000,000: far above the program's lists (an airport list
// has some 50,000 lines), and low enough that a file at the byte cap made of one-letter lines
// is refused before it becomes tens of millions of strings (gigabytes).
inline constexpr qsizetype kLargestLineCount = 4'000'000;
// The lines of a text file as a line-by-line reader sees them: split at CR LF, CR or LF,
// no empty line after a final line end. false when the file cannot be read, or holds more than
// kLargestLineCount lines (errno EFBIG); lines is then empty.
bool readLines(const QString& path, QStringList& lines);

// Rewrites a whole file through a temporary file in the same folder and a rename, so a
// failed write leaves the old file whole. On failure *error (when given) says why.
bool writeBytesAtomic(const QString& path, const QByteArray& bytes, QString* error = nullptr);
// Each line followed by CR LF, encoded as Windows-1252, written atomically.
bool writeLines(const QString& path, const QStringList& lines, QString* error = nullptr);

// Temporary files of our own lie beside the file they are to become: "." + its name + "." + six
// random letters + kTempSuffix, or "." + six random letters + kTempSuffix where the long form
// would pass the file system's limit for a name (any name it takes can be written). No listing of the program matches
// them (the leading dot hides them, no pattern ends in the suffix); removeOwnTempFiles clears what an interruption
// left.
inline constexpr const char* kTempSuffix = ".quenlo-tmp";
bool isOwnTempFileName(const QString& fileName);
// Removes the temporary files of our own in the folder; the number removed.
int removeOwnTempFiles(const QString& folder);
// A free name of our own beside `target`, for a file put aside for a moment; nothing is made.
QString freeTempPath(const QString& target);
// A new temporary file of our own beside `target` holding the bytes, written and synced to disk,
// with the permissions of an existing target; its native path, or "" with *error.
QString stageBytes(const QString& target, const QByteArray& bytes, QString* error = nullptr);
// The same with a copy of the file `from`, keeping its permissions and last-write time.
QString stageCopy(const QString& from, const QString& target, QString* error = nullptr);

} // namespace platform
