// Delete group: the group and its filed plan found by the name as listed, the traffic file
// deleted before its information, and a deletion reported only when one happened.
#include <QtTest>

#include "ActionTestSupport.h"
#include "support/ProgramFolder.h"

#include "frame/windows/FrmMsgBox2.h"
#include "platform/TextFile.h"
#include "traffic/window/CommandWord.h"
#include "traffic/dialogs/FrmDelPlan.h"

namespace {

// Sends delete-group commands through the main window's dispatcher and checks what is left on
// disk, in the list of filings and in the program's state. Each test writes the group list and
// filed plans to a program folder of its own before it loads the window, then sets up an automatic
// answer to the question and sends "DelGroup" with the item prefix and the group name. The outcome
// is read from GroupDeleted, the message text and whether the window reloads.
QString filed(const QString& group, const char* extension)
{
    return QStringLiteral("FS9/Scenery/World/scenery/Quenlo") + group + QLatin1String(extension);
}

// The group list as written: Windows-1252, one name a line.
void writeGroups(const ProgramFolder& folder, const QStringList& groups)
{
    QByteArray bytes;
    for (const QString& group : groups)
        bytes += platform::toAnsi(group) + "\r\n";
    folder.write(QStringLiteral("QL_Mygroups.cfg"), bytes);
}

// Reads the list back through the same platform reader, so the comparison is by decoded names and
// in file order.
QStringList groupsOnDisk(const ProgramFolder& folder)
{
    QStringList lines;
    platform::readLines(folder.path(QStringLiteral("QL_Mygroups.cfg")), lines);
    return lines;
}

// U+2022 is byte 0x95 in Windows-1252, so the name survives being written to the group list as a
// single byte.
const QString kBullet = QString(QChar(0x2022));

} // namespace

// GroupDeleted is cleared by hand beside the shared reset, both before and after a test, so no
// test can pass on an outcome left by the one before.
class TestDeleteGroup : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        resetProgramState();
        GroupDeleted.clear();
    }
    void cleanup()
    {
        resetProgramState();
        GroupDeleted.clear();
    }

    void exactListedName_data();
    void exactListedName();
    void unknownGroupIsNotReportedDeleted();
    void trafficFileGoesBeforeItsInformation();
    void onlyTheGroupsOwnFilingEntryGoes();
};

// Pairs of names that would become equal if a blank or the bullet were dropped. The outcome is
// "Both" when a filed plan goes along with the group and "Group" when there was none to delete.
void TestDeleteGroup::exactListedName_data()
{
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QStringList>("filedFor");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("outcome");

    QTest::newRow("blank beside the same name without it")
        << QStringList { "My Group", "MyGroup" } << QStringList { "My Group", "MyGroup" } << "My Group"
        << "Both";
    QTest::newRow("the one without the blank")
        << QStringList { "My Group", "MyGroup" } << QStringList { "My Group", "MyGroup" } << "MyGroup"
        << "Both";
    QTest::newRow("only the name with a blank") << QStringList { "My Group" } << QStringList {} << "My Group"
                                                << "Group";
    QTest::newRow("byte 0x95 in the name")
        << QStringList { "A" + kBullet + "B", "AB" } << QStringList { "A" + kBullet + "B", "AB" } << "A" + kBullet + "B"
        << "Both";
}

void TestDeleteGroup::exactListedName()
{
    QFETCH(QStringList, groups);
    QFETCH(QStringList, filedFor);
    QFETCH(QString, group);
    QFETCH(QString, outcome);
    ProgramFolder folder;
    writeGroups(folder, groups);
    for (const QString& g : filedFor)
        folder.addFiled(g);
    frmSG* sg = loadMainWindow();
    DialogAnswerer<FrmDelPlan> question(true);

    sg->dispatchCommand(QStringLiteral("DelGroup ") + itemPrefix3() + group);

    QCOMPARE(question.asked, 1);
    QStringList left = groups;
    // Removes exact matches only: for "My Group" the list left is just "MyGroup". The file checks
    // below follow the same rule, so the neighbour's two files have to survive.
    left.removeAll(group);
    QCOMPARE(groupsOnDisk(folder), left);
    for (const QString& g : filedFor) {
        QCOMPARE(folder.exists(filed(g, ".bgl")), g != group);
        QCOMPARE(folder.exists(filed(g, ".txt")), g != group);
    }
    QCOMPARE(GroupDeleted, outcome);
    QVERIFY(reloadStarted());
}

// Asking for "My Group" when only "MyGroup" is listed has to stop before the question. The
// unchanged window pointer at the end shows that nothing was reloaded.
void TestDeleteGroup::unknownGroupIsNotReportedDeleted()
{
    ProgramFolder folder;
    writeGroups(folder, { QStringLiteral("MyGroup") });
    folder.addFiled(QStringLiteral("MyGroup"));
    frmSG* sg = loadMainWindow();
    DialogAnswerer<FrmDelPlan> question(true);

    sg->dispatchCommand(QStringLiteral("DelGroup ") + itemPrefix3() + QStringLiteral("My Group"));

    QCOMPARE(question.asked, 0);
    QCOMPARE(MsgText, QStringLiteral("Group not found - group not deleted"));
    QVERIFY(Forms::get<FrmMsgBox2>());
    QVERIFY(GroupDeleted.isEmpty());
    QCOMPARE(groupsOnDisk(folder), QStringList({ "MyGroup" }));
    QVERIFY(folder.exists(filed(QStringLiteral("MyGroup"), ".bgl")));
    QCOMPARE(Forms::get<frmSG>(), sg);
}

void TestDeleteGroup::trafficFileGoesBeforeItsInformation()
{
    ProgramFolder folder;
    writeGroups(folder, { QStringLiteral("Alpha") });
    // A folder in the traffic file's place cannot be deleted as a file.
    folder.write(filed(QStringLiteral("Alpha"), ".bgl/inside"), "x");
    folder.write(filed(QStringLiteral("Alpha"), ".txt"), "info");
    frmSG* sg = loadMainWindow();
    DialogAnswerer<FrmDelPlan> question(true);

    sg->dispatchCommand(QStringLiteral("DelGroup ") + itemPrefix3() + QStringLiteral("Alpha"));

    QCOMPARE(MsgText, QStringLiteral("Can't delete the filed plan - group not deleted"));
    // The information text survives because deletion stops at the traffic file, and the group
    // stays listed for the same reason. The other order would leave a filed plan with no
    // information about it.
    QCOMPARE(folder.read(filed(QStringLiteral("Alpha"), ".txt")), QByteArray("info"));
    QCOMPARE(groupsOnDisk(folder), QStringList({ "Alpha" }));
    QVERIFY(GroupDeleted.isEmpty());
}

// Entries read "group,file". "Air" is also the start of "Airline1" and the file part of the last
// entry, so only a match on the whole field before the comma removes the right one.
void TestDeleteGroup::onlyTheGroupsOwnFilingEntryGoes()
{
    ProgramFolder folder;
    writeGroups(folder, { QStringLiteral("Air"), QStringLiteral("Airline1") });
    frmSG* sg = loadMainWindow();
    HiddenList& associate = Forms::get<frmRefresh>()->LstAssociate;
    for (const char* entry : { "Airline1,KLAX.bgl", "Air,KSFO.bgl", "Other,Air.bgl" })
        associate.AddItem(QString::fromLatin1(entry));
    DialogAnswerer<FrmDelPlan> question(true);

    // Air has no filed plan here, yet its entry has to go along with its line in the group list.
    sg->dispatchCommand(QStringLiteral("DelGroup ") + itemPrefix3() + QStringLiteral("Air"));

    QCOMPARE(associate.items(), QStringList({ "Airline1,KLAX.bgl", "Other,Air.bgl" }));
    QCOMPARE(groupsOnDisk(folder), QStringList({ "Airline1" }));
}

QTEST_MAIN(TestDeleteGroup)
#include "tst_deletegroup.moc"
