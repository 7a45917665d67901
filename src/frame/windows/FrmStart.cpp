/*
 * Takes the single-copy lock, then measures screen and work area, stores the results in shared
 * variables and hands over to the splash. If the lock is not acquired, Form_Load shows a notice
 * instead and returns before any of that. The arithmetic sits apart in computeStartOffsets, which
 * works only on its arguments.
 */
#include "frame/windows/FrmStart.h"

#include <cmath>

#include "frame/windows/FrmMsgBox2.h"
#include "frame/windows/FrmSplash.h"
#include "frame/kit/ModuleVars.h"
#include "platform/System.h"

namespace {

bool g_holdsLock = false;

// Halves round away from zero; the result must fit in 16 bits, -32768 to 32767.
qint16 roundedTwips(float value)
{
    return qint16(std::lround(value));
}

} // namespace

bool holdsSingleCopyLock()
{
    return g_holdsLock;
}

StartOffsets computeStartOffsets(
    const QRect& screenPixels, const QSize& formTwips, bool workAreaKnown, const QRect& workAreaPixels)
{
    StartOffsets o;
    const float screenWidth = float(pixelsToTwips(screenPixels.width()));
    const float screenHeight = float(pixelsToTwips(screenPixels.height()));
    const float width = float(formTwips.width());
    const float height = float(formTwips.height());
    o.screenLeft = (screenWidth - width) / 2;
    o.screenTop = (screenHeight - height) / 2;

    // Edges of the work area as the system gives them: right and bottom lie just outside it.
    float left = 0, top = 0, right = screenWidth, bottom = screenHeight;
    if (workAreaKnown && workAreaPixels.isValid()) {
        // Taken relative to the screen's own corner, which need not be at 0,0 on a desktop with
        // several monitors.
        left = float(pixelsToTwips(workAreaPixels.x() - screenPixels.x()));
        top = float(pixelsToTwips(workAreaPixels.y() - screenPixels.y()));
        right = float(pixelsToTwips(workAreaPixels.x() - screenPixels.x() + workAreaPixels.width()));
        bottom = float(pixelsToTwips(workAreaPixels.y() - screenPixels.y() + workAreaPixels.height()));
    }
    o.workAreaLeft = (right - width + left) / 2;
    o.workAreaTop = (bottom - height + top) / 2;
    // The form's size cancels out in the difference, so the offset suits a window of any size.
    // With a screen 11520 twips high, a form of 3600 and a work area from 0 to 11100, the tops are
    // 3960 and 3750, and topOffset is -210.
    o.leftOffset = roundedTwips(o.workAreaLeft - o.screenLeft);
    o.topOffset = roundedTwips(o.workAreaTop - o.screenTop);
    return o;
}

FrmStart::FrmStart()
    : Form(QString::fromLatin1(kName))
{
    setWindowTitle(QStringLiteral("Form1"));
    setSizeTwips(4800, 3600);
}

void FrmStart::Form_Load()
{
    const platform::SingleInstance lock
        = platform::acquireSingleInstanceLock(platform::singleInstanceLockPath(QStringLiteral("quenlo")));
    if (lock != platform::SingleInstance::Acquired) {
        // A lock that cannot be written says nothing of another copy: say what is wrong.
        MsgText = QString::fromLatin1(
            lock == platform::SingleInstance::HeldByAnotherCopy ? kAlreadyRunning : kCannotWriteLock);
        if (FrmMsgBox2* notice = Forms::ref<FrmMsgBox2>())
            notice->Show();
        Forms::unload(this);
        return;
    }
    g_holdsLock = true;
    OverwriteAnswer = 0;

    const QRect screen = platform::screenRect();
    QRect area;
    const bool known = platform::workArea(area);
    const StartOffsets o = computeStartOffsets(screen, QSize(widthTwips(), heightTwips()), known, area);
    // Stored before the splash is shown, so they are in place for whatever runs next.
    ScreenLeft = o.screenLeft;
    ScreenTop = o.screenTop;
    WorkAreaLeft = o.workAreaLeft;
    WorkAreaTop = o.workAreaTop;
    LeftOffset = o.leftOffset;
    TopOffset = o.topOffset;

    if (FrmSplash* splash = Forms::ref<FrmSplash>())
        splash->Show();
    Forms::unload(this);
}
