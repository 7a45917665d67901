/*
 * Shows a borderless version window that closes itself after four seconds. Form_Load starts the
 * closing timer and the logo's animation together, and the timer's first tick unloads the form,
 * which in turn stops every timer started here.
 */
#include "FrmVersion.h"

#include <QFont>

#include "Controls.h"
#include "VbColour.h"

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
    const QFont name = tahoma(26, true, true);

    // The name twice, the lower one offset as a shadow.
    Label1 = new QLabel(QStringLiteral("quenlo"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(name);
    Label1->setStyleSheet(QStringLiteral("color: #a0a0a0;"));
    Label1->setGeometry(28, 14, 170, 48);

    // Created after Label1 and therefore stacked above it; the grey copy shows 2 pixels to the
    // right and below (28,14 against 26,12).
    Label2 = new QLabel(QStringLiteral("quenlo"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(name);
    Label2->setStyleSheet(QStringLiteral("color: #1c3c8c;"));
    Label2->setGeometry(26, 12, 170, 48);

    const QFont small = tahoma(12, false, true);
    Label3 = new QLabel(QStringLiteral("by"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(small);
    Label3->setGeometry(50, 90, 30, 24);

    Label4 = new QLabel(QStringLiteral("build 07-04-06 "), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setFont(tahoma(12));
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label4->setGeometry(8, 150, 190, 24);

    Logo = new AniLogo(this, QPoint(62, 72));
}

void FrmVersion::Form_Load()
{
    centre();
    setRoundedOutline(vbColour(colours::Blue));
    Timer2.start();
    Logo->start();
}

// Also runs when the window is unloaded before its four seconds are over, so Timer2 is stopped
// here as well as in its own handler.
void FrmVersion::Form_Unload()
{
    Timer2.stop();
    Logo->Timer3.stop();
    Logo->Timer4.stop();
}

void FrmVersion::Timer2_Timer()
{
    Timer2.stop();
    Forms::unload(this);
}
