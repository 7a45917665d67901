#include "frame/util/modAniGif.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>

#include "frame/kit/ModuleVars.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace {

// Error numbers of the loader's "Error No. <n> when reading file".
constexpr int kInvalidCall = 5; // the file ends inside a frame's header
constexpr int kFileAccess = 75; // the GIF or the scratch file cannot be read or written
constexpr int kInvalidPicture = 481; // a frame is not a picture

const char kScratchFile[] = "temp.gif";
const char kTagProperty[] = "Tag";

// Keeps a message box above every window shown after it: with no window manager to stack it,
// the main window opening behind the splash would cover it.
class KeepAbove : public QObject {
public:
    explicit KeepAbove(QWidget* box)
        : QObject(box)
        , m_box(box)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched != m_box && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow())
            QTimer::singleShot(0, m_box, [box = m_box] { box->raise(); });
        return false;
    }

private:
    QWidget* m_box;
};

void message(const QString& text)
{
    // Not modal: a modal box would run the event loop inside the loader, where the window that
    // loads the logo can be closed under it; the window goes on without its animation.
    auto* box = new QMessageBox(QMessageBox::Critical, QCoreApplication::applicationName(), text, QMessageBox::Ok);
    box->setObjectName(QStringLiteral("AniGifMessage"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    new KeepAbove(box);
    box->show();
    box->raise();
}

int byteAt(const QByteArray& section, int oneBased)
{
    return static_cast<unsigned char>(section.at(oneBased - 1));
}

int word(const QByteArray& section, int oneBased)
{
    return byteAt(section, oneBased) + 256 * byteAt(section, oneBased + 1);
}

} // namespace

// --- ImageArray -----------------------------------------------------------------------------

ImageArray::ImageArray(QLabel* element0)
{
    setElement0(element0);
}

ImageArray::~ImageArray()
{
    unloadAllButFirst();
}

void ImageArray::setElement0(QLabel* element0)
{
    unloadAllButFirst();
    m_elements = { QPointer<QLabel>(element0) };
}

int ImageArray::count() const
{
    if (m_elements.isEmpty() || !m_elements.first())
        return 0;
    return int(m_elements.size());
}

QLabel* ImageArray::element(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return m_elements.at(index);
}

int ImageArray::tag(int index) const
{
    const QLabel* e = element(index);
    return e ? e->property(kTagProperty).toInt() : 0;
}

void ImageArray::setTag(int index, int milliseconds)
{
    if (QLabel* e = element(index))
        e->setProperty(kTagProperty, milliseconds);
}

QLabel* ImageArray::load(int index)
{
    QLabel* first = element(0);
    if (!first || index != count())
        return nullptr;
    auto* label = new QLabel(first->parentWidget());
    label->setObjectName(first->objectName());
    label->hide();
    m_elements.append(label);
    return label;
}

void ImageArray::unloadAllButFirst()
{
    while (m_elements.size() > 1)
        delete m_elements.takeLast().data();
}

// --- Cutting -----------------------------------------------------------------------------

GifCutStatus cutGifFrames(const QByteArray& bytes, QList<GifFrame>& frames)
{
    frames.clear();
    static const QByteArray marker("\x00\x21\xF9", 3);
    QList<qsizetype> markers;
    for (qsizetype at = bytes.indexOf(marker); at >= 0; at = bytes.indexOf(marker, at + 1))
        markers.append(at);

    // The first frame's extension may follow the colour table directly, and a colour table
    // need not end in a zero byte; take that one too, as if the marker were there.
    if (bytes.startsWith("GIF") && bytes.size() > 13) {
        const int packed = static_cast<unsigned char>(bytes.at(10));
        const qsizetype first = 13 + ((packed & 0x80) ? 3 * (2 << (packed & 7)) : 0);
        if (first + 1 < bytes.size() && bytes.at(first) == '\x21' && bytes.at(first + 1) == '\xF9'
            && (markers.isEmpty() || markers.first() != first - 1))
            markers.prepend(first - 1);
    }

    if (markers.isEmpty()) {
        if (!bytes.startsWith("GIF"))
            return GifCutStatus::NotGif;
        // A GIF without a graphic control extension is a still picture: one frame.
        frames.append({ bytes, 0, 0, 0 });
        return GifCutStatus::Ok;
    }

    const QByteArray header = bytes.left(markers.first() + 2); // up to the marker's 21
    if (!header.startsWith("GIF"))
        return GifCutStatus::NotGif;

    QList<GifFrame> cut;
    for (qsizetype k = 0; k < markers.size(); ++k) {
        const qsizetype start = markers.at(k) + 2; // the F9
        const bool last = k + 1 == markers.size();
        // A section runs to the next marker's 21; the last one stops before the file's final
        // block terminator and trailer.
        const qsizetype end = last ? bytes.size() - 2 : markers.at(k + 1) + 2;
        const QByteArray section = end > start ? bytes.mid(start, end - start) : QByteArray();
        if (section.size() < 12)
            return GifCutStatus::Truncated;

        GifFrame frame;
        frame.delayMs = word(section, 4) * 10;
        frame.left = word(section, 9);
        frame.top = word(section, 11);
        // Complete the piece into a valid one-frame GIF: drop the next frame's 21, close the
        // image data and add the trailer.
        frame.file = header + section;
        if (last)
            frame.file.append('\x00');
        else
            frame.file.chop(1);
        frame.file.append('\x3B');
        cut.append(frame);
    }
    frames = cut;
    return GifCutStatus::Ok;
}

// --- Loading -----------------------------------------------------------------------------

bool LoadAniGif(const QString& path, ImageArray& images)
{
    const QString native = platform::nativePath(path);
    if (path.isEmpty() || !platform::isFile(native)) {
        message(QStringLiteral("File ") + path + QStringLiteral(" not found"));
        return false;
    }

    QLabel* first = images.element(0);
    if (!first)
        return false;
    const QPixmap design = first->pixmap();
    const QPoint origin = first->pos();
    const QString scratch = platform::nativePath(QString::fromLatin1(kScratchFile));

    // On a failure the array goes back to element 0 alone, showing what it showed before.
    const auto failWith = [&](int number) {
        platform::removeFile(scratch);
        images.unloadAllButFirst();
        if (QLabel* e = images.element(0))
            e->setPixmap(design);
        message(QStringLiteral("Error No. ") + QString::number(number) + QStringLiteral(" when reading file"));
        return false;
    };

    images.unloadAllButFirst();

    QByteArray bytes;
    if (!platform::readBytes(native, bytes))
        return failWith(kFileAccess);

    QList<GifFrame> frames;
    switch (cutGifFrames(bytes, frames)) {
    case GifCutStatus::NotGif:
        message(QStringLiteral("This file is not a *.gif file"));
        return false;
    case GifCutStatus::Truncated:
        return failWith(kInvalidCall);
    case GifCutStatus::Ok:
        break;
    }

    for (int k = 0; k < frames.size(); ++k) {
        const GifFrame& frame = frames.at(k);
        if (!platform::writeBytesAtomic(scratch, frame.file))
            return failWith(kFileAccess);
        QLabel* e = k == 0 ? images.element(0) : images.load(k);
        if (!e) {
            // The window holding the array went away while we yielded.
            platform::removeFile(scratch);
            return false;
        }
        if (k > 0)
            e->move(origin + QPoint(frame.left, frame.top));
        images.setTag(k, frame.delayMs);
        QPixmap picture;
        if (!picture.load(scratch))
            return failWith(kInvalidPicture);
        e->setPixmap(picture);
        e->resize(picture.size());
        platform::removeFile(scratch);
        QCoreApplication::processEvents();
        if (!images.element(0))
            return false;
    }

    GifTotalFrames = images.count() - 1;
    return true;
}
