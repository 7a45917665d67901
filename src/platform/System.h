#pragma once
// Screen, work area, version, temp folder, drives, sleep, sound and the single-copy lock.

#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

// What the system's version call reports. Off Windows: ok with platformId -1.
struct VersionInfo {
    bool ok = false;
    int platformId = -1; // 0 Win32s, 1 Windows 9x, 2 Windows NT
    int major = 0;
    int minor = 0;
    quint32 build = 0;
    QString servicePack;
    int lastError = 0;
};
VersionInfo versionInfo();

// The whole screen and the desktop work area, in pixels; false when the work area is unknown.
QRect screenRect();
bool workArea(QRect& area);

// A folder private to the user for scratch files (never a fixed name in the shared /tmp).
QString tempFolder();

// Roots of the drives the drive list shows: "/" first, then the local disk file systems of the
// mount table, in its order (removable ones too, as the Windows drive list shows every drive).
QStringList driveRoots();
// Roots of the fixed drives, which the drive search walks: those of driveRoots() less a network
// root and the devices the system marks removable (a USB stick, a memory card). A walk of the
// drives walks each root on its own file system only: a mount point under a root is either a
// root of its own, later in this list, or not a fixed drive at all (proc, sys, tmpfs, network).
QStringList fixedDriveRoots();
// The same from the text of a mount table (/proc/mounts format), in its order, without
// duplicates; a device is removable when isRemovable says so (empty: none is).
QStringList parseDriveRoots(const QByteArray& mountTable);
QStringList parseFixedDriveRoots(
    const QByteArray& mountTable, const std::function<bool(const QString& device)>& isRemovable = {});
// Whether the system marks the device of a mount (such as /dev/sdb1, or a link to it) removable,
// or the memory card it is, as its entry in the device tree under sysFolder tells.
bool isRemovableDevice(const QString& device, const QString& sysFolder = QStringLiteral("/sys"));
// Tests give a list of their own in place of the machine's roots (both lists above); nullptr
// puts the real ones back.
void setFixedDriveRoots(const QStringList* roots);

// Sound: whether the sound library is there (stands in for winmm.dll) and an asynchronous play.
class Sound {
public:
    virtual ~Sound() = default;
    virtual bool libraryPresent() = 0;
    virtual void playAsync(const QString& wavPath) = 0;
};
Sound& sound();
void setSound(Sound* replacement); // nullptr puts the real one back

// One copy per user: the lock of a name is a QLockFile in tempFolder(), held until the process
// ends; a lock whose process has died is taken over. When the lock is not ours, the reason:
// another copy holds it, or the lock file cannot be written at all (a full or read-only temp
// folder), which says nothing of other copies.
QString singleInstanceLockPath(const QString& name);
enum class SingleInstance { Acquired, HeldByAnotherCopy, CannotWriteLock };
SingleInstance acquireSingleInstanceLock(const QString& lockPath, QString* error = nullptr);

} // namespace platform
