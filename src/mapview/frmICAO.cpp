#include "frmICAO.h"

#include <QCoreApplication>
#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>

#include "database/AirportIndexImport.h"
#include "database/FixedDriveSearch.h"
#include "frame/kit/CWaitCursor.h"
#include "frame/kit/Controls.h"
#include "frame/windows/FrmMsgBox.h"
#include "frame/windows/FrmSetup.h"
#include "frame/kit/VbColour.h"
#include "frame/kit/Wait.h"
#include "frame/kit/button.h"
#include "platform/System.h"

namespace {

// The title, the note and the wait texts: italic, centred, wrapped.
Look centred(double points, quint32 colour)
{
    return { .font = tahoma(points, false, true), .fore = colour, .alignment = Qt::AlignCenter, .wordWrap = true };
}

// The set-up window, when it is still there to be marked.
FrmSetup* setupWindow()
{
    FrmSetup* setup = Forms::get<FrmSetup>();
    return setup && !setup->isUnloading() ? setup : nullptr;
}

} // namespace

frmICAO::frmICAO()
    : Form(QString::fromLatin1(kName))
{
    setWindowTitle(QStringLiteral("quenlo"));
    // A fixed frame without a close box: a run can only end through its own ways out.
    setWindowFrame(WindowFrames::fixedWithoutClose);
    setSizeTwips(9015, 7050);
    createWidgets();
    connectWidgets();
}

void frmICAO::createWidgets()
{
    Label2 = makeLabel(
        this, "Label2", { 0, 480, 9015, 600 }, QStringLiteral("airport information utility"), centred(15.75, 0x6C676D));
    Label4 = makeLabel(this, "Label4", { 1200, 1440, 6615, 1100 },
        QStringLiteral("Use this utility once to get airport information that is displayed when moving the mouse over "
                       "airports in the flight plan creator"),
        centred(9.75, 0x404040));

    Command1 = makeButton(this, "Command1", { 2400, 4560, 1695, 495 }, QStringLiteral("Get Info"));
    Command2 = makeButton(this, "Command2", { 4920, 4560, 1695, 495 }, QStringLiteral("Return"));

    const Twips waitPlace { 600, 3120, 7815, 600 };
    const Look wait = centred(15.75, colours::Green);
    Label1 = makeLabel(this, "Label1", waitPlace, QStringLiteral("Please wait ... this takes a while"), wait);
    Label5 = makeLabel(this, "Label5", waitPlace, QStringLiteral("Please wail ... still working"), wait);
    Label3 = makeLabel(this, "Label3", waitPlace, QStringLiteral("Success !!"), wait);
    Label1->hide();
    Label5->hide();
    Label3->hide();

    Timer1.setInterval(6000);
    Timer2.setInterval(60000);
}

void frmICAO::connectWidgets()
{
    connect(Command1, &QPushButton::clicked, this, &frmICAO::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmICAO::Command2_Click);
    connect(&Timer1, &QTimer::timeout, this, &frmICAO::Timer1_Timer);
    connect(&Timer2, &QTimer::timeout, this, &frmICAO::Timer2_Timer);
}

void frmICAO::paintEvent(QPaintEvent* event)
{
    // The background picture: a soft sky from top to bottom.
    QPainter painter(this);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(0xF4, 0xF7, 0xFB));
    sky.setColorAt(1, QColor(0xC9, 0xD8, 0xEA));
    painter.fillRect(rect(), sky);
    painter.end();
    Form::paintEvent(event);
}

void frmICAO::Form_Load()
{
    centre();
    SetButtonForeColor(Command1, colours::Green);
    SetButtonForeColor(Command2, colours::DarkRed);
    removeImportLeftovers(QDir::currentPath());
}

bool frmICAO::Form_QueryUnload(UnloadMode mode)
{
    // No control box: the frame never closes it.
    return mode == UnloadMode::FormControlMenu;
}

void frmICAO::Form_Unload()
{
    Timer1.stop();
    Timer2.stop();
    RemoveButtonColor(Command1);
    RemoveButtonColor(Command2);
}

void frmICAO::Command1_Click()
{
    // A run inside another handler's wait would hold that wait up until the drives are walked.
    if (m_running || waitOpen())
        return;
    m_running = true;
    RemoveButtonColor(Command1);
    RemoveButtonColor(Command2);
    Command1->hide();
    Command2->hide();
    Label1->show();
    Timer2.start();
    CWaitCursor pointer;
    pointer.SetCursor(11);

    // The search hands control back every few milliseconds of walking: the window repaints, its timers fire and
    // the set-up window stays usable. Every form may be unloaded meanwhile, this one too.
    const QPointer<frmICAO> self(this);
    const auto stillHere = [self] { return self && !self->isUnloading(); };
    FixedDriveSearch search({ kAirportIndexName, Qt::CaseInsensitive, isAirportIndexHit }, [stillHere] {
        QCoreApplication::processEvents();
        return stillHere();
    });
    List1 = platform::fixedDriveRoots();
    const QString found = search.findFirst(List1);
    if (!stillHere())
        return;

    if (found.isEmpty()) {
        showMsgBox(QStringLiteral("Unable to do this ... Please see help"));
        Forms::unload(this);
        return;
    }
    List2 = QStringList { found };

    const AirportIndexImport result = importAirportIndex(found, QDir::currentPath());
    if (result == AirportIndexImport::CopyFailed) {
        showMsgBox(QStringLiteral("Unable to copy the airport index ... Please see help"));
        Forms::unload(this);
        return;
    }
    if (result == AirportIndexImport::ArchiveFailed) {
        Forms::unload(this);
        return;
    }

    Timer1.start();
    Timer2.stop();
    Label3->show();
    Label1->hide();
    Label5->hide();
    markSetupWindow();
}

void frmICAO::markSetupWindow()
{
    // The user may have saved and left the set-up window while the search ran.
    FrmSetup* setup = setupWindow();
    if (!setup)
        return;
    for (QWidget* w : { static_cast<QWidget*>(setup->Label21), static_cast<QWidget*>(setup->Label22),
             static_cast<QWidget*>(setup->Line1), static_cast<QWidget*>(setup->Line2),
             static_cast<QWidget*>(setup->Line3) })
        w->show();
    setup->CmdICAO->setEnabled(false);
}

void frmICAO::Command2_Click()
{
    if (m_running)
        return;
    Forms::unload(this);
}

void frmICAO::Timer1_Timer()
{
    Timer1.stop();
    RemoveButtonColor(Command1);
    RemoveButtonColor(Command2);
    if (FrmSetup* setup = setupWindow())
        SetButtonForeColor(setup->CmdICAO, colours::Grey);
    Forms::unload(this);
}

void frmICAO::Timer2_Timer()
{
    Label1->hide();
    Label5->show();
}
