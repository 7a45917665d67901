// The visualizer's rectangle and location searches as a user drives them: a drag and Get Grid
// Info, a result line picked by the mouse or the keys, Paint All kept under the band, the country, province and city
// choices with the mark of the last airport, and a choice made while a scan runs.
#include <QScrollBar>
#include <QTimer>

#include "support/VisualizerFolder.h"
#include "mapview/geo/MapScale.h"

using namespace visualizertest;

namespace {

// Each line holds code, latitude, longitude and elevation, the first two as degrees*minutes. The
// positions are picked for the drags below: KSEA, KBFI and KNOR round into 47 to 48 N, 123 to 121
// W, while KPDX (46), CYVR and CYYJ (both 49) just miss it.
const QStringList kAirports {
    "KSEA,N47*26.95',W122*18.67',00433",
    "KBFI,N47*31.80',W122*18.12',00021",
    "KPDX,N45*35.33',W122*35.85',00031",
    "KNOR,N48*00.00',W121*00.00',00100", // no database record
    "CYVR,N49*11.63',W123*11.04',00014",
    "CYYJ,N48*38.82',W123*25.56',00063",
    "CYYZ,N43*40.62',W079*37.83',00569",
    "EGLL,N51*28.65',W000*27.68',00083",
    "YSSY,S33*56.77',E151*10.63',00021",
};

// The fields are country, state or province, city, name and code. The order matters, because the
// location lists are expected in record order: Washington before Oregon, KSEA before KBFI.
const QStringList kRecords {
    "Canada|British Columbia|Vancouver|Vancouver Intl|CYVR|",
    "Canada|British Columbia|Victoria|Victoria Intl|CYYJ|",
    "Canada|Ontario|Toronto|Pearson|CYYZ|",
    "United Kingdom|England|London|Heathrow|EGLL|",
    "United States|Washington|Seattle|Seattle Tacoma|KSEA|",
    "United States|Washington|Seattle|Boeing Field|KBFI|",
    "United States|Oregon|Portland|Portland Intl|KPDX|",
    "Australia|New South Wales|Sydney|Kingsford Smith|YSSY|",
};

// A drag from one map point to another, as the map reports it.
void drag(frmMap1* w, QPointF from, QPointF to)
{
    // The map's signals are emitted directly instead of sending mouse events, so a drag can end at
    // a point beyond the picture, such as x = 860.
    emit w->Picture1->pressed(from, Qt::LeftButton);
    emit w->Picture1->moved((from + to) / 2, Qt::LeftButton);
    emit w->Picture1->moved(to, Qt::LeftButton);
    emit w->Picture1->released(to, Qt::LeftButton);
}

QStringList items(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

QStringList items(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

void choose(QComboBox* box, const QString& text)
{
    const int i = box->findText(text);
    QVERIFY2(i >= 0, qPrintable(text));
    box->setCurrentIndex(i);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so it
    // is emitted here to start the search.
    emit box->activated(i);
}

// The airport Go There! would fly to: the code of the ICAO list's line and its latitude line;
// empty while Go There! is off.
QString goThereAirport(frmMap1* w)
{
    // The row is tested before at() below, which needs a valid index.
    if (!w->CmdFlyNow->isEnabled() || w->icaoRow() < 0)
        return QString();
    return w->airports.codes().at(w->icaoRow()) + QLatin1Char(' ') + w->FltLatitudeLine;
}

void clickRow(QListWidget* list, int row)
{
    // An item view takes its mouse events on the viewport, and visualItemRect is in viewport
    // coordinates too. Sent to the list itself, the click would be off by the frame.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

bool hasColour(const QImage& image, QRgb colour)
{
    // The mask drops the alpha byte, so a pixel matches whether or not the image format stores an
    // opaque alpha as qRgb does.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                return true;
    return false;
}

} // namespace

class TestFrmMap1Searches : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerWindows(); }
    // Qt Test calls init before each test function and each data row, so module variables set by
    // one row do not reach the next.
    void init() { resetModuleVars(); }

    void rectangleSearch_data()
    {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("count");
        // x 127 and 131 give -122.85 and -121.05, y 93 and 96 give 48.15 and 46.8, which round to
        // the degrees named here. KNOR is counted but has no record, hence three airports found
        // and two lines.
        const QPointF northWest(127, 93), southEast(131, 96); // 47 to 48 N, 123 to 121 W
        // KBFI comes first here although KSEA stands before it in both the airports and the
        // records.
        const QStringList seattle { "KBFI  is  Boeing Field  at  Seattle  Washington  USA",
            "KSEA  is  Seattle Tacoma  at  Seattle  Washington  USA" };
        QTest::newRow("north-west to south-east")
            << northWest << southEast << seattle << "3 airports found - click to enable Go There!";
        QTest::newRow("south-east to north-west")
            << southEast << northWest << seattle << "3 airports found - click to enable Go There!";
        QTest::newRow("one match, singular")
            << QPointF(395, 80) << QPointF(405, 90)
            << QStringList { "EGLL  is  Heathrow  at  London  England  United Kingdom" }
            << "1 airport found - click to enable Go There!";
        QTest::newRow("the sea") << QPointF(200, 250) << QPointF(220, 270) << QStringList {}
                                 << "splashdown! ... no airports here ";
        // x 720 to 860 is 144 to 207 degrees east, so Sydney at 151 lies inside only while the
        // bound is allowed to pass 180.
        QTest::newRow("beyond the right edge reaches Sydney")
            << QPointF(720, 270) << QPointF(860, 290)
            << QStringList { "YSSY  is  Kingsford Smith  at  Sydney  New South Wales  Australia" }
            << "1 airport found - click to enable Go There!";
    }
    void rectangleSearch()
    {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        VisualizerFolder folder(kAirports, kRecords);
        frmMap1* w = folder.open();
        w->mnuMouse->trigger();
        // The accelerator's cache must exist once the rectangle mode is on, before any drag.
        QVERIFY(QFile::exists(folder.file("Visualizer/ICAOlist.txt")));
        QVERIFY(!w->CmdConvert->isEnabled());
        drag(w, from, to);
        QVERIFY(w->CmdConvert->isEnabled());
        QVERIFY(w->mLat1->isVisible());
        w->CmdConvert->click();
        QTEST(items(w->LstFMatch), "lines");
        QTEST(w->LblSrchCount->text(), "count");
        QVERIFY(w->LblmReady->isVisible());
        // Get Grid Info works once per drag: it is off at first, on after the release and off
        // again after the search.
        QVERIFY(!w->CmdConvert->isEnabled());
        // Only the Sydney row ends past the map's 800 pixels; its label stops at 180 while the
        // search went on to 207.
        if (to.x() > 800)
            QCOMPARE(w->mLong2->text(), QStringLiteral("E 180"));
    }

    void aResultLineChoosesTheAirport()
    {
        VisualizerFolder folder(kAirports, kRecords);
        frmMap1* w = folder.open();
        w->mnuMouse->trigger();
        drag(w, { 127, 93 }, { 131, 96 });
        w->CmdConvert->click();
        // Row 1 of the results is KSEA, which is entry 0 of the airports. The altitude 00433 shows
        // that the line was traced to its own airport and not to the one with the same row number.
        w->LstFMatch->setCurrentRow(1);
        w->LstFMatch_Click();
        QVERIFY(w->CmdFlyNow->isEnabled());
        QCOMPARE(w->FltAltitudeLine, QStringLiteral("Altitude=+00433"));
    }

    // The two searches list the same two airports in opposite order, so first and second swap
    // between the rows.
    void keysPickAResultLine_data()
    {
        QTest::addColumn<bool>("rectangle"); // else the location search
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        const QString degree(QChar(0xB0));
        const QString seattle = "KSEA Latitude=N47" + degree + " 26.95'";
        const QString boeing = "KBFI Latitude=N47" + degree + " 31.80'";
        QTest::newRow("rectangle results") << true << boeing << seattle;
        QTest::newRow("location results") << false << seattle << boeing;
    }
    void keysPickAResultLine()
    {
        QFETCH(bool, rectangle);
        QFETCH(QString, first);
        QFETCH(QString, second);
        VisualizerFolder folder(kAirports, kRecords);
        frmMap1* w = folder.open();
        QListWidget* list = rectangle ? w->LstFMatch : w->LstName;
        if (rectangle) {
            w->mnuMouse->trigger();
            drag(w, { 127, 93 }, { 131, 96 });
            w->CmdConvert->click();
        } else {
            w->mnuName->trigger();
            choose(w->LstCountry, "United States");
            choose(w->LstState, "Washington");
            choose(w->LstCity, "Seattle");
        }
        QCOMPARE(list->count(), 2);

        // Taking the focus gives the list a current row, which nobody chose.
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack, and the test does not depend on the window really being active.
        QApplication::sendEvent(list, &focusIn);
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(goThereAirport(w), QString());
        // Space picks the row that is already current, without moving; the arrow keys below move
        // and pick in one step.
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(goThereAirport(w), first);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(goThereAirport(w), second);
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(goThereAirport(w), first);
        // The mouse picks as before, also the line the keys had picked.
        clickRow(list, 1);
        QCOMPARE(goThereAirport(w), second);
        // Row 1 is already current, so clicking it again changes no selection. Go There! can only
        // come back on if the click itself counts as a pick.
        w->disableGoThere();
        clickRow(list, 1);
        QCOMPARE(goThereAirport(w), second);
    }

    void theRectangleResultsScrollToTheWidestLine()
    {
        // The widest line is neither the first nor the last.
        const QStringList airports { "AAAA,N10*00.00',E010*00.00',00001", "BBBB,N10*00.00',E010*00.00',00001",
            "CCCC,N10*00.00',E010*00.00',00001" };
        const QString wideName = QStringLiteral("Aerodrome Of Many Words And A Very Long Name Indeed, West Wing");
        const QStringList records { "Xland|North|Ax|A|AAAA|", "Xland|North|Bx|" + wideName + "|BBBB|",
            "Xland|North|Cx|C|CCCC|" };
        VisualizerFolder folder(airports, records);
        frmMap1* w = folder.open();
        w->mnuMouse->trigger();
        // The drag covers 7 to 14 degrees north and east, so all three airports at 10 N 10 E are
        // found.
        drag(w, { 415, 170 }, { 430, 185 });
        w->CmdConvert->click();
        QCOMPARE(w->LstFMatch->count(), 3);
        QCOMPARE(w->LstFMatch->item(1)->text(), "BBBB  is  " + wideName + "  at  Bx  North  Xland");
        // Pending layout work must run first, or the scroll bar would still have its old range.
        QCoreApplication::processEvents();
        const int wide = QFontMetrics(w->LstFMatch->font()).horizontalAdvance(w->LstFMatch->item(1)->text());
        // If the line fitted the viewport, the next check would pass with no scrolling at all.
        QVERIFY(wide > w->LstFMatch->viewport()->width());
        QVERIFY2(w->LstFMatch->horizontalScrollBar()->maximum() + w->LstFMatch->viewport()->width() >= wide,
            qPrintable(QString::number(w->LstFMatch->horizontalScrollBar()->maximum())));
    }

    void paintAllStaysUnderTheBand()
    {
        VisualizerFolder folder(kAirports, kRecords);
        frmMap1* w = folder.open();
        w->mnuPaint->trigger();
        w->mnuMouse->trigger();
        // This copy keeps its pixels when the map is drawn on later, so it can be compared with
        // the canvas during the drag. The button is never released, which leaves the band on show.
        const QImage painted = w->Picture1->canvas();
        emit w->Picture1->pressed(QPointF(100, 100), Qt::LeftButton);
        emit w->Picture1->moved(QPointF(300, 300), Qt::LeftButton);
        QVERIFY(hasColour(w->Picture1->canvas(), qRgb(255, 0, 0))); // the dots are still there
        QVERIFY(w->Picture1->canvas() != painted); // and the band is drawn over them
    }

    void canadaAProvinceAndACity()
    {
        VisualizerFolder folder(kAirports, kRecords);
        frmMap1* w = folder.open();
        w->mnuName->trigger();
        QVERIFY(w->LstCountry->isVisible());
        choose(w->LstCountry, "Canada");
        QVERIFY(w->LblProvince->isVisible());
        QCOMPARE(items(w->LstState), QStringList({ "British Columbia", "Ontario" }));
        choose(w->LstState, "British Columbia");
        QCOMPARE(items(w->LstCity), QStringList({ "Vancouver", "Victoria" }));
        choose(w->LstCity, "Victoria");
        QCOMPARE(items(w->LstName), QStringList({ "CYYJ ...... Victoria Intl" }));
        QVERIFY(w->LblNameFlyNow->isVisible());
        // The code, the position and the mark appear as soon as the city is chosen, before a line
        // is clicked.
        QCOMPARE(w->TxtDerivedICAO->text(), QStringLiteral("CYYJ"));
        // 38.82 / 60 = 0.647, cut to two decimals: 48.64, not 48.65.
        QCOMPARE(w->mLat12->text(), QStringLiteral("N 48.64"));
        QVERIFY(hasColour(w->Picture1->canvas(), qRgb(255, 0, 0)));
        // A click on the line keeps the mark and enables Go There!.
        w->LstName->setCurrentRow(0);
        w->LstName_Click();
        QVERIFY(w->CmdFlyNow->isEnabled());
        QVERIFY(hasColour(w->Picture1->canvas(), qRgb(255, 0, 0)));
    }

    void theUnitedStatesAndTheirCache()
    {
        VisualizerFolder folder(kAirports, kRecords);
        frmMap1* w = folder.open();
        w->mnuName->trigger();
        choose(w->LstCountry, "United States");
        QVERIFY(w->LblState->isVisible());
        // The list holds two numbers after the states, and the cache file has the same four lines
        // in the same order, so both are compared with one list.
        const QStringList states { "Washington", "Oregon", "6", "3" };
        QCOMPARE(items(w->LstState), states);
        QStringList cache;
        QVERIFY(platform::readLines(folder.file("Visualizer/USstates.txt"), cache));
        QCOMPARE(cache, states);
        choose(w->LstState, "Washington");
        choose(w->LstCity, "Seattle");
        QCOMPARE(items(w->LstName), QStringList({ "KSEA ...... Seattle Tacoma", "KBFI ...... Boeing Field" }));
        // No record has this text as its state, so the search finds nothing, and the cities of
        // Washington must be gone from the list.
        choose(w->LstState, "6");
        QCOMPARE(w->LstCity->count(), 0);
    }

    void anAirportLineWithoutAPositionGivesTheNotice()
    {
        // The last line added, Boeing Field, has a line that holds no position.
        VisualizerFolder folder(QStringList { "KBFI,N47" }, kRecords);
        frmMap1* w = folder.open();
        w->mnuName->trigger();
        choose(w->LstCountry, "United States");
        choose(w->LstState, "Washington");
        // Emptied just before the choice, so the notice checked below can only come from choosing
        // the city.
        MsgText.clear();
        choose(w->LstCity, "Seattle");
        QCOMPARE(w->TxtDerivedICAO->text(), QStringLiteral("KBFI"));
        QCOMPARE(MsgText, QStringLiteral("This item has invalid information"));
        QCOMPARE(w->LstName->count(), 2); // the list stays usable
        QVERIFY(!w->mLat12->isVisible());
    }

    void aChoiceDuringAScanStopsIt()
    {
        VisualizerFolder folder(kAirports, kRecords);
        frmMap1* w = folder.open();
        w->mnuName->trigger();
        // Chosen while the scan for Canada hands control back for the first time.
        bool duringScan = false;
        // A zero timer fires when events are next processed. choose blocks until the scan is over,
        // so that moment falls inside the scan. The timer must be started before the choice, and
        // the nested choice then runs within the outer one.
        QTimer::singleShot(0, w, [w, &duringScan] {
            duringScan = w->scanRunning();
            choose(w->LstCountry, "Australia");
        });
        choose(w->LstCountry, "Canada");
        // Without this check the test could pass with the second choice made outside a scan, which
        // would prove nothing about stopping one.
        QVERIFY(duringScan);
        QCOMPARE(w->LstCountry->currentText(), QStringLiteral("Australia"));
        // No province of Canada may be left: the stopped scan must add nothing after the new one
        // has filled the list.
        QCOMPARE(items(w->LstState), QStringList({ "New South Wales" }));
        QVERIFY(!w->scanRunning());
    }
};

// The windows are widgets, so these tests need the full QApplication that QTEST_MAIN creates.
QTEST_MAIN(TestFrmMap1Searches)
#include "tst_frmMap1Searches.moc"
