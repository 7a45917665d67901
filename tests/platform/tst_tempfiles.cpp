// Temporary files of our own: named so that no listing of the program matches them, and
// removed when an interruption left them.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/FileList.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "support/FileBytes.h"

using namespace platform;

// Runs the staging, atomic write and copy functions on real files, in a folder that init()
// replaces before each test and each data row. The helpers put(), get() and modeOf() take names
// relative to m_root. The tests share one rule: a temporary file starts with a dot, ends in
// kTempSuffix, is known to isOwnTempFileName(), stays out of listFiles() and is deleted by
// removeOwnTempFiles().
class TestTempFiles : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // The assignment deletes the previous folder with its files, so m_root has to be read
        // again.
        m_dir = std::make_unique<QTemporaryDir>();
        m_root = m_dir->path();
    }

    void stagedFilesAreOursAndListedNowhere()
    {
        put(QStringLiteral("QuenloAlpha.bgl"), "old");
        put(QStringLiteral("from.bgl"), "new");
        QString error;
        const QString bytes = stageBytes(m_root + "/QuenloAlpha.bgl", "staged", &error);
        // The staged copy is named after its target, not its source, while the content checked
        // below comes from from.bgl.
        const QString copy = stageCopy(m_root + "/from.bgl", m_root + "/QuenloAlpha.bgl", &error);
        QVERIFY2(!bytes.isEmpty() && !copy.isEmpty(), qPrintable(error));
        for (const QString& path : { bytes, copy }) {
            const QString name = QFileInfo(path).fileName();
            QVERIFY2(name.startsWith(QLatin1String(".QuenloAlpha.bgl.")), qPrintable(name));
            QVERIFY(name.endsWith(QLatin1String(kTempSuffix)));
            QVERIFY(isOwnTempFileName(name));
        }
        QCOMPARE(get(QFileInfo(copy).fileName()), QByteArray("new"));
        // Not even the widest patterns of the program list them.
        for (const char* pattern : { "*.bgl*", "*Quenlo*", "*.*", "*" })
            for (const QString& name : listFiles(m_root, QString::fromLatin1(pattern)))
                QVERIFY2(!isOwnTempFileName(name), qPrintable(name));
    }

    void leftoversOfOursGoOthersStay()
    {
        const QString ours = QStringLiteral(".plan.txt.abc123") + QLatin1String(kTempSuffix);
        put(ours, "half");
        // Three near misses that must survive: a hidden file without the suffix, our name without
        // dot and suffix, and the suffix without the leading dot.
        put(QStringLiteral(".hidden"), "user");
        put(QStringLiteral("plan.txt.abc123"), "user");
        put(QStringLiteral("x") + QLatin1String(kTempSuffix), "user");
        QCOMPARE(removeOwnTempFiles(m_root), 1);
        // QDir::Hidden is needed to see names with a leading dot; without it a leftover would go
        // unnoticed.
        QCOMPARE(QDir(m_root).entryList(QDir::Files | QDir::Hidden, QDir::Name),
            QStringList({ ".hidden", "plan.txt.abc123", QStringLiteral("x") + QLatin1String(kTempSuffix) }));
        QCOMPARE(removeOwnTempFiles(m_root + "/missing"), 0);
    }

    void everyNameTheFileSystemTakesSaves_data()
    {
        QTest::addColumn<QString>("name");
        // Asks for the limit where QTemporaryDir makes its folders. pathconf() gives -1 on an
        // error or when there is no limit, and then 255 is used.
        const long max = ::pathconf(QFile::encodeName(QDir::tempPath()).constData(), _PC_NAME_MAX);
        const int longest = max > 0 ? int(max) : 255;
        const auto plan
            = [](int bytes) -> QString { return QString(bytes - 4, QLatin1Char('p')) + QStringLiteral(".txt"); };
        // With a limit of 255 this name has 236 bytes, and the 19 that the long temporary form
        // adds just fill it. The next row, at 237, needs a shorter form. The 19 must follow any
        // change to that form.
        QTest::newRow("long form just fits") << plan(longest - 19);
        QTest::newRow("one over the long form") << plan(longest - 18);
        QTest::newRow("about 250") << plan(250);
        QTest::newRow("the longest name") << plan(longest);
        // The limit counts bytes: two of them for each of these letters.
        QTest::newRow("longest in two-byte letters")
            << QString((longest - 4) / 2, QChar(0x00E9)) + QStringLiteral(".txt");
    }
    void everyNameTheFileSystemTakesSaves()
    {
        QFETCH(QString, name);
        const QString path = m_root + QLatin1Char('/') + name;
        put(QStringLiteral("from.bgl"), "copied");
        QString error;
        QVERIFY2(writeBytesAtomic(path, "first", &error), qPrintable(error));
        QCOMPARE(get(name), QByteArray("first"));
        QVERIFY2(writeBytesAtomic(path, "second", &error), qPrintable(error)); // over the old one
        QCOMPARE(get(name), QByteArray("second"));
        QVERIFY2(copyFileReplacing(m_root + "/from.bgl", path, &error), qPrintable(error));
        QCOMPARE(get(name), QByteArray("copied"));

        // Its temporary files are still ours: no listing shows them, the clearing removes them.
        const QString staged = stageBytes(path, "staged", &error);
        QVERIFY2(!staged.isEmpty(), qPrintable(error));
        const QString aside = freeTempPath(path);
        QVERIFY(isOwnTempFileName(QFileInfo(aside).fileName()));
        // The temporary file must share the target's folder, so that a rename stays within one
        // file system.
        QVERIFY(QFileInfo(aside).dir() == QDir(m_root));
        QVERIFY(isOwnTempFileName(QFileInfo(staged).fileName()));
        QCOMPARE(listFiles(m_root), QStringList({ "from.bgl", name }));
        // Just the staged file is counted: freeTempPath() only gives a name, and the three saves
        // above left nothing behind.
        QCOMPARE(removeOwnTempFiles(m_root), 1);
        QCOMPARE(QDir(m_root).entryList(QDir::Files | QDir::Hidden, QDir::Name), QStringList({ "from.bgl", name }));
    }

    void writeKeepsTheTargetsPermissions()
    {
        put(QStringLiteral("settings.cfg"), "old");
        // 0640 differs from the 0644 that a common mask of 022 gives a new file, so a lost mode
        // shows up.
        QCOMPARE(::chmod(QFile::encodeName(m_root + "/settings.cfg").constData(), 0640), 0);
        QVERIFY(writeBytesAtomic(m_root + "/settings.cfg", "new"));
        QCOMPARE(modeOf(QStringLiteral("settings.cfg")), 0640u);

        // A new file gets what the user's file mask gives, as any program's new file does.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        QVERIFY(writeBytesAtomic(m_root + "/new.cfg", "new"));
        // With a mask of 022 this is 0666 & ~022 = 0644.
        QCOMPARE(modeOf(QStringLiteral("new.cfg")), unsigned(0666 & ~mask));
    }

    void copyOfAReadOnlyFileKeepsItsLastWriteTime()
    {
        put(QStringLiteral("from.bgl"), "new");
        // A whole second long past: a copy stamped with the present time cannot match it, nor is
        // anything lost to rounding.
        const QDateTime when(QDate(2020, 5, 6), QTime(7, 8, 9), Qt::UTC);
        {
            QFile f(m_root + "/from.bgl");
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
        }
        // Comes after the time is set, because a file with mode 0444 could not normally be opened
        // for writing above.
        QCOMPARE(::chmod(QFile::encodeName(m_root + "/from.bgl").constData(), 0444), 0);
        QString error;
        QVERIFY2(copyFileReplacing(m_root + "/from.bgl", m_root + "/to.bgl", &error), qPrintable(error));
        QCOMPARE(QFileInfo(m_root + "/to.bgl").lastModified().toUTC(), when);
        QCOMPARE(modeOf(QStringLiteral("to.bgl")), 0444u);
    }

private:
    void put(const QString& name, const QByteArray& bytes)
    {
        QVERIFY(testsupport::writeBytes(m_root + QLatin1Char('/') + name, bytes));
    }
    unsigned modeOf(const QString& name)
    {
        struct stat st { };
        // A missing file gives 0, which matches none of the expected modes, so the comparison in
        // the test fails.
        if (::stat(QFile::encodeName(m_root + QLatin1Char('/') + name).constData(), &st) != 0)
            return 0;
        // Drops the file type bits: 0100640 becomes 0640.
        return unsigned(st.st_mode & 0777);
    }
    QByteArray get(const QString& name) { return testsupport::readBytes(m_root + QLatin1Char('/') + name); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
};

QTEST_GUILESS_MAIN(TestTempFiles)
#include "tst_tempfiles.moc"
