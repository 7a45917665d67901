/*
 * Moves the set-up values between two forms: SettingsRecord, as the settings file holds them, and
 * SetupChoices, as the window shows them. setupChoicesFromSettings goes one way and setupSettings
 * the other; in between, setupSaveCheck decides whether the choices may be saved, asking
 * settingsValueRefusal about the single values. Nothing here writes a file or keeps state between
 * calls; the one look at the disk is the test for the simulator folder.
 */
#include "frame/windows/SetupValues.h"

#include <utility>

#include "frame/util/FileUtils.h"
#include "frame/util/Simulator.h"
#include "frame/kit/StartNotices.h"
#include "platform/TextFile.h"

bool setupChoicesFromSettings(const SettingsRecord& settings, int osVersionCode, SetupChoices& choices)
{
    // Reset first, so a false return leaves the defaults and nothing from an earlier call.
    choices = SetupChoices();
    if (settings.linesRead < 7)
        return false;
    choices.internalEditor = settings.internalEditor();
    choices.editor = settings.editor;
    choices.simPath = settings.simFolder;
    choices.exeLoc = settings.simProgram;
    choices.txtPlans = settings.plansFolder;
    choices.bgl = settings.trafficFolder;
    choices.delay = settings.ttoolsDelay;
    choices.sound = settings.soundOn();
    choices.xpStyle = settings.xpStyle(osVersionCode);
    return true;
}

QString settingsValueRefusal(const QString& value, SettingsValue kind)
{
    // One value a line: a line break would shift every value after it.
    if (value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n'))) {
        switch (kind) {
        case SettingsValue::Folder:
            return QStringLiteral("This folder name holds a line break - please rename the folder");
        case SettingsValue::File:
            return QStringLiteral("This file name holds a line break - please rename the file");
        case SettingsValue::Delay:
            return QStringLiteral("The TTools close delay must be one line");
        }
    }
    // The file is Windows-1252 text: anything else would come back as "?".
    if (platform::fromAnsi(platform::toAnsi(value)) != value) {
        switch (kind) {
        case SettingsValue::Folder:
            return QStringLiteral("This name cannot be stored in the settings file - please rename the folder");
        case SettingsValue::File:
            return QStringLiteral("This name cannot be stored in the settings file - please rename the file");
        case SettingsValue::Delay:
            return QStringLiteral("The TTools close delay cannot be stored - type a number");
        }
    }
    return QString();
}

// The numbers do not follow the order of testing, which is 1 to 5, then 7, 8 and 6. `message` may
// be null, in which case only the number is returned.
int setupSaveCheck(const SetupChoices& choices, QString* message)
{
    const auto fail = [message](int number, const char* text) {
        if (message)
            *message = QString::fromLatin1(text);
        return number;
    };
    if (choices.editor.isEmpty())
        return fail(1, "Please select desired text editor");
    if (choices.simPath.isEmpty())
        return fail(2, "Please select folder for Flight Simulator");
    if (choices.exeLoc.isEmpty())
        return fail(3, "Please select location of FS9.exe file");
    if (choices.txtPlans.isEmpty())
        return fail(4, "Please select folder for .txt flight plan files");
    if (choices.bgl.isEmpty())
        return fail(5, "Please select folder for bgl traffic files");
    // Values the settings file cannot hold as they are.
    const std::pair<const QString*, SettingsValue> values[]
        = { { &choices.editor, SettingsValue::File }, { &choices.simPath, SettingsValue::Folder },
              { &choices.exeLoc, SettingsValue::File }, { &choices.txtPlans, SettingsValue::Folder },
              { &choices.bgl, SettingsValue::Folder }, { &choices.delay, SettingsValue::Delay } };
    for (const auto& [value, kind] : values) {
        // With the internal editor chosen, setupSettings does not copy this text, so it need not
        // fit. The row is recognised by its address, as an equal text may stand in another one.
        if (value == &choices.editor && choices.internalEditor)
            continue;
        const QString refusal = settingsValueRefusal(*value, kind);
        if (!refusal.isEmpty()) {
            if (message)
                *message = refusal;
            return 7;
        }
    }
    // A drive root is never found by the start-up check: refuse it now with its words.
    const auto isRoot
        = [](const QString& folder) { return folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')); };
    // Only the last character is looked at: "D:\" is refused, and so is "D:\plans\".
    if (isRoot(choices.txtPlans))
        return fail(8, kMsgPlansInvalid);
    if (isRoot(choices.bgl))
        return fail(8, kMsgTrafficInvalid);
    // The value may come from the settings file: a "?" in it is a letter, not a wildcard.
    if (!PathExistsExactly(simulatorMarkerOf(choices.simPath)))
        return fail(6, " FS9 folder not valid. Try again. See Help");
    // Clears the text of an earlier failed try, so the caller does not show it again.
    if (message)
        message->clear();
    return 0;
}

// Copies without testing, so setupSaveCheck must have returned 0 for these choices before the
// result is saved.
SettingsRecord setupSettings(const SetupChoices& choices)
{
    SettingsRecord settings;
    if (choices.internalEditor)
        settings.setInternalEditor();
    else
        settings.editor = choices.editor;
    settings.simFolder = choices.simPath;
    settings.simProgram = choices.exeLoc;
    settings.plansFolder = choices.txtPlans;
    settings.trafficFolder = choices.bgl;
    settings.ttoolsDelay = choices.delay;
    settings.setSoundOn(choices.sound);
    settings.setXpStyle(choices.xpStyle);
    return settings;
}
