#include "traffic/ttools/FrmTTsnag.h"

#include "traffic/ttools/TToolsRun.h"
#include "frame/kit/Controls.h"

#include "frame/windows/FrmMsgBox.h"
#include "frame/windows/FrmMsgBox2.h"
#include "frame/kit/ModuleVars.h"
#include "frame/util/Shell32.h"
#include "frame/kit/VbColour.h"
#include "frame/kit/Wait.h"
#include "frame/kit/button.h"

#include <QPointer>

FrmTTsnag::FrmTTsnag()
    : Form(QString::fromLatin1(kName))
{
    makeBorderless();
    setSizeTwips(3000, 3060);
    QPalette back = palette();
    back.setColor(QPalette::Window, vbColour(colours::MainBack));
    setPalette(back);
    setAutoFillBackground(true);

    Label3 = makeLabel(this, "Label3", { 0, 180, 3000, 400 }, QStringLiteral("TTools had an error"),
        { .font = tahoma(12, false, true), .fore = colours::DarkRed, .alignment = Qt::AlignCenter });
    // The text as wide as its lines, centred.
    Label1 = makeLabel(this, "Label1", { 0, 720, 0, 0 }, bodyText(),
        { .font = tahoma(9.75), .fore = colours::Black, .alignment = Qt::AlignCenter });
    Label1->adjustSize();
    Label1->move((width() - Label1->width()) / 2, Label1->y());

    Command1 = makeButton(this, "Command1", { 780, 2400, 1440, 420 }, QStringLiteral("Run TTools"));
    Command1->setStyleSheet(QStringLiteral("background-color: white;"));
    connect(Command1, &QPushButton::clicked, this, &FrmTTsnag::Command1_Click);
}

QString FrmTTsnag::bodyText()
{
    return QStringLiteral("No file was made - \nManually run TTools to \nfind the error. When \n"
                          "TTools is closed, quenlo \nwill be available \nfor editing the file");
}

void FrmTTsnag::Form_Load()
{
    SetButtonForeColor(Command1, colours::Green);
    centre();
    setRoundedOutline(vbColour(colours::Red));
}

void FrmTTsnag::Command1_Click()
{
    // A second outside program would have to end before this one could be waited for.
    const QString refusal = waitOpen() ? heldCommandNotice() : outsideRunNotice();
    if (!refusal.isEmpty()) {
        showMsgBox2(refusal);
        return;
    }
    Command1->setEnabled(false);
    // The program may be closed while TTools runs, and this window with it. The main window's
    // menus stay live meanwhile; commands that would clash with TTools are refused.
    const QPointer<FrmTTsnag> self(this);
    {
        const OutsideRunScope run(OutsideRun::TTools);
        const qint64 code = ShellAndWaitFinished(ttoolsProgramPath(), QStringList(), 1);
        if (!self || self->isUnloading())
            return;
        if (code >= kStartErrorBase) {
            // Stay open, so the user can try again once TTools is in place.
            Command1->setEnabled(true);
            showMsgBox(QStringLiteral("TTools could not be started"));
            return;
        }
    }
    RemoveButtonColor(Command1);
    Forms::unload(this);
}
