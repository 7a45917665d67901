#pragma once
// Path tests and whole-file reading that every window uses.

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
