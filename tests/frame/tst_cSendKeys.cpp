#include <QTest>

#include "frame/util/cSendKeys.h"
#include "platform/fakes/Fakes.h"

// Key traces: +n key down, -n key up, by virtual-key code.
// 16 Shift, 17 Ctrl, 18 Alt, 13 Enter, 37 Left, 115 F4, 65.. letters, 221 "}".

class TestSendKeys : public QObject {
    Q_OBJECT

private slots:
    void sendsKeyStrings_data();
    void sendsKeyStrings();
    void stopsOnBadStrings_data();
    void stopsOnBadStrings();
    void failsWhenKeysCannotBeSent();
    void helpers();
};

void TestSendKeys::sendsKeyStrings_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("trace");

    QTest::newRow("Alt+C") << "%({c})"
                           << "+18 +67 -67 -18";
    QTest::newRow("Alt+F4") << "%({F4})"
                            << "+18 +115 -115 -18";
    QTest::newRow("shift group") << "+(ab)"
                                 << "+16 +65 -65 +66 -66 -16";
    QTest::newRow("modifier outside a group is only tapped") << "%c"
                                                             << "+18 -18 +67 -67";
    QTest::newRow("tilde outside braces is Ctrl") << "~(a)"
                                                  << "+17 +65 -65 -17";
    QTest::newRow("count") << "{LEFT 3}"
                           << "+37 -37 +37 -37 +37 -37";
    QTest::newRow("count zero") << "{LEFT 0}a"
                                << "+65 -65";
    QTest::newRow("ENTER") << "{ENTER}"
                           << "+13 -13";
    QTest::newRow("names ignore case") << "{enter}"
                                       << "+13 -13";
    QTest::newRow("tilde in braces is Enter") << "{~}"
                                              << "+13 -13";
    QTest::newRow("unknown name takes its first character") << "{FOO}"
                                                            << "+70 -70";
    QTest::newRow("closing brace as a key") << "{}}"
                                            << "+221 -221";
    QTest::newRow("capital and small letter are one key") << "Aa"
                                                          << "+65 -65 +65 -65";
    QTest::newRow("nested groups") << "+(a~(b))"
                                   << "+16 +65 -65 +17 +66 -66 -17 -16";
    QTest::newRow("empty string") << ""
                                  << "";
}

void TestSendKeys::sendsKeyStrings()
{
    QFETCH(QString, keys);
    QFETCH(QString, trace);
    platform::FakeKeyEvents fake;
    cSendKeys sender;
    try {
        sender.SendKeys(keys, true);
    } catch (const SendKeysError& e) {
        QFAIL(qPrintable(QStringLiteral("unexpected error: ") + e.text()));
    }
    QCOMPARE(fake.trace(), trace);
}

void TestSendKeys::stopsOnBadStrings_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("trace"); // what was sent before the stop, and the releases
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("number");

    const int grammar = cSendKeys::kInvalidCommand;
    QTest::newRow("repetitions not numeric")
        << "{LEFT x}"
        << ""
        << "Invalid sendkeys command; key repetitions 'x' is invalid near position 9" << grammar;
    QTest::newRow("repetitions past the range of a count")
        << "{a 1e12}"
        << ""
        << "Invalid sendkeys command; key repetitions '1e12' is invalid near position 9" << grammar;
    QTest::newRow("group left open") << "%(c"
                                     << "+18 +67 -67 -18"
                                     << "Invalid sendkeys command: more open brackets than close brackets." << grammar;
    QTest::newRow("unmatched )") << "a)"
                                 << "+65 -65"
                                 << "Invalid sendkeys command: unmatched ) at position 2" << grammar;
    QTest::newRow("lone {") << "{"
                            << ""
                            << "Invalid sendkeys command; opening { without content or closing } at position 1"
                            << grammar;
    QTest::newRow("{ and one character") << "{x"
                                         << ""
                                         << "Invalid sendkeys command; opening { without content or closing } at "
                                            "position 1"
                                         << grammar;
    QTest::newRow("{ without closing") << "{ab"
                                       << ""
                                       << "Invalid sendkeys command; opening { without closing } at position 1"
                                       << grammar;
    QTest::newRow("position counts from the start") << "ab{"
                                                    << "+65 -65 +66 -66"
                                                    << "Invalid sendkeys command; opening { without content or "
                                                       "closing } at position 3"
                                                    << grammar;
    // Held modifiers are released most recent first.
    QTest::newRow("two groups left open")
        << "+(~(a"
        << "+16 +17 +65 -65 -17 -16"
        << "Invalid sendkeys command: more open brackets than close brackets." << grammar;
    QTest::newRow("key without a code inside a group") << QStringLiteral("+(a\u20AC)") << "+16 +65 -65 -16"
                                                       << QStringLiteral("Key \u20AC could not be interpreted.") << 9;
    QTest::newRow("named key without a code")
        << QStringLiteral("%({\u20AC 2})") << "+18 -18" << QStringLiteral("Key \u20AC could not be interpreted.") << 9;
}

void TestSendKeys::stopsOnBadStrings()
{
    QFETCH(QString, keys);
    QFETCH(QString, trace);
    QFETCH(QString, message);
    QFETCH(int, number);
    platform::FakeKeyEvents fake;
    cSendKeys sender;
    try {
        sender.SendKeys(keys);
        QFAIL("no error raised");
    } catch (const SendKeysError& e) {
        QCOMPARE(e.text(), message);
        QCOMPARE(e.number(), number);
        QCOMPARE(e.source(), QStringLiteral("frame_tst_cSendKeys.cSendKeys"));
    }
    QCOMPARE(fake.trace(), trace);

    // The next string starts with no modifier held.
    fake.clear();
    sender.SendKeys(QStringLiteral("b"));
    QCOMPARE(fake.trace(), QStringLiteral("+66 -66"));
}

void TestSendKeys::failsWhenKeysCannotBeSent()
{
    // Without a display the keys go nowhere; that must not pass for a sent string.
    platform::FakeKeyEvents fake;
    fake.isAvailable = false;
    cSendKeys sender;
    try {
        sender.SendKeys(QStringLiteral("%({c})"));
        QFAIL("no error raised");
    } catch (const SendKeysError& e) {
        QCOMPARE(e.number(), cSendKeys::kEventsUnavailable);
        QVERIFY(e.text().contains(fake.unavailableError));
    }
}

void TestSendKeys::helpers()
{
    platform::FakeKeyEvents fake;
    cSendKeys sender;
    QCOMPARE(cSendKeys::NextChar(QStringLiteral("%(c)"), 1, 4), QStringLiteral("("));
    QCOMPARE(cSendKeys::NextChar(QStringLiteral("%(c)"), 4, 4), QString());
    QCOMPARE(sender.KeyCode(QStringLiteral("A")), 65);
    QCOMPARE(sender.KeyCode(QStringLiteral("a")), 65);
    QCOMPARE(sender.KeyCode(QString()), 0);
    sender.KeyPress(QStringLiteral("pgdn"), 2);
    QCOMPARE(fake.trace(), QStringLiteral("+34 -34 +34 -34"));
}

QTEST_MAIN(TestSendKeys)
#include "tst_cSendKeys.moc"
