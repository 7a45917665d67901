/*
 * Shows the main window's menu captions and background without its items, and brings the real
 * window back 800 ms after its timer is started. The constructor only sets the timer up;
 * frmSG::startReload starts it once this window is showing. The timer's handler then shows frmSG
 * and hides this window without unloading it, so the state lists last through the reload.
 */
#include "traffic/window/frmRefresh.h"

#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "traffic/window/MainLook.h"
#include "traffic/window/MenuIcons.h"
#include "traffic/window/frmSG.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/VbColour.h"

frmRefresh::frmRefresh()
    : Form(QString::fromLatin1(kName))
{
    // The menus come back in the order of these names, so name and index must change together.
    const MainLook look = buildMainLook(this, { "blank", "blank2", "blank4", "blank7", "blank8", "blank9" });
    menuBar = look.menuBar;
    blank = look.menus[0];
    blank2 = look.menus[1];
    blank4 = look.menus[2];
    blank7 = look.menus[3];
    blank8 = look.menus[4];
    blank9 = look.menus[5];

    ctlPopMenu.SetBackColour(colours::MainBack);
    iLsIcons = refreshMenuIcons();

    TmrRefresh.setInterval(800);
    TmrRefresh.setTimerType(Qt::PreciseTimer);
    connect(&TmrRefresh, &QTimer::timeout, this, &frmRefresh::TmrRefresh_Timer);
}

frmRefresh::~frmRefresh() = default;

void frmRefresh::Form_Load()
{
    centre();
    // frmSG::readFiles leaves 1 here for XP style and 0 for the plain one.
    ctlPopMenu.SetXPStyle(XPMenus == 1);
    ctlPopMenu.SetImageList(&iLsIcons);
    ctlPopMenu.Attach(menuBar);
    setTopLine(vbColour(colours::White), 15);
}

void frmRefresh::Form_Unload()
{
    // A window unloaded during a wait lingers until the wait ends; its timer must not act.
    TmrRefresh.stop();
}

void frmRefresh::Form_Paint()
{
    centre();
}

void frmRefresh::paintEvent(QPaintEvent* event)
{
    paintMainBackground(this);
    Form::paintEvent(event);
}

void frmRefresh::TmrRefresh_Timer()
{
    // A QTimer repeats until stopped; without this the main window would be shown again every 800
    // ms.
    TmrRefresh.stop();
    // The main window's load may hand over to another window (set-up) and end at once.
    if (frmSG* sg = Forms::ref<frmSG>())
        sg->Show();
    Hide();
}
