// The visualizer on a real X server with the demo's airport list and database: a new user finds
// KSEA and paints every airport, and the screen shows a world map with the dots on land. The
// screenshot is kept in the test's folder, and copied to QUENLO_SCREENSHOT_DIR when that is set.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include "support/X11TestMain.h"
#include "frame/windows/FrameForms.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/VbColour.h"
#include "mapview/MapviewForms.h"
#include "mapview/geo/MapScale.h"
#include "mapview/visualizer/frmMap1.h"
#include "support/CurrentFolder.h"

class TestFrmMap1X11 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        registerFrameForms();
        registerMapviewForms();
        m_program = std::make_unique<TemporaryCurrentFolder>();
        QVERIFY(m_program->isValid());
        const QString demo = QStringLiteral(QUENLO_SOURCE_DIR "/resources/demo");
        QVERIFY(QDir().mkpath(m_program->filePath(QStringLiteral("TXT_MyPlans"))));
        QVERIFY(QFile::copy(demo + QStringLiteral("/TXT_MyPlans/Airports.txt"),
            m_program->filePath(QStringLiteral("TXT_MyPlans/Airports.txt"))));
        QVERIFY(QFile::copy(demo + QStringLiteral("/QL.ql"), m_program->filePath(QStringLiteral("QL.ql"))));
    }

    void cleanupTestCase()
    {
        Forms::setOnLastFormGone({});
        UnloadAllForms();
        m_program.reset();
    }

    void findKseaAndPaintAll()
    {
        auto* map = qobject_cast<frmMap1*>(Forms::show(QString::fromLatin1(WindowNames::frmMap1)));
        QVERIFY(map);
        QVERIFY(QTest::qWaitForWindowExposed(map));
        // The loaders run from their timers after the window has painted.
        QTRY_VERIFY_WITH_TIMEOUT(map->mnuReturn->isEnabled(), 20000);
        QVERIFY(map->HasDatabase);
        QVERIFY(map->LstDepartModel.rowCount() > 4000);

        map->activateWindow();
        map->TxtSrch1->setFocus();
        QTest::keyClicks(map->TxtSrch1, QStringLiteral("ksea"));
        QCOMPARE(map->airports.codes().at(map->icaoRow()), QStringLiteral("KSEA"));
        QCOMPARE(map->TxtC->text(), QStringLiteral("Seattle"));
        QCOMPARE(map->TxtA->text(), QStringLiteral("USA"));
        QVERIFY(map->CmdFlyNow->isEnabled());
        QTest::qWait(100);
        keepScreenshot(map, QStringLiteral("visualizer-ksea.png"));
        // Every item of the menu bar is on the bar, Return at its end.
        QVERIFY(map->menuBar->actionGeometry(map->mnuReturn).right() <= map->menuBar->width());
        QVERIFY(!map->menuBar->actionGeometry(map->mnuReturn).isEmpty());

        map->mnuPaint_Click();
        QTest::qWait(200);
        const QImage shot = keepScreenshot(map, QStringLiteral("visualizer-paint-all.png"));
        QVERIFY(!shot.isNull());

        // Where the map lies in the screenshot, and what the picture holds under each dot.
        const QPoint origin = map->Picture1->mapTo(map, QPoint(0, 0)) * map->devicePixelRatio();
        const QImage picture
            = QImage(QStringLiteral(":/visualizer/worldmap.png")).convertToFormat(QImage::Format_RGB32);
        const QRgb water = picture.pixel(400, 240); // the Atlantic at the equator
        const QRgb red = vbColour(colours::Red).rgb();
        int dots = 0;
        int shown = 0;
        int onLand = 0;
        for (const QString& line : map->airports.lines()) {
            const QPoint p = mapscale::paintPoint(cutAirportLine(line)).toPoint();
            if (!QRect(0, 0, 800, 400).contains(p))
                continue;
            ++dots;
            shown += shot.pixel(origin + p) == red;
            // Land or coast: some picture pixel near the dot is not open water.
            bool land = false;
            for (int dy = -2; dy <= 2 && !land; ++dy)
                for (int dx = -2; dx <= 2 && !land; ++dx) {
                    const QPoint q = p + QPoint(dx, dy);
                    land = QRect(0, 0, 800, 400).contains(q) && picture.pixel(q) != water;
                }
            onLand += land;
        }
        QVERIFY(dots > 4000);
        QVERIFY2(shown == dots, qPrintable(QStringLiteral("%1 of %2 dots on the screen").arg(shown).arg(dots)));
        QVERIFY2(onLand >= dots * 97 / 100, qPrintable(QStringLiteral("%1 of %2 dots on land").arg(onLand).arg(dots)));
        // The rest of the map is still the world map: most of the screen's map is water or land.
        int mapPixels = 0;
        for (int y = 0; y < 400; y += 4)
            for (int x = 0; x < 800; x += 4)
                mapPixels += shot.pixel(origin + QPoint(x, y)) == picture.pixel(x, y);
        QVERIFY(mapPixels > 200 * 100 * 9 / 10);
    }

private:
    QImage keepScreenshot(QWidget* window, const QString& name)
    {
        const QImage shot
            = window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        shot.save(m_program->filePath(name));
        const QByteArray keep = qgetenv("QUENLO_SCREENSHOT_DIR");
        if (!keep.isEmpty())
            shot.save(QDir(QString::fromLocal8Bit(keep)).filePath(name));
        return shot;
    }

    std::unique_ptr<TemporaryCurrentFolder> m_program;
};

QUENLO_X11_TEST_MAIN(TestFrmMap1X11)
#include "tst_frmMap1_x11.moc"
