// The keys of the kit's buttons: Return, keypad Enter and Space click a focused command button
// once, in a window and in a dialog whose default button is another one; option buttons and check
// boxes take Space only, as on Windows (Enter on them presses a dialog's default button); a text
// box keeps its Enter.

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "frame/kit/ControlArray.h"
#include "frame/kit/Controls.h"

namespace {

// A window (or a dialog with a default button of its own) holding one button of each kind the
// kit makes, a loaded copy of each array template, and a text box.
struct ButtonWindow {
    std::unique_ptr<QWidget> window;
    QPushButton* dialogDefault = nullptr;
    QLineEdit* text = nullptr;
    std::unique_ptr<ControlArray<QPushButton>> commands;
    std::unique_ptr<ControlArray<QRadioButton>> options;

    explicit ButtonWindow(bool dialog)
    {
        window = dialog ? std::make_unique<QDialog>() : std::make_unique<QWidget>();
        window->resize(400, 300);
        QWidget* w = window.get();
        makeButton(w, "Command1", { 150, 150, 1200, 375 }, QStringLiteral("Load"));
        makeOption(w, "Option1", { 150, 600, 1200, 300 }, QStringLiteral("AM"));
        makeCheckBox(w, "Check1", { 150, 1000, 1200, 300 }, QStringLiteral("TNG"));
        text = makeTextBox(w, "Text1", { 150, 1400, 1200, 300 });
        commands = std::make_unique<ControlArray<QPushButton>>(
            QStringLiteral("CmdLeg"), makeButton(w, "CmdLeg", { 1500, 150, 1200, 375 }, QStringLiteral("Leg")));
        commands->load(1)->show();
        options = std::make_unique<ControlArray<QRadioButton>>(
            QStringLiteral("OptPM2"), makeOption(w, "OptPM2", { 1500, 600, 1200, 300 }, QStringLiteral("PM")));
        options->load(1)->show();
        if (dialog) {
            dialogDefault = new QPushButton(QStringLiteral("OK"), w);
            dialogDefault->setObjectName(QStringLiteral("Default"));
            dialogDefault->move(300, 250);
            dialogDefault->setDefault(true);
        }
        window->show();
        window->activateWindow();
    }
};

} // namespace

class TestButtonKeys : public QObject {
    Q_OBJECT

private slots:
    void keysClickTheFocusedButton_data();
    void keysClickTheFocusedButton();
    void heldEnterClicksOnce();
};

void TestButtonKeys::keysClickTheFocusedButton_data()
{
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("clicked"); // the one button clicked, or none

    const Qt::KeyboardModifiers none {}, keypad { Qt::KeypadModifier };
    const struct {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = { { "Return", Qt::Key_Return, none }, { "keypad Enter", Qt::Key_Enter, keypad },
        { "Space", Qt::Key_Space, none } };
    for (const bool dialog : { false, true }) {
        for (const char* button : { "Command1", "Option1", "Check1", "CmdLeg(1)", "OptPM2(1)" }) {
            const bool command = button[0] == 'C' && button[1] != 'h';
            for (const auto& k : keys) {
                const bool space = k.key == Qt::Key_Space;
                const QString clicked = command || space ? QString::fromLatin1(button)
                    : dialog                             ? QStringLiteral("Default")
                                                         : QString();
                QTest::addRow("%s, %s on %s", dialog ? "dialog" : "window", k.name, button)
                    << dialog << QString::fromLatin1(button) << k.key << k.modifiers << clicked;
            }
        }
    }
    QTest::newRow("window, Return in a text box") << false << "Text1" << int(Qt::Key_Return) << none << "";
    QTest::newRow("window, keypad Enter in a text box") << false << "Text1" << int(Qt::Key_Enter) << keypad << "";
}

void TestButtonKeys::keysClickTheFocusedButton()
{
    QFETCH(bool, dialog);
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, clicked);

    ButtonWindow w(dialog);
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    QList<QAbstractButton*> buttons = w.window->findChildren<QAbstractButton*>();
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QAbstractButton* b : std::as_const(buttons))
        spies.push_back(std::make_unique<QSignalSpy>(b, &QAbstractButton::clicked));
    QSignalSpy returns(w.text, &QLineEdit::returnPressed);

    QWidget* target = w.window->findChild<QWidget*>(focused);
    QVERIFY(target);
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);
    // Sent to the focused widget, as the keyboard's keys are.
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key(key), modifiers);

    QStringList clicks;
    for (size_t i = 0; i < spies.size(); ++i)
        for (qsizetype n = 0; n < spies[i]->size(); ++n)
            clicks << buttons[qsizetype(i)]->objectName();
    QCOMPARE(clicks, clicked.isEmpty() ? QStringList() : QStringList { clicked });
    if (target == w.text)
        QCOMPARE(returns.size(), 1);
}

void TestButtonKeys::heldEnterClicksOnce()
{
    // A held key repeats its presses; the button is clicked by the first only.
    ButtonWindow w(false);
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    auto* button = w.window->findChild<QPushButton*>(QStringLiteral("Command1"));
    button->setFocus();
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    for (const bool repeat : { false, true, true }) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeat);
        QApplication::sendEvent(button, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(button, &release);
    QCOMPARE(clicks.size(), 1);
}

QTEST_MAIN(TestButtonKeys)
#include "tst_ButtonKeys.moc"
