/*
 * Tests the record that holds the settings file's values: reading it, asking for and changing
 * values by name, and writing it back byte for byte. Each test has its own temporary current
 * folder, where put() writes raw bytes and contents() reads them, so the checks see the exact file
 * and not just what the reader makes of it. Seven lines are the short form and eight the full
 * form; with fewer, the read reports TooShort but keeps the lines it found.
 */
#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

#include "WriteBlocker.h"
#include "frame/kit/Settings.h"
#include "support/CurrentFolder.h"
#include "support/FileBytes.h"

namespace {

// Ends each line with CR LF, the last one too, so an empty list gives an empty file while a list
// of one empty value gives a file with one empty line.
QByteArray crlf(const QList<QByteArray>& lines)
{
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

} // namespace

class TestSettingsRecord : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_dir = std::make_unique<TemporaryCurrentFolder>();
        QVERIFY(m_dir->isValid());
    }

    // Without this, init() would build the next folder object before the assignment destroyed the
    // previous one, and the two would overlap.
    void cleanup() { m_dir.reset(); }

    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("file");
        const QList<QByteArray> full { "Internal Editor", "C:\\FS9", "C:\\FS9\\fs9.exe", "C:\\quenlo\\TXT_MyPlans",
            "C:\\quenlo\\BGL_Traffic", "2", "1", "True" };
        QTest::newRow("full form") << crlf(full);
        // A short file must stay short: reading and saving alone may not add an eighth line.
        QTest::newRow("short form") << crlf(full.mid(0, 7));
        // Odd values are kept as text and not tidied: "2 s", "1.9" and "Tru" must come back
        // exactly so, even though none is a clean number or True/False.
        QTest::newRow("values kept as typed") << crlf(
            { "D:\\Tools\\notepad++.exe", "C:\\", "C:\\FS9\\fs9.exe", "E:\\plans", "E:\\bgl", "2 s", "1.9", "Tru" });
        QTest::newRow("empty values") << crlf({ "", "", "", "", "", "", "", "" });
        // The record carries lines it has no name for, down to a final empty one, so saving does
        // not drop them.
        QTest::newRow("lines after the eighth") << crlf(full + QList<QByteArray> { "later", "" });
        // \xfc is a single byte in Windows-1252 and must not come back as the two bytes UTF-8
        // would use.
        QTest::newRow("Windows letters") << crlf(
            { "Internal Editor", "C:\\Spiele\\Fl\xfcgsimulator", "x", "y", "z", "5", "0", "False" });
    }

    void roundTrip()
    {
        QFETCH(QByteArray, file);
        put(file);
        SettingsRecord record;
        QCOMPARE(readSettings(record), SettingsRead::Read);
        // Removed so that contents() below can show nothing but what writeSettings() produced.
        QFile::remove(QString::fromLatin1(kSettingsFile));
        QString error;
        QVERIFY2(writeSettings(record, &error), qPrintable(error));
        QCOMPARE(contents(), file);
        SettingsRecord again;
        QCOMPARE(readSettings(again), SettingsRead::Read);
        QCOMPARE(again, record);
    }

    void valuesByName()
    {
        // All eight values differ, so two fields read from each other's lines would show up.
        put(crlf({ "Internal Editor", "C:\\FS9", "C:\\FS9\\fs9.exe", "C:\\plans", "C:\\bgl", "3.7", "1.9", "True" }));
        SettingsRecord r;
        QCOMPARE(readSettings(r), SettingsRead::Read);
        QVERIFY(r.internalEditor());
        QCOMPARE(r.simFolder, QStringLiteral("C:\\FS9"));
        QCOMPARE(r.simProgram, QStringLiteral("C:\\FS9\\fs9.exe"));
        QCOMPARE(r.plansFolder, QStringLiteral("C:\\plans"));
        QCOMPARE(r.trafficFolder, QStringLiteral("C:\\bgl"));
        QCOMPARE(r.ttoolsDelay, QStringLiteral("3.7"));
        QVERIFY(r.soundOn());
        // The eighth line "True" outweighs the system code; a seven-line file gives false for 0.
        QVERIFY(r.xpStyle(0));
        QVERIFY(!r.isShortForm());

        // Another spelling of the internal editor is an outside editor's path.
        r.editor = QStringLiteral("internal editor");
        QVERIFY(!r.internalEditor());
        r.setInternalEditor();
        QVERIFY(r.internalEditor());
        r.sound = QStringLiteral("2");
        QVERIFY(!r.soundOn());
        r.setSoundOn(true);
        QCOMPARE(r.sound, QStringLiteral("1"));
        r.setXpStyle(false);
        QCOMPARE(r.lines().last(), QStringLiteral("False"));
    }

    void shortFormFollowsTheWindowsVersion()
    {
        // Seven lines hold no style of their own, so the system code decides: 50 gives true, 60
        // gives false.
        put(crlf({ "e", "s", "x", "p", "b", "2", "1" }));
        SettingsRecord r;
        QCOMPARE(readSettings(r), SettingsRead::Read);
        QVERIFY(r.isShortForm());
        QVERIFY(r.xpStyle(50));
        QVERIFY(!r.xpStyle(60));
        // Saved by the set-up window it becomes the full form.
        r.setXpStyle(true);
        QVERIFY(writeSettings(r));
        QCOMPARE(contents(), crlf({ "e", "s", "x", "p", "b", "2", "1", "True" }));
    }

    void shortFile_data()
    {
        QTest::addColumn<int>("lineCount");
        // 0 is an empty file, which exists and therefore counts as TooShort, not Missing. 6 is the
        // longest file that is still too short.
        for (int n : { 0, 1, 4, 5, 6 })
            QTest::addRow("%d lines", n) << n;
    }

    void shortFile()
    {
        QFETCH(int, lineCount);
        const QList<QByteArray> all { "e", "s", "x", "p", "b", "2", "1" };
        put(crlf(all.mid(0, lineCount)));
        SettingsRecord r;
        QCOMPARE(readSettings(r), SettingsRead::TooShort);
        QCOMPARE(r.linesRead, lineCount);
        // The lines there are stay readable (start-up takes the first five), the rest are empty.
        const QStringList lines = r.lines();
        // lines() must have at least seven entries however short the file was, or at() would run
        // past the end. With a count of 4, indexes 0 to 3 hold e, s, x, p and 4 to 6 are empty.
        for (int i = 0; i < 7; ++i)
            QCOMPARE(lines.at(i), i < lineCount ? QString::fromLatin1(all.at(i)) : QString());
        QVERIFY(!r.soundOn()); // no sound line: off
    }

    void missingFile()
    {
        SettingsRecord r;
        r.editor = QStringLiteral("left over");
        QCOMPARE(readSettings(r), SettingsRead::Missing);
        QCOMPARE(r, SettingsRecord());

        // A folder in the file's place is no settings file.
        QVERIFY(QDir().mkdir(QString::fromLatin1(kSettingsFile)));
        QCOMPARE(readSettings(r), SettingsRead::Missing);
    }

    void aFailedWriteKeepsTheOldFile()
    {
        const QByteArray old = crlf({ "e", "s", "x", "p", "b", "2", "1", "True" });
        put(old);
        // Differs from the old file in its very first line, so a write that got through even in
        // part would be noticed.
        SettingsRecord r = SettingsRecord::fromLines({ QStringLiteral("new") });
        QString error;
        {
            WriteBlocker blocked(QDir::currentPath());
            QVERIFY(!writeSettings(r, &error));
        }
        QVERIFY(!error.isEmpty());
        QCOMPARE(contents(), old);
    }

private:
    // A failure here marks the test as failed but returns from put() alone; the calling test goes
    // on.
    void put(const QByteArray& bytes) { QVERIFY(testsupport::writeBytes(QString::fromLatin1(kSettingsFile), bytes)); }
    QByteArray contents() const { return testsupport::readBytes(QString::fromLatin1(kSettingsFile)); }

    std::unique_ptr<TemporaryCurrentFolder> m_dir;
};

QTEST_MAIN(TestSettingsRecord)
#include "tst_SettingsRecord.moc"
