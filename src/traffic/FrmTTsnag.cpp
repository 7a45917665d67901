#include "FrmTTsnag.h"

#include "TToolsRun.h"
#include "frame/Controls.h"

#include "frame/FrmMsgBox.h"
#include "frame/FrmMsgBox2.h"
#include "frame/ModuleVars.h"
#include "frame/Shell32.h"
#include "frame/VbColour.h"
#include "frame/Wait.h"
#include "frame/button.h"

#include <QPointer>

FrmTTsnag::FrmTTsnag()
    : Form(QString::fromLatin1(kName))
{
    makeBorderless();
    setSizeTwips(3000, 3060);
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, vbColour(0xDEB59C));
    setPalette(back);

    const QFont title = tahoma(12, false, true);
    Label3 = new QLabel(QStringLiteral("TTools had an error"), this);
    Label3->setFont(title);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(vbColour(colours::DarkRed).name()));
    Label3->setGeometry(0, twipsToPixels(180), width(), twipsToPixels(400));

    const QFont body = tahoma(9.75);
    Label1 = new QLabel(bodyText(), this);
    Label1->setFont(body);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    Label1->adjustSize();
    Label1->move((width() - Label1->width()) / 2, twipsToPixels(720));

    Command1 = new QPushButton(QStringLiteral("Run TTools"), this);
    Command1->setStyleSheet(QStringLiteral("background-color: white;"));
    Command1->setGeometry(twipsToPixels(780), twipsToPixels(2400), twipsToPixels(1440), twipsToPixels(420));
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
