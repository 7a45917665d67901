#pragma once
// What the plan merger computes without its window: the offered files, the chosen list, the
// name it proposes and accepts, and the merged file.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

class HiddenList;

// Month, day, hour and minute, two digits each, and ".txt" ("12211530.txt" at 15:30 on 21 December).
QString proposedMergeName(const QDateTime& now);

// The files of the text plans folder that may be merged: those every plan file dialog offers,
// all but the airport and aircraft lists.
QStringList mergeCandidates(const QStringList& files);

// A click on a file: removes it from the chosen files when it is there by its whole name
// (ignoring case), adds it otherwise. Returns true when it was added.
bool toggleChosen(HiddenList& chosen, const QString& name);

// The name box as Merge takes it: ".txt" added when the name holds no ".TXT" in any case.
QString mergeNameWithExtension(const QString& name);

// The check of the name box before anything is written; empty when the name may be used.
QString mergeNameProblem(const QString& name);

// The merged file: each file's whole content followed by CR LF, and one more CR LF at the end.
QByteArray mergedContent(const QList<QByteArray>& contents);

// Reads every chosen file of the folder, then writes the merged file through a temporary file and
// a rename. Nothing is written when a chosen file cannot be read. On failure *problem names the
// file that could not be read or written.
bool mergePlans(const QString& folder, const QStringList& chosen, const QString& target, QString* problem);
