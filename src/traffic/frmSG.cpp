#include "frmSG.h"

#include "frmRefresh.h"

#include <QPaintEvent>

frmSG::frmSG()
    : Form(QString::fromLatin1(kName))
{
}
frmSG::~frmSG() = default;

void frmSG::Form_Load() { }
void frmSG::Form_Paint() { }
bool frmSG::Form_QueryUnload(UnloadMode)
{
    return false;
}

void frmSG::startReload()
{
    frmRefresh* refresh = Forms::ref<frmRefresh>();
    refresh->Show();
    refresh->TmrRefresh.start();
    Forms::unload(this);
}

void frmSG::ctlPopMenu_Click(int) { }
void frmSG::dispatchCommand(const QString&) { }
void frmSG::AddNewGroup() { }
void frmSG::DeleteGroup(const QString&) { }
void frmSG::FlyNow() { }
void frmSG::Exit() { }
void frmSG::TmrShutOff_Timer() { }
void frmSG::TmrError_Timer() { }
void frmSG::TmrPlanFiled_Timer() { }
void frmSG::tmrMerge_Timer() { }
void frmSG::TmrNewTextPlan_Timer() { }
void frmSG::TmrSetupDone_Timer() { }
void frmSG::TmrAddNewGroup_Timer() { }
void frmSG::TmrDelGroup_Timer() { }
void frmSG::TmrNewBGL_Timer() { }
void frmSG::TmrDelText_Timer() { }
void frmSG::TmrDelBGL_Timer() { }
void frmSG::TmrDelFS9_Timer() { }
void frmSG::paintEvent(QPaintEvent* event)
{
    Form::paintEvent(event);
}
void frmSG::createWidgets() { }
void frmSG::connectWidgets() { }
void frmSG::readFiles() { }
void frmSG::showPendingNotice() { }
void frmSG::buildMenus() { }
void frmSG::addTextPlanEntries() { }
void frmSG::repairConfiguration() { }
void frmSG::addGroupEntries(int, int) { }
void frmSG::markFilePlanEntry(int, const QString&) { }
