// The state lists' matcher: an entry names a thing only when it is that thing. The sorted
// list's insert order: case ignored, a new item after the items equal to it.

#include <QTest>

#include "frame/kit/HiddenList.h"

using Naming = HiddenList::Naming;
// Makes the enum known to Qt's type system, for the "part" column of names_data().
Q_DECLARE_METATYPE(HiddenList::Naming)

class TestHiddenList : public QObject {
    Q_OBJECT
private slots:
    void names_data();
    void names();
    void removeTakesEveryNamingEntryAndNoOther();
    void addUnlessNamed();
    void filingParts();
    void insertOrder_data();
    void insertOrder();
};

// The part chooses what is compared with the name: Name takes the whole entry, FilingGroup the
// text before the first comma, FilingFile the text after it. Case is ignored, but the two must
// otherwise be equal from end to end.
void TestHiddenList::names_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Naming>("part");
    QTest::addColumn<bool>("expected");

    // Plans changed in this run, by the compiled plan's own file name.
    QTest::newRow("plan itself") << "FlightPlansKLAX.txt"
                                 << "FlightPlansKLAX.txt" << Naming::Name << true;
    QTest::newRow("plan other case") << "klax.TXT"
                                     << "KLAX.txt" << Naming::Name << true;
    // The entry ends with the name, so a search for contained text would wrongly match here and in
    // the next row.
    QTest::newRow("plan longer name") << "MyKLAX.txt"
                                      << "KLAX.txt" << Naming::Name << false;
    QTest::newRow("plan shorter name") << "KLAX.txt"
                                       << "LAX.txt" << Naming::Name << false;
    // Blanks count; they are not dropped before comparing.
    QTest::newRow("plan with blanks") << "My KLAX.txt"
                                      << "MyKLAX.txt" << Naming::Name << false;
    // An empty name matches nothing, not even an empty entry.
    QTest::newRow("empty name") << ""
                                << "" << Naming::Name << false;

    // Traffic files compiled in this run.
    QTest::newRow("traffic itself") << "TrafficKLAX.bgl"
                                    << "TrafficKLAX.bgl" << Naming::Name << true;
    QTest::newRow("traffic longer") << "TrafficMyKLAX.bgl"
                                    << "KLAX.bgl" << Naming::Name << false;
    QTest::newRow("traffic suffix") << "TrafficMyKLAX.bgl"
                                    << "TrafficKLAX.bgl" << Naming::Name << false;

    // Filings "<group>,<base>.bgl" by their group.
    QTest::newRow("group itself") << "Air,KLAX.bgl"
                                  << "Air" << Naming::FilingGroup << true;
    QTest::newRow("group other case") << "AIR,KLAX.bgl"
                                      << "air" << Naming::FilingGroup << true;
    QTest::newRow("group longer") << "Airline1,KLAX.bgl"
                                  << "Air" << Naming::FilingGroup << false;
    QTest::newRow("group inside") << "MyAir,KLAX.bgl"
                                  << "Air" << Naming::FilingGroup << false;
    // The text Air does occur, but in the file part, which a group search must not look at.
    QTest::newRow("group in file part") << "Other,Air.bgl"
                                        << "Air" << Naming::FilingGroup << false;
    QTest::newRow("group with blank") << "My Group,KLAX.bgl"
                                      << "MyGroup" << Naming::FilingGroup << false;
    // Without a comma there is no group, so even an entry equal to the name does not match.
    QTest::newRow("no comma") << "Air"
                              << "Air" << Naming::FilingGroup << false;

    // Filings by their traffic file.
    QTest::newRow("file itself") << "Air,KLAX.bgl"
                                 << "KLAX.bgl" << Naming::FilingFile << true;
    QTest::newRow("file other case") << "Air,klax.BGL"
                                     << "KLAX.bgl" << Naming::FilingFile << true;
    QTest::newRow("file longer") << "Air,MyKLAX.bgl"
                                 << "KLAX.bgl" << Naming::FilingFile << false;
    // The name equals the group; the file part is LAX.bgl, which is different.
    QTest::newRow("file is group") << "KLAX.bgl,LAX.bgl"
                                   << "KLAX.bgl" << Naming::FilingFile << false;
    // The split is at the first comma: group Air, file A,B.bgl. A file name may therefore contain
    // a comma but a group may not.
    QTest::newRow("file with comma") << "Air,A,B.bgl"
                                     << "A,B.bgl" << Naming::FilingFile << true;
}

void TestHiddenList::names()
{
    QFETCH(QString, entry);
    QFETCH(QString, name);
    QFETCH(Naming, part);
    QFETCH(bool, expected);
    QCOMPARE(HiddenList::names(entry, name, part), expected);

    HiddenList list(true);
    // An entry that none of the names match, so the search has something to pass over.
    list.AddItem(QStringLiteral("zzz"));
    list.AddItem(entry);
    // The expected position is looked up, because the sorted list decides where the entry goes.
    // Not named means -1.
    QCOMPARE(list.indexNaming(name, part), expected ? list.items().indexOf(entry) : -1);
}

void TestHiddenList::removeTakesEveryNamingEntryAndNoOther()
{
    HiddenList filings(true);
    for (const char* entry : { "Air,KLAX.bgl", "Airline1,KLAX.bgl", "air,EGLL.bgl", "MyAir,KSEA.bgl" })
        filings.AddItem(QString::fromLatin1(entry));
    // Takes Air and air, since case is ignored; Airline1 and MyAir merely contain the text and
    // stay.
    QCOMPARE(filings.removeNaming(QStringLiteral("Air"), Naming::FilingGroup), 2);
    QCOMPARE(filings.items(), QStringList({ "Airline1,KLAX.bgl", "MyAir,KSEA.bgl" }));
    // Of the two entries left, Airline1,KLAX.bgl is the one with this file.
    QCOMPARE(filings.removeNaming(QStringLiteral("KLAX.bgl"), Naming::FilingFile), 1);
    QCOMPARE(filings.items(), QStringList({ "MyAir,KSEA.bgl" }));
    // SEA.bgl is just the tail of KSEA.bgl, so nothing is removed and the count is zero.
    QCOMPARE(filings.removeNaming(QStringLiteral("SEA.bgl"), Naming::FilingFile), 0);
}

void TestHiddenList::addUnlessNamed()
{
    HiddenList plans(true);
    QVERIFY(plans.addUnlessNamed(QStringLiteral("MyKLAX.txt")));
    QVERIFY(plans.addUnlessNamed(QStringLiteral("KLAX.txt"))); // contained in an entry, yet not named
    // Refused because KLAX.txt already names it apart from case. The list keeps the spelling that
    // came first.
    QVERIFY(!plans.addUnlessNamed(QStringLiteral("klax.txt")));
    QCOMPARE(plans.items(), QStringList({ "KLAX.txt", "MyKLAX.txt" }));
}

void TestHiddenList::filingParts()
{
    const QString entry = HiddenList::filingEntry(QStringLiteral("Air"), QStringLiteral("KLAX.bgl"));
    QCOMPARE(entry, QStringLiteral("Air,KLAX.bgl"));
    QVERIFY(HiddenList::names(entry, QStringLiteral("Air"), HiddenList::Naming::FilingGroup));
    QCOMPARE(HiddenList::filingFile(entry), QStringLiteral("KLAX.bgl"));
    // An entry without a comma has no file part and gives an empty string.
    QCOMPARE(HiddenList::filingFile(QStringLiteral("nocomma")), QString());
}

void TestHiddenList::insertOrder_data()
{
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("expected");
    // An index is the item's place at the moment it was added, and later items may push it down.
    // In the first row bravo gets 0, Charlie 1, and alpha 0 again, which moves the other two to 1
    // and 2; Delta then gets 3.
    QTest::addColumn<QList<int>>("indexes"); // AddItem's answer for each item added

    // A case-sensitive order would put every capital before every small letter.
    QTest::newRow("capital after small") << true << QStringList { "bravo", "Charlie", "alpha", "Delta" }
                                         << QStringList { "alpha", "bravo", "Charlie", "Delta" }
                                         << QList<int> { 0, 1, 0, 3 };
    // Each item belongs before those already there, so the answer is 0 three times.
    QTest::newRow("small after capital") << true << QStringList { "Zulu", "yankee", "X-ray" }
                                         << QStringList { "X-ray", "yankee", "Zulu" } << QList<int> { 0, 0, 0 };
    // Items equal but for case stay in the order they came, each new one after them.
    QTest::newRow("ties in arrival order")
        << true << QStringList { "KLAX.txt", "klax.txt", "Klax.txt" }
        << QStringList { "KLAX.txt", "klax.txt", "Klax.txt" } << QList<int> { 0, 1, 2 };
    // Traced: b at 0; A at 0 before it; c at 2; a at 1, after its equal A; B at 3, after its equal
    // b and before c.
    QTest::newRow("tie among others") << true << QStringList { "b", "A", "c", "a", "B" }
                                      << QStringList { "A", "a", "b", "B", "c" } << QList<int> { 0, 0, 2, 1, 3 };
    // The names part after "klax", where the dot sorts before the digit 1.
    QTest::newRow("prefix first") << true << QStringList { "KLAX1.txt", "klax.txt" }
                                  << QStringList { "klax.txt", "KLAX1.txt" } << QList<int> { 0, 0 };
    // An unsorted list appends, so the indexes simply count up.
    QTest::newRow("unsorted keeps arrival")
        << false << QStringList { "b", "A", "a" } << QStringList { "b", "A", "a" } << QList<int> { 0, 1, 2 };
}

void TestHiddenList::insertOrder()
{
    QFETCH(bool, sorted);
    QFETCH(QStringList, added);
    QFETCH(QStringList, expected);
    QFETCH(QList<int>, indexes);
    HiddenList list(sorted);
    QList<int> got;
    for (const QString& item : added)
        got << list.AddItem(item);
    QCOMPARE(list.items(), expected);
    QCOMPARE(got, indexes);
    if (sorted) { // sorting a whole list orders it as adding item by item does
        QStringList all = added;
        // Has to keep equal items in their order, as the ties rows expect: KLAX.txt, klax.txt,
        // Klax.txt must come out unchanged.
        sortLikeList(all);
        QCOMPARE(all, expected);
    }
}

// Creates no application object, so the code tested here must work without one.
QTEST_APPLESS_MAIN(TestHiddenList)
#include "tst_HiddenList.moc"
