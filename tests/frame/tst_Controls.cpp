/*
 * Checks the kit's functions that build controls from twips, colour numbers and fonts, and the
 * layout of a menu bar above its client area. Colours are checked both as plain numbers and as
 * system numbers looked up in the application palette; the factories are checked for name, parent,
 * geometry, font and colour. Further tests step controls in twips, load copies of a factory-made
 * template and resize a window with a menu. Fonts and the palette belong to the whole application,
 * so what one test changes there is seen by the next.
 */
#include <QApplication>
#include <QMenuBar>
#include <QResizeEvent>
#include <QStringListModel>
#include <QTest>

#include "frame/kit/ControlArray.h"
#include "frame/kit/Controls.h"
#include "frame/kit/Form.h"
#include "frame/kit/VbColour.h"
#include "frame/kit/button.h"

// A window that lays out its client's controls on every resize, as the text editor does.
class ResizingWindow : public QWidget {
public:
    QWidget* client = nullptr;
    // The client's size at the moment the window's own resize handler ran, not its present size.
    // If the client were laid out only after that handler, this would hold the size from before
    // the resize.
    QSize clientSeen;

protected:
    void resizeEvent(QResizeEvent*) override
    {
        if (client)
            clientSeen = client->size();
    }
};

class TestControls : public QObject {
    Q_OBJECT
private slots:
    void windowsFontsTakenWhereTheSystemLacksThem()
    {
        // A folder without the fonts adds nothing.
        QTemporaryDir empty;
        // The result lists what was added, so empty means that nothing was.
        QVERIFY(addWindowsFonts({ empty.path() }).isEmpty());
        const QString folder = QStringLiteral("/usr/share/wine/fonts");
        if (!QFileInfo::exists(folder + QStringLiteral("/tahoma.ttf")))
            QSKIP("wine's fonts (fonts-wine) are not installed here");
        // The result is not compared here, since a system that already has these families adds
        // nothing.
        addWindowsFonts({ folder });
        QCOMPARE(QFontInfo(tahoma(8)).family(), QStringLiteral("Tahoma"));
        QCOMPARE(QFontInfo(tahoma(8, true)).bold(), true);
        // A second call adds nothing: the families are there now.
        QVERIFY(addWindowsFonts({ folder }).isEmpty());
    }
    // A plain number holds red in its low byte, then green, then blue: &H6C676D is blue 6C, green
    // 67, red 6D, the reverse of the usual RRGGBB. Numbers with the top bit set name a system
    // colour instead.
    void colourNumbers_data()
    {
        QTest::addColumn<quint32>("number");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("green &H8000") << quint32(0x8000) << QColor(0, 0x80, 0);
        QTest::newRow("blue &HFF0000") << quint32(0xFF0000) << QColor(0, 0, 0xFF);
        QTest::newRow("red in the low byte &HFF") << quint32(0xFF) << QColor(0xFF, 0, 0);
        QTest::newRow("mixed &H6C676D") << quint32(0x6C676D) << QColor(0x6D, 0x67, 0x6C);
        QTest::newRow("white") << quint32(0xFFFFFF) << QColor(Qt::white);
        QTest::newRow("black") << quint32(0) << QColor(Qt::black);
        // The expected system colours are read from the running palette, so the rows hold under
        // any desktop theme.
        const QPalette palette = QApplication::palette();
        QTest::newRow("text box back &H80000005") << quint32(0x80000005) << palette.color(QPalette::Base);
        QTest::newRow("window text &H80000008") << quint32(0x80000008) << palette.color(QPalette::Text);
        QTest::newRow("button face &H8000000F") << quint32(0x8000000F) << palette.color(QPalette::Window);
        QTest::newRow("button text &H80000012") << quint32(0x80000012) << palette.color(QPalette::ButtonText);
        QTest::newRow("highlight &H8000000D") << quint32(0x8000000D) << palette.color(QPalette::Highlight);
        QTest::newRow("grey text &H80000011")
            << quint32(0x80000011) << palette.color(QPalette::Disabled, QPalette::Text);
        QTest::newRow("tip back &H80000018") << quint32(0x80000018) << palette.color(QPalette::ToolTipBase);
        // No palette role: the classic desktop colour.
        QTest::newRow("desktop &H80000001") << quint32(0x80000001) << QColor(Qt::black);
        QTest::newRow("active title &H80000002") << quint32(0x80000002) << QColor(0x99, 0xB4, 0xD1);
        // A system number that is not known gives black, not an error.
        QTest::newRow("unknown system colour") << quint32(0x80000040) << QColor(Qt::black);
    }

    void colourNumbers()
    {
        QFETCH(quint32, number);
        QFETCH(QColor, expected);
        QCOMPARE(vbColour(number), expected);
        // Only plain numbers can be turned back. Different system numbers may give one colour, as
        // &H80000001 and &H80000040 are both black, so the colour alone does not tell the number.
        if (!isSystemColour(number))
            QCOMPARE(colourNumber(vbColour(number)), number);
    }

    // The palette is looked up on each call and not remembered, so a change of theme shows in the
    // next colour asked for.
    void systemColourFollowsThePalette()
    {
        const QPalette old = QApplication::palette();
        QPalette changed = old;
        changed.setColor(QPalette::Base, QColor(1, 2, 3));
        QApplication::setPalette(changed);
        QCOMPARE(vbColour(colours::WindowBackground), QColor(1, 2, 3));
        // The palette is shared by the whole application, and later tests compare against it.
        QApplication::setPalette(old);
    }

    void factoriesPlaceNameAndColour()
    {
        QWidget window;
        // Set before the controls are made, because the text box below is given no font and must
        // show this one.
        window.setFont(tahoma());
        QLabel* label = makeLabel(&window, "Label2", { 120, 150, 3690, 700 }, QStringLiteral("Delete?"),
            { .font = tahoma(9.75, false, true),
                .fore = colours::DarkRed,
                .alignment = Qt::AlignCenter,
                .wordWrap = true });
        QCOMPARE(label->objectName(), QStringLiteral("Label2"));
        QCOMPARE(label->parentWidget(), &window);
        // Each value rounded to pixels on its own: 150 twips 10 pixels, 3690 246, 700 47.
        QCOMPARE(label->geometry(), QRect(8, 10, 246, 47));
        QCOMPARE(label->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(label->font().pointSizeF(), 9.75);
        QVERIFY(label->font().italic());
        QVERIFY(!label->font().bold());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0xC0, 0, 0));
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        QVERIFY(label->wordWrap());
        QVERIFY(!label->autoFillBackground()); // no back colour: transparent
        QCOMPARE(label->text(), QStringLiteral("Delete?"));

        // A control without its own font takes the window's.
        QLineEdit* text = makeTextBox(&window, QStringLiteral("TxtFileName"), { 360, 600, 2160, 315 },
            QStringLiteral("plan"), { .back = colours::WindowBackground });
        QCOMPARE(text->font(), tahoma());
        // 15 twips make a pixel: 360, 600, 2160 and 315 become 24, 40, 144 and 21.
        QCOMPARE(text->geometry(), QRect(24, 40, 144, 21));
        QVERIFY(text->autoFillBackground());
        // A system colour as background has to come out as the palette's own Base, not as a fixed
        // white.
        QCOMPARE(text->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));

        QPushButton* yes = makeButton(&window, "Command1", { 240, 1080, 735, 345 }, QStringLiteral("Yes"),
            { .font = tahoma(8, true), .fore = colours::Green });
        QVERIFY(yes->font().bold());
        QCOMPARE(ShownCaptionColour(yes), std::optional<quint32>(colours::Green));
        RemoveButtonColor(yes);

        QGroupBox* frame = makeFrame(&window, "Frame1", { 0, 0, 3000, 3000 }, QStringLiteral("Leg 1"));
        QRadioButton* option
            = makeOption(frame, "Option1", { 150, 300, 1000, 255 }, QStringLiteral("IFR"), { .fore = colours::Blue });
        QCOMPARE(option->parentWidget(), frame);
        QCOMPARE(option->palette().color(QPalette::WindowText), QColor(0, 0, 0xFF));
        QCheckBox* check = makeCheckBox(frame, "Check1", { 150, 600, 1000, 255 }, QStringLiteral("Daily"));
        QCOMPARE(check->text(), QStringLiteral("Daily"));

        QComboBox* list = makeCombo(&window, "Combo1", { 0, 0, 1500, 315 }, ComboStyle::DropdownList);
        QVERIFY(!list->isEditable());
        // Without a style the combo is editable; a pure list has to be asked for.
        QVERIFY(makeCombo(&window, "Combo2", { 0, 0, 1500, 315 })->isEditable());

        QStringListModel codes({ QStringLiteral("KSEA") });
        QListView* view = makeListView(&window, "List2", { 0, 0, 1500, 1500 }, &codes);
        // The view uses the given model itself, so the model has to outlive its use by the view.
        QCOMPARE(view->model(), &codes);
    }

    // A step of 310 twips is 20.67 pixels. Stepping from rounded pixels, the tops would run 138,
    // 159, 180, 201, while the exact third one is 2075 + 930 = 3005 twips, or 200 pixels. So
    // twipsOf must return the twips that placeTwips was given, not the pixels converted back.
    void steppingInTwipsDoesNotDrift()
    {
        QWidget window;
        ControlArray<QPushButton> legs(
            QStringLiteral("CmdLeg"), makeButton(&window, "CmdLeg", { 9000, 2075, 615, 255 }, QStringLiteral("1")));
        for (int i = 1; i <= 6; ++i) {
            QPushButton* leg = legs.load(i);
            Twips place = twipsOf(&legs[i - 1]);
            place.top += 310;
            placeTwips(leg, place);
            // From the exact twips, not from pixels rounded on every step.
            QCOMPARE(twipsOf(leg), (Twips { 9000, 2075 + 310 * i, 615, 255 }));
            QCOMPARE(leg->y(), twipsToPixels(2075 + 310 * i));
        }
        // Moved by other means: its pixels count.
        legs[2].move(10, 20);
        // The remembered twips no longer match the widget's place, so they are worked out from its
        // pixels: 10 and 20 become 150 and 300. The size of 41 by 17 pixels gives 615 and 255
        // again.
        QCOMPARE(twipsOf(&legs[2]), (Twips { 150, 300, 615, 255 }));
    }

    // The look set by a factory must survive load: font, both colours and place. The fill flag
    // counts as well, since without it the copy would carry the back colour in its palette but not
    // paint it.
    void aTemplateMadeByTheFactoriesLoadsItsLook()
    {
        QWidget window;
        ControlArray<QLabel> labels(QStringLiteral("LblLeg"),
            makeLabel(&window, "LblLeg", { 150, 150, 1500, 300 }, QStringLiteral("Leg"),
                { .font = tahoma(12, true), .fore = colours::Green, .back = colours::White }));
        QLabel* copy = labels.load(1);
        QCOMPARE(copy->font(), tahoma(12, true));
        QCOMPARE(copy->palette().color(QPalette::WindowText), vbColour(colours::Green));
        QCOMPARE(copy->palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(copy->autoFillBackground());
        QCOMPARE(copy->geometry(), QRect(10, 10, 100, 20));
    }

    // The bar across the top, the client filling the rest, and both following the window, so
    // that the window's own resize handler already finds the client at its new size.
    void aMenuBarLiesOverTheClientArea()
    {
        ResizingWindow window;
        window.resize(600, 400);
        QMenuBar* bar = makeMenuBar(&window);
        bar->addAction(QStringLiteral("&Docs"));
        window.client = new QWidget(&window);
        placeMenuBar(&window, bar, window.client);
        // A native bar may be drawn outside the window, and would then take no height from the
        // client area.
        QVERIFY(!bar->isNativeMenuBar());
        // The height comes from the bar's size hint, so the menu is filled before the bar is
        // placed.
        const int barHeight = bar->sizeHint().height();
        QVERIFY(barHeight > 0);
        QCOMPARE(bar->geometry(), QRect(0, 0, 600, barHeight));
        QCOMPARE(window.client->geometry(), QRect(0, barHeight, 600, 400 - barHeight));

        // A hidden widget gets its resize event only once it is shown, so the window is shown
        // before the new size is set.
        window.show();
        window.resize(700, 500);
        // The resize may arrive through the event loop, so the check is repeated until it holds or
        // times out.
        QTRY_COMPARE(window.clientSeen, QSize(700, 500 - barHeight));
        QCOMPARE(bar->geometry(), QRect(0, 0, 700, barHeight));
        QCOMPARE(window.client->geometry(), QRect(0, barHeight, 700, 500 - barHeight));
    }
};

QTEST_MAIN(TestControls)
#include "tst_Controls.moc"
