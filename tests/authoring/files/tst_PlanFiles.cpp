// The plan file dialogs' rules without their windows: names, the offered files, the append
// layout, failed writes and the records of a written plan.

#include "authoring/files/PlanFiles.h"
#include "frame/kit/HiddenList.h"
#include "frame/kit/ModuleVars.h"

#include "support/ProgramFolder.h"

#include <QtTest>

// Checks the plan file functions against real files in a throwaway ProgramFolder and against plain
// lists, with no dialog involved. Names pass through withTxtExtension first, and the result is
// then judged by fileNameProblem and isAircraftListName. The write tests read the file back as raw
// bytes, and the last test follows the module variables that a written plan changes.
class TestPlanFiles : public QObject {
    Q_OBJECT
private slots:
    // records() expects NoticeCode to be empty until an aircraft list is written, so values left
    // by an earlier test must not reach it.
    void init() { resetModuleVars(); }

    void names_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<bool>("aircraft");
        QTest::newRow("plan") << "plan"
                              << "plan.txt"
                              << "" << false;
        // The extension is recognised ignoring case, so no second one is added.
        QTest::newRow("plan.TXT kept") << "plan.TXT"
                                       << "plan.TXT"
                                       << "" << false;
        // A .txt in the middle of the name is enough to keep it as typed; a dot alone is not, as
        // my.plan below becomes my.plan.txt.
        QTest::newRow("my.txt.old kept") << "my.txt.old"
                                         << "my.txt.old"
                                         << "" << false;
        // A blank is a problem in an ordinary plan name but allowed in an aircraft list name, as
        // the row for My Aircraft shows.
        QTest::newRow("my plan") << "my plan"
                                 << "my plan.txt" << kBlankInName << false;
        QTest::newRow("aircraft") << "aircraft"
                                  << "aircraft.txt"
                                  << "" << true;
        QTest::newRow("My Aircraft keeps its blank") << "My Aircraft"
                                                     << "My Aircraft.txt"
                                                     << "" << true;
        // The saved name .txt also begins with a dot, yet the answer must be kNoFileName and not
        // kDotFirstInName.
        QTest::newRow("empty") << ""
                               << ".txt" << kNoFileName << false;
        // The extension is added even to a name that is then refused; the two functions do not
        // depend on each other.
        QTest::newRow("up a folder") << "..\\plan"
                                     << "..\\plan.txt" << kBadCharInName << false;
        QTest::newRow("slash") << "../plan"
                               << "../plan.txt" << kBadCharInName << false;
        QTest::newRow("colon") << "c:plan"
                               << "c:plan.txt" << kBadCharInName << false;
        QTest::newRow("wildcard") << "pl*n"
                                  << "pl*n.txt" << kBadCharInName << false;
        QTest::newRow("quote") << "a\"b"
                               << "a\"b.txt" << kBadCharInName << false;
        // Being an aircraft list name excuses blanks only: the bar is still refused, although
        // isAircraftListName says true.
        QTest::newRow("pipe in aircraft name") << "aircraft|x"
                                               << "aircraft|x.txt" << kBadCharInName << true;
        QTest::newRow("leading dot hides the file") << ".merged"
                                                    << ".merged.txt" << kDotFirstInName << false;
        QTest::newRow("dot inside kept") << "my.plan"
                                         << "my.plan.txt"
                                         << "" << false;
        // A tab counts as a bad character, not as a blank.
        QTest::newRow("tab") << "a\tb"
                             << "a\tb.txt" << kBadCharInName << false;
    }
    void names()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QFETCH(QString, problem);
        QFETCH(bool, aircraft);
        QCOMPARE(withTxtExtension(typed), saved);
        // The problem is looked for in the name with its extension, not in the typed one.
        QCOMPARE(fileNameProblem(saved), problem);
        QCOMPARE(isAircraftListName(saved), aircraft);
    }

    void dateName()
    {
        // Month, day, hour and minute take two digits each and the year is left out: 3 January,
        // 09:05 gives 01030905.
        QCOMPARE(dateFileName(QDateTime(QDate(2026, 1, 3), QTime(9, 5))), QStringLiteral("01030905.txt"));
        QCOMPARE(dateFileName(QDateTime(QDate(2026, 12, 21), QTime(15, 30))), QStringLiteral("12211530.txt"));
    }

    void offeredFiles()
    {
        ProgramFolder folder;
        for (const char* name : { "b.txt", "AIRPORTS.TXT", "Aircraft.txt", "a.bak", ".hidden", "Notes" })
            folder.write(QStringLiteral("TXT_MyPlans/") + QLatin1String(name), "x");
        HiddenFileList files; // the dialogs' file list
        QVERIFY(files.setPath(folder.plans()));
        // AIRPORTS.TXT and Aircraft.txt are left out whatever their case, and so is the hidden
        // file. A name needs no .txt to be offered. The order ignores case: by character code
        // Notes would come before a.bak.
        QCOMPARE(planFileCandidates(files.items()), (QStringList { "a.bak", "b.txt", "Notes" }));
    }

    void appendLayout_data()
    {
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<QByteArray>("expected");
        // The appended text gets a line end before it and another after it: old, CR LF, P CR LF C,
        // CR LF. The first is added even where the file already ends in one, which leaves an empty
        // line in the next row.
        QTest::newRow("no final line end") << QByteArray("old") << QByteArray("old\r\nP\r\nC\r\n");
        QTest::newRow("final line end") << QByteArray("old\r\n") << QByteArray("old\r\n\r\nP\r\nC\r\n");
        QTest::newRow("missing file") << QByteArray() << QByteArray("\r\nP\r\nC\r\n");
    }
    void appendLayout()
    {
        QFETCH(QByteArray, old);
        QFETCH(QByteArray, expected);
        ProgramFolder folder;
        // An empty array stands for a file that does not exist, so appendPlanFile has to create
        // it.
        if (!old.isEmpty())
            folder.write(QStringLiteral("TXT_MyPlans/a.txt"), old);
        QString problem;
        QVERIFY(appendPlanFile(folder.plans(), QStringLiteral("a.txt"), QStringLiteral("P\r\nC"), &problem));
        QFile file(folder.plans() + QStringLiteral("/a.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), expected);
    }

    void saveOverALongerFile()
    {
        ProgramFolder folder;
        folder.write(QStringLiteral("TXT_MyPlans/plan.txt"), QByteArray(500, 'x'));
        // The 500 old bytes must shrink to the 4 of the new text, with no remainder behind them
        // and, unlike an append, no line end added. The caller may pass nullptr when it does not
        // want the reason.
        QVERIFY(writePlanFile(folder.plans(), QStringLiteral("plan.txt"), QStringLiteral("L\r\nC"), nullptr));
        QFile file(folder.plans() + QStringLiteral("/plan.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("L\r\nC"));
    }

    // A write that fails names the file and the reason, and the old plan stays whole.
    void failedWritesSayWhy()
    {
        ProgramFolder folder;
        // A folder that already has the file's name makes both reading and writing fail, even for
        // root, where taking away permissions would not.
        QVERIFY(QDir(folder.plans()).mkdir(QStringLiteral("dir.txt")));
        QString problem;
        QVERIFY(!writePlanFile(folder.plans(), QStringLiteral("dir.txt"), QStringLiteral("new"), &problem));
        // Only the start is compared, since the reason after the colon is not fixed here.
        QVERIFY2(problem.startsWith(QStringLiteral("Unable to write dir.txt: ")), qPrintable(problem));
        problem.clear();
        QVERIFY(!appendPlanFile(folder.plans(), QStringLiteral("dir.txt"), QStringLiteral("new"), &problem));
        // An append fails on reading, before it writes anything, so its message differs from that
        // of a plain write.
        QCOMPARE(problem, QStringLiteral("Unable to read dir.txt"));
        // Taken as a separator, the backslash would lead out of the plans folder to up.txt in the
        // program folder, so the write must be refused and no file may appear there.
        QVERIFY(!writePlanFile(folder.plans(), QStringLiteral("..\\up.txt"), QStringLiteral("new"), &problem));
        QVERIFY(!QFile::exists(folder.root() + QStringLiteral("/up.txt")));
    }

    // A listed ba.txt does not swallow a new a.txt; a second record of a name adds nothing.
    void records()
    {
        HiddenList written(true);
        // The text a.txt is contained in ba.txt, so a search by substring would take the new name
        // as already listed.
        written.AddItem(QStringLiteral("ba.txt"));
        recordWrittenPlan(written, QStringLiteral("a.txt"), false);
        QCOMPARE(written.items(), (QStringList { "a.txt", "ba.txt" }));
        QCOMPARE(NewPlanFile, QStringLiteral("a.txt"));
        QCOMPARE(LatestPlanFile, QStringLiteral("a.txt"));
        recordWrittenPlan(written, QStringLiteral("a.txt"), false);
        QCOMPARE(written.ListCount(), 2);
        QCOMPARE(NoticeCode, QString());

        // An aircraft list is recorded differently: both plan names are cleared, NoticeCode is set
        // and the list of written plans stays at two entries.
        recordWrittenPlan(written, QStringLiteral("aircraft.txt"), true);
        QCOMPARE(NewPlanFile, QString());
        QCOMPARE(LatestPlanFile, QString());
        QCOMPARE(NoticeCode, QStringLiteral("YESC"));
        QCOMPARE(written.ListCount(), 2);
    }
};

QTEST_MAIN(TestPlanFiles)
#include "tst_PlanFiles.moc"
