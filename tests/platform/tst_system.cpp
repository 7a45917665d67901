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

// Checks the platform layer partly against the machine it runs on (screen, temp folder, mounted
// drives) and partly against input made here: mount tables as text, a device tree in a temporary
// folder, a lock file and a WAV file. initTestCase() runs before the other slots and makes m_dir
// the current folder, which the sound test later relies on for a relative file name. A slot ending
// in _data fills a table of rows, and the slot of the same name runs once for each row. The lock
// tests use the real temp folder, so their names carry the process ID to keep parallel runs apart.
class TestSystem : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // A failure in initTestCase() makes Qt Test skip the remaining slots, so nothing runs in
        // the wrong folder.
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir::setCurrent(m_dir.path()));
    }

    void versionOffWindows()
    {
        const VersionInfo v = versionInfo();
        QVERIFY(v.ok);
        // Off Windows the query still succeeds; the -1 is what tells a caller that there is no
        // Windows platform.
        QCOMPARE(v.platformId, -1);
    }

    void screenAndWorkArea()
    {
        QVERIFY(!screenRect().isEmpty());
        QRect area;
        QVERIFY(workArea(area));
        // QRect::contains() accepts an equal rectangle, so a desktop without panels passes, while
        // a null area fails.
        QVERIFY(screenRect().contains(area));
    }

    void tempFolderIsPrivate()
    {
        const QString folder = tempFolder();
        // The folder is settled once per process: a second call must not make another one.
        QCOMPARE(tempFolder(), folder);
        struct stat st { };
        // lstat() does not follow links, so a symbolic link to a folder fails the S_ISDIR check
        // below.
        QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(st.st_uid, ::getuid());
        // The mask keeps the bits of group and others: 0700 gives 0, while 0750 would give 050 and
        // fail.
        QCOMPARE(st.st_mode & 077, 0u);
        QVERIFY(folder != QDir::tempPath());
    }

    void driveRootsFromMountTable_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QStringList>("removable"); // devices the system marks removable
        QTest::addColumn<QStringList>("fixed"); // the drive search's roots
        QTest::addColumn<QStringList>("listed"); // the drive list's
        // The mount table writes a space in a path as the octal escape \040, so the second disk
        // must come out as "/media/My Disk". The proc and tmpfs lines must yield no root.
        const QByteArray disks = "/dev/sda1 / ext4 rw 0 0\n"
                                 "proc /proc proc rw 0 0\n"
                                 "/dev/sdb1 /media/My\\040Disk vfat rw 0 0\n"
                                 "tmpfs /tmp tmpfs rw 0 0\n"
                                 "/dev/sda2 /home xfs rw 0 0\n"
                                 "/dev/sdc1 /mnt/win fuseblk rw 0 0\n";
        const QStringList all { "/", "/media/My Disk", "/home", "/mnt/win" };
        QTest::newRow("local disks in table order") << disks << QStringList() << all << all;
        // Being removable takes a mount out of the fixed roots only; the drive list keeps it.
        QTest::newRow("a USB stick is no fixed drive")
            << disks << QStringList { "/dev/sdb1" } << QStringList { "/", "/home", "/mnt/win" } << all;
        // "overlay" is no device under /dev, yet "/" still counts as a fixed root here. Compare
        // the network root below, which does not.
        QTest::newRow("root first even when not a disk")
            << QByteArray("overlay / overlay rw 0 0\n"
                          "/dev/vda1 /data btrfs rw 0 0\n")
            << QStringList() << QStringList { "/", "/data" } << QStringList { "/", "/data" };
        // "/" stands last in this table and must still come first, and /srv, mounted twice,
        // appears once.
        QTest::newRow("no duplicates") << QByteArray("/dev/a /srv ext4 rw 0 0\n/dev/a /srv ext4 rw 0 0\n"
                                                     "/dev/b / ext4 rw 0 0\n")
                                       << QStringList() << QStringList { "/", "/srv" } << QStringList { "/", "/srv" };
        // No line here mounts "/", and both lists hold it all the same. The empty line and the one
        // with too few fields are passed over.
        QTest::newRow("network and memory file systems left out")
            << QByteArray("srv:/x /net nfs rw 0 0\nnone /dev/shm tmpfs rw 0 0\n\nbroken line\n") << QStringList()
            << QStringList { "/" } << QStringList { "/" };
        // A root on the network drops out of the fixed roots, but the drive list starts with "/"
        // regardless.
        QTest::newRow("network root") << QByteArray("srv:/export / nfs4 rw 0 0\n/dev/sda2 /home ext4 rw 0 0\n")
                                      << QStringList() << QStringList { "/home" } << QStringList { "/", "/home" };
        QTest::newRow("share of another machine as root")
            << QByteArray("//srv/share / cifs rw 0 0\n") << QStringList() << QStringList() << QStringList { "/" };
        // A later mount hides an earlier one at the same point. Both "/" and "/home" end up on
        // nfs, so the local /dev/sda2 must not count and no fixed root remains.
        QTest::newRow("what was mounted last counts")
            << QByteArray("rootfs / rootfs rw 0 0\nsrv:/x / nfs rw 0 0\n/dev/sda2 /home ext4 rw 0 0\n"
                          "srv:/home /home nfs rw 0 0\n")
            << QStringList() << QStringList() << QStringList { "/" };
        QTest::newRow("removable root") << QByteArray("/dev/sdb2 / ext4 rw 0 0\n/dev/sda1 /data ext4 rw 0 0\n")
                                        << QStringList { "/dev/sdb2" } << QStringList { "/data" }
                                        << QStringList { "/", "/data" };
    }
    void driveRootsFromMountTable()
    {
        QFETCH(QByteArray, table);
        QFETCH(QStringList, removable);
        QFETCH(QStringList, fixed);
        QFETCH(QStringList, listed);
        // The lambda replaces the lookup in the device tree, so the rows do not depend on the
        // disks of the machine running the test.
        QCOMPARE(parseFixedDriveRoots(table, [&](const QString& device) { return removable.contains(device); }), fixed);
        QCOMPARE(parseDriveRoots(table), listed);
    }

    void removableDevices_data()
    {
        // A device tree laid out as the system's: class/block/<name> links to the device's
        // folder, a partition lies in its disk's folder.
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("removable");
        QTest::newRow("partition of a USB stick") << "/dev/sdq1" << true;
        QTest::newRow("the stick itself") << "/dev/sdq" << true;
        QTest::newRow("partition of a fixed disk") << "/dev/vdq1" << false;
        // "@" holds the place of the temporary folder, whose path is not known until the test slot
        // runs.
        QTest::newRow("by a link to the stick's partition") << "@by-label/STICK" << true;
        // Both memory card rows have "0" in their removable file; the device type, SD or MMC, is
        // what decides between them.
        QTest::newRow("memory card in a built-in reader") << "/dev/mmcblkq0p1" << true;
        QTest::newRow("built-in memory chip") << "/dev/mmcblkq1p1" << false;
        QTest::newRow("encrypted volume on the stick") << "/dev/dm-q" << true;
        QTest::newRow("not in the device tree") << "/dev/nosuch1" << false;
        QTest::newRow("no device") << "overlay" << false;
    }
    void removableDevices()
    {
        QFETCH(QString, device);
        QFETCH(bool, removable);
        QTemporaryDir top;
        const QString sys = top.filePath(QStringLiteral("sys"));
        // Writes one file below sys and makes its parent folders first. A failed QVERIFY returns
        // from the lambda only: the failure is recorded and the slot goes on.
        const auto put = [&](const QString& relative, const QByteArray& text) {
            const QString path = sys + QLatin1Char('/') + relative;
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        };
        // Adds the class/block entry by which a device name is found; folder is relative to
        // sys/devices.
        const auto block = [&](const QString& name, const QString& folder) {
            QVERIFY(QDir().mkpath(sys + QStringLiteral("/class/block")));
            QVERIFY(
                QFile::link(sys + QStringLiteral("/devices/") + folder, sys + QStringLiteral("/class/block/") + name));
        };
        put(QStringLiteral("devices/usb1/block/sdq/removable"), "1\n");
        // The partition's folder has no removable file of its own. For sdq1 the answer has to come
        // from the "1" in sdq, one level up.
        put(QStringLiteral("devices/usb1/block/sdq/sdq1/partition"), "1\n");
        block(QStringLiteral("sdq"), QStringLiteral("usb1/block/sdq"));
        block(QStringLiteral("sdq1"), QStringLiteral("usb1/block/sdq/sdq1"));
        put(QStringLiteral("devices/pci1/block/vdq/removable"), "0\n");
        put(QStringLiteral("devices/pci1/block/vdq/vdq1/partition"), "1\n");
        block(QStringLiteral("vdq1"), QStringLiteral("pci1/block/vdq/vdq1"));
        put(QStringLiteral("devices/mmc0/block/mmcblkq0/removable"), "0\n");
        put(QStringLiteral("devices/mmc0/block/mmcblkq0/device/type"), "SD\n");
        put(QStringLiteral("devices/mmc0/block/mmcblkq0/mmcblkq0p1/partition"), "1\n");
        block(QStringLiteral("mmcblkq0p1"), QStringLiteral("mmc0/block/mmcblkq0/mmcblkq0p1"));
        put(QStringLiteral("devices/mmc1/block/mmcblkq1/removable"), "0\n");
        put(QStringLiteral("devices/mmc1/block/mmcblkq1/device/type"), "MMC\n");
        put(QStringLiteral("devices/mmc1/block/mmcblkq1/mmcblkq1p1/partition"), "1\n");
        block(QStringLiteral("mmcblkq1p1"), QStringLiteral("mmc1/block/mmcblkq1/mmcblkq1p1"));
        put(QStringLiteral("devices/virtual/block/dm-q/removable"), "0\n");
        // The encrypted volume says "0" itself. The link in its slaves folder leads to sdq1 and
        // from there to the removable stick.
        QVERIFY(QDir().mkpath(sys + QStringLiteral("/devices/virtual/block/dm-q/slaves")));
        QVERIFY(QFile::link(sys + QStringLiteral("/devices/usb1/block/sdq/sdq1"),
            sys + QStringLiteral("/devices/virtual/block/dm-q/slaves/sdq1")));
        block(QStringLiteral("dm-q"), QStringLiteral("virtual/block/dm-q"));
        // A name that links to the device (the device node itself is a plain file here).
        put(QStringLiteral("../dev/sdq1"), "");
        // There is no class/block entry called STICK, so the link must be resolved to dev/sdq1
        // before the name can be looked up.
        QVERIFY(QDir().mkpath(top.filePath(QStringLiteral("by-label"))));
        QVERIFY(QFile::link(top.filePath(QStringLiteral("dev/sdq1")), top.filePath(QStringLiteral("by-label/STICK"))));

        device.replace(QLatin1Char('@'), top.path() + QLatin1Char('/'));
        QCOMPARE(isRemovableDevice(device, sys), removable);
    }

    void driveRootsStartWithRoot()
    {
        // This machine's: the drive list starts with "/", and the fixed drives are some of its drives.
        const QStringList listed = driveRoots();
        QVERIFY(!listed.isEmpty());
        QCOMPARE(listed.first(), QString("/"));
        // The mount table normally names "/" as well, and it must not be listed a second time.
        QCOMPARE(listed.count("/"), 1);
        for (const QString& root : fixedDriveRoots())
            QVERIFY2(listed.contains(root), qPrintable(root));
    }

    void singleInstance()
    {
        const QString name = "quenlo-test-" + QString::number(QCoreApplication::applicationPid());
        QCOMPARE(acquireSingleInstanceLock(singleInstanceLockPath(name)), SingleInstance::Acquired);
        // This process holds it already.
        QCOMPARE(acquireSingleInstanceLock(singleInstanceLockPath(name)), SingleInstance::Acquired);

        // Another running copy holds its lock: this one must not start.
        const QString other = name + "-other";
        // A separate QLockFile plays the other copy. It works within one process because this lock
        // was not taken through acquireSingleInstanceLock().
        QLockFile held(singleInstanceLockPath(other));
        QVERIFY(held.tryLock(0));
        QCOMPARE(acquireSingleInstanceLock(singleInstanceLockPath(other)), SingleInstance::HeldByAnotherCopy);
        // The same path is free again after the unlock, so an earlier refusal must not stick.
        held.unlock();
        QCOMPARE(acquireSingleInstanceLock(singleInstanceLockPath(other)), SingleInstance::Acquired);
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
        // These are the first lines QLockFile keeps in its file: process ID, program name, host
        // name. The host must be this machine, since a process ID can only be checked where the
        // process ran.
        lock.write(QByteArray::number(deadPid) + "\nquenlo\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        lock.close();
        QCOMPARE(acquireSingleInstanceLock(path), SingleInstance::Acquired);
    }

    void lockNameCannotLeaveTheTempFolder()
    {
        // Joined as it stands, this name would climb two levels above the temp folder and into
        // etc. The lock file must lie directly in tempFolder().
        const QString path = singleInstanceLockPath("../../etc/x");
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(tempFolder()).absoluteFilePath());
    }

    void soundEffectGoesAwayAfterFailedLoad()
    {
        QVERIFY(sound().libraryPresent());
        sound().playAsync(m_dir.path() + "/missing.wav");
        // The effects are looked for as children of the application object. QTRY_VERIFY keeps the
        // event loop running while it waits, so load errors and deferred deletions get delivered.
        QTRY_VERIFY(QCoreApplication::instance()->findChildren<QSoundEffect*>().isEmpty());
    }

    void soundEffectGoesAwayAfterPlaying()
    {
        // Half a second of silence, 8 kHz mono 8 bit.
        const QByteArray samples(4000, char(0x80));
        QByteArray wav = "RIFF";
        // WAV numbers are stored lowest byte first: 4036 is 0x0FC4 and becomes C4 0F 00 00.
        auto u32 = [&wav](quint32 v) {
            for (int i = 0; i < 4; ++i)
                wav.append(char((v >> (8 * i)) & 0xFF));
        };
        auto u16 = [&wav](quint16 v) {
            wav.append(char(v & 0xFF));
            wav.append(char(v >> 8));
        };
        // The RIFF size counts what follows its own field: 4 bytes for "WAVE", 24 for the format
        // chunk, 8 for the data header and 4000 samples, 4036 in all.
        u32(36 + quint32(samples.size()));
        wav += "WAVEfmt ";
        // The 16 bytes of format are PCM, one channel, 8000 samples a second, 8000 bytes a second,
        // one byte per frame and 8 bits per sample. The byte rate is the sample rate times the
        // frame size, so they change together.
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
        // A bare name this time: it is found through the current folder set in initTestCase().
        sound().playAsync("complete.wav");
        QTRY_VERIFY(QCoreApplication::instance()->findChildren<QSoundEffect*>().isEmpty());
    }

    void fakeSoundRecords()
    {
        Sound* real = &sound();
        {
            // While it lives, the fake takes the place of the object sound() returns; the end of
            // this block puts the real one back.
            FakeSound fake;
            fake.present = false;
            QVERIFY(!sound().libraryPresent());
            sound().playAsync("complete.wav");
            // The call is recorded with the name as given, even though the fake reports no
            // library.
            QCOMPARE(fake.plays, QStringList { "complete.wav" });
        }
        QCOMPARE(&sound(), real);
    }
};

// Creates a GUI application object, which Qt needs before it can report a screen.
QTEST_MAIN(TestSystem)
#include "tst_system.moc"
