#pragma once
// The completion sound, played after a compile run and a filing.

#include <QString>
#include <QStringList>

#include "frame/kit/Settings.h"

// Plays a sound file of the program folder; `sync` asks for a play that ends before the call
// returns, which the platform's player does not offer, so every play goes on by itself.
// False when the file is missing or no sound library is there.
bool PlayWAV(const QString& fileName, bool sync);

// complete.wav, when the sound library is there and the sound of the settings is on (its
// line, cut to its whole number, is 1).
void playCompletionSound(const SettingsRecord& settings);
