// The group list file and the rules for a new group's name.

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "frame/kit/HiddenList.h"
#include "traffic/window/GroupList.h"
#include "support/FileBytes.h"

// The functions under test work on a path and a HiddenList handed to them, so each test brings its
// own temporary folder or list and no main window is needed.
class TestGroupList : public QObject {
    Q_OBJECT
private slots:
    void readKeepsSortedOrder();
    void writeGivesCrLfLines();
    void failedWriteIsReported();
    void missingFile();
    void refusal_data();
    void refusal();
};

namespace {
// Raw bytes keep the line endings visible; reading as text could turn CR LF into LF and hide a
// wrong ending.
QByteArray fileBytes(const QString& path)
{
    return testsupport::readBytes(path);
}
} // namespace

void TestGroupList::readKeepsSortedOrder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("QL_Mygroups.cfg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("zulu\r\nAlpha\r\nbravo\r\n");
    // Closing flushes the text to disk before readGroupList opens the same path.
    file.close();

    HiddenList groups(true);
    // Reading replaces the list: "stale" must be gone afterwards, not merged with the three names
    // from the file. They come back sorted although the file starts with "zulu".
    groups.AddItem(QStringLiteral("stale"));
    QVERIFY(readGroupList(path, groups));
    QCOMPARE(groups.items(), QStringList({ "Alpha", "bravo", "zulu" }));
}

void TestGroupList::writeGivesCrLfLines()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("QL_Mygroups.cfg"));
    QVERIFY(writeGroupList(path, { QStringLiteral("Alpha"), QStringLiteral("bravo") }));
    QCOMPARE(fileBytes(path), QByteArray("Alpha\r\nbravo\r\n"));
    // Writing no groups over two existing ones must leave a file of zero bytes, neither the old
    // names nor a missing file.
    QVERIFY(writeGroupList(path, {}));
    QCOMPARE(fileBytes(path), QByteArray());
    QVERIFY(QFileInfo::exists(path));
}

void TestGroupList::failedWriteIsReported()
{
    QTemporaryDir dir;
    // A folder in the file's place makes the write fail, whatever the user's permissions.
    const QString path = dir.filePath(QStringLiteral("QL_Mygroups.cfg"));
    QVERIFY(QDir().mkpath(path));
    QString error;
    QVERIFY(!writeGroupList(path, { QStringLiteral("Bravo") }, &error));
    QVERIFY(!error.isEmpty());
}

void TestGroupList::missingFile()
{
    QTemporaryDir dir;
    HiddenList groups(true);
    QVERIFY(!readGroupList(dir.filePath(QStringLiteral("none.cfg")), groups));
    QVERIFY(groups.isEmpty());
}

void TestGroupList::refusal_data()
{
    // An empty notice means that the name is accepted.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("notice");
    const QString exists = QStringLiteral("Group already exists - please choose new name");
    const QString spaces = QStringLiteral("No spaces in names - please choose new name");
    QTest::newRow("new") << "Charlie"
                         << "";
    QTest::newRow("same name") << "Alpha" << exists;
    // The whole name is compared with letter case ignored: "ALPHA" meets "Alpha", while "Alphabet"
    // only begins with it and passes.
    QTest::newRow("other case") << "ALPHA" << exists;
    QTest::newRow("longer name") << "Alphabet"
                                 << "";
    QTest::newRow("blank inside") << "New York" << spaces;
    // Names are not trimmed first: "Delta " is refused rather than taken as "Delta", and a single
    // blank gets the notice about spaces, not the one for an empty name.
    QTest::newRow("trailing blank") << "Delta " << spaces;
    QTest::newRow("leading blank") << " Delta" << spaces;
    QTest::newRow("only a blank") << " " << spaces;
    QTest::newRow("empty") << ""
                           << "Empty name - please choose new name";
    const QString path = QStringLiteral("No \\ / : * ? \" < > | in names - please choose new name");
    QTest::newRow("slash") << "a/b" << path;
    QTest::newRow("up and out") << "../../x" << path;
    QTest::newRow("backslash") << "a\\b" << path;
    QTest::newRow("colon") << "C:x" << path;
    QTest::newRow("wildcard") << "Air*" << path;
    // A real tab character gets the same notice, although the text doesn't list it.
    QTest::newRow("tab") << "a\tb" << path;
    QTest::newRow("comma") << "Air,1"
                           << "No commas in names - please choose new name";
    // Dots alone are no reason to refuse, so "../../x" above fails for its slashes.
    QTest::newRow("letters, digits, dash, dot") << "Air-1.x"
                                                << "";
}

void TestGroupList::refusal()
{
    QFETCH(QString, name);
    QFETCH(QString, notice);
    HiddenList groups(true);
    groups.AddItem(QStringLiteral("Alpha"));
    groups.AddItem(QStringLiteral("bravo"));
    QCOMPARE(newGroupRefusal(groups, name), notice);
}

// No widgets are used, so the test runs without a display. A test that creates a form here would
// need QTEST_MAIN.
QTEST_GUILESS_MAIN(TestGroupList)
#include "tst_GroupList.moc"
