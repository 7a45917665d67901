#pragma once
// Animated GIFs for picture controls that show one frame: the file is cut into one-frame GIFs,
// each loaded into its own element of an image array with its delay (the element's tag, in
// ms) and placed by its offset; a timer of the window then steps through the elements.

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class QLabel;

// Element 0 is placed by the window; elements 1.. are made by LoadAniGif as hidden siblings of
// element 0 and unloaded again with unloadAllButFirst().
class ImageArray {
public:
    ImageArray() = default;
    explicit ImageArray(QLabel* element0);
    ~ImageArray();
    ImageArray(const ImageArray&) = delete;
    ImageArray& operator=(const ImageArray&) = delete;

    void setElement0(QLabel* element0);
    // Loaded elements, element 0 included; 0 when element 0 is gone.
    int count() const;
    QLabel* element(int index) const; // nullptr when that element is not loaded
    QLabel* operator[](int index) const { return element(index); }
    int tag(int index) const;
    void setTag(int index, int milliseconds);
    // Loads the next element (index == count()), hidden, as a sibling of element 0.
    QLabel* load(int index);
    void unloadAllButFirst();

private:
    QList<QPointer<QLabel>> m_elements;
};

// One frame of an animated GIF as a GIF file of its own.
struct GifFrame {
    QByteArray file; // a complete one-frame GIF
    int delayMs = 0;
    int left = 0; // offset in pixels from the first frame
    int top = 0;
};

enum class GifCutStatus { Ok, NotGif, Truncated };

// Cuts a GIF at the markers 00 21 F9 that open each frame's graphic control extension.
// The part before the first marker is every frame's header.
GifCutStatus cutGifFrames(const QByteArray& bytes, QList<GifFrame>& frames);

// The loader reports its failures in message boxes with the error icon (named "AniGifMessage"),
// shown without waiting for them and kept above the windows shown after them.

// Loads the frames of the GIF at `path` (relative to the current folder, backslashes allowed)
// into `images` and sets GifTotalFrames to the index of the last element. On false the
// elements past 0 are unloaded and element 0 keeps what it showed before.
bool LoadAniGif(const QString& path, ImageArray& images);
