#pragma once
// The settings file QL_Settings.cfg of the program folder: one value a line, known by its
// position (editor, simulator folder, simulator executable, text plans folder, traffic folder,
// TTools close delay, sound, XP-style icons). Every reader reads it at the moment it needs it.

#include <QString>
#include <QStringList>

#include <optional>

inline constexpr const char* kSettingsFile = "QL_Settings.cfg";
inline constexpr const char* kGroupFile = "QL_Mygroups.cfg";

// Rewrites the settings file whole (each line followed by CR LF) through a temporary file and
// a rename, so a failed write leaves the old file as it was. False, with *error, on failure.
bool writeSettingsLines(const QStringList& lines, QString* error = nullptr);

// The whole-number part of a text's numeric value, as Int(Val(text)): blanks, tabs and line
// feeds are ignored, reading stops at the first character that is not part of a number,
// &H and &O give hexadecimal and octal, and the value is rounded down ("-1.5" gives -2).
int wholeNumberPart(const QString& text);

// Builds the seven-line settings file from the one-value files of older versions
// (QL_editorstart.cfg ... QL_ttdelay.cfg, and QL_sound.cfg, "1" when missing). Every required
// file must be there before anything is read or deleted; the old files are deleted only after
// the new file has been written. False, with *error, when nothing was converted.
bool convertLegacySettings(QString* error = nullptr);

// The one-value files, in the order of their lines; the sound file comes last and may be missing.
QStringList legacySettingsFiles();
inline constexpr const char* kLegacySoundFile = "QL_sound.cfg";

// --- The settings as one typed record ------------------------------------------------------
// A window reads the settings into this record at the moment it needs them and takes each value
// by its name, not by a line number; a window that saves writes the record back. The values are
// kept as the texts of their lines, so a file read and written again is unchanged byte for byte
// (a delay typed as "2 s" or a sound line of "1.9" stays as it was); the typed readings sit
// beside them.

inline constexpr char kInternalEditorText[] = "Internal Editor";

struct SettingsRecord {
    QString editor; // line 1: kInternalEditorText or the outside editor's program
    QString simFolder; // line 2
    QString simProgram; // line 3: the simulator's executable
    QString plansFolder; // line 4: the text plans
    QString trafficFolder; // line 5: the compiled traffic files
    QString ttoolsDelay; // line 6: seconds before TTools is closed, as typed (the TTools run reads it: closeDelayMs)
    QString sound; // line 7: "1" on, "0" off
    // Line 8, "True" for XP-style menu icons. Absent in the short, seven-line form.
    std::optional<QString> xpMenus;
    // Lines after the eighth: not the program's, but kept so that a rewrite loses nothing.
    QStringList extraLines;

    // How many lines the file held (0 for a record not read from a file).
    int linesRead = 0;

    bool internalEditor() const { return editor == QLatin1String(kInternalEditorText); }
    // The whole-number part of the sound line is 1; a record without that line is silent.
    bool soundOn() const;
    // XP-style menu icons: line 8 exactly "True"; a short-form record follows the Windows
    // version (XP is code 50).
    bool xpStyle(int osVersionCode) const;
    bool isShortForm() const { return !xpMenus.has_value(); }

    void setInternalEditor() { editor = QString::fromLatin1(kInternalEditorText); }
    void setSoundOn(bool on) { sound = on ? QStringLiteral("1") : QStringLiteral("0"); }
    void setXpStyle(bool on) { xpMenus = on ? QStringLiteral("True") : QStringLiteral("False"); }

    // The lines in the file's order: seven in the short form, eight in the full one.
    QStringList lines() const;
    // The record of a file's lines. Missing lines are left empty (see linesRead).
    static SettingsRecord fromLines(const QStringList& lines);

    bool operator==(const SettingsRecord& other) const = default;
};

enum class SettingsRead {
    Read, // every value of the short or the full form is there
    TooShort, // fewer than seven lines: the record holds the lines there are
    Missing, // no settings file
    Unreadable,
};

// Reads the settings file of the current folder. A file too short for the seven values is what
// start-up and the main window send back to the set-up window ("Config or Group missing - save
// again"); the record still holds what the file had (start-up needs only five lines).
SettingsRead readSettings(SettingsRecord& record);

// Writes the record whole in the file's line layout, through a temporary file and a rename.
bool writeSettings(const SettingsRecord& record, QString* error = nullptr);
