/*
 * Checks the path, reading and counting helpers and the wait pointer. QtTest calls init() before a
 * test function, and again before each of its data rows, so the checks start from a fresh folder
 * tree that cleanup() then drops. The tests name files by relative paths and so depend on m_dir
 * having become the current folder.
 */
#include <QDir>
#include <QFile>
#include <QTest>

#include "frame/kit/CWaitCursor.h"
#include "frame/util/FileUtils.h"
#include "platform/FileList.h"
#include "support/CurrentFolder.h"
#include "support/FileBytes.h"

#include <QApplication>

class TestFileUtils : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pathExists_data();
    void pathExists();
    void readTextFile();
    void countFiles_data();
    void countFiles();
    void waitCursorComesBack();

private:
    void put(const QString& name, const QByteArray& bytes);

    std::unique_ptr<TemporaryCurrentFolder> m_dir;
};

void TestFileUtils::init()
{
    // Comes first, because the folders and files below are made by relative paths.
    m_dir = std::make_unique<TemporaryCurrentFolder>();
    QVERIFY(m_dir->isValid());
    QDir().mkpath("Plans/Sub");
    QDir().mkpath("Empty");
    put("Plans/one.txt", "1");
    put("Plans/Two.TXT", "2");
    put("Plans/three.bak", "3");
}

void TestFileUtils::cleanup()
{
    // Without this the assignment in the next init() would build the new folder object before
    // destroying the old one, so both would be alive at once.
    m_dir.reset();
}

void TestFileUtils::put(const QString& name, const QByteArray& bytes)
{
    // A failure here marks the test as failed but returns from put() alone; the caller goes on.
    QVERIFY(testsupport::writeBytes(name, bytes));
}

void TestFileUtils::pathExists_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("found");
    QTest::newRow("folder") << "Plans" << true;
    // A separator at the end makes the answer false, although the same folder without it is found.
    QTest::newRow("folder with trailing backslash") << "Plans\\" << false;
    QTest::newRow("folder with trailing slash") << "Plans/" << false;
    QTest::newRow("root") << "/" << false;
    QTest::newRow("file") << "Plans\\one.txt" << true;
    QTest::newRow("file in other letter case") << "PLANS\\ONE.TXT" << true;
    QTest::newRow("wildcard matching") << "Plans\\*.txt" << true;
    QTest::newRow("wildcard matching nothing") << "Plans\\*.bgl" << false;
    // Of the files init() makes only Two.TXT fits, so this row needs case to be ignored as well.
    QTest::newRow("question mark") << "Plans\\t?o.txt" << true;
    QTest::newRow("missing") << "Plans\\four.txt" << false;
    QTest::newRow("empty") << "" << false;
}

void TestFileUtils::pathExists()
{
    QFETCH(QString, path);
    QFETCH(bool, found);
    // The empty and root rows get this check alone: with the current folder in front they would be
    // other paths.
    QCOMPARE(PathExists(path), found);
    // The absolute form answers the same.
    if (!path.isEmpty() && !path.startsWith('/'))
        QCOMPARE(PathExists(QDir::currentPath() + "/" + path), found);
}

void TestFileUtils::readTextFile()
{
    // The lone byte 0x80 is not valid UTF-8; it must be read as Windows-1252, where it is the euro
    // sign. Line ends stay CR LF.
    put("text.txt", "line one\r\nline \x80two\r\n");
    QString text;
    QVERIFY(ReadTextFile("text.txt", text));
    QCOMPARE(text, QString::fromUtf8("line one\r\nline \u20ACtwo\r\n"));

    // A value set beforehand shows that failed reads leave the caller's string alone.
    text = "kept";
    QVERIFY(!ReadTextFile("missing.txt", text));
    QVERIFY(!ReadTextFile("Plans", text));
    QCOMPARE(text, QString("kept"));
}

void TestFileUtils::countFiles_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("count");
    QTest::newRow("files, not the sub-folder") << "Plans" << 3;
    QTest::newRow("with trailing backslash") << "Plans\\" << 3;
    QTest::newRow("empty folder") << "Empty" << 0;
    // Zero also stands for a missing folder or a file, so a caller cannot tell these from an empty
    // folder.
    QTest::newRow("missing folder") << "Nowhere" << 0;
    QTest::newRow("a file, not a folder") << "Plans\\one.txt" << 0;
}

void TestFileUtils::countFiles()
{
    QFETCH(QString, folder);
    QFETCH(int, count);
    QCOMPARE(platform::countFiles(folder), count);
}

void TestFileUtils::waitCursorComesBack()
{
    QApplication::setOverrideCursor(Qt::CrossCursor); // someone else's pointer
    {
        CWaitCursor wait;
        wait.SetCursor(11);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // Must not stack a second pointer, or the single Restore() would uncover a wait pointer
        // instead of the cross.
        wait.SetCursor(11); // twice in one procedure
        wait.Restore();
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
        // Left set, so that the destructor has to take it back at the closing brace.
        wait.SetCursor(11);
    }
    // Only our own pointer went away.
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
    QApplication::restoreOverrideCursor();
    QVERIFY(!QApplication::overrideCursor());
}

QTEST_MAIN(TestFileUtils)
#include "tst_FileUtils.moc"
