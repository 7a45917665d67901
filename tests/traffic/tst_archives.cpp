// Archives of text plans and traffic files, and the deletions of plans, traffic files and
// archived copies.
#include <QtTest>

#include "ActionTestSupport.h"
#include "support/ProgramFolder.h"

#include "traffic/dialogs/FrmDelBGL.h"
#include "traffic/dialogs/FrmDelText.h"
#include "traffic/window/TrafficActions.h"

namespace {

using Action = void (*)(frmSG&, const QString&);

// Folders are left out and the names come sorted, so the result can be compared with a fixed list.
QStringList filesIn(const ProgramFolder& folder, const QString& relative)
{
    return QDir(folder.path(relative)).entryList(QDir::Files, QDir::Name);
}

} // namespace

// Lets a pointer to one of the action functions travel through a test data column, so a row can
// name the function it runs.
Q_DECLARE_METATYPE(Action)

class TestArchives : public QObject {
    Q_OBJECT
private slots:
    // Notice codes, answers and loaded forms are shared by the process. Resetting on both sides
    // keeps a row from seeing what the one before it left, even when that one stopped at a failed
    // check.
    void init() { resetProgramState(); }
    void cleanup() { resetProgramState(); }

    void roundTrip_data();
    void roundTrip();
    void archiveAndUnarchiveReplaceWithoutAsking_data();
    void archiveAndUnarchiveReplaceWithoutAsking();
    void deleteArchived_data();
    void deleteArchived();
    void vanishedFileIsReported_data();
    void vanishedFileIsReported();
    void failedCopyKeepsTheSource();
    void deleteTrafficFile_data();
    void deleteTrafficFile();
    void deleteTextPlan_data();
    void deleteTextPlan();
};

void TestArchives::roundTrip_data()
{
    // A command is a name, a blank and a tag. Plan archiving gets the full file name, as in
    // "KLAX.txt ArchTextPlan3"; traffic commands get only the base, so "KLAX ArchBGL5" stands for
    // TrafficKLAX.bgl. Unarchiving takes the base for both kinds.
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<QString>("original");
    QTest::addColumn<Action>("archive");
    QTest::addColumn<QString>("archiveCommand");
    QTest::addColumn<QString>("archived");
    QTest::addColumn<QString>("archivedCode");
    QTest::addColumn<Action>("unarchive");
    QTest::addColumn<QString>("unarchiveCommand");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("backCode");
    QTest::newRow("text plan") << "TXT_MyPlans"
                               << "KLAX.txt" << &ArchiveTextPlan << "KLAX.txt ArchTextPlan3"
                               << "KLAX.bak"
                               << "YESD" << &UnarchiveTextPlan << "KLAX UnArchText"
                               << "KLAX.txt"
                               << "YESE";
    // The archive doesn't remember the extension's letter case: KLAX.TXT becomes KLAX.bak and
    // returns as KLAX.txt. That is why the name coming back has a column of its own.
    QTest::newRow("text plan in capitals") << "TXT_MyPlans"
                                           << "KLAX.TXT" << &ArchiveTextPlan << "KLAX.TXT ArchTextPlan3"
                                           << "KLAX.bak"
                                           << "YESD" << &UnarchiveTextPlan << "KLAX UnArchText"
                                           << "KLAX.txt"
                                           << "YESE";
    QTest::newRow("traffic file") << "BGL_Traffic"
                                  << "TrafficKLAX.bgl" << &ArchiveBGL << "KLAX ArchBGL5"
                                  << "TrafficKLAX.bak"
                                  << "YESF" << &UnarchiveBGL << "KLAX UnArchBGL"
                                  << "TrafficKLAX.bgl"
                                  << "YESG";
    // The name itself may hold a blank, so only the last one parts it from the tag. Cutting "My
    // KLAX ArchBGL5" at the first blank would look for TrafficMy.bgl.
    QTest::newRow("traffic file of a plan with a blank") << "BGL_Traffic"
                                                         << "TrafficMy KLAX.bgl" << &ArchiveBGL << "My KLAX ArchBGL5"
                                                         << "TrafficMy KLAX.bak"
                                                         << "YESF" << &UnarchiveBGL << "My KLAX UnArchBGL"
                                                         << "TrafficMy KLAX.bgl"
                                                         << "YESG";
}

void TestArchives::roundTrip()
{
    QFETCH(QString, folderName);
    QFETCH(QString, original);
    QFETCH(Action, archive);
    QFETCH(QString, archiveCommand);
    QFETCH(QString, archived);
    QFETCH(QString, archivedCode);
    QFETCH(Action, unarchive);
    QFETCH(QString, unarchiveCommand);
    QFETCH(QString, back);
    QFETCH(QString, backCode);
    ProgramFolder folder;
    const QByteArray content("line one\r\nline two\r\n");
    folder.write(folderName + QLatin1Char('/') + original, content);
    // A plan that no command names; the last check shows that its bytes were left alone.
    folder.addPlan(QStringLiteral("KSFO.txt"));
    // The lists are read again after both actions through this pointer, so the reload window has
    // to stay loaded throughout.
    frmRefresh* state = Forms::ref<frmRefresh>();
    state->LstTxtPlans.AddItem(QStringLiteral("KLAX.txt"));
    state->LstBGLFiles.AddItem(QStringLiteral("TrafficKLAX.bgl"));

    archive(*loadMainWindow(), archiveCommand);
    QCOMPARE(NoticeCode, archivedCode);
    QVERIFY(reloadStarted());
    QVERIFY(!folder.exists(folderName + QLatin1Char('/') + original));
    QCOMPARE(folder.read(folderName + QLatin1Char('/') + archived), content);

    // The main window is asked for again because archiving has just started a reload; a pointer
    // kept from the first step might no longer be valid.
    unarchive(*loadMainWindow(), unarchiveCommand);
    QCOMPARE(NoticeCode, backCode);
    QVERIFY(reloadStarted());
    QVERIFY(!folder.exists(folderName + QLatin1Char('/') + archived));
    QCOMPARE(folder.read(folderName + QLatin1Char('/') + back), content);
    // The listing gives the name as stored. On a file system that ignores letter case, the read
    // above would also succeed for KLAX.TXT.
    QVERIFY(filesIn(folder, folderName).contains(back));

    // Archives leave the state lists alone.
    QCOMPARE(state->LstTxtPlans.items(), QStringList({ "KLAX.txt" }));
    QCOMPARE(state->LstBGLFiles.items(), QStringList({ "TrafficKLAX.bgl" }));
    QCOMPARE(folder.read(QStringLiteral("TXT_MyPlans/KSFO.txt")), QByteArray("plan\r\n"));
}

void TestArchives::archiveAndUnarchiveReplaceWithoutAsking_data()
{
    // In both rows the target already exists, which is the case where a question might be
    // expected.
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("archive over an archive") << &ArchiveTextPlan << "KLAX.txt ArchTextPlan3"
                                             << "KLAX.txt"
                                             << "KLAX.bak";
    QTest::newRow("unarchive over a plan") << &UnarchiveTextPlan << "KLAX UnArchText"
                                           << "KLAX.bak"
                                           << "KLAX.txt";
}

void TestArchives::archiveAndUnarchiveReplaceWithoutAsking()
{
    QFETCH(Action, action);
    QFETCH(QString, command);
    QFETCH(QString, from);
    QFETCH(QString, to);
    ProgramFolder folder;
    // The different contents show which file survived: "newer" must end up under the target's
    // name.
    folder.addPlan(from, "newer");
    folder.addPlan(to, "older");
    // Should a question come up after all, it is answered No and counted, so the check on asked
    // fails.
    DialogAnswerer<FrmDelText> question(false);

    action(*loadMainWindow(), command);

    QCOMPARE(question.asked, 0);
    // The target alone is left, so the source was removed and no further copy was made.
    QCOMPARE(filesIn(folder, QStringLiteral("TXT_MyPlans")), QStringList({ to }));
    QCOMPARE(folder.read(QStringLiteral("TXT_MyPlans/") + to), QByteArray("newer"));
}

void TestArchives::deleteArchived_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("code");
    QTest::newRow("archived plan") << &DeleteArchivedTextPlan << "KLAX DelTxtBak"
                                   << "TXT_MyPlans/KLAX.bak"
                                   << "YESJ";
    // The same base "KLAX" leads to another file here: the traffic action adds the "Traffic"
    // prefix and works in BGL_Traffic.
    QTest::newRow("archived traffic file") << &DeleteArchivedBGL << "KLAX DelBGLBak"
                                           << "BGL_Traffic/TrafficKLAX.bak"
                                           << "YESH";
}

void TestArchives::deleteArchived()
{
    QFETCH(Action, action);
    QFETCH(QString, command);
    QFETCH(QString, file);
    QFETCH(QString, code);
    ProgramFolder folder;
    folder.write(file, "archived");
    // The live plan and traffic file share the base name with the archived copy and differ in the
    // extension, so a delete that matched the base alone would take one of them too.
    folder.addPlan(QStringLiteral("KLAX.txt"));
    folder.addTraffic(QStringLiteral("TrafficKLAX.bgl"));
    DialogAnswerer<FrmDelText> planQuestion(false);
    DialogAnswerer<FrmDelBGL> trafficQuestion(false);

    action(*loadMainWindow(), command);

    // The counts are added so that one check covers both dialogs: a question from either makes the
    // sum more than zero.
    QCOMPARE(planQuestion.asked + trafficQuestion.asked, 0);
    QVERIFY(!folder.exists(file));
    QVERIFY(folder.exists(QStringLiteral("TXT_MyPlans/KLAX.txt")));
    QVERIFY(folder.exists(QStringLiteral("BGL_Traffic/TrafficKLAX.bgl")));
    QCOMPARE(NoticeCode, code);
    QVERIFY(reloadStarted());
}

void TestArchives::vanishedFileIsReported_data()
{
    // Each notice names the file worked out from the command, not the command's own text: "KLAX
    // UnArchText" reports KLAX.bak, and "KLAX ArchBGL5" reports TrafficKLAX.bgl.
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("notice");
    QTest::newRow("archive plan") << &ArchiveTextPlan << "KLAX.txt ArchTextPlan3"
                                  << "Can't find KLAX.txt";
    QTest::newRow("unarchive plan") << &UnarchiveTextPlan << "KLAX UnArchText"
                                    << "Can't find KLAX.bak";
    QTest::newRow("delete archived plan") << &DeleteArchivedTextPlan << "KLAX DelTxtBak"
                                          << "Can't find KLAX.bak";
    QTest::newRow("archive traffic file") << &ArchiveBGL << "KLAX ArchBGL5"
                                          << "Can't find TrafficKLAX.bgl";
    QTest::newRow("unarchive traffic file") << &UnarchiveBGL << "KLAX UnArchBGL"
                                            << "Can't find TrafficKLAX.bak";
    QTest::newRow("delete archived traffic file") << &DeleteArchivedBGL << "KLAX DelBGLBak"
                                                  << "Can't find TrafficKLAX.bak";
}

void TestArchives::vanishedFileIsReported()
{
    QFETCH(Action, action);
    QFETCH(QString, command);
    QFETCH(QString, notice);
    ProgramFolder folder;
    // This is the only plan in the folder, so the file of each row is missing. The listing at the
    // end shows that the failed action neither created nor removed a plan.
    folder.addPlan(QStringLiteral("KSFO.txt"));
    frmSG* sg = loadMainWindow();

    action(*sg, command);

    QCOMPARE(noticeShown(), notice);
    // The same window is still loaded and no success code is set: a failed action stops before the
    // reload.
    QCOMPARE(Forms::get<frmSG>(), sg);
    QCOMPARE(NoticeCode, QString());
    QCOMPARE(filesIn(folder, QStringLiteral("TXT_MyPlans")), QStringList({ "KSFO.txt" }));
}

void TestArchives::failedCopyKeepsTheSource()
{
    ProgramFolder folder;
    folder.addPlan(QStringLiteral("KLAX.txt"), "only copy");
    // A folder where the archive should go: the copy cannot land there.
    QDir().mkpath(folder.path(QStringLiteral("TXT_MyPlans/KLAX.bak")));
    frmSG* sg = loadMainWindow();

    ArchiveTextPlan(*sg, QStringLiteral("KLAX.txt ArchTextPlan3"));

    // Only the beginning is compared; whatever the notice adds after the file name is left open.
    QVERIFY(noticeShown().startsWith(QLatin1String("Can't copy KLAX.txt")));
    // The source may be removed only after the copy has succeeded. In the other order, this
    // failure would lose the plan.
    QCOMPARE(folder.read(QStringLiteral("TXT_MyPlans/KLAX.txt")), QByteArray("only copy"));
    QCOMPARE(Forms::get<frmSG>(), sg);
}

void TestArchives::deleteTrafficFile_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("base");
    QTest::newRow("yes") << true << "KLAX";
    QTest::newRow("no") << false << "KLAX";
    // This name has a Yes row only. A No row would need another expected order below, because
    // TrafficMy KLAX.bgl sorts after TrafficKSFO.bgl while TrafficKLAX.bgl sorts before it.
    QTest::newRow("yes, name with a blank") << true << "My KLAX";
}

void TestArchives::deleteTrafficFile()
{
    QFETCH(bool, yes);
    QFETCH(QString, base);
    const QString file = QStringLiteral("Traffic") + base + QStringLiteral(".bgl");
    // For "KLAX" this is TrafficXKLAX.bgl, which ends in the same KLAX.bgl. It is put in the list
    // only, never on disk, to catch a removal that matches part of a name.
    const QString longer = QStringLiteral("TrafficX") + base + QStringLiteral(".bgl");
    ProgramFolder folder;
    folder.addTraffic(file);
    folder.addTraffic(QStringLiteral("TrafficKSFO.bgl"));
    frmSG* sg = loadMainWindow();
    // The reference is used again after the delete, so the reload window must survive DeleteBGL on
    // both answers.
    HiddenList& compiled = Forms::get<frmRefresh>()->LstBGLFiles;
    for (const QString& name : { file, longer, QStringLiteral("TrafficKSFO.bgl") })
        compiled.AddItem(name);
    // The question comes up inside DeleteBGL, so the answerer has to be in place before the call.
    DialogAnswerer<FrmDelBGL> question(yes);

    DeleteBGL(*sg, base + QStringLiteral(" TrashBGL5"));

    QCOMPARE(question.asked, 1);
    // The traffic delete sets the answer back to 0 for Yes and No alike. The text plan delete
    // below leaves 1 or 2 standing.
    QCOMPARE(ConfirmAnswer, 0);
    QCOMPARE(folder.exists(QStringLiteral("BGL_Traffic/") + file), !yes);
    QVERIFY(folder.exists(QStringLiteral("BGL_Traffic/TrafficKSFO.bgl")));
    // Only the entry of the deleted file goes: a longer name that holds its name stays.
    QCOMPARE(compiled.items(),
        yes ? QStringList({ QStringLiteral("TrafficKSFO.bgl"), longer })
            : QStringList({ file, QStringLiteral("TrafficKSFO.bgl"), longer }));
    // After No the flag stays false and no reload starts, just as the file and its list entry
    // stay.
    QCOMPARE(BGLDeleted, yes);
    QCOMPARE(reloadStarted(), yes);
}

void TestArchives::deleteTextPlan_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TestArchives::deleteTextPlan()
{
    QFETCH(bool, yes);
    ProgramFolder folder;
    folder.addPlan(QStringLiteral("MyPlan.txt"));
    folder.addPlan(QStringLiteral("KSFO.txt"));
    frmSG* sg = loadMainWindow();
    HiddenList& edited = Forms::get<frmRefresh>()->LstTxtPlans;
    // The entries are added out of order and come back sorted. "myplan.TXT" stands for MyPlan.txt
    // on disk, so the match can't depend on equal spelling, yet the blank in "My Plan.txt" must
    // still count as a difference.
    edited.AddItem(QStringLiteral("My Plan.txt"));
    edited.AddItem(QStringLiteral("myplan.TXT"));
    edited.AddItem(QStringLiteral("KSFO.txt"));
    DialogAnswerer<FrmDelText> question(yes);

    // Unlike the traffic delete, this command carries the file name with its extension.
    DeleteTextPlan(*sg, QStringLiteral("MyPlan.txt TrashPlan9"));

    QCOMPARE(question.asked, 1);
    QCOMPARE(ConfirmAnswer, yes ? 1 : 2);
    QCOMPARE(folder.exists(QStringLiteral("TXT_MyPlans/MyPlan.txt")), !yes);
    QVERIFY(folder.exists(QStringLiteral("TXT_MyPlans/KSFO.txt")));
    // The plan's own entry goes (letter case aside); "My Plan.txt" is another plan's.
    QCOMPARE(edited.items(),
        yes ? QStringList({ "KSFO.txt", "My Plan.txt" }) : QStringList({ "KSFO.txt", "My Plan.txt", "myplan.TXT" }));
    // The deleted flag, the reload and the missing file go together: all three follow a Yes, none
    // a No.
    QCOMPARE(TextPlanDeleted, yes);
    QCOMPARE(reloadStarted(), yes);
}

// The main window and the dialogs are widgets, so the tests need the full application object that
// this macro sets up.
QTEST_MAIN(TestArchives)
#include "tst_archives.moc"
