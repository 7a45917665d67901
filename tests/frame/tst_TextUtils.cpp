#include <QTest>

#include "frame/util/TextUtils.h"

class TestTextUtils : public QObject {
    Q_OBJECT

private slots:
    void replace_data();
    void replace();
    void instrRev_data();
    void instrRev();
    void strip();
    void findString_data();
    void findString();
};

void TestTextUtils::replace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("with");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("compare");
    QTest::addColumn<QString>("expected");
    QTest::newRow("all") << "a\\\\b\\\\c"
                         << "\\\\"
                         << "\\" << 1 << -1 << 0 << "a\\b\\c";
    QTest::newRow("replacement holds the find") << "aXa"
                                                << "a"
                                                << "aa" << 1 << -1 << 0 << "aaXaa";
    QTest::newRow("to nothing") << "xxabxx"
                                << "x"
                                << "" << 1 << -1 << 0 << "ab";
    QTest::newRow("count") << "a-a-a"
                           << "a"
                           << "b" << 1 << 2 << 0 << "b-b-a";
    QTest::newRow("start keeps the part before") << "a-a-a"
                                                 << "a"
                                                 << "b" << 2 << -1 << 0 << "a-b-b";
    QTest::newRow("exact compare") << "Aa"
                                   << "a"
                                   << "b" << 1 << -1 << 0 << "Ab";
    QTest::newRow("ignoring case") << "Aa"
                                   << "a"
                                   << "b" << 1 << -1 << 1 << "bb";
    QTest::newRow("empty find") << "abc"
                                << ""
                                << "x" << 1 << -1 << 0 << "abc";
    QTest::newRow("find equals replacement") << "abc"
                                             << "b"
                                             << "b" << 1 << -1 << 0 << "abc";
    QTest::newRow("not there") << "abc"
                               << "z"
                               << "x" << 1 << -1 << 0 << "abc";
    QTest::newRow("start past the end") << "abc"
                                        << "a"
                                        << "x" << 9 << -1 << 0 << "abc";
}

void TestTextUtils::replace()
{
    QFETCH(QString, text);
    QFETCH(QString, find);
    QFETCH(QString, with);
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(int, compare);
    QFETCH(QString, expected);
    QCOMPARE(Replace(text, find, with, start, count, compare), expected);
}

void TestTextUtils::instrRev_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("compare");
    QTest::addColumn<int>("expected");
    QTest::newRow("last backslash") << "C:\\FS9\\fs9.exe"
                                    << "\\" << -1 << 0 << 7;
    QTest::newRow("from a start") << "C:\\FS9\\fs9.exe"
                                  << "\\" << 6 << 0 << 3;
    QTest::newRow("match ending past start counts") << "abcabc"
                                                    << "bc" << 5 << 0 << 5;
    QTest::newRow("match running past the end") << "abcab"
                                                << "bc" << 5 << 0 << 2;
    QTest::newRow("case") << "ABCabc"
                          << "B" << -1 << 0 << 2;
    QTest::newRow("ignoring case") << "ABCabc"
                                   << "B" << -1 << 1 << 5;
    QTest::newRow("none") << "abc"
                          << "z" << -1 << 0 << 0;
    QTest::newRow("find longer than text") << "ab"
                                           << "abc" << -1 << 0 << 0;
    QTest::newRow("start 0") << "abc"
                             << "a" << 0 << 0 << 0;
    QTest::newRow("start below -1") << "abc"
                                    << "a" << -2 << 0 << 0;
    QTest::newRow("start past the end") << "abc"
                                        << "a" << 4 << 0 << 0;
    QTest::newRow("whole text") << "abc"
                                << "abc" << -1 << 0 << 1;
}

void TestTextUtils::instrRev()
{
    QFETCH(QString, text);
    QFETCH(QString, find);
    QFETCH(int, start);
    QFETCH(int, compare);
    QFETCH(int, expected);
    QCOMPARE(vb5InstrRev(text, find, start, compare), expected);
}

void TestTextUtils::strip()
{
    QString text = "a\"b\"\"c";
    QCOMPARE(Strip(text, "\""), QString("abc"));
    QCOMPARE(text, QString("abc"));
    text = "Aa";
    QCOMPARE(Strip(text, "a"), QString("A"));
}

void TestTextUtils::findString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<int>("expected");
    // items: EGLL, EGKK, egll2, KJFK
    QTest::newRow("prefix from the top") << "egl" << -1 << false << 0;
    QTest::newRow("prefix after a start") << "EGL" << 0 << false << 2;
    QTest::newRow("wraps to the top") << "EGK" << 2 << false << 1;
    QTest::newRow("start item found last") << "KJ" << 3 << false << 3;
    QTest::newRow("exact ignoring case") << "egll" << -1 << true << 0;
    QTest::newRow("exact skips longer items") << "EGLL" << 0 << true << 0;
    QTest::newRow("exact none") << "EGL" << -1 << true << -1;
    QTest::newRow("none") << "LFPG" << -1 << false << -1;
    QTest::newRow("start past the end searches all") << "KJ" << 10 << false << 3;
}

void TestTextUtils::findString()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(bool, exact);
    QFETCH(int, expected);
    const QStringList items { "EGLL", "EGKK", "egll2", "KJFK" };
    QCOMPARE(ListBoxFindString(items, text, start, exact), expected);
    QCOMPARE(ListBoxFindString({}, text, start, exact), -1);
}

QTEST_APPLESS_MAIN(TestTextUtils)
#include "tst_TextUtils.moc"
