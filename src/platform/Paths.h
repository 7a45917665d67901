#pragma once
// Paths as the system writes them: relative parts joined with backslashes ("ttools\source",
// "\Scenery\World\scenery") onto folders. Names of existing files and folders are looked up
// ignoring letter case, as the Windows file system does. Every call of the layer that takes a
// path (here, in TextFile.h and FileList.h) accepts such a path and resolves it this way.

#include <QString>

namespace platform {

// Turns a path written with backslashes or slashes into a native path and resolves every
// existing component ignoring case ("/x/SCENERY/World" finds "/x/Scenery/world"). Components
// that do not exist keep the spelling given. A trailing separator is kept.
QString nativePath(const QString& path);
// Joins a relative part (backslashes allowed, leading separator optional) onto a folder.
QString joinPath(const QString& folder, const QString& relative);

// True when a file or folder of that path is found. A path ending in a separator is not
// found; wildcards (* and ?) in the last component match ignoring case.
bool pathExists(const QString& path);
bool isDirectory(const QString& path);
bool isFile(const QString& path);

// File operations that say why they failed.
bool removeFile(const QString& path, QString* error = nullptr);
bool makeFolder(const QString& path, QString* error = nullptr); // with missing parents
// Copies over an existing target through a temporary file and a rename, so a failed copy
// leaves the old target whole. The copy keeps the original's permissions and last-write time,
// as a Windows copy does.
bool copyFileReplacing(const QString& from, const QString& to, QString* error = nullptr);
// A rename that replaces an existing target in one step; across file systems a copy, and the
// original is deleted only once the copy is whole.
bool renameReplacing(const QString& from, const QString& to, QString* error = nullptr);

} // namespace platform
