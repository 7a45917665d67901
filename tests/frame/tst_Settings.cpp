/*
 * Tests how the settings file is read, written and built from a set of older one-value files, and
 * how single lines are turned into numbers, sound and style answers. The settings functions are
 * called without a path, so init() makes a fresh temporary folder the current one and the tests
 * use relative names. The _data methods supply rows to the test of the same name through QFETCH.
 * Failures are provoked by leaving files out or by holding a WriteBlocker, and the tests then
 * check that the old files are still there with their old content.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "WriteBlocker.h"
#include "frame/kit/Settings.h"

class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wholeNumberPart_data();
    void wholeNumberPart();
    void soundOn_data();
    void soundOn();
    void xpStyle_data();
    void xpStyle();

    void readsLinesAsWritten();
    void readFailsWithoutFile();
    void writeFailureKeepsOldFile();

    void conversion_data();
    void conversion();
    void conversionWriteFailureDeletesNothing();

private:
    void put(const QString& name, const QByteArray& bytes);
    QByteArray contentOf(const QString& name) const;

    // Owns the folder; resetting it deletes the folder with all it holds.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_old;
};

// Qt Test runs this before each test function and each data row, so no row sees files left by
// another.
void TestSettings::init()
{
    // Must be read before setCurrent() below, or cleanup() would return to a folder about to be
    // deleted.
    m_old = QDir::currentPath();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QDir::setCurrent(m_dir->path());
}

void TestSettings::cleanup()
{
    // Leave the folder before deleting it: Windows, for one, refuses to remove a folder that is a
    // process's current one.
    QDir::setCurrent(m_old);
    m_dir.reset();
}

// A failed QVERIFY returns from put() alone: the test is marked as failed, but its caller runs on.
// The file is closed when it goes out of scope, so the bytes are readable by the time put()
// returns.
void TestSettings::put(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A missing file and an empty one both give an empty array, so tests that must tell them apart ask
// QFile::exists() or compare with content that is not empty.
QByteArray TestSettings::contentOf(const QString& name) const
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestSettings::wholeNumberPart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("plain") << "2" << 2;
    QTest::newRow("fraction cut") << "1.9" << 1;
    // Rounds towards minus infinity, not towards zero: -1.5 gives -2, where a cast to int would
    // give -1.
    QTest::newRow("negative rounds down") << "-1.5" << -2;
    QTest::newRow("leading blanks") << "   7" << 7;
    // Blanks are skipped even between digits, so "1 2" is 12, while a carriage return ends the
    // number: "1\r2" is 1.
    QTest::newRow("blanks inside ignored") << "1 2" << 12;
    QTest::newRow("tab") << "\t3" << 3;
    QTest::newRow("letters") << "abc" << 0;
    QTest::newRow("number then letters") << "5s" << 5;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("only a point") << "." << 0;
    QTest::newRow("leading point") << ".9" << 0;
    QTest::newRow("exponent") << "1e2" << 100;
    QTest::newRow("exponent without digits") << "3e" << 3;
    // The prefixes &H and &O select base 16 and base 8: 1F is 1 * 16 + 15 = 31, and 17 is 1 * 8 +
    // 7 = 15.
    QTest::newRow("hex") << "&H1F" << 31;
    QTest::newRow("octal") << "&O17" << 15;
    QTest::newRow("plus sign") << "+4" << 4;
    QTest::newRow("two points") << "1.2.3" << 1;
    QTest::newRow("carriage return stops") << "1\r2" << 1;
    // Too large for an int: the result is held at the largest int instead of wrapping round or
    // falling back to 0.
    QTest::newRow("huge held at the end") << "99999999999999" << std::numeric_limits<int>::max();
}

void TestSettings::wholeNumberPart()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    // The leading :: selects the free function. Without it the name would find this test method,
    // which takes no arguments.
    QCOMPARE(::wholeNumberPart(text), expected);
}

void TestSettings::soundOn_data()
{
    QTest::addColumn<QString>("line7");
    QTest::addColumn<bool>("on");
    QTest::newRow("1") << "1" << true;
    // The whole number part is compared with 1: 1.9 is cut to 1 and is on, while 2 is off, so "not
    // zero" would be the wrong rule.
    QTest::newRow("1.9") << "1.9" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("2") << "2" << false;
    QTest::newRow("text") << "yes" << false;
}

void TestSettings::soundOn()
{
    QFETCH(QString, line7);
    QFETCH(bool, on);
    const QStringList lines { "Internal Editor", "a", "b", "c", "d", "2", line7, "True" };
    QCOMPARE(SettingsRecord::fromLines(lines).soundOn(), on);
    // Keeps line7 at index 6 but drops "True", so the sound answer must not depend on an eighth
    // line.
    QCOMPARE(SettingsRecord::fromLines(lines.mid(0, 7)).soundOn(), on);
    // Without a seventh line there is no sound to play.
    QVERIFY(!SettingsRecord::fromLines(lines.mid(0, 6)).soundOn());
}

void TestSettings::xpStyle_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("osCode");
    QTest::addColumn<bool>("xp");
    const QStringList seven { "Internal Editor", "a", "b", "c", "d", "2", "1" };
    // With seven lines the system code decides: 50 gives true and 0 gives false. Once there is an
    // eighth line it decides alone, and it must be exactly "True": neither "true" on 50 nor "True
    // " with a trailing blank counts.
    QTest::newRow("7 lines on XP") << seven << 50 << true;
    QTest::newRow("7 lines elsewhere") << seven << 0 << false;
    QTest::newRow("8 lines True") << (seven + QStringList { "True" }) << 0 << true;
    QTest::newRow("8 lines true in lower case") << (seven + QStringList { "true" }) << 50 << false;
    QTest::newRow("8 lines False on XP") << (seven + QStringList { "False" }) << 50 << false;
    QTest::newRow("8 lines True with blank") << (seven + QStringList { "True " }) << 0 << false;
}

void TestSettings::xpStyle()
{
    QFETCH(QStringList, lines);
    QFETCH(int, osCode);
    QFETCH(bool, xp);
    QCOMPARE(SettingsRecord::fromLines(lines).xpStyle(osCode), xp);
}

void TestSettings::readsLinesAsWritten()
{
    // Covers what a careless reader would spoil: a final backslash, an empty line, blanks at both
    // ends and letters beyond ASCII.
    const QStringList lines { "Internal Editor", "C:\\", "", "  padded  ", QString::fromLatin1("\xE9t\xE9"), "2", "1",
        "True" };
    QString error;
    QVERIFY2(writeSettingsLines(lines, &error), qPrintable(error));
    // 19 bytes are 15 for "Internal Editor", 2 for CR LF and 2 for "C:".
    QCOMPARE(contentOf(kSettingsFile).left(19), QByteArray("Internal Editor\r\nC:"));
    QVERIFY(contentOf(kSettingsFile).endsWith("\r\n1\r\nTrue\r\n"));
    SettingsRecord read;
    QCOMPARE(readSettings(read), SettingsRead::Read);
    QCOMPARE(read.lines(), lines);
}

void TestSettings::readFailsWithoutFile()
{
    SettingsRecord record;
    // Filled first, so that the comparison below shows that a failed read resets the record
    // instead of leaving old values in it.
    record.editor = QStringLiteral("untouched");
    QCOMPARE(readSettings(record), SettingsRead::Missing);
    QCOMPARE(record, SettingsRecord());
    QDir().mkdir(kSettingsFile);
    QCOMPARE(readSettings(record), SettingsRead::Missing);
}

void TestSettings::writeFailureKeepsOldFile()
{
    put(kSettingsFile, "old\r\n");
    QString error;
    // Starts as true, so the check below passes just when the write itself reported failure.
    bool written = true;
    {
        // The inner block confines the blocker to the write; the checks run after it is destroyed.
        WriteBlocker blocker(QDir::currentPath());
        written = writeSettingsLines({ "new", "lines", "that are longer than one byte" }, &error);
    }
    QVERIFY(!written);
    QVERIFY(!error.isEmpty());
    QCOMPARE(contentOf(kSettingsFile), QByteArray("old\r\n"));
    // No scratch file is left beside it.
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList { kSettingsFile });
}

void TestSettings::conversion_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<bool>("converted");
    QTest::addColumn<QStringList>("expected");

    // The sound file is added separately because legacySettingsFiles() holds the required files,
    // and conversion succeeds without the sound file.
    const QStringList all = legacySettingsFiles() + QStringList { kLegacySoundFile };
    const QStringList values { "Internal Editor", "C:\\FS9", "C:\\FS9\\fs9.exe", "C:\\Plans", "C:\\Traffic", "3", "0" };
    QTest::newRow("all files") << all << true << values;

    QStringList noSound = values;
    // Index 6 is the sound line. With no sound file it becomes "1", which means on; the "0" in
    // values comes from QL_sound.cfg.
    noSound[6] = "1";
    QTest::newRow("sound file missing") << legacySettingsFiles() << true << noSound;

    QStringList withoutSimStart = all;
    withoutSimStart.removeAll("QL_simstart.cfg");
    QTest::newRow("simulator executable missing") << withoutSimStart << false << QStringList();

    // Leaves out the file that is read last, so a conversion that wrote or deleted anything before
    // it had read them all would be caught.
    QStringList withoutDelay = all;
    withoutDelay.removeAll("QL_ttdelay.cfg");
    QTest::newRow("last required file missing") << withoutDelay << false << QStringList();

    QTest::newRow("none") << QStringList() << false << QStringList();
}

void TestSettings::conversion()
{
    QFETCH(QStringList, present);
    QFETCH(bool, converted);
    QFETCH(QStringList, expected);

    // Some end with CR LF, some without; each gives exactly its value.
    const QHash<QString, QByteArray> content {
        { "QL_editorstart.cfg", "Internal Editor\r\n" },
        { "QL_simfolder.cfg", "C:\\FS9" },
        { "QL_simstart.cfg", "C:\\FS9\\fs9.exe\r\n" },
        { "QL_myplans.cfg", "C:\\Plans\r\nstray second line\r\n" },
        { "QL_trafficfolder.cfg", "C:\\Traffic" },
        { "QL_ttdelay.cfg", "3\r\n" },
        { "QL_sound.cfg", "0\r\n" },
    };
    // Just the names in present reach the disk; content also holds values for files that a row
    // leaves out.
    for (const QString& name : present)
        put(name, content.value(name));

    QString error;
    QCOMPARE(convertLegacySettings(&error), converted);
    if (converted) {
        SettingsRecord record;
        QCOMPARE(readSettings(record), SettingsRead::Read);
        // The expected lists have seven lines, so conversion produces the form without a style
        // line, and the stray second line of QL_myplans.cfg must not appear.
        QCOMPARE(record.lines(), expected);
        for (const QString& name : present)
            QVERIFY2(!QFile::exists(name), qPrintable(name));
    } else {
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(kSettingsFile));
        // Nothing read is lost: every file is still there, unchanged.
        for (const QString& name : present)
            QCOMPARE(contentOf(name), content.value(name));
    }
}

// All required files are present, so the blocked write is what makes the conversion fail. Until
// the settings file exists the old files are the one copy of the values, so they may be deleted
// only after a successful write.
void TestSettings::conversionWriteFailureDeletesNothing()
{
    for (const QString& name : legacySettingsFiles())
        put(name, "value\r\n");
    bool converted = true;
    {
        WriteBlocker blocker(QDir::currentPath());
        converted = convertLegacySettings();
    }
    QVERIFY(!converted);
    QVERIFY(!QFile::exists(kSettingsFile));
    for (const QString& name : legacySettingsFiles())
        QCOMPARE(contentOf(name), QByteArray("value\r\n"));
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_Settings.moc"
