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
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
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

QStringList parseFixedDriveRoots(const QByteArray& mountTable)
{
    static const QStringList localTypes = {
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
    QStringList roots { QStringLiteral("/") };
    const QList<QByteArray> lines = mountTable.split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 3)
            continue;
        const QString type = QString::fromLatin1(fields.at(2));
        if (!localTypes.contains(type))
            continue;
        const QString point = unescapeMountField(fields.at(1));
        if (!point.isEmpty() && !roots.contains(point))
            roots.append(point);
    }
    return roots;
}

namespace {
const QStringList* g_driveRoots = nullptr;
} // namespace

void setFixedDriveRoots(const QStringList* roots)
{
    g_driveRoots = roots;
}

QStringList fixedDriveRoots()
{
    if (g_driveRoots)
        return *g_driveRoots;
    QFile mounts(QStringLiteral("/proc/mounts"));
    if (!mounts.open(QIODevice::ReadOnly))
        return { QStringLiteral("/") };
    // A file mounted over a file (as containers do for /etc/hosts) is no drive to walk.
    QStringList roots = parseFixedDriveRoots(mounts.readAll());
    roots.erase(
        std::remove_if(roots.begin() + 1, roots.end(), [](const QString& root) { return !QFileInfo(root).isDir(); }),
        roots.end());
    return roots;
}

void sleepMs(int milliseconds)
{
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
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

bool acquireSingleInstance(const QString& name)
{
    return acquireSingleInstanceLock(singleInstanceLockPath(name)) == SingleInstance::Acquired;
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
