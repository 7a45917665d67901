#pragma once
// The animated logo a window shows (the splash and the version box): the image array, the
// animation timer Timer3 and Timer4, which stops the animation 4000 ms after start().

#include <QObject>
#include <QPoint>
#include <QTimer>

#include "frame/util/modAniGif.h"

class QWidget;

class AniLogo : public QObject {
    Q_OBJECT
public:
    // Element 0 of the logo is made at `element0Pos` (pixels) in `parent`.
    AniLogo(QWidget* parent, QPoint element0Pos);

    // Loads the animation and starts it at frame 0; Timer4 starts as well. False (and no
    // animation) when the file cannot be loaded.
    bool start(const QString& gifPath = QStringLiteral("docs\\images\\animation2.gif"));

    // One animation step: the next frame is shown and Timer3 waits that frame's delay.
    void Timer3_Timer();
    // Stops the animation on the frame then shown.
    void Timer4_Timer();

    int frameIndex() const { return m_frame; }

    ImageArray Image1;
    QTimer Timer3;
    QTimer Timer4;

private:
    void setDelay(int milliseconds);

    int m_frame = 0;
};
