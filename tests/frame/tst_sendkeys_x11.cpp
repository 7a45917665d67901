#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "support/X11TestMain.h"
#include "frame/util/cSendKeys.h"
#include "platform/Keys.h"

// The real key events (XTest) into a window of this process.
class TestSendKeysX11 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void typesIntoTheActiveWindow_data();
    void typesIntoTheActiveWindow();
};

void TestSendKeysX11::initTestCase()
{
    QString why;
    if (!platform::keyEvents().available(&why))
        QFAIL(qPrintable(QStringLiteral("key events unavailable: ") + why));
}

void TestSendKeysX11::typesIntoTheActiveWindow_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("typed");
    QTest::newRow("shift group, then a plain key") << "+(ab)c"
                                                   << "ABc";
    QTest::newRow("tapped modifier leaves the next key alone") << "+a"
                                                               << "a";
    QTest::newRow("named keys and counts") << "xyz{LEFT 2}{BS}{END}1"
                                           << "yz1";
}

void TestSendKeysX11::typesIntoTheActiveWindow()
{
    QFETCH(QString, keys);
    QFETCH(QString, typed);

    QLineEdit edit;
    edit.setWindowTitle(QStringLiteral("keys"));
    edit.resize(200, 30);
    edit.show();
    edit.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    edit.setFocus();

    cSendKeys sender;
    sender.SendKeys(keys);
    QTRY_COMPARE(edit.text(), typed);
    // No modifier is left held for the next string.
    QCOMPARE(QGuiApplication::queryKeyboardModifiers(), Qt::NoModifier);
}

QUENLO_X11_TEST_MAIN(TestSendKeysX11)
#include "tst_sendkeys_x11.moc"
