#pragma once
// What the plan merger computes without its window: the chosen list, the check of the name and
// the merged file. The offered files, the proposed name and the added extension are those of the
// plan file dialogs (authoring/files/PlanFiles.h).

#include <QByteArray>
#include <QString>
#include <QStringList>

class HiddenList;

// A click on a file: removes it from the chosen files when it is there by its whole name
// (ignoring case), adds it otherwise. Returns true when it was added.
bool toggleChosen(HiddenList& chosen, const QString& name);

// The check of the name box before anything is written; empty when the name may be used. A
// blank is refused in every name, and so is what the plan file dialogs refuse in a name.
QString mergeNameProblem(const QString& name);

// The merged file: each file's whole content followed by CR LF, and one more CR LF at the end.
QByteArray mergedContent(const QList<QByteArray>& contents);

// Reads every chosen file of the folder, then writes the merged file through a temporary file and
// a rename. Nothing is written when a chosen file cannot be read. On failure *problem names the
// file that could not be read or written.
bool mergePlans(const QString& folder, const QStringList& chosen, const QString& target, QString* problem);
