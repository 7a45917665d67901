#pragma once
// The invisible window the program loads first: it refuses a second copy, measures how far the
// desktop work area moves a centred window (TopOffset, LeftOffset) and shows the splash.

#include <QRect>
#include <QSize>

#include "frame/kit/Form.h"
#include "frame/kit/WindowNames.h"

struct StartOffsets {
    float screenLeft = 0;
    float screenTop = 0;
    float workAreaLeft = 0;
    float workAreaTop = 0;
    qint16 leftOffset = 0;
    qint16 topOffset = 0;
};

// The offsets of a window of `formTwips` centred in the work area rather than on the whole
// screen. Screen and work area come in pixels; without a work area the whole screen is used.
StartOffsets computeStartOffsets(
    const QRect& screenPixels, const QSize& formTwips, bool workAreaKnown, const QRect& workAreaPixels);

class FrmStart : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = WindowNames::FrmStart;
    FrmStart();

    void Form_Load() override;
};

// Whether this copy holds the single-copy lock: taken when FrmStart loads, held until the
// process ends. A refused second copy never holds it.
bool holdsSingleCopyLock();

// The text of the notice a second copy shows before it ends.
inline constexpr const char* kAlreadyRunning = "quenlo is already running";
inline constexpr const char* kCannotWriteLock = "Can't start: the temp folder is full or read-only";
