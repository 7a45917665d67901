#include "platform/System.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QLockFile>
#include <QMediaDevices>
#include <QAudioDevice>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace platform {

VersionInfo versionInfo()
{
    VersionInfo info;
    info.ok = true;
    info.platformId = -1;
    return info;
}

QRect screenRect()
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        return screen->geometry();
    return QRect();
}

bool workArea(QRect& area)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    area = screen->availableGeometry();
    return area.isValid();
}

namespace {

// A folder of ours: a real folder (not a link), owned by this user, closed to everyone else.
bool ensurePrivateFolder(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st { };
    if (::lstat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return false;
    if ((st.st_mode & 077) != 0 && ::chmod(name.constData(), 0700) != 0)
        return false;
    return true;
}

QString makeTempFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        const QString path = QFile::decodeName(runtime) + QStringLiteral("/quenlo");
        if (ensurePrivateFolder(path))
            return path;
    }
    const QString base = QDir::tempPath();
    const QString path = base + QStringLiteral("/quenlo-") + QString::number(::getuid());
    if (ensurePrivateFolder(path))
        return path;
    // Someone else holds that name: take a fresh folder of our own for this run.
    QByteArray templ = QFile::encodeName(path + QStringLiteral("-XXXXXX"));
    if (::mkdtemp(templ.data()))
        return QFile::decodeName(templ);
    return base;
}

QString unescapeMountField(const QByteArray& field)
{
    // The mount table writes blanks, tabs, newlines and backslashes as octal escapes.
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field.at(i) == '\\' && i + 3 < field.size()) {
            const QByteArray digits = field.mid(i + 1, 3);
            bool ok = false;
            const int value = digits.toInt(&ok, 8);
            if (ok && digits.size() == 3) {
                out.append(char(value));
                i += 3;
                continue;
            }
        }
        out.append(field.at(i));
    }
    return QFile::decodeName(out);
}

} // namespace

QString tempFolder()
{
    static const QString folder = makeTempFolder();
    return folder;
}

namespace {

struct Mount {
    QString device;
    QString point;
    QString type;
};

QList<Mount> parseMounts(const QByteArray& mountTable)
{
    QList<Mount> mounts;
    const QList<QByteArray> lines = mountTable.split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 3)
            continue;
        mounts.append(
            { unescapeMountField(fields.at(0)), unescapeMountField(fields.at(1)), QString::fromLatin1(fields.at(2)) });
    }
    return mounts;
}

// File systems on a disk of the machine.
bool isLocalDiskType(const QString& type)
{
    static const QStringList types = {
        QStringLiteral("ext2"),
        QStringLiteral("ext3"),
        QStringLiteral("ext4"),
        QStringLiteral("xfs"),
        QStringLiteral("btrfs"),
        QStringLiteral("vfat"),
        QStringLiteral("exfat"),
        QStringLiteral("ntfs"),
        QStringLiteral("ntfs3"),
        QStringLiteral("f2fs"),
        QStringLiteral("jfs"),
        QStringLiteral("reiserfs"),
        QStringLiteral("zfs"),
        QStringLiteral("fuseblk"),
    };
    return types.contains(type);
}

// A file system that lies on another machine: by its type, or by a source naming a host
// ("server:/export", "//server/share").
bool isNetworkMount(const Mount& mount)
{
    static const QStringList types = {
        QStringLiteral("nfs"),
        QStringLiteral("nfs4"),
        QStringLiteral("cifs"),
        QStringLiteral("smb3"),
        QStringLiteral("smbfs"),
        QStringLiteral("ncpfs"),
        QStringLiteral("afs"),
        QStringLiteral("9p"),
        QStringLiteral("ceph"),
        QStringLiteral("glusterfs"),
        QStringLiteral("lustre"),
        QStringLiteral("davfs"),
        QStringLiteral("fuse.sshfs"),
        QStringLiteral("fuse.glusterfs"),
        QStringLiteral("fuse.rclone"),
        QStringLiteral("fuse.s3fs"),
    };
    if (types.contains(mount.type))
        return true;
    if (mount.device.startsWith(QLatin1String("//")))
        return true;
    const qsizetype colon = mount.device.indexOf(QLatin1Char(':'));
    return colon > 0 && !mount.device.startsWith(QLatin1Char('/'))
        && mount.device.indexOf(QLatin1Char('/'), colon) == colon + 1;
}

// "/" first (whatever it is, as the drive list shows it), then the local disks in table order.
// What is seen at a mount point is what was mounted there last.
QStringList driveRootsOf(const QList<Mount>& mounts, const std::function<bool(const Mount&)>& keep)
{
    QHash<QString, qsizetype> visible;
    for (qsizetype i = 0; i < mounts.size(); ++i)
        visible.insert(mounts.at(i).point, i);
    QStringList roots;
    const auto root = visible.constFind(QStringLiteral("/"));
    if (root == visible.cend() || !keep || keep(mounts.at(*root)))
        roots.append(QStringLiteral("/"));
    for (const Mount& listed : mounts) {
        if (listed.point.isEmpty() || listed.point == QLatin1String("/") || roots.contains(listed.point))
            continue;
        const Mount& mount = mounts.at(visible.value(listed.point));
        if (isLocalDiskType(mount.type) && (!keep || keep(mount)))
            roots.append(mount.point);
    }
    return roots;
}

QString readFirstLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readLine()).trimmed();
}

// The folder of a block device in the system's device tree, by its name ("sdb1").
QString blockFolder(const QString& sysFolder, const QString& name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.startsWith(QLatin1Char('.')))
        return QString();
    return QFileInfo(sysFolder + QStringLiteral("/class/block/") + name).canonicalFilePath();
}

bool isRemovableBlock(const QString& sysFolder, const QString& name, int depth)
{
    QString folder = blockFolder(sysFolder, name);
    if (folder.isEmpty() || depth > 8)
        return false;
    // A partition is as removable as its disk.
    if (QFileInfo::exists(folder + QStringLiteral("/partition")))
        folder = QFileInfo(folder).path();
    if (readFirstLine(folder + QStringLiteral("/removable")) == QLatin1String("1"))
        return true;
    // A memory card in a built-in reader is not flagged; its card type tells.
    if (readFirstLine(folder + QStringLiteral("/device/type")) == QLatin1String("SD"))
        return true;
    // A mapped device (an encrypted or pooled volume) is removable when what it lies on is.
    const QStringList under
        = QDir(folder + QStringLiteral("/slaves")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    for (const QString& slave : under)
        if (isRemovableBlock(sysFolder, slave, depth + 1))
            return true;
    return false;
}

const QStringList* g_driveRoots = nullptr;

QByteArray machineMountTable()
{
    QFile mounts(QStringLiteral("/proc/mounts"));
    QByteArray bytes;
    if (!mounts.open(QIODevice::ReadOnly) || !readOpenFile(mounts, bytes))
        return QByteArray();
    return bytes;
}

// A file mounted over a file (as containers do for /etc/hosts) is no drive to walk.
QStringList foldersOnly(QStringList roots)
{
    roots.erase(std::remove_if(roots.begin(), roots.end(),
                    [](const QString& root) { return root != QLatin1String("/") && !QFileInfo(root).isDir(); }),
        roots.end());
    return roots;
}

} // namespace

bool isRemovableDevice(const QString& device, const QString& sysFolder)
{
    if (!device.startsWith(QLatin1Char('/')))
        return false; // no device at all: a memory or overlay file system, a network source
    // A name such as /dev/disk/by-label/STICK stands for the device it links to.
    const QString real = QFileInfo(device).canonicalFilePath();
    return isRemovableBlock(sysFolder, QFileInfo(real.isEmpty() ? device : real).fileName(), 0);
}

QStringList parseDriveRoots(const QByteArray& mountTable)
{
    return driveRootsOf(parseMounts(mountTable), {});
}

QStringList parseFixedDriveRoots(const QByteArray& mountTable, const std::function<bool(const QString&)>& isRemovable)
{
    return driveRootsOf(parseMounts(mountTable), [&isRemovable](const Mount& mount) {
        return !isNetworkMount(mount) && !(isRemovable && isRemovable(mount.device));
    });
}

void setFixedDriveRoots(const QStringList* roots)
{
    g_driveRoots = roots;
}

QStringList driveRoots()
{
    if (g_driveRoots)
        return *g_driveRoots;
    return foldersOnly(parseDriveRoots(machineMountTable()));
}

QStringList fixedDriveRoots()
{
    if (g_driveRoots)
        return *g_driveRoots;
    return foldersOnly(
        parseFixedDriveRoots(machineMountTable(), [](const QString& device) { return isRemovableDevice(device); }));
}

namespace {

// Qt Multimedia is linked in, so the sound library is always there, as winmm.dll is on
// Windows. Without an audio device nothing is played: Qt would keep such a sound "playing"
// for ever.
class RealSound final : public Sound {
public:
    bool libraryPresent() override { return true; }
    void playAsync(const QString& wavPath) override
    {
        if (!QCoreApplication::instance() || QMediaDevices::defaultAudioOutput().isNull())
            return;
        // The effect lives until it has played (or failed to load); the application owns it
        // so that nothing is left behind at exit.
        auto* effect = new QSoundEffect(QCoreApplication::instance());
        QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
            if (effect->status() == QSoundEffect::Ready)
                effect->play();
            else if (effect->status() == QSoundEffect::Error)
                effect->deleteLater();
        });
        QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
            if (!effect->isPlaying())
                effect->deleteLater();
        });
        // A backend that never reports back must not keep the effect for the whole run.
        QTimer::singleShot(300000, effect, &QObject::deleteLater);
        effect->setSource(QUrl::fromLocalFile(QFileInfo(nativePath(wavPath)).absoluteFilePath()));
    }
};

Sound* g_sound = nullptr;

} // namespace

Sound& sound()
{
    static RealSound real;
    return g_sound ? *g_sound : real;
}

void setSound(Sound* replacement)
{
    g_sound = replacement;
}

QString singleInstanceLockPath(const QString& name)
{
    QString safe = name;
    for (QChar& c : safe)
        if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('_') && c != QLatin1Char('.'))
            c = QLatin1Char('_');
    return tempFolder() + QLatin1Char('/') + safe + QStringLiteral(".lock");
}

SingleInstance acquireSingleInstanceLock(const QString& lockPath, QString* error)
{
    // Held for the life of the process; a lock left by a copy that died is taken over.
    static QHash<QString, std::shared_ptr<QLockFile>> held;
    if (held.contains(lockPath))
        return SingleInstance::Acquired;
    auto lock = std::make_shared<QLockFile>(lockPath);
    // Never judge a lock by its age: a copy that has run for hours still holds it.
    lock->setStaleLockTime(0);
    errno = 0;
    if (!lock->tryLock(0)) {
        if (lock->error() == QLockFile::LockFailedError)
            return SingleInstance::HeldByAnotherCopy;
        if (error)
            *error
                = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : QStringLiteral("cannot write the lock");
        return SingleInstance::CannotWriteLock;
    }
    held.insert(lockPath, lock);
    return SingleInstance::Acquired;
}

} // namespace platform
