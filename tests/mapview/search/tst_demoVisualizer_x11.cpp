// A new user in the demo's visualizer, on a real X server: drags a rectangle over the north-west
// of the United States and finds KSEA, chooses Canada, a province and a city and sees its
// airports, and presses Go There!, which opens the flight through its association (a fake here).
#include <QTimer>

#include "support/X11TestMain.h"
#include "support/VisualizerFolder.h"
#include "mapview/gothere/GoThere.h"
#include "platform/fakes/Fakes.h"
#include "platform/Shell.h"
#include "frame/util/Simulator.h"

using namespace visualizertest;

namespace {

QStringList demoLines(const QString& relative)
{
    QFile file(QStringLiteral(QUENLO_SOURCE_DIR "/resources/demo/") + relative);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).replaceInStrings("\r", "");
}

void choose(QComboBox* box, const QString& text)
{
    const int i = box->findText(text);
    QVERIFY2(i >= 0, qPrintable(text));
    box->setCurrentIndex(i);
    emit box->activated(i);
}

int rowStartingWith(const QListWidget* list, const QString& start)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().startsWith(start))
            return i;
    return -1;
}

} // namespace

class TestDemoVisualizer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerWindows(); }

    void newUser()
    {
        VisualizerFolder folder(demoLines("TXT_MyPlans/Airports.txt"), {});
        QVERIFY(QFile::copy(QStringLiteral(QUENLO_SOURCE_DIR "/resources/demo/QL.ql"), folder.file("QL.ql")));
        QVERIFY(QDir(folder.path()).mkpath("FS9"));
        const QString saved = folder.file("FS9/Previous flight.FLT");
        QVERIFY(platform::writeLines(saved, demoLines("FS9/Previous flight.FLT")));
        QVERIFY(gothere::writeStoredFlight(folder.path(), saved));
        platform::FakeDriveRoots noDrives;
        platform::FakeAssociationOpener opener;

        frmMap1* w = folder.open();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(w->HasDatabase);

        // The north-west of the United States: 49 N 125 W to 46 N 120 W.
        w->mnuMouse->trigger();
        QTest::mousePress(w->Picture1, Qt::LeftButton, {}, QPoint(122, 91));
        QTest::mouseMove(w->Picture1, QPoint(128, 95));
        QTest::mouseMove(w->Picture1, QPoint(133, 98));
        QTest::mouseRelease(w->Picture1, Qt::LeftButton, {}, QPoint(133, 98));
        QCOMPARE(w->mLat1->text().left(4), QStringLiteral("N 49"));
        QVERIFY(w->CmdConvert->isEnabled());
        QTest::mouseClick(w->CmdConvert, Qt::LeftButton);
        const int seattle = rowStartingWith(w->LstFMatch, "KSEA  is  ");
        QVERIFY2(seattle >= 0, qPrintable(w->LblSrchCount->text()));
        QVERIFY(w->LblSrchCount->text().endsWith(" airports found - click to enable Go There!"));

        // Canada, a province and a city.
        w->mnuName->trigger();
        choose(w->LstCountry, "Canada");
        QVERIFY(w->LstState->isVisible());
        choose(w->LstState, "British Columbia");
        QVERIFY(w->LstCity->isVisible());
        choose(w->LstCity, "Vancouver");
        QVERIFY(w->LstName->isVisible());
        QVERIFY(rowStartingWith(w->LstName, "CYVR ...... Vancouver International Airport") >= 0);

        // Back to the rectangle's result, and Go There!.
        w->mnuMouse->trigger();
        QTest::mousePress(w->Picture1, Qt::LeftButton, {}, QPoint(122, 91));
        QTest::mouseMove(w->Picture1, QPoint(133, 98));
        QTest::mouseRelease(w->Picture1, Qt::LeftButton, {}, QPoint(133, 98));
        QTest::mouseClick(w->CmdConvert, Qt::LeftButton);
        const int row = rowStartingWith(w->LstFMatch, "KSEA  is  ");
        QVERIFY(row >= 0);
        QListWidgetItem* item = w->LstFMatch->item(row);
        w->LstFMatch->scrollToItem(item);
        QTest::mouseClick(w->LstFMatch->viewport(), Qt::LeftButton, {}, w->LstFMatch->visualItemRect(item).center());
        QTRY_VERIFY(w->CmdFlyNow->isEnabled());
        QTest::mouseClick(w->CmdFlyNow, Qt::LeftButton);
        QCOMPARE(opener.opened.size(), 1);
        QStringList flight;
        QVERIFY(platform::readLines(opener.opened.first(), flight));
        QVERIFY(flight.contains("Title= Airport KSEA"));
        QVERIFY(flight.contains(QStringLiteral("Latitude=N47%1 26.95'").arg(QChar(0xB0))));
    }

private:
    // Another copy of the stand-in simulator on this machine must not hold Go There! up.
    platform::FakeProcessTable m_processes { { QStringLiteral("init") } };
};

QUENLO_X11_TEST_MAIN(TestDemoVisualizer)
#include "tst_demoVisualizer_x11.moc"
