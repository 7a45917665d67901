/*
 * Exercises the animated logo and the version box that carries one, against GIF files written into
 * a temporary current folder. Helpers build a small GIF and report which images are shown. The
 * tests call the timer handlers directly instead of waiting, so each step and its new interval can
 * be compared at once. The set of loaded forms, the list of shown messages and GifTotalFrames
 * outlive a single test, so init and cleanup empty the first two around every case.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <memory>

#include "support/AniGifMessages.h"
#include "GifFixture.h"
#include "frame/windows/AniLogo.h"
#include "frame/windows/FrmVersion.h"
#include "frame/kit/ModuleVars.h"
#include "support/CurrentFolder.h"
#include "support/FileBytes.h"

namespace {

// Relative paths land in the temporary current folder, so init has to have run first.
void writeGif(const QString& path, const QList<FixtureFrame>& frames)
{
    QVERIFY(testsupport::writeBytes(path, makeGif(frames)));
}

// Which elements are shown, as "0" / "1" / "01"...
QString shown(const AniLogo& logo)
{
    QString s;
    // The parent window is never shown, so isVisible would be false for every image; isHidden
    // tells what was set on the image itself.
    for (int i = 0; i < logo.Image1.count(); ++i)
        if (!logo.Image1[i]->isHidden())
            s += QString::number(i);
    return s;
}

} // namespace

class TestAniLogo : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stepsThroughTheFrames();
    void zeroDelayStopsOnThatFrame();
    void oneFrameShowsItselfAgain();
    void timer4StopsTheAnimation();
    void missingFileLeavesNoAnimation();
    void stepStaysInsideItsOwnFrames();

    void versionBoxAnimatesAndClosesItself();
    void versionBoxWithoutLogo();

private:
    std::unique_ptr<TemporaryCurrentFolder> m_dir;
    std::unique_ptr<QWidget> m_window;
};

void TestAniLogo::init()
{
    m_dir = std::make_unique<TemporaryCurrentFolder>();
    QVERIFY(m_dir->isValid());
    // Taking the messages empties the list, so a test that compares it sees only its own.
    testsupport::takeShownAniGifMessages();
    m_window = std::make_unique<QWidget>();
    Forms::setOnLastFormGone({});
}

// Forms go first, then the window, then the folder they may have read from.
void TestAniLogo::cleanup()
{
    Forms::unloadAll();
    // Widgets waiting in deleteLater are destroyed only when these events are delivered, and no
    // event loop runs here to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    testsupport::takeShownAniGifMessages();
    m_window.reset();
    m_dir.reset();
}

void TestAniLogo::stepsThroughTheFrames()
{
    // The fifth number of a frame is its delay in hundredths of a second: 30 becomes an interval
    // of 300 ms, 5 becomes 50 and 12 becomes 120.
    writeGif(QStringLiteral("docs/images/animation2.gif"),
        { { 10, 10, 0, 0, 30, 1 }, { 10, 10, 0, 0, 5, 2 }, { 4, 4, 3, 2, 12, 3 } });
    AniLogo logo(m_window.get(), QPoint(5, 6));
    QVERIFY(logo.start());
    QVERIFY(logo.Timer3.isActive());
    QVERIFY(logo.Timer4.isActive());
    QCOMPARE(logo.Timer4.interval(), 4000);
    QCOMPARE(logo.Timer3.interval(), 300);
    QCOMPARE(logo.frameIndex(), 0);
    QCOMPARE(shown(logo), QStringLiteral("0"));

    logo.Timer3_Timer();
    QCOMPARE(logo.frameIndex(), 1);
    QCOMPARE(shown(logo), QStringLiteral("1"));
    QCOMPARE(logo.Timer3.interval(), 50);

    logo.Timer3_Timer();
    QCOMPARE(logo.frameIndex(), 2);
    QCOMPARE(shown(logo), QStringLiteral("2"));
    QCOMPARE(logo.Timer3.interval(), 120);
    // The frame's own offset is added to the logo's place: (5, 6) + (3, 2) = (8, 8).
    QCOMPARE(logo.Image1[2]->pos(), QPoint(8, 8));

    // Past the last frame it starts again at element 0.
    logo.Timer3_Timer();
    QCOMPARE(logo.frameIndex(), 0);
    QCOMPARE(shown(logo), QStringLiteral("0"));
    QCOMPARE(logo.Timer3.interval(), 300);
    QVERIFY(logo.Timer3.isActive());
}

// A delay of 0 ends the animation on that frame. An active QTimer with interval 0 would instead
// fire on every pass of the event loop.
void TestAniLogo::zeroDelayStopsOnThatFrame()
{
    writeGif(QStringLiteral("docs/images/animation2.gif"), { { 10, 10, 0, 0, 30, 1 }, { 10, 10, 0, 0, 0, 2 } });
    AniLogo logo(m_window.get(), QPoint(0, 0));
    QVERIFY(logo.start());
    logo.Timer3_Timer();
    QCOMPARE(logo.frameIndex(), 1);
    QCOMPARE(logo.Timer3.interval(), 0);
    QVERIFY(!logo.Timer3.isActive());
    QCOMPARE(shown(logo), QStringLiteral("1"));
}

void TestAniLogo::oneFrameShowsItselfAgain()
{
    writeGif(QStringLiteral("docs/images/animation2.gif"), { { 10, 10, 0, 0, 20, 1 } });
    AniLogo logo(m_window.get(), QPoint(0, 0));
    QVERIFY(logo.start());
    // Holds the last frame's index, not the number of frames, so a single frame gives 0.
    QCOMPARE(GifTotalFrames, 0);
    logo.Timer3_Timer();
    logo.Timer3_Timer();
    QCOMPARE(logo.frameIndex(), 0);
    QCOMPARE(shown(logo), QStringLiteral("0"));
    QCOMPARE(logo.Timer3.interval(), 200);
    QVERIFY(logo.Timer3.isActive());
}

// Timer4 ends the animation early: both timers stop and the frame reached so far, here 1, stays in
// view.
void TestAniLogo::timer4StopsTheAnimation()
{
    writeGif(QStringLiteral("docs/images/animation2.gif"), { { 10, 10, 0, 0, 30, 1 }, { 10, 10, 0, 0, 30, 2 } });
    AniLogo logo(m_window.get(), QPoint(0, 0));
    QVERIFY(logo.start());
    logo.Timer3_Timer();
    logo.Timer4_Timer();
    QVERIFY(!logo.Timer3.isActive());
    QVERIFY(!logo.Timer4.isActive());
    QCOMPARE(shown(logo), QStringLiteral("1"));
}

void TestAniLogo::missingFileLeavesNoAnimation()
{
    AniLogo logo(m_window.get(), QPoint(0, 0));
    QVERIFY(!logo.start());
    QCOMPARE(testsupport::takeShownAniGifMessages(), QStringList { QStringLiteral("File docs\\images\\animation2.gif not found") });
    QVERIFY(!logo.Timer3.isActive());
    // Only the template image is there; no further element was loaded.
    QCOMPARE(logo.Image1.count(), 1);
}

void TestAniLogo::stepStaysInsideItsOwnFrames()
{
    // GifTotalFrames is shared: another logo may have loaded more frames since.
    writeGif(QStringLiteral("two.gif"), { { 10, 10, 0, 0, 30, 1 }, { 10, 10, 0, 0, 30, 2 } });
    AniLogo logo(m_window.get(), QPoint(0, 0));
    QVERIFY(logo.start(QStringLiteral("two.gif")));
    // With this value as the limit the second step would go on to index 2, which this logo does
    // not have; it must wrap from 1 to 0.
    GifTotalFrames = 5;
    logo.Timer3_Timer();
    logo.Timer3_Timer();
    QCOMPARE(logo.frameIndex(), 0);
    QCOMPARE(shown(logo), QStringLiteral("0"));
}

void TestAniLogo::versionBoxAnimatesAndClosesItself()
{
    QFile logoFile(QStringLiteral(QUENLO_SOURCE_DIR "/resources/program/docs/images/animation2.gif"));
    QVERIFY(logoFile.open(QIODevice::ReadOnly));
    // The copy has to be in place before the box is made, because the logo is loaded during
    // Forms::ref and not by Show.
    QDir().mkpath(QStringLiteral("docs/images"));
    QFile copy(QStringLiteral("docs/images/animation2.gif"));
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.write(logoFile.readAll());
    copy.close();

    FrmVersion* box = Forms::ref<FrmVersion>();
    QVERIFY(box);
    box->Show();
    QVERIFY(testsupport::takeShownAniGifMessages().isEmpty());
    QVERIFY(box->Timer2.isActive());
    QCOMPARE(box->Timer2.interval(), 4000);
    QVERIFY(box->Logo->Timer3.isActive());
    QVERIFY(box->Logo->Image1.count() > 1);
    QCOMPARE(box->Label4->text(), QStringLiteral("build 07-04-06 "));
    QCOMPARE(box->outlineColour(), QColor(0, 0, 255));

    // Unloads the box, so the pointer must not be used after this call.
    box->Timer2_Timer();
    QVERIFY(!Forms::get<FrmVersion>());
}

// A missing logo is reported once while the box is being made, but its closing timer runs all the
// same.
void TestAniLogo::versionBoxWithoutLogo()
{
    FrmVersion* box = Forms::ref<FrmVersion>();
    QVERIFY(box);
    QCOMPARE(testsupport::takeShownAniGifMessages(), QStringList { QStringLiteral("File docs\\images\\animation2.gif not found") });
    QVERIFY(!box->Logo->Timer3.isActive());
    QVERIFY(box->Timer2.isActive());
    box->Timer2_Timer();
    QVERIFY(!Forms::get<FrmVersion>());
}

QTEST_MAIN(TestAniLogo)
#include "tst_AniLogo.moc"
