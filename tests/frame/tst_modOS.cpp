/*
 * Checks how a platform id and version numbers map to a code and a name, and what is reported off
 * Windows. osVersionEntry takes its input as arguments, so the table needs no particular system.
 * GetOSVersion instead fills the globals OSVersionCode and OSName as well as its three arguments.
 */
#include <QTest>

#include "frame/util/modOS.h"

class TestModOS : public QObject {
    Q_OBJECT

private slots:
    void table_data();
    void table();
    void offWindows();
};

void TestModOS::table_data()
{
    QTest::addColumn<int>("platformId");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("Win32s") << 0 << 3 << 10 << 32 << "Win 32";
    QTest::newRow("95") << 1 << 4 << 0 << 95 << "Windows 95";
    QTest::newRow("98") << 1 << 4 << 10 << 98 << "Windows 98";
    QTest::newRow("ME") << 1 << 4 << 90 << 99 << "Windows ME";
    // Under platform 1 the minor number has to match: 4.3 lies between 95 and 98 but is not
    // rounded to either.
    QTest::newRow("9x other") << 1 << 4 << 3 << 0 << "Unknown";
    QTest::newRow("NT 3.51") << 2 << 3 << 51 << 351 << "Windows NT 3.51";
    QTest::newRow("NT 4") << 2 << 4 << 0 << 40 << "Windows NT 4.0";
    QTest::newRow("2000") << 2 << 5 << 0 << 2000 << "Windows 2000";
    QTest::newRow("XP") << 2 << 5 << 1 << 50 << "Windows XP";
    QTest::newRow("2003") << 2 << 5 << 2 << 2003 << "Windows Server 2003 Family";
    QTest::newRow("other 5.x") << 2 << 5 << 3 << 0 << "Unknown";
    // Majors 6 and 10 give code 0 like an unknown system, but with an empty name, so only the name
    // tells the two cases apart.
    QTest::newRow("Vista") << 2 << 6 << 0 << 0 << "";
    QTest::newRow("10") << 2 << 10 << 0 << 0 << "";
    QTest::newRow("NT before 3") << 2 << 2 << 0 << 0 << "Unknown";
    QTest::newRow("other platform") << 3 << 5 << 1 << 0 << "Unknown";
    QTest::newRow("not Windows") << -1 << 0 << 0 << 0 << "Unknown";
}

void TestModOS::table()
{
    QFETCH(int, platformId);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, code);
    QFETCH(QString, name);
    const OSVersionEntry entry = osVersionEntry(platformId, major, minor);
    QCOMPARE(entry.code, code);
    QCOMPARE(entry.name, name);
}

void TestModOS::offWindows()
{
    OSVersionCode = 50; // left from before: must be cleared
    long number = 7;
    QString source = "x", text = "y";
    // An unknown system still counts as success: the call returns true and overwrites the old
    // values in its arguments.
    QVERIFY(GetOSVersion(number, source, text));
    QCOMPARE(OSVersionCode, 0);
    QCOMPARE(OSName, QString("Unknown"));
    QCOMPARE(number, 0L);
    QVERIFY(source.isEmpty());
    QVERIFY(text.isEmpty());
}

QTEST_APPLESS_MAIN(TestModOS)
#include "tst_modOS.moc"
