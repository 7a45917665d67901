// Where a command text goes: the command word decides the action, names inside the command
// text must not, and the action gets the names meant for it. And what each command of the
// table does while the user works in an outside program.

#include <QTest>

#include "traffic/window/CommandWord.h"

// Lets a Command travel in a QVariant, which the data column of route() and its QFETCH need. It
// has to stand at global scope, ahead of that use.
Q_DECLARE_METATYPE(Command)

namespace {

// One row of outsideRun(): the text goes through routeOf() and the resulting route is checked
// against the open plan.
struct OutsideRunCase {
    // Only a pointer is held, so it must be a string literal, which outlives the returned list.
    // Labels may repeat, as the row tag adds the open plan.
    const char* what;
    QString text;
    QString openPlan; // the plan the outside program has open; "" for TTools run by hand
    bool refused;
};

// Every command of the table has its cases: refused are what starts a second outside program,
// the openers that unload the main window, and what acts on the plan the editor has open.
QList<OutsideRunCase> outsideRunCases()
{
    const QString p3 = itemPrefix3();
    const QString klax = QStringLiteral("KLAX.txt");
    const QString ksfo = QStringLiteral("KSFO.txt");
    QList<OutsideRunCase> cases;
    // Commands that act.
    for (const char* word : { "NewGroup", "help2", "help", "Exit" })
        cases.append({ word, QString::fromLatin1(word), klax, false });
    // These are refused whatever the outside program has open, so both a plan and "" are tried.
    for (const char* word : { "Config", "FlyNow", "Open Text Editor", "RunCreate", "Finder", "Merge", "Visi" }) {
        cases.append({ word, QString::fromLatin1(word), klax, true });
        cases.append({ word, QString::fromLatin1(word), QString(), true });
    }
    // The name does not matter for these either: KSFO.txt is refused while KLAX.txt is open.
    for (const char* text :
        { "KLAX.txt TToolPlan3", "KSFO.txt TToolPlan3", "KSFO.txt EditPlan3", "Aircraft.txt EditPlan40" }) {
        cases.append({ text, QString::fromLatin1(text), klax, true });
        cases.append({ text, QString::fromLatin1(text), QString(), true });
    }
    // Here the name decides. KLAX.txt is refused while KLAX.txt or klax.TXT is open, since case is
    // ignored, but goes through with KSFO.txt open or with no plan known.
    for (const char* text : { "KLAX.txt TrashPlan3", "KLAX.txt ArchTextPlan3" }) {
        cases.append({ text, QString::fromLatin1(text), klax, true });
        cases.append({ text, QString::fromLatin1(text), QStringLiteral("klax.TXT"), true });
        cases.append({ text, QString::fromLatin1(text), ksfo, false });
        cases.append({ text, QString::fromLatin1(text), QString(), false });
    }
    // Restoring KLAX.bak writes KLAX.txt.
    cases.append({ "restore the plan open", QStringLiteral("KLAX UnArchText"), klax, true });
    // The name to restore comes without its extension, so klax has to be compared as klax.txt,
    // again ignoring case, to match KLAX.TXT.
    cases.append({ "restore the plan open", QStringLiteral("klax UnArchText"), QStringLiteral("KLAX.TXT"), true });
    cases.append({ "restore another plan", QStringLiteral("KSFO UnArchText"), klax, false });
    // The extension is added even to a name that already has one: this restores KLAX.txt.txt,
    // which is not the open plan.
    cases.append({ "restore a plan named like the open one", QStringLiteral("KLAX.txt UnArchText"), klax, false });
    cases.append({ "restore, TTools by hand", QStringLiteral("KLAX UnArchText"), QString(), false });
    // A group may be called just like the open plan; deleting it is still allowed, because the
    // match is meant for plan files only.
    cases.append({ "delete group", "DelGroup " + p3 + "KLAX.txt", klax, false });
    // These carry the open plan's name too, but do not touch the text the editor holds, so a check
    // on the name alone would refuse too much.
    for (const char* text : { "KLAX.txt DelTxtBak", "KLAX TrashBGL3", "KLAX ArchBGL3", "KLAX UnArchBGL",
             "KLAX DelBGLBak", "KLAX.txt ViewFS93", "KLAX.txt DelFS93", "KLAX.txt FilePlan Alpha 3" })
        cases.append({ text, QString::fromLatin1(text), klax, false });
    // Items that only open their submenu.
    for (const char* text :
        { "", "OpenArchive", "OpenBGLArch", "FiledGroup3", "FiledGroup23", "KLAX.txt Plan", "KLAX.txt TxtPlan" })
        cases.append({ text, QString::fromLatin1(text), klax, false });
    cases.append({ "group entry", "Group " + p3 + "KLAX.txt", klax, false });
    return cases;
}

} // namespace

class TestCommandWord : public QObject {
    Q_OBJECT
private slots:
    void route_data();
    void route();
    void actionsTakeOnlyTheirOwnNames();
    void outsideRun_data();
    void outsideRun();
    // Guards the table itself: it fails when a command has no row in outsideRunCases().
    void everyCommandHasItsOutsideRunCases();
};

void TestCommandWord::route_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("names");
    const QString p3 = itemPrefix3();

    // Fixed commands stand alone.
    for (Command c : { Command::NewGroup, Command::Help2, Command::Help, Command::Config, Command::FlyNow,
             Command::Exit, Command::OpenTextEditor, Command::RunCreate, Command::Finder, Command::Merge, Command::Visi,
             Command::OpenArchive, Command::OpenBGLArch })
        QTest::newRow(qPrintable(commandWord(c))) << commandWord(c) << c << QString();
    // Without a group after it the word has nothing to delete, so the bare text must not reach the
    // delete action.
    QTest::newRow("Delete group submenu") << "DelGroup" << Command::None << QString();

    // Names that hold an earlier command word.
    QTest::newRow("plan named help") << "helpKLAX.txt TToolPlan12" << Command::TToolPlan << "helpKLAX.txt";
    QTest::newRow("plan named Config") << "ConfigX.txt EditPlan7" << Command::EditPlan << "ConfigX.txt";
    QTest::newRow("plan named Merge") << "MyMerge.txt TrashPlan3" << Command::TrashPlan << "MyMerge.txt";
    QTest::newRow("plan named Exit") << "Exit.txt ArchTextPlan9" << Command::ArchTextPlan << "Exit.txt";
    // This could also be read as filing "a" under a group "b.txt TToolPlan" with number 4; the
    // closing command word has to win over a FilePlan further in.
    QTest::newRow("plan named with a command")
        << "a FilePlan b.txt TToolPlan4" << Command::TToolPlan << "a FilePlan b.txt";
    QTest::newRow("plan named with an item's word")
        << "KLAX TrashPlan3.txt EditPlan4" << Command::EditPlan << "KLAX TrashPlan3.txt";
    // The cut belongs at the last occurrence of the word: cutting at the first would leave "x"
    // instead of "x EditPlan.txt".
    QTest::newRow("plan named with its own word")
        << "x EditPlan.txt EditPlan4" << Command::EditPlan << "x EditPlan.txt";
    // Only the digits after the command word are dropped; 2024 is part of the name and stays.
    QTest::newRow("plan with digits") << "KLAX2024.txt EditPlan40" << Command::EditPlan << "KLAX2024.txt";
    QTest::newRow("aircraft list") << "Aircraft.txt EditPlan40" << Command::EditPlan << "Aircraft.txt";
    // FlyNow is a command only when it is the whole text; with a word after it, it is a plain
    // name.
    QTest::newRow("plan entry") << "FlyNow TxtPlan" << Command::TxtPlan << "FlyNow";
    QTest::newRow("aircraft entry") << "Aircraft TxtPlan" << Command::TxtPlan << "Aircraft";

    // Traffic files and archives.
    QTest::newRow("delete bgl") << "KLAX TrashBGL5" << Command::TrashBGL << "KLAX";
    QTest::newRow("archive bgl") << "helpdesk ArchBGL5" << Command::ArchBGL << "helpdesk";
    // Two traps in one text: it starts with DelGroup but has no item prefix after it, and
    // UnArchBGL ends in ArchBGL, so a bare suffix match could pick the wrong command.
    QTest::newRow("unarchive bgl") << "DelGroup UnArchBGL" << Command::UnArchBGL << "DelGroup";
    QTest::newRow("delete archived bgl") << "KLAX DelBGLBak" << Command::DelBGLBak << "KLAX";
    QTest::newRow("unarchive plan") << "Visi UnArchText" << Command::UnArchText << "Visi";
    QTest::newRow("delete archived plan") << "old plan DelTxtBak" << Command::DelTxtBak << "old plan";
    QTest::newRow("traffic entry") << "KLAX Plan" << Command::Plan << "KLAX";

    // Filing: the word before the group; the action takes base and group.
    QTest::newRow("file plan") << "KLAX FilePlan Alpha 23" << Command::FilePlan << "KLAX FilePlan Alpha";
    // Base and group may both contain blanks, so the names keep the word FilePlan as the divider
    // and lose only the closing " 23".
    QTest::newRow("file plan, base with blank")
        << "My KLAX FilePlan Alpha 23" << Command::FilePlan << "My KLAX FilePlan Alpha";
    QTest::newRow("file plan, names of commands")
        << "FlyNow FilePlan Exit 23" << Command::FilePlan << "FlyNow FilePlan Exit";
    QTest::newRow("file plan, base named DelFS9")
        << "x DelFS97 FilePlan Alpha 23" << Command::FilePlan << "x DelFS97 FilePlan Alpha";
    QTest::newRow("file plan, group with a blank")
        << "KLAX FilePlan My Group 5" << Command::FilePlan << "KLAX FilePlan My Group";
    // Two blanks follow FilePlan. Dropping " 7" leaves "KLAX FilePlan " with its last blank, which
    // marks the group as empty rather than absent.
    QTest::newRow("file plan, empty group") << "KLAX FilePlan  7" << Command::FilePlan << "KLAX FilePlan ";

    // Filed plans and groups: the item prefix stays for the action to drop.
    QTest::newRow("view filed") << "Alpha ViewFS912" << Command::ViewFS9 << "Alpha";
    QTest::newRow("delete filed") << "Alpha DelFS912" << Command::DelFS9 << "Alpha";
    QTest::newRow("delete filed of a group") << p3 + "Config DelFS912" << Command::DelFS9 << p3 + "Config";
    QTest::newRow("delete group") << "DelGroup " + p3 + "Alpha" << Command::DelGroup << p3 + "Alpha";
    QTest::newRow("delete group named help") << "DelGroup " + p3 + "helpers" << Command::DelGroup << p3 + "helpers";
    // With the item prefix after DelGroup, the rest is the group's name, so EditPlan5 is neither
    // taken as a command nor stripped of its 5.
    QTest::newRow("delete group named EditPlan5")
        << "DelGroup " + p3 + "EditPlan5" << Command::DelGroup << p3 + "EditPlan5";
    QTest::newRow("group entry") << "Group " + p3 + "Exit" << Command::Group << p3 + "Exit";
    QTest::newRow("plans filed for") << "FiledGroup5" << Command::FiledGroup << QString();
    // The longer word wins: this is FiledGroup2 followed by 12, not FiledGroup followed by 212.
    QTest::newRow("filed name") << "FiledGroup212" << Command::FiledGroup2 << QString();

    // Nothing known.
    QTest::newRow("empty") << "" << Command::None << QString();
    // A fixed command has to match the whole text, so a caption that merely begins with Merge
    // starts nothing.
    QTest::newRow("caption") << "Merge flight plans" << Command::None << QString();
    QTest::newRow("unknown word") << "KLAX Fly3" << Command::None << QString();
    QTest::newRow("exit inside") << "Exits" << Command::None << QString();
}

void TestCommandWord::route()
{
    QFETCH(QString, text);
    QFETCH(Command, command);
    QFETCH(QString, names);
    const CommandRoute got = routeOf(text);
    // Compared as words, so a failure prints the command's text rather than a bare number.
    QCOMPARE(commandWord(got.command), commandWord(command));
    QCOMPARE(got.names, names);
    // The action of the command takes the same names.
    QCOMPARE(commandNames(text, command), names);
}

void TestCommandWord::actionsTakeOnlyTheirOwnNames()
{
    // An action handed another command's text finds nothing to act on.
    QCOMPARE(commandNames(QStringLiteral("KLAX.txt EditPlan3"), Command::TrashPlan), QString());
    // TrashBGL and ArchBGL take the same kind of name, so a mix-up here would delete a file that
    // was to be archived; an empty result prevents that.
    QCOMPARE(commandNames(QStringLiteral("KLAX ArchBGL3"), Command::TrashBGL), QString());
    QCOMPARE(commandNames(QStringLiteral("KLAX UnArchBGL"), Command::DelBGLBak), QString());
}

void TestCommandWord::outsideRun_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("openPlan");
    QTest::addColumn<bool>("refused");
    // The open plan is part of the tag because the same text is tried with several of them, and
    // the rows must be told apart.
    for (const OutsideRunCase& c : outsideRunCases())
        QTest::addRow("%s, open: %s", c.what, c.openPlan.isEmpty() ? "none" : qPrintable(c.openPlan))
            << c.text << c.openPlan << c.refused;
}

void TestCommandWord::outsideRun()
{
    QFETCH(QString, text);
    QFETCH(QString, openPlan);
    QFETCH(bool, refused);
    QCOMPARE(refusedDuringOutsideRun(routeOf(text), openPlan), refused);
}

void TestCommandWord::everyCommandHasItsOutsideRunCases()
{
    QSet<int> covered;
    // Coverage counts where the text is really routed, not what the label says, so a misrouted row
    // does not cover the command it was written for.
    for (const OutsideRunCase& c : outsideRunCases())
        covered.insert(int(routeOf(c.text).command));
    // Walks the values from 0 up to and including kLastCommand, so the enum must run without gaps
    // and kLastCommand must stay its highest value; a command beyond it would go unchecked.
    for (int c = 0; c <= int(kLastCommand); ++c)
        QVERIFY2(covered.contains(c), qPrintable(QStringLiteral("no case for ") + commandWord(Command(c))));
}

// Routing works on strings alone, so no GUI application or display is needed. The .moc include
// below is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCommandWord)
#include "tst_CommandWord.moc"
