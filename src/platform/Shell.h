#pragma once
// Opening a file through its association, as the desktop would on a double click. The real
// opener asks xdg-open (or gio, where xdg-utils is not installed) with an argument list, never
// through a shell; tests put a recording fake (platform/fakes) in its place.

#include <QString>
#include <QStringList>

namespace platform {

class AssociationOpener {
public:
    virtual ~AssociationOpener() = default;
    // Opens the file with the program associated with it; false with *error when no opener
    // can be run, the file is missing, or the opener reports that nothing is associated.
    virtual bool open(const QString& path, QString* error) = 0;
};

// The opener in use: the real one unless a test has put its own in place.
AssociationOpener& associationOpener();
void setAssociationOpener(AssociationOpener* replacement); // nullptr puts the real one back

// Shorthand for associationOpener().open(path, error).
bool openThroughAssociation(const QString& path, QString* error = nullptr);

} // namespace platform
