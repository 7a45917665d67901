#pragma once
// Path test, whole-file reading and writing, and the file count that every window uses.

#include <QString>

// True when a file or folder of that path is found. A path ending in a backslash (and so a
// drive root) is not found; wildcards in the last part match ignoring case.
bool PathExists(const QString& path);

// True when a file or folder of exactly that name is found (letter case aside): "?" and "*" are
// plain characters here, so a name read from a file can never match another one. A path ending
// in a separator (a drive root) is not found, as with PathExists.
bool PathExistsExactly(const QString& path);

// The whole file as text (Windows-1252); false, with text left alone, when it cannot be read.
bool ReadTextFile(const QString& path, QString& text);

// Writes the text as the file's whole content, through a temporary file and a rename so that a
// failed write leaves the old file whole. With failIfExists, an existing file is left alone and
// the answer is false.
bool WriteTextFile(const QString& path, const QString& text, bool failIfExists);

// Number of files (not folders) in a folder; 0 when it cannot be searched.
int CountFiles(const QString& folder);
