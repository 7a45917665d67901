/*
 * Builds a borderless box that closes by itself: Form_Load starts Timer2 and the logo, and
 * Timer2_Timer unloads the window after four seconds. Form_Unload stops Timer2 and the logo's two
 * timers, so an earlier close leaves none of them running.
 */
#include "frame/windows/FrmVersion.h"

#include <QFont>

#include "frame/kit/Controls.h"
#include "frame/kit/VbColour.h"

FrmVersion::FrmVersion()
    : Form(QString::fromLatin1(kName))
{
    makeBorderless();
    setSizeTwips(3120, 2820);
    createWidgets();
    Timer2.setTimerType(Qt::PreciseTimer);
    Timer2.setInterval(4000);
    connect(&Timer2, &QTimer::timeout, this, &FrmVersion::Timer2_Timer);
}

void FrmVersion::createWidgets()
{
    // The name twice, the lower one offset as a shadow.
    const QFont name = tahoma(26, true, true);
    Label1 = makeLabel(
        this, "Label1", { 420, 210, 2550, 720 }, QStringLiteral("quenlo"), { .font = name, .fore = 0xA0A0A0 });
    // Made second, so Qt stacks it above the shadow, which lies 30 twips further right and down.
    Label2 = makeLabel(
        this, "Label2", { 390, 180, 2550, 720 }, QStringLiteral("quenlo"), { .font = name, .fore = 0x8C3C1C });
    Label3
        = makeLabel(this, "Label3", { 750, 1350, 450, 360 }, QStringLiteral("by"), { .font = tahoma(12, false, true) });
    Label4 = makeLabel(this, "Label4", { 120, 2250, 2850, 360 }, QStringLiteral("build 07-04-06 "),
        { .font = tahoma(12), .alignment = Qt::AlignRight | Qt::AlignVCenter });

    Logo = new AniLogo(this, QPoint(62, 72));
}

void FrmVersion::Form_Load()
{
    centre();
    setRoundedOutline(vbColour(colours::Blue));
    Timer2.start();
    Logo->start();
}

void FrmVersion::Form_Unload()
{
    Timer2.stop();
    Logo->Timer3.stop();
    Logo->Timer4.stop();
}

void FrmVersion::Timer2_Timer()
{
    // The timer would otherwise repeat every four seconds until the window is gone.
    Timer2.stop();
    Forms::unload(this);
}
