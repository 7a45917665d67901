#pragma once
// The settings file QL_Settings.cfg of the program folder: one value a line, known by its
// position (editor, simulator folder, simulator executable, text plans folder, traffic folder,
// TTools close delay, sound, XP-style icons). Every reader reads it at the moment it needs it.

#include <QString>
#include <QStringList>

inline constexpr const char* kSettingsFile = "QL_Settings.cfg";
inline constexpr const char* kGroupFile = "QL_Mygroups.cfg";

// Lines of the settings file in the current folder; false when it is missing or unreadable.
bool readSettingsLines(QStringList& lines);

// Rewrites the settings file whole (each line followed by CR LF) through a temporary file and
// a rename, so a failed write leaves the old file as it was. False, with *error, on failure.
bool writeSettingsLines(const QStringList& lines, QString* error = nullptr);

// The whole-number part of a text's numeric value, as Int(Val(text)): blanks, tabs and line
// feeds are ignored, reading stops at the first character that is not part of a number,
// &H and &O give hexadecimal and octal, and the value is rounded down ("-1.5" gives -2).
int wholeNumberPart(const QString& text);

// Sound on: the whole-number part of line 7 is 1.
bool soundOn(const QStringList& lines);

// XP-style menu icons: line 8 exactly "True"; a file without line 8 follows the Windows
// version (XP is code 50).
bool xpStyleFromSettings(const QStringList& lines, int osVersionCode);

// Builds the seven-line settings file from the one-value files of older versions
// (QL_editorstart.cfg ... QL_ttdelay.cfg, and QL_sound.cfg, "1" when missing). Every required
// file must be there before anything is read or deleted; the old files are deleted only after
// the new file has been written. False, with *error, when nothing was converted.
bool convertLegacySettings(QString* error = nullptr);

// The one-value files, in the order of their lines; the sound file comes last and may be missing.
QStringList legacySettingsFiles();
inline constexpr const char* kLegacySoundFile = "QL_sound.cfg";
