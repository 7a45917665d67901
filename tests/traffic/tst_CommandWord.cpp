// The command word decides the action; names inside the command text must not.

#include <QTest>

#include "traffic/window/CommandWord.h"

class TestCommandWord : public QObject {
    Q_OBJECT
private slots:
    void commandWord_data();
    void commandWord();
};

void TestCommandWord::commandWord_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");
    const QString p3 = itemPrefix3();

    // Fixed commands stand alone.
    for (const char* word : { "NewGroup", "help2", "help", "Config", "FlyNow", "Exit", "Open Text Editor", "RunCreate",
             "Finder", "Merge", "Visi", "OpenArchive", "OpenBGLArch" })
        QTest::newRow(word) << QString::fromLatin1(word) << QString::fromLatin1(word);
    QTest::newRow("Delete group submenu") << "DelGroup"
                                          << "";

    // Names that hold an earlier command word.
    QTest::newRow("plan named help") << "helpKLAX.txt TToolPlan12"
                                     << "TToolPlan";
    QTest::newRow("plan named Config") << "ConfigX.txt EditPlan7"
                                       << "EditPlan";
    QTest::newRow("plan named Merge") << "MyMerge.txt TrashPlan3"
                                      << "TrashPlan";
    QTest::newRow("plan named Exit") << "Exit.txt ArchTextPlan9"
                                     << "ArchTextPlan";
    QTest::newRow("plan named with a command") << "a FilePlan b.txt TToolPlan4"
                                               << "TToolPlan";
    QTest::newRow("plan with digits") << "KLAX2024.txt EditPlan40"
                                      << "EditPlan";
    QTest::newRow("aircraft list") << "Aircraft.txt EditPlan40"
                                   << "EditPlan";
    QTest::newRow("plan entry") << "FlyNow TxtPlan"
                                << "TxtPlan";
    QTest::newRow("aircraft entry") << "Aircraft TxtPlan"
                                    << "TxtPlan";

    // Traffic files and archives.
    QTest::newRow("delete bgl") << "KLAX TrashBGL5"
                                << "TrashBGL";
    QTest::newRow("archive bgl") << "helpdesk ArchBGL5"
                                 << "ArchBGL";
    QTest::newRow("unarchive bgl") << "DelGroup UnArchBGL"
                                   << "UnArchBGL";
    QTest::newRow("delete archived bgl") << "KLAX DelBGLBak"
                                         << "DelBGLBak";
    QTest::newRow("unarchive plan") << "Visi UnArchText"
                                    << "UnArchText";
    QTest::newRow("delete archived plan") << "old plan DelTxtBak"
                                          << "DelTxtBak";
    QTest::newRow("traffic entry") << "KLAX Plan"
                                   << "Plan";

    // Filing: the word before the group.
    QTest::newRow("file plan") << "KLAX FilePlan Alpha 23"
                               << "FilePlan";
    QTest::newRow("file plan, base with blank") << "My KLAX FilePlan Alpha 23"
                                                << "FilePlan";
    QTest::newRow("file plan, names of commands") << "FlyNow FilePlan Exit 23"
                                                  << "FilePlan";
    QTest::newRow("file plan, base named DelFS9") << "x DelFS97 FilePlan Alpha 23"
                                                  << "FilePlan";

    // Filed plans and groups.
    QTest::newRow("view filed") << "Alpha ViewFS912"
                                << "ViewFS9";
    QTest::newRow("delete filed") << "Alpha DelFS912"
                                  << "DelFS9";
    QTest::newRow("delete filed of a group") << p3 + "Config DelFS912"
                                             << "DelFS9";
    QTest::newRow("delete group") << "DelGroup " + p3 + "Alpha"
                                  << "DelGroup";
    QTest::newRow("delete group named help") << "DelGroup " + p3 + "helpers"
                                             << "DelGroup";
    QTest::newRow("delete group named EditPlan5") << "DelGroup " + p3 + "EditPlan5"
                                                  << "DelGroup";
    QTest::newRow("group entry") << "Group " + p3 + "Exit"
                                 << "Group";
    QTest::newRow("plans filed for") << "FiledGroup5"
                                     << "FiledGroup";
    QTest::newRow("filed name") << "FiledGroup212"
                                << "FiledGroup";

    // Nothing known.
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("caption") << "Merge flight plans"
                             << "";
    QTest::newRow("unknown word") << "KLAX Fly3"
                                  << "";
    QTest::newRow("exit inside") << "Exits"
                                 << "";
}

void TestCommandWord::commandWord()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    QCOMPARE(commandWordOf(text), word);
}

QTEST_GUILESS_MAIN(TestCommandWord)
#include "tst_CommandWord.moc"
