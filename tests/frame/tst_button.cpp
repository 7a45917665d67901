#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include "frame/kit/VbColour.h"
#include "frame/kit/button.h"

namespace {

// A window with two buttons and a frame holding a third.
struct Window {
    Window()
    {
        widget = new QWidget;
        widget->resize(300, 120);
        yes = new QPushButton("Yes", widget);
        yes->setGeometry(10, 10, 90, 40);
        no = new QPushButton("No", widget);
        no->setGeometry(110, 10, 90, 40);
        frame = new QGroupBox("Frame", widget);
        frame->setGeometry(10, 60, 200, 55);
        inFrame = new QPushButton("Save", frame);
        inFrame->setGeometry(10, 20, 90, 30);
        // Solid glyphs, so the caption's colour shows in whole pixels.
        QFont font = widget->font();
        font.setPointSize(16);
        font.setBold(true);
        font.setStyleStrategy(QFont::NoAntialias);
        for (QPushButton* b : { yes, no, inFrame })
            b->setFont(font);
    }
    ~Window() { delete widget; }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    QWidget* widget = nullptr;
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    QGroupBox* frame = nullptr;
    QPushButton* inFrame = nullptr;
};

int pixelsOf(QWidget* widget, quint32 colour)
{
    const QImage image = widget->grab().toImage();
    const QRgb wanted = vbColour(colour).rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == wanted)
                ++count;
    return count;
}

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

constexpr quint32 kMagenta = 0xFF00FF; // not a colour any style draws a button in

} // namespace

class TestButton : public QObject {
    Q_OBJECT

private slots:
    void captionDrawnInItsColour();
    void releasingOneButtonGivesTheParentBack();
    void registeringAnewTakesTheParentAgain();
    void newColourRepaintsAtOnce();
    void parentDestroyedDropsItsButtons();
    void frameIsTheParent();
    void refusals();
};

void TestButton::captionDrawnInItsColour()
{
    Window w;
    QCOMPARE(pixelsOf(w.yes, kMagenta), 0);
    QVERIFY(SetButtonForeColor(w.yes, kMagenta));
    QVERIFY(pixelsOf(w.yes, kMagenta) > 0);
    QCOMPARE(pixelsOf(w.no, kMagenta), 0);
    QVERIFY(RemoveButtonColor(w.yes));
    QCOMPARE(pixelsOf(w.yes, kMagenta), 0);
}

void TestButton::releasingOneButtonGivesTheParentBack()
{
    Window w;
    QVERIFY(SetButtonForeColor(w.yes, colours::Green));
    QVERIFY(SetButtonForeColor(w.no, colours::DarkRed));
    QVERIFY(IsParentSubclassed(w.widget));
    QCOMPARE(ShownCaptionColour(w.yes), std::optional<quint32>(colours::Green));
    QCOMPARE(ShownCaptionColour(w.no), std::optional<quint32>(colours::DarkRed));

    QVERIFY(RemoveButtonColor(w.yes));
    QVERIFY(!IsButtonRegistered(ButtonKey(w.yes)));
    QVERIFY(!IsParentSubclassed(w.widget));
    // The other button is still registered but drawn plain.
    QVERIFY(IsButtonRegistered(ButtonKey(w.no)));
    QCOMPARE(ShownCaptionColour(w.no), std::nullopt);

    // Its parent is no longer taken over: its release says so, and it goes all the same.
    QVERIFY(!RemoveButtonColor(w.no));
    QVERIFY(!IsButtonRegistered(ButtonKey(w.no)));
    QVERIFY(!RemoveButtonColor(w.no));
}

void TestButton::registeringAnewTakesTheParentAgain()
{
    Window w;
    QVERIFY(SetButtonForeColor(w.yes, colours::Green));
    QVERIFY(SetButtonForeColor(w.no, colours::DarkRed));
    QVERIFY(RemoveButtonColor(w.yes));

    // A new colour on the still-registered button changes nothing that shows.
    QVERIFY(SetButtonForeColor(w.no, kMagenta));
    QVERIFY(!IsParentSubclassed(w.widget));
    QCOMPARE(ShownCaptionColour(w.no), std::nullopt);
    QCOMPARE(pixelsOf(w.no, kMagenta), 0);

    // Registering a button anew takes the parent over again, for both.
    QVERIFY(SetButtonForeColor(w.yes, colours::Green));
    QVERIFY(IsParentSubclassed(w.widget));
    QCOMPARE(ShownCaptionColour(w.no), std::optional<quint32>(kMagenta));
    QVERIFY(pixelsOf(w.no, kMagenta) > 0);
}

void TestButton::newColourRepaintsAtOnce()
{
    Window w;
    w.widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.widget));
    QVERIFY(SetButtonForeColor(w.yes, colours::Green));
    PaintCounter counter;
    w.yes->installEventFilter(&counter);
    QCoreApplication::processEvents();
    counter.paints = 0;

    QVERIFY(SetButtonForeColor(w.yes, kMagenta));
    QTRY_VERIFY(counter.paints > 0);
    QCOMPARE(ShownCaptionColour(w.yes), std::optional<quint32>(kMagenta));
    QVERIFY(pixelsOf(w.yes, kMagenta) > 0);
}

void TestButton::parentDestroyedDropsItsButtons()
{
    auto* w = new Window;
    QVERIFY(SetButtonForeColor(w->yes, colours::Green));
    QVERIFY(SetButtonForeColor(w->no, colours::DarkRed));
    const QString yes = ButtonKey(w->yes);
    const QString no = ButtonKey(w->no);
    QVERIFY(yes != no);
    delete w;
    QVERIFY(!IsButtonRegistered(yes));
    QVERIFY(!IsButtonRegistered(no));

    // A fresh window's buttons get keys of their own.
    Window again;
    QVERIFY(ButtonKey(again.yes) != yes && ButtonKey(again.yes) != no);
    QVERIFY(SetButtonForeColor(again.yes, colours::Green));
    QVERIFY(IsParentSubclassed(again.widget));
}

void TestButton::frameIsTheParent()
{
    Window w;
    QVERIFY(SetButtonForeColor(w.inFrame, colours::Green));
    QVERIFY(IsParentSubclassed(w.frame));
    QVERIFY(!IsParentSubclassed(w.widget));
    // Releasing a button of the window leaves the frame's alone.
    QVERIFY(SetButtonForeColor(w.yes, colours::Green));
    QVERIFY(RemoveButtonColor(w.yes));
    QCOMPARE(ShownCaptionColour(w.inFrame), std::optional<quint32>(colours::Green));
}

void TestButton::refusals()
{
    QPushButton alone("Alone");
    QVERIFY(!SetButtonForeColor(&alone, colours::Green));
    QVERIFY(!IsButtonRegistered(ButtonKey(&alone)));
    QVERIFY(!RemoveButtonColor(&alone));
    QVERIFY(!SetButtonForeColor(nullptr, colours::Green));
    QVERIFY(!RemoveButtonColor(nullptr));
}

QTEST_MAIN(TestButton)
#include "tst_button.moc"
