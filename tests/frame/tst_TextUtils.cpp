/*
 * Tests two text helpers: one removes all occurrences of a piece of text, the other finds a list
 * item by its beginning or its whole text, ignoring case. The search starts after the given index,
 * wraps to the top and tries the start item last.
 */
#include <QTest>

#include "frame/util/TextUtils.h"

class TestTextUtils : public QObject {
    Q_OBJECT

private slots:
    void strip();
    void findString_data();
    void findString();
};

void TestTextUtils::strip()
{
    // Strip() changes its argument as well as returning the result, so both are checked.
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
    // From 0 it passes EGKK, the longer egll2 and KJFK, then wraps and finds EGLL at 0.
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
    // An empty list gives -1 for each start in the table, even 10.
    QCOMPARE(ListBoxFindString({}, text, start, exact), -1);
}

QTEST_APPLESS_MAIN(TestTextUtils)
#include "tst_TextUtils.moc"
