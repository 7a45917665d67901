#pragma once
// What the aircraft finder computes without its window: the folder walk for the description
// files, the titles of a file, the duplicates, the numbered aircraft lines and the list of
// titles under their files.

#include <QByteArray>
#include "frame/kit/HiddenList.h"
#include <QChar>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

inline constexpr const char* kDuplicateMarker = "----DUPLICATE----";
inline constexpr const char* kFinderDefaultFolder = "c:\\program files\\microsoft games\\Flight Simulator 9\\Aircraft";
inline constexpr const char* kNewPlanesFile = "NewPlanes.txt";
inline constexpr const char* kNewPlanesListFile = "NewPlanesList.txt";
inline constexpr const char* kFinderScratchFile = "findertemp.txt";

// The wine prefix: $WINEPREFIX, else ~/.wine.
QString winePrefix();
// A folder as the user typed it: a Windows path with a drive letter ("c:\program files\...") is
// looked up under the wine prefix (drive C: is its drive_c, another drive its dosdevices link),
// names ignoring case; any other path is taken as a native path.
QString finderFolder(const QString& typed, const QString& prefix = winePrefix());

// The folder with the native separator added unless it already ends in one.
QString AddBackslash(const QString& path);

// The titles of a description file (Windows-1252 bytes) in file order. Lines end at LF, CR or CR LF and only their
// first 512 characters count; a title line begins with "title=" exactly, and its title is the
// line with every "title=" taken out.
QStringList descriptionTitles(const QByteArray& bytes);

struct DescriptionFile {
    QString path;
    QStringList titles;
};

// Folder walk: every file under the folder whose name matches the pattern (ignoring case), with
// its full path and the titles it holds (none for a file that cannot be read), in the sorted
// list's order of their paths. Folders whose names begin with "." are not entered; with recurse
// false only the folder itself is searched. A folder reached again through a symbolic link is
// not entered a second time, and folders that cannot be read are passed over. progress is called
// now and then with the number found so far; when it returns false the walk stops. The walk holds
// one folder open at a time and needs no stack per level, so any depth is walked; when the system
// runs short of handles or memory the walk ends there, with *cutShort set.
QList<DescriptionFile> scanDescriptionFiles(const QString& folder, const QString& pattern, bool recurse,
    const std::function<bool(int)>& progress = {}, bool* cutShort = nullptr);

// The part of a description file's path shown in the list of titles: below the simulator's
// aircraft folder (from the 14th character after "or 9" and a separator), else the path from its
// 14th character on.
QString relativeDescriptionPath(const QString& path, QChar separator);

// Titles that occur more than once, compared exactly.
QSet<QString> repeatedTitles(const QStringList& titles);

struct FinderOutput {
    QStringList aircraftLines; // NewPlanes.txt
    QStringList listLines; // NewPlanesList.txt
    int titleCount = 0;
    bool duplicateFound = false;
};

// Numbers the titles of the files (in the order given) from start by step, in the sorted order
// of their entries, and lays out both output files.
FinderOutput finderOutput(
    const QList<DescriptionFile>& files, qint64 start, qint64 step, const QString& speed, QChar separator);
