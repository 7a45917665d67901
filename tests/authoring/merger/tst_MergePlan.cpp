// The merger's rules apart from its window: offered files, the chosen list, names and the
// merged file (the offered files and names through the plan file dialogs' rules).
#include <QtTest>

#include "authoring/files/PlanFiles.h"
#include "authoring/merger/MergePlan.h"
#include "frame/kit/HiddenList.h"
#include "support/FileBytes.h"

// Checks the merger's rules as plain functions, with no window open: the proposed name, the files
// offered, the chosen list, the typed name and the bytes of the merged file. QtTest runs each
// private slot, and a slot with a partner ending in _data runs once for each row of that table.
// The last three tests write small files into a QTemporaryDir of their own, call mergePlans there
// and read the folder back, so they share no state.
class TestMergePlan : public QObject {
    Q_OBJECT
private slots:
    void proposedName_data();
    void proposedName();
    void candidates();
    void chosenByWholeName();
    void nameWithExtension_data();
    void nameWithExtension();
    void nameProblem_data();
    void nameProblem();
    void content_data();
    void content();
    void targetAmongSources();
    void unreadableSourceWritesNothing();
    void unwritableTargetKeepsTheOldFile();
};

void TestMergePlan::proposedName_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("name");
    // The name is month, day, hour and minute, two digits each on a 24-hour clock: 21 December
    // 15:30 gives 12 21 15 30. The year is not in it.
    QTest::newRow("month day hour minute") << QDateTime(QDate(2026, 12, 21), QTime(15, 30)) << "12211530.txt";
    QTest::newRow("leading zeros") << QDateTime(QDate(2026, 1, 2), QTime(3, 5)) << "01020305.txt";
    QTest::newRow("midnight") << QDateTime(QDate(2026, 7, 31), QTime(0, 0)) << "07310000.txt";
}

void TestMergePlan::proposedName()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, name);
    QCOMPARE(dateFileName(now), name);
}

void TestMergePlan::candidates()
{
    // Only the two list files drop out, by whole name in any case. MyAircraftPlans.txt and
    // Airports.txt.bak merely contain such a name and stay, and what stays keeps the given order.
    const QStringList files { "Aircraft.txt", "AIRPORTS.TXT", "airports.txt", "KJFK.txt", "MyAircraftPlans.txt",
        "Old.bak", "Airports.txt.bak" };
    QCOMPARE(
        planFileCandidates(files), QStringList({ "KJFK.txt", "MyAircraftPlans.txt", "Old.bak", "Airports.txt.bak" }));
}

void TestMergePlan::chosenByWholeName()
{
    HiddenList chosen(true);
    QVERIFY(toggleChosen(chosen, "a.txt.txt"));
    // A name that begins another chosen name is a file of its own.
    QVERIFY(toggleChosen(chosen, "a.txt"));
    QVERIFY(toggleChosen(chosen, "B.txt"));
    // toggleChosen answers true when it adds and false when it takes out. The list sorts without
    // regard to case, otherwise the capital B would come before both a names.
    QCOMPARE(chosen.items(), QStringList({ "a.txt", "a.txt.txt", "B.txt" }));
    QVERIFY(!toggleChosen(chosen, "a.txt"));
    QCOMPARE(chosen.items(), QStringList({ "a.txt.txt", "B.txt" }));
    QVERIFY(!toggleChosen(chosen, "b.TXT"));
    QCOMPARE(chosen.items(), QStringList({ "a.txt.txt" }));
}

void TestMergePlan::nameWithExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("taken");
    QTest::newRow("no extension") << "merged"
                                  << "merged.txt";
    QTest::newRow("own extension in capitals") << "PLANS.TXT"
                                               << "PLANS.TXT";
    QTest::newRow("mixed case") << "plans.Txt"
                                << "plans.Txt";
    // A .txt inside the name is enough, so nothing is added here, while plans.bak below has none
    // and becomes plans.bak.txt.
    QTest::newRow(".txt inside the name") << "a.txt.bak"
                                          << "a.txt.bak";
    QTest::newRow("other extension") << "plans.bak"
                                     << "plans.bak.txt";
}

void TestMergePlan::nameWithExtension()
{
    QFETCH(QString, typed);
    QFETCH(QString, taken);
    QCOMPARE(withTxtExtension(typed), taken);
}

void TestMergePlan::nameProblem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("problem");
    QTest::newRow("empty") << ""
                           << "Please choose merged file name";
    QTest::newRow("blank") << "my plan.txt"
                           << "Please use _ instead of spaces in file name";
    QTest::newRow("blank in an aircraft list's name") << "my aircraft.txt"
                                                      << "Please use _ instead of spaces in file name";
    QTest::newRow("out of the folder") << "..\\merged.txt"
                                       << "File name can't hold \\ / : * ? \" < > | or control characters";
    QTest::newRow("into a folder") << "sub/merged.txt"
                                   << "File name can't hold \\ / : * ? \" < > | or control characters";
    QTest::newRow("drive") << "c:merged.txt"
                           << "File name can't hold \\ / : * ? \" < > | or control characters";
    QTest::newRow("fine") << "my_plan.txt"
                          << "";
}

void TestMergePlan::nameProblem()
{
    QFETCH(QString, name);
    QFETCH(QString, problem);
    QCOMPARE(mergeNameProblem(name), problem);
}

void TestMergePlan::content_data()
{
    QTest::addColumn<QList<QByteArray>>("contents");
    QTest::addColumn<QByteArray>("merged");
    // Each source is followed by one CR LF and the whole by one more, whatever the sources end
    // with: A, CR LF, B, CR LF, CR LF.
    QTest::newRow("no final line ends") << QList<QByteArray> { "A", "B" } << QByteArray("A\r\nB\r\n\r\n");
    QTest::newRow("final CR LF kept") << QList<QByteArray> { "A\r\n", "B\r\n" } << QByteArray("A\r\n\r\nB\r\n\r\n\r\n");
    // A lone 0xE9 is not valid UTF-8, so a detour through UTF-8 text would change it. The bare LF
    // stays bare, and the empty second file still adds its CR LF: 4 bytes + 2 + 0 + 2 + 2 = 10.
    QTest::newRow("bytes as they are") << QList<QByteArray> { QByteArray("\xe9t\xe9\n", 4), QByteArray() }
                                       << QByteArray("\xe9t\xe9\n\r\n\r\n\r\n", 10);
}

void TestMergePlan::content()
{
    QFETCH(QList<QByteArray>, contents);
    QFETCH(QByteArray, merged);
    QCOMPARE(mergedContent(contents), merged);
}

namespace {
using testsupport::writeBytes;
// The second argument is a text that no test here expects as file content, so getting it back
// fails the comparison.
QByteArray read(const QString& path)
{
    return testsupport::readBytes(path, "<missing>");
}
} // namespace

void TestMergePlan::targetAmongSources()
{
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath("a.txt"), "A"));
    QVERIFY(writeBytes(dir.filePath("b.txt"), "B"));
    QString problem;
    // b.txt is source and target at once: its old B must be in the result, so the sources have to
    // be read before the target is replaced.
    QVERIFY(mergePlans(dir.path(), { "a.txt", "b.txt" }, "b.txt", &problem));
    QCOMPARE(read(dir.filePath("b.txt")), QByteArray("A\r\nB\r\n\r\n"));
    QCOMPARE(read(dir.filePath("a.txt")), QByteArray("A"));
    // Names are found ignoring case, as on Windows.
    QVERIFY(mergePlans(dir.path(), { "A.TXT", "a.txt" }, "C.txt", &problem));
    QCOMPARE(read(dir.filePath("C.txt")), QByteArray("A\r\nA\r\n\r\n"));
}

void TestMergePlan::unreadableSourceWritesNothing()
{
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath("a.txt"), "A"));
    QVERIFY(writeBytes(dir.filePath("target.txt"), "old"));
    QString problem;
    // The readable a.txt comes first, so there is already something to write when gone.txt fails;
    // the old target must survive that.
    QVERIFY(!mergePlans(dir.path(), { "a.txt", "gone.txt" }, "target.txt", &problem));
    QCOMPARE(problem, QStringLiteral("Unable to read gone.txt"));
    QCOMPARE(read(dir.filePath("target.txt")), QByteArray("old"));
    QVERIFY(!mergePlans(dir.path(), { "a.txt", "gone.txt" }, "new.txt", &problem));
    QVERIFY(!QFile::exists(dir.filePath("new.txt")));
}

void TestMergePlan::unwritableTargetKeepsTheOldFile()
{
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath("a.txt"), "A"));
    QVERIFY(writeBytes(dir.filePath("b.txt"), "B"));
    // A folder of the target's name cannot be replaced by a file, not even by root.
    QVERIFY(QDir(dir.path()).mkdir("c.txt"));
    QString problem;
    QVERIFY(!mergePlans(dir.path(), { "a.txt", "b.txt" }, "c.txt", &problem));
    QCOMPARE(problem, QStringLiteral("Unable to write c.txt"));
    QVERIFY(QFileInfo(dir.filePath("c.txt")).isDir());
    // Hidden files are listed too, so that a temporary file left by the failed write would show up
    // here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({ "a.txt", "b.txt" }));
}

// The tests need no GUI application. The moc include below is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TestMergePlan)
#include "tst_MergePlan.moc"
