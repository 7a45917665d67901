/*
 * Builds a fixed-size window with a two-entry menu bar over one large text box, used to read a
 * filed plan's information. The caller composes the whole text, hands it over through setData and
 * then shows the window; nothing is read from disk here.
 */
#include "traffic/filing/frmInfoView.h"

#include "traffic/filing/FiledPlanInfo.h"

#include "frame/kit/Controls.h"
#include "frame/windows/Docs.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/VbColour.h"

#include <QMenuBar>

frmInfoView::frmInfoView()
    : Form(QString::fromLatin1(kName))
{
    setWindowTitle(QStringLiteral("quenlo filed plan info"));
    setWindowFrame(WindowFrames::fixedWithClose);
    setSizeTwips(10230, 6915);
    setAutoFillBackground(true);
    // The palette is copied, changed and set back, so that only the background colour differs from
    // the inherited one.
    QPalette back = palette();
    back.setColor(QPalette::Window, vbColour(0xF5D1B9));
    setPalette(back);

    menuBar = makeMenuBar(this);
    mnuClose = menuBar->addAction(QStringLiteral("&Close"));
    mnuClose->setObjectName(QStringLiteral("mnuClose"));
    mnuDocs = menuBar->addAction(QStringLiteral("&Docs"));
    mnuDocs->setObjectName(QStringLiteral("mnuDocs"));

    TxtData = new QPlainTextEdit(this);
    TxtData->setFrameShape(QFrame::NoFrame);
    // Long paths and plan lines stay unbroken, which is why the horizontal scroll bar is always
    // there.
    TxtData->setLineWrapMode(QPlainTextEdit::NoWrap);
    TxtData->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtData->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtData->setFont(QFont(QStringLiteral("Verdana"), 9));
    QPalette box = TxtData->palette();
    box.setColor(QPalette::Base, vbColour(0xD8FEFD));
    TxtData->setPalette(box);

    placeMenuBar(this, menuBar, TxtData);

    connect(mnuClose, &QAction::triggered, this, &frmInfoView::mnuClose_Click);
    connect(mnuDocs, &QAction::triggered, this, &frmInfoView::mnuDocs_Click);
}

void frmInfoView::Form_Load()
{
    centre();
}

void frmInfoView::setData(const QString& text)
{
    // Replaces all earlier content, so the same window can serve one group after another. CR LF is
    // folded to LF first, so each line end counts once.
    TxtData->setPlainText(withPlainLineEnds(text));
}

void frmInfoView::mnuClose_Click()
{
    Forms::unload(this);
}

void frmInfoView::mnuDocs_Click()
{
    openDocs(DocsPages::help);
}
