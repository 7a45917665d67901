#include "frmRefresh.h"

#include "frmSG.h"

#include <QPaintEvent>

frmRefresh::frmRefresh()
    : Form(QString::fromLatin1(kName))
{
    TmrRefresh.setInterval(800);
    TmrRefresh.setSingleShot(false);
    connect(&TmrRefresh, &QTimer::timeout, this, &frmRefresh::TmrRefresh_Timer);
}
frmRefresh::~frmRefresh() = default;

void frmRefresh::Form_Load() { }
void frmRefresh::Form_Paint() { }

void frmRefresh::TmrRefresh_Timer()
{
    TmrRefresh.stop();
    Forms::ref<frmSG>()->Show();
    Hide();
}

void frmRefresh::paintEvent(QPaintEvent* event)
{
    Form::paintEvent(event);
}
