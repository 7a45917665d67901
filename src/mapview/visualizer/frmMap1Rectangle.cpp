// The visualizer's rectangle search: the search accelerator and the converted list made on the
// first entry into Mouseover mode, the rubber band dragged over the map with its corner labels,
// and Get Grid Info with its result list and count text. The window's wiring of all three
// searches is here too.
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QStyle>

#include "frame/kit/CWaitCursor.h"
#include "frame/kit/ListWidth.h"
#include "frame/kit/VbColour.h"
#include "frame/kit/button.h"
#include "frmMap1.h"

using namespace search;

void frmMap1::connectSearchWidgets()
{
    // After the window's own handlers of the same signals: the mode switch and the press's clear
    // of the map come first.
    connect(mnuMouse, &QAction::triggered, this, &frmMap1::mnuMouse_Accelerator);
    connect(Picture1, &MapPicture::pressed, this, &frmMap1::Picture1_BandDown);
    connect(Picture1, &MapPicture::moved, this, &frmMap1::Picture1_MouseMove);
    connect(Picture1, &MapPicture::released, this, &frmMap1::Picture1_MouseUp);
    connect(CmdConvert, &QPushButton::clicked, this, &frmMap1::CmdConvert_Click);
    connect(LstCountry, &QComboBox::activated, this, &frmMap1::LstCountry_Click);
    connect(LstState, &QComboBox::activated, this, &frmMap1::LstState_Click);
    connect(LstCity, &QComboBox::activated, this, &frmMap1::LstCity_Click);
    connect(CmdFlyNow, &QPushButton::clicked, this, &frmMap1::CmdFlyNow_Click);
    location = std::make_unique<LocationSearch>(database, QString());
    CmdConvert->setEnabled(false);
}

void frmMap1::mnuMouse_Accelerator()
{
    CWaitCursor pointer;
    pointer.SetCursor(11);
    LblLoad->setText(QStringLiteral("Building search accelerator"));
    LblLoad->show();
    LblLoad->repaint();
    if (accelerator.isEmpty() && HasDatabase)
        accelerator.load(QDir::currentPath(), database);
    if (converted.isEmpty())
        converted = convertAirportLines(airports.lines());
    LblLoad->hide();
    LblHelp->show();
    if (!Dragging && CmdConvert->isEnabled())
        SetButtonForeColor(CmdConvert, colours::Green);
    repaint();
}

void frmMap1::Picture1_BandDown(const QPointF& at, Qt::MouseButton)
{
    LblmReady->hide();
    Corner1X = Corner2X = roundHalfEven(at.x());
    Corner1Y = Corner2Y = roundHalfEven(at.y());
    Dragging = true;
    const QPointF corner(Corner1X, Corner1Y);
    Picture1->drawBox(corner, corner, MapPicture::penColour());
}

void frmMap1::Picture1_MouseMove(const QPointF& at, Qt::MouseButtons)
{
    if (!mnuMouse->isChecked() || !Dragging)
        return;
    const QPointF anchor(Corner1X, Corner1Y);
    // Drawn again in XOR, the old band goes; then the new one.
    Picture1->drawBox(anchor, QPointF(Corner2X, Corner2Y), MapPicture::penColour(), true, true);
    Corner2X = roundHalfEven(at.x());
    Corner2Y = roundHalfEven(at.y());
    Picture1->drawBox(anchor, QPointF(Corner2X, Corner2Y), MapPicture::penColour(), true, true);

    GridCorner1 = gridCorner(Corner1X, Corner1Y);
    GridCorner2 = gridCorner(Corner2X, Corner2Y);
    mLat1->setText(GridCorner1.latitudeText);
    mLong1->setText(GridCorner1.longitudeText);
    mLat2->setText(GridCorner2.latitudeText);
    mLong2->setText(GridCorner2.longitudeText);
    setShown({ LblGrid, LblM3, LblM4, LblmTo1, LblmTo2, mLat1, mLong1, mLat2, mLong2 }, true);
}

void frmMap1::Picture1_MouseUp(const QPointF&, Qt::MouseButton)
{
    Dragging = false;
    CmdConvert->setEnabled(true);
    SetButtonForeColor(CmdConvert, colours::Green);
}

void frmMap1::fillGridList(const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    // The list lays its lines out at one size: the common height and, as the width, the widest
    // line's plus a vertical scroll bar, so that the list scrolls sideways as far as its widest
    // line.
    const int widest = widestLineWidth(LstFMatch->font(), lines);
    const int margins = 2 * (LstFMatch->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, LstFMatch) + 1);
    const int scrollBar = LstFMatch->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, LstFMatch);
    LstFMatch->addItems(lines);
    const int height = LstFMatch->sizeHintForRow(0);
    // Qt takes the size from one line, the last in the versions known; the first carries it too.
    for (int row : { 0, LstFMatch->count() - 1 })
        LstFMatch->item(row)->setSizeHint(QSize(widest + margins + scrollBar, height));
}

void frmMap1::CmdConvert_Click()
{
    if (m_driveSearchRunning || !CmdConvert->isEnabled())
        return;
    disableGoThere();
    CWaitCursor pointer;
    pointer.SetCursor(11);
    CmdConvert->setEnabled(false);
    SetButtonForeColor(CmdConvert, colours::Grey);

    LblmReady->hide();
    LblSrchCount->hide();
    LblLoad->setText(QStringLiteral("Processing grid ... please be patient"));
    LblLoad->show();
    LblHelp->hide();
    matches.clear();
    LstFMatch->clear();
    LstFMatch->hide();
    repaint();
    CmdDummy->setFocus();

    if (accelerator.isEmpty() && HasDatabase)
        accelerator.load(QDir::currentPath(), database);
    if (converted.isEmpty())
        converted = convertAirportLines(airports.lines());
    matches = airportsInside(converted, gridBounds(GridCorner1, GridCorner2));
    QStringList lines = gridResultLines(matches, accelerator, database);
    sortIgnoringCase(lines);
    fillGridList(lines);

    LstFMatch->show();
    LblLoad->hide();
    LblmReady->show();
    LblSrchCount->setText(gridCountText(matches.size()));
    LblSrchCount->show();
}
