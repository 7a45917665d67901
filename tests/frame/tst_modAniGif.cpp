/*
 * Exercises cutting an animated GIF into single-frame GIFs and loading those pieces into an array
 * of labels. cutGifFrames works on bytes alone and returns a status. LoadAniGif takes a path,
 * fills an ImageArray whose element 0 is the label built by init, stores the highest frame index
 * in the global GifTotalFrames and reports a failure in a message box. Input comes from makeGif or
 * from the logo in the source tree. Files go into a temporary current folder, so relative paths
 * resolve there. Shown messages and GifTotalFrames outlive a test, so init resets both.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QTest>

#include <memory>

#include "support/AniGifMessages.h"
#include "GifFixture.h"
#include "frame/kit/ModuleVars.h"
#include "frame/util/modAniGif.h"
#include "support/FileBytes.h"
#include "support/CurrentFolder.h"

using testsupport::writeBytes;

namespace {

// Fields are width, height, left, top, delay in hundredths of a second and a colour number (1 red,
// 2 blue, 3 black in the tests below). The second frame thus lasts 7 * 10 = 70 ms and sits at (10,
// 5), inside the 20 by 12 area of the first.
const QList<FixtureFrame> kTwoFrames = {
    { 20, 12, 0, 0, 25, 1 },
    { 6, 4, 10, 5, 7, 2 },
};

} // namespace

class TestAniGif : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cutsFramesWithTheirDelaysAndOffsets();
    void cutPiecesAreValidGifs_data();
    void cutPiecesAreValidGifs();
    void refusesWhatIsNotAGif_data();
    void refusesWhatIsNotAGif();
    void truncatedFrameHeader();

    void loadsFramesIntoTheArray();
    void oneFrameGif();
    void secondLoadReplacesTheFrames();
    void failures_data();
    void failures();
    void failureKeepsElementZerosPicture();
    void loadsTheProgramsLogo();
    void messageBoxNeitherWaitsNorHides();

private:
    std::unique_ptr<TemporaryCurrentFolder> m_dir;
    std::unique_ptr<QWidget> m_window;
    // Owned by m_window as its child, so it dangles once cleanup has reset the window.
    QLabel* m_first = nullptr;
};

void TestAniGif::init()
{
    m_dir = std::make_unique<TemporaryCurrentFolder>();
    QVERIFY(m_dir->isValid());
    // Discards messages left by an earlier test, so that a later check sees only what its own test
    // caused.
    testsupport::takeShownAniGifMessages();
    m_window = std::make_unique<QWidget>();
    m_first = new QLabel(m_window.get());
    // Frame offsets are added to this position: (30, 40) plus (10, 5) gives the (40, 45) expected
    // of the second frame.
    m_first->move(30, 40);
    // A successful load gives 0 or more, so -1 after a failed load shows that it stored no count.
    GifTotalFrames = -1;
}

void TestAniGif::cleanup()
{
    testsupport::takeShownAniGifMessages();
    m_window.reset();
    m_dir.reset();
}

void TestAniGif::cutsFramesWithTheirDelaysAndOffsets()
{
    QList<GifFrame> frames;
    // The third frame holds the edge values: a delay of 0 stays 0, and left 300 is 0x012C, stored
    // low byte first as 2C 01. That low byte equals the GIF image separator, so the byte value
    // alone does not mark an image.
    QCOMPARE(cutGifFrames(makeGif({ { 20, 12, 0, 0, 25, 1 }, { 6, 4, 10, 5, 7, 2 }, { 3, 3, 300, 2, 0, 3 } }), frames),
        GifCutStatus::Ok);
    QCOMPARE(frames.size(), 3);
    QCOMPARE(frames[0].delayMs, 250);
    QCOMPARE(frames[1].delayMs, 70);
    QCOMPARE(frames[2].delayMs, 0);
    QCOMPARE(QPoint(frames[0].left, frames[0].top), QPoint(0, 0));
    QCOMPARE(QPoint(frames[1].left, frames[1].top), QPoint(10, 5));
    // Offsets past 255 take the high byte.
    QCOMPARE(QPoint(frames[2].left, frames[2].top), QPoint(300, 2));
}

void TestAniGif::cutPiecesAreValidGifs_data()
{
    QTest::addColumn<QByteArray>("gif");
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::addColumn<QList<QRgb>>("colours");

    const QRgb red = qRgb(200, 30, 30), blue = qRgb(30, 30, 200), black = qRgb(0, 0, 0);
    QTest::newRow("one frame") << makeGif({ { 5, 2, 0, 0, 10, 1 } }) << QList<QSize> { { 5, 2 } }
                               << QList<QRgb> { red };
    QTest::newRow("three frames") << makeGif({ { 20, 12, 0, 0, 10, 1 }, { 6, 4, 10, 5, 7, 2 }, { 2, 2, 1, 1, 5, 3 } })
                                  << QList<QSize> { { 20, 12 }, { 6, 4 }, { 2, 2 } }
                                  << QList<QRgb> { red, blue, black };
    // Without the zero byte before the first extension, the first frame is still a frame.
    QTest::newRow("colour table not ending in zero")
        << makeGif({ { 4, 4, 0, 0, 10, 1 }, { 3, 3, 2, 2, 10, 2 } }, 20, 12, true)
        << QList<QSize> { { 4, 4 }, { 3, 3 } } << QList<QRgb> { red, blue };
}

void TestAniGif::cutPiecesAreValidGifs()
{
    QFETCH(QByteArray, gif);
    QFETCH(QList<QSize>, sizes);
    QFETCH(QList<QRgb>, colours);
    QList<GifFrame> frames;
    QCOMPARE(cutGifFrames(gif, frames), GifCutStatus::Ok);
    QCOMPARE(frames.size(), sizes.size());
    for (int i = 0; i < frames.size(); ++i) {
        const QImage image = QImage::fromData(frames[i].file, "GIF");
        // A picture that decodes does not prove that its file is complete, so the structure is
        // checked apart from the loading.
        QVERIFY2(isCompleteGif(frames[i].file), qPrintable(QStringLiteral("frame %1 is not a whole GIF").arg(i)));
        QVERIFY2(!image.isNull(), qPrintable(QStringLiteral("frame %1 does not load").arg(i)));
        // Qt draws a frame at its offset on the logical screen; the frame's own pixels are there.
        const QPoint at(frames[i].left, frames[i].top);
        QVERIFY(image.rect().contains(QRect(at, sizes[i])));
        // The mask drops alpha and leaves RGB. Checking the top left and bottom right pixels shows
        // that the frame reaches its full size: 6 by 4 at (10, 5) runs from (10, 5) to (15, 8).
        QCOMPARE(image.pixel(at) & 0xFFFFFF, colours[i] & 0xFFFFFF);
        QCOMPARE(
            image.pixel(at + QPoint(sizes[i].width() - 1, sizes[i].height() - 1)) & 0xFFFFFF, colours[i] & 0xFFFFFF);
    }
}

void TestAniGif::refusesWhatIsNotAGif_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Only the signature differs from a real GIF. The frame markers stay in place, so finding them
    // must not be enough to accept the bytes.
    QByteArray png = makeGif(kTwoFrames);
    png.replace(0, 3, "PNG");
    QTest::newRow("other signature, with markers") << png;
    QTest::newRow("text") << QByteArray("hello world\r\n");
    QTest::newRow("empty") << QByteArray();
}

void TestAniGif::refusesWhatIsNotAGif()
{
    QFETCH(QByteArray, bytes);
    QList<GifFrame> frames;
    QCOMPARE(cutGifFrames(bytes, frames), GifCutStatus::NotGif);
    QVERIFY(frames.isEmpty());
}

void TestAniGif::truncatedFrameHeader()
{
    // The file ends a few bytes after the second frame's marker.
    const QByteArray gif = makeGif(kTwoFrames);
    // The length 3 is needed because the marker starts with a zero byte, which would otherwise end
    // the string at once. Keeping 8 bytes from there leaves the marker, the extension's block size
    // and its four data bytes, but no terminator and no image descriptor.
    const qsizetype second = gif.lastIndexOf(QByteArray("\x00\x21\xF9", 3));
    QList<GifFrame> frames;
    QCOMPARE(cutGifFrames(gif.left(second + 8), frames), GifCutStatus::Truncated);
}

void TestAniGif::loadsFramesIntoTheArray()
{
    QVERIFY(writeBytes(QStringLiteral("docs/images/anim.gif"), makeGif(kTwoFrames)));
    ImageArray images(m_first);
    // The path has backslashes although the file was written with forward slashes, so the loader
    // has to accept both on every platform.
    QVERIFY(LoadAniGif(QStringLiteral("docs\\images\\anim.gif"), images));
    QVERIFY(testsupport::takeShownAniGifMessages().isEmpty());
    // The global holds the last index and not the number of frames: two frames give 1.
    QCOMPARE(GifTotalFrames, 1);
    QCOMPARE(images.count(), 2);
    QCOMPARE(images.tag(0), 250);
    QCOMPARE(images.tag(1), 70);
    QCOMPARE(images[0]->pos(), QPoint(30, 40));
    QCOMPARE(images[1]->pos(), QPoint(40, 45));
    QCOMPARE(images[1]->parentWidget(), m_window.get());
    QVERIFY(!images[0]->pixmap().isNull());
    QVERIFY(!images[1]->pixmap().isNull());
    // New elements start hidden; the animation shows them.
    QVERIFY(images[1]->isHidden());
    QVERIFY(!QFile::exists(QStringLiteral("temp.gif")));
}

void TestAniGif::oneFrameGif()
{
    QVERIFY(writeBytes(QStringLiteral("one.gif"), makeGif({ { 5, 5, 0, 0, 40, 2 } })));
    ImageArray images(m_first);
    QVERIFY(LoadAniGif(QStringLiteral("one.gif"), images));
    // A single frame has index 0, so 0 means a loaded picture and not an empty animation.
    QCOMPARE(GifTotalFrames, 0);
    QCOMPARE(images.count(), 1);
    QCOMPARE(images.tag(0), 400);
}

void TestAniGif::secondLoadReplacesTheFrames()
{
    QVERIFY(writeBytes(
        QStringLiteral("three.gif"), makeGif({ { 4, 4, 0, 0, 1, 1 }, { 4, 4, 0, 0, 1, 2 }, { 4, 4, 0, 0, 1, 3 } })));
    QVERIFY(writeBytes(QStringLiteral("two.gif"), makeGif(kTwoFrames)));
    ImageArray images(m_first);
    QVERIFY(LoadAniGif(QStringLiteral("three.gif"), images));
    QCOMPARE(images.count(), 3);
    QVERIFY(LoadAniGif(QStringLiteral("two.gif"), images));
    QCOMPARE(images.count(), 2);
    QCOMPARE(GifTotalFrames, 1);
    // findChildren also returns hidden labels and labels waiting for deleteLater, so the extra
    // label of the first load must really be destroyed. What remains is m_first and one more.
    QCOMPARE(m_window->findChildren<QLabel*>().size(), 2);
}

void TestAniGif::failures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("content"); // written to bad.gif when not empty
    QTest::addColumn<QString>("message");

    QTest::newRow("missing") << QStringLiteral("docs\\images\\animation2.gif") << QByteArray()
                             << QStringLiteral("File docs\\images\\animation2.gif not found");
    // The empty name leaves two spaces in a row in the message.
    QTest::newRow("empty path") << QString() << QByteArray() << QStringLiteral("File  not found");
    // failures() creates this folder first, so the path exists but is not a file, and it gets the
    // same message as an absent one.
    QTest::newRow("a folder") << QStringLiteral("docs") << QByteArray() << QStringLiteral("File docs not found");
    QTest::newRow("not a gif") << QStringLiteral("bad.gif") << QByteArray("BM this is a bitmap")
                               << QStringLiteral("This file is not a *.gif file");
    const QByteArray gif = makeGif(kTwoFrames);
    QTest::newRow("ends inside a frame header")
        << QStringLiteral("bad.gif") << gif.left(gif.lastIndexOf(QByteArray("\x00\x21\xF9", 3)) + 8)
        << QStringLiteral("Error No. 5 when reading file");
    QByteArray broken = gif;
    // An image descriptor is 10 bytes long: the separator, four 16-bit values for position and
    // size, and a flags byte. The overwrite keeps the length, so the cutter still finds both
    // frames and the error comes from decoding the picture.
    const qsizetype data = broken.indexOf('\x2C') + 10; // the first frame's image data
    broken.replace(data, 4, QByteArray(4, '\x0F'));
    QTest::newRow("frame that is no picture")
        << QStringLiteral("bad.gif") << broken << QStringLiteral("Error No. 481 when reading file");
}

void TestAniGif::failures()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QDir().mkpath(QStringLiteral("docs"));
    if (!content.isEmpty())
        QVERIFY(writeBytes(QStringLiteral("bad.gif"), content));
    ImageArray images(m_first);
    QVERIFY(!LoadAniGif(path, images));
    // The list must hold exactly this one entry: a failure is reported once.
    QCOMPARE(testsupport::takeShownAniGifMessages(), QStringList { message });
    // The array starts with m_first as element 0, so a count of 1 means that no frame label was
    // added or left behind.
    QCOMPARE(images.count(), 1);
    QCOMPARE(GifTotalFrames, -1);
    QVERIFY(!QFile::exists(QStringLiteral("temp.gif")));
}

void TestAniGif::failureKeepsElementZerosPicture()
{
    QPixmap design(8, 8);
    design.fill(Qt::green);
    m_first->setPixmap(design);
    QByteArray gif = makeGif(kTwoFrames);
    // The second frame is broken; the first has been loaded by then.
    const qsizetype data = gif.lastIndexOf('\x2C') + 10;
    gif.replace(data, 4, QByteArray(4, '\x0F'));
    QVERIFY(writeBytes(QStringLiteral("bad.gif"), gif));

    ImageArray images(m_first);
    QVERIFY(!LoadAniGif(QStringLiteral("bad.gif"), images));
    QCOMPARE(testsupport::takeShownAniGifMessages(), QStringList { QStringLiteral("Error No. 481 when reading file") });
    QCOMPARE(images.count(), 1);
    // Frame 0 decoded well before the second one failed, yet its picture must not stay on the
    // label: the load counts as a whole or not at all.
    QCOMPARE(m_first->pixmap().toImage(), design.toImage());
}

void TestAniGif::loadsTheProgramsLogo()
{
    QFile logo(QStringLiteral(QUENLO_SOURCE_DIR "/resources/program/docs/images/animation2.gif"));
    QVERIFY(logo.open(QIODevice::ReadOnly));
    QVERIFY(writeBytes(QStringLiteral("docs/images/animation2.gif"), logo.readAll()));
    ImageArray images(m_first);
    QVERIFY(LoadAniGif(QStringLiteral("docs\\images\\animation2.gif"), images));
    // The last index is at least 2, which means three frames or more, and the loop below has to
    // include that index.
    QVERIFY(GifTotalFrames >= 2);
    bool offset = false;
    for (int i = 0; i <= GifTotalFrames; ++i) {
        QVERIFY(images.tag(i) > 0);
        QVERIFY(!images[i]->pixmap().isNull());
        offset = offset || images[i]->pos() != m_first->pos();
    }
    // One frame away from the first label's position is enough to show that offsets in a real file
    // are applied.
    QVERIFY(offset);
}

void TestAniGif::messageBoxNeitherWaitsNorHides()
{
    // A box that waits for its answer would hold the loader (and the window loading the logo)
    // inside its own event loop: close it from outside and note that it did.
    bool waited = false;
    QTimer rescue;
    rescue.setSingleShot(true);
    // This runs only while an event loop is running. If LoadAniGif returns at once, the timer
    // never gets its turn and waited stays false.
    connect(&rescue, &QTimer::timeout, this, [&waited] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            waited = true;
            modal->close();
        }
    });
    rescue.start(2000);

    ImageArray images(m_first);
    QVERIFY(!LoadAniGif(QStringLiteral("docs\\images\\animation2.gif"), images));
    QVERIFY(!waited);
    auto* box = qApp->findChild<QMessageBox*>(); // a top-level window has no parent
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("AniGifMessage"))
            box = qobject_cast<QMessageBox*>(w);
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QCOMPARE(box->text(), QStringLiteral("File docs\\images\\animation2.gif not found"));
    QCOMPARE(box->windowModality(), Qt::NonModal);
    QVERIFY(box->windowFlags() & Qt::WindowStaysOnTopHint);
    // The QPointer turns null when the box is destroyed. Closing only schedules that deletion and
    // no event loop runs here, so the deferred deletes are sent by hand before the check.
    QPointer<QMessageBox> gone(box);
    box->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!gone);
}

QTEST_MAIN(TestAniGif)
#include "tst_modAniGif.moc"
