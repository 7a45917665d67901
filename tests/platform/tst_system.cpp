// Version, screen, temp folder, drives, sound and the single-copy lock.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSoundEffect>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/fakes/Fakes.h"
#include "platform/System.h"

using namespace platform;

class TestSystem : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir::setCurrent(m_dir.path()));
    }

    void versionOffWindows()
    {
        const VersionInfo v = versionInfo();
        QVERIFY(v.ok);
        QCOMPARE(v.platformId, -1);
    }

    void screenAndWorkArea()
    {
        QVERIFY(!screenRect().isEmpty());
        QRect area;
        QVERIFY(workArea(area));
        QVERIFY(screenRect().contains(area));
    }

    void tempFolderIsPrivate()
    {
        const QString folder = tempFolder();
        QCOMPARE(tempFolder(), folder);
        struct stat st { };
        QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(st.st_uid, ::getuid());
        QCOMPARE(st.st_mode & 077, 0u);
        QVERIFY(folder != QDir::tempPath());
    }

    void driveRootsFromMountTable_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QStringList>("roots");
        QTest::newRow("local disks in table order") << QByteArray("/dev/sda1 / ext4 rw 0 0\n"
                                                                  "proc /proc proc rw 0 0\n"
                                                                  "/dev/sdb1 /media/My\\040Disk vfat rw 0 0\n"
                                                                  "tmpfs /tmp tmpfs rw 0 0\n"
                                                                  "/dev/sda2 /home xfs rw 0 0\n"
                                                                  "/dev/sdc1 /mnt/win fuseblk rw 0 0\n")
                                                    << QStringList { "/", "/media/My Disk", "/home", "/mnt/win" };
        QTest::newRow("root first even when not a disk") << QByteArray("overlay / overlay rw 0 0\n"
                                                                       "/dev/vda1 /data btrfs rw 0 0\n")
                                                         << QStringList { "/", "/data" };
        QTest::newRow("no duplicates") << QByteArray("/dev/a /srv ext4 rw 0 0\n/dev/a /srv ext4 rw 0 0\n"
                                                     "/dev/b / ext4 rw 0 0\n")
                                       << QStringList { "/", "/srv" };
        QTest::newRow("network and memory file systems left out")
            << QByteArray("srv:/x /net nfs rw 0 0\nnone /dev/shm tmpfs rw 0 0\n\nbroken line\n") << QStringList { "/" };
    }
    void driveRootsFromMountTable()
    {
        QFETCH(QByteArray, table);
        QFETCH(QStringList, roots);
        QCOMPARE(parseFixedDriveRoots(table), roots);
    }

    void driveRootsStartWithRoot()
    {
        const QStringList roots = fixedDriveRoots();
        QVERIFY(!roots.isEmpty());
        QCOMPARE(roots.first(), QString("/"));
        QCOMPARE(roots.count("/"), 1);
    }

    void singleInstance()
    {
        const QString name = "quenlo-test-" + QString::number(QCoreApplication::applicationPid());
        QVERIFY(acquireSingleInstance(name));
        QVERIFY(acquireSingleInstance(name)); // this process holds it already

        // Another running copy holds its lock: this one must not start.
        const QString other = name + "-other";
        QLockFile held(singleInstanceLockPath(other));
        QVERIFY(held.tryLock(0));
        QVERIFY(!acquireSingleInstance(other));
        held.unlock();
        QVERIFY(acquireSingleInstance(other));
    }

    void singleInstanceTakesOverLockOfDeadCopy()
    {
        QProcess gone;
        gone.start("/bin/sh", { "-c", "exit 0" });
        QVERIFY(gone.waitForFinished());
        const qint64 deadPid = gone.processId() ? gone.processId() : 999999;
        const QString name = "quenlo-test-stale-" + QString::number(QCoreApplication::applicationPid());
        const QString path = singleInstanceLockPath(name);
        QFile lock(path);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(deadPid) + "\nquenlo\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        lock.close();
        QVERIFY(acquireSingleInstance(name));
    }

    void lockNameCannotLeaveTheTempFolder()
    {
        const QString path = singleInstanceLockPath("../../etc/x");
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(tempFolder()).absoluteFilePath());
    }

    void soundEffectGoesAwayAfterFailedLoad()
    {
        QVERIFY(sound().libraryPresent());
        sound().playAsync(m_dir.path() + "/missing.wav");
        QTRY_VERIFY(QCoreApplication::instance()->findChildren<QSoundEffect*>().isEmpty());
    }

    void soundEffectGoesAwayAfterPlaying()
    {
        // Half a second of silence, 8 kHz mono 8 bit.
        const QByteArray samples(4000, char(0x80));
        QByteArray wav = "RIFF";
        auto u32 = [&wav](quint32 v) {
            for (int i = 0; i < 4; ++i)
                wav.append(char((v >> (8 * i)) & 0xFF));
        };
        auto u16 = [&wav](quint16 v) {
            wav.append(char(v & 0xFF));
            wav.append(char(v >> 8));
        };
        u32(36 + quint32(samples.size()));
        wav += "WAVEfmt ";
        u32(16);
        u16(1);
        u16(1);
        u32(8000);
        u32(8000);
        u16(1);
        u16(8);
        wav += "data";
        u32(quint32(samples.size()));
        wav += samples;
        QFile f(m_dir.path() + "/complete.wav");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(wav);
        f.close();
        sound().playAsync("complete.wav");
        QTRY_VERIFY(QCoreApplication::instance()->findChildren<QSoundEffect*>().isEmpty());
    }

    void fakeSoundRecords()
    {
        Sound* real = &sound();
        {
            FakeSound fake;
            fake.present = false;
            QVERIFY(!sound().libraryPresent());
            sound().playAsync("complete.wav");
            QCOMPARE(fake.plays, QStringList { "complete.wav" });
        }
        QCOMPARE(&sound(), real);
    }

};

QTEST_MAIN(TestSystem)
#include "tst_system.moc"
