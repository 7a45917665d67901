#pragma once
// The values of the set-up window without its widgets: what the window shows of a settings
// file, Save's checks, and the settings Save writes.

#include <QString>

#include "frame/kit/Settings.h"

// What the window's controls hold, as Save reads them.
struct SetupChoices {
    bool internalEditor = true;
    QString editor = QString::fromLatin1(kInternalEditorText);
    QString simPath;
    QString exeLoc;
    QString txtPlans;
    QString bgl;
    QString delay = QStringLiteral("2");
    bool sound = true;
    bool xpStyle = true;
};

// The controls' values from the lines of a settings file; false (and the defaults of a first
// run) when the file holds fewer than the seven lines the window takes.
bool setupChoicesFromSettings(const SettingsRecord& settings, int osVersionCode, SetupChoices& choices);

// What a value of the settings file names, for the words of a refusal.
enum class SettingsValue { Folder, File, Delay };

// Why the settings file cannot hold the value as it is, or "" when it can: a line break would
// shift every later line, and a character outside Windows-1252 would come back as "?".
QString settingsValueRefusal(const QString& value, SettingsValue kind);

// Save's checks in their order: 0 when all pass, otherwise the number of the first that fails
// (6: the simulator folder lacks its scenery file; 7: a value the settings file cannot hold;
// 8: a drive root for the text plans or traffic folder, which start-up would refuse) with its
// message.
int setupSaveCheck(const SetupChoices& choices, QString* message);

// The settings Save writes: the eight lines of the full form.
SettingsRecord setupSettings(const SetupChoices& choices);
