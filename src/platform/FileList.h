#pragma once
// File lists as the Windows file list control shows them.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace platform {

// Names of the files (not folders) of a folder whose names match a wildcard pattern ignoring
// case ("*.bgl*", "*.bak"), sorted alphabetically ignoring case (names that differ only in
// case in their exact order). Dot files are hidden files and left out, as the file list
// control leaves hidden files out. A missing folder gives an empty list and *ok false.
QStringList listFiles(const QString& folder, const QString& pattern = QStringLiteral("*"), bool* ok = nullptr);
// Names of the sub-folders, sorted alphabetically ignoring case.
QStringList listFolders(const QString& folder, bool* ok = nullptr);
// Number of files (not folders) in a folder, hidden ones included; 0 when it cannot be listed.
int countFiles(const QString& folder);
// Last-write time in UTC; invalid when the file is missing.
QDateTime lastWriteUtc(const QString& path);
// Whether a name matches a Windows wildcard pattern, ignoring case: '*' any run, '?' one
// character, and a final ".*" also takes names without an extension ("*.*" takes every name).
bool wildcardMatch(const QString& pattern, const QString& name);

} // namespace platform
