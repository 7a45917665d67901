/*
 * Plays the frames that LoadAniGif puts into Image1 by hiding one label and showing the next. Each
 * step sets Timer3's interval from the tag of the frame now shown, and m_frame remembers the
 * position between ticks.
 */
#include "frame/windows/AniLogo.h"

#include <QLabel>
#include <QWidget>

#include <algorithm>

#include "frame/kit/ModuleVars.h"

AniLogo::AniLogo(QWidget* parent, QPoint element0Pos)
    : QObject(parent)
{
    auto* first = new QLabel(parent);
    first->setObjectName(QStringLiteral("Image1"));
    first->move(element0Pos);
    Image1.setElement0(first);

    Timer3.setTimerType(Qt::PreciseTimer);
    Timer4.setTimerType(Qt::PreciseTimer);
    Timer4.setInterval(4000);
    connect(&Timer3, &QTimer::timeout, this, &AniLogo::Timer3_Timer);
    connect(&Timer4, &QTimer::timeout, this, &AniLogo::Timer4_Timer);
}

void AniLogo::setDelay(int milliseconds)
{
    // An interval of 0 disables the timer, so a frame without delay stays shown.
    Timer3.setInterval(milliseconds);
    if (milliseconds <= 0)
        Timer3.stop();
}

bool AniLogo::start(const QString& gifPath)
{
    // LoadAniGif processes events between frames, so a running Timer3 could tick in the middle of
    // loading.
    Timer3.stop();
    Timer4.start();
    if (!LoadAniGif(gifPath, Image1))
        return false;
    m_frame = 0;
    setDelay(Image1.tag(0));
    if (Timer3.interval() > 0)
        Timer3.start();
    return true;
}

void AniLogo::Timer3_Timer()
{
    // GifTotalFrames is shared by every logo; never step past the elements this one holds.
    const int last = std::min(GifTotalFrames, Image1.count() - 1);
    // The count is 0 once element 0 is gone, which makes last -1.
    if (last < 0)
        return;
    // With three elements the index runs 0, 1, 2 and back to 0.
    if (m_frame < last) {
        if (QLabel* e = Image1.element(m_frame))
            e->hide();
        ++m_frame;
    } else {
        m_frame = 0;
        for (int i = 1; i < Image1.count(); ++i)
            Image1.element(i)->hide();
    }
    if (QLabel* e = Image1.element(m_frame))
        e->show();
    setDelay(Image1.tag(m_frame));
}

void AniLogo::Timer4_Timer()
{
    Timer4.stop();
    Timer3.stop();
}
