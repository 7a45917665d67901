/*
 * Plays sound files from the current directory through the platform's sound service, including the
 * completion sound when the settings have sound on.
 */
#include "PlayWAV.h"

#include "frame/Settings.h"
#include "platform/Paths.h"
#include "platform/System.h"

#include <QDir>

bool PlayWAV(const QString& fileName, bool sync)
{
    // Playback is asynchronous whatever the caller passes here.
    Q_UNUSED(sync);
    const QString path = platform::nativePath(platform::joinPath(QDir::currentPath(), fileName));
    if (!platform::isFile(path) || !platform::sound().libraryPresent())
        return false;
    platform::sound().playAsync(path);
    return true;
}

void playCompletionSound(const QStringList& settingsLines)
{
    if (platform::sound().libraryPresent() && soundOn(settingsLines))
        PlayWAV(QStringLiteral("complete.wav"), false);
}
