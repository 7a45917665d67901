/*
 * Plays sound files named relative to the current directory and returns without waiting for them
 * to end.
 */
#include "traffic/window/PlayWAV.h"

#include "frame/kit/Settings.h"
#include "platform/Paths.h"
#include "platform/System.h"

#include <QDir>

bool PlayWAV(const QString& fileName, bool sync)
{
    Q_UNUSED(sync);
    const QString path = platform::nativePath(platform::joinPath(QDir::currentPath(), fileName));
    if (!platform::isFile(path) || !platform::sound().libraryPresent())
        return false;
    platform::sound().playAsync(path);
    return true;
}

void playCompletionSound(const SettingsRecord& settings)
{
    // PlayWAV's result is dropped, so a missing file simply means silence.
    if (platform::sound().libraryPresent() && settings.soundOn())
        PlayWAV(QStringLiteral("complete.wav"), false);
}
