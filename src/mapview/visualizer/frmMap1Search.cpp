// The visualizer's ICAO search: the type-ahead of the search box, the hub that marks the chosen
// airport and fills its labels, the result-list click of the other two searches, Paint All.
#include "frmMap1.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include "frame/kit/VbColour.h"
#include "frame/kit/button.h"
#include "mapview/geo/AirportLine.h"
#include "mapview/geo/MapScale.h"

namespace {

constexpr double kHubMark = 10;
constexpr double kPaintDot = 0.3;

QColor markColour()
{
    return vbColour(colours::Red);
}

} // namespace

// Gives the row of the current index, or -1 when there is none; the methods below take -1 as "no
// airport".
int frmMap1::icaoRow() const
{
    const QModelIndex current = LstDepart->selectionModel()->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// Makes a row current, which brings the hub LstDepart_Click to run. A row past the end becomes -1
// and clears the choice: with 3 airports, row 3 is taken as -1.
void frmMap1::selectIcaoRow(int row)
{
    if (row >= airports.count())
        row = -1;
    // Qt announces only a real change of the current index, so choosing the row that is already
    // current must call the hub directly, or the box and the mark would not be refreshed.
    if (row == icaoRow()) {
        LstDepart_Click();
        return;
    }
    m_hubRanOnPress = false;
    QItemSelectionModel* selection = LstDepart->selectionModel();
    if (row < 0) {
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
        return;
    }
    const QModelIndex index = LstDepartModel.index(row);
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    LstDepart->scrollTo(index);
}

void frmMap1::icaoCurrentChanged()
{
    m_hubRanOnPress = QGuiApplication::mouseButtons() != Qt::NoButton;
    LstDepart_Click();
}

// Completes the typed letters to a code and highlights the added part, so the next key typed
// replaces it. If "kj" finds KJFK, the box gets "KJFK" with a selection that starts at 2 and is 2
// long. Without a match the text and the chosen row stay as they are.
void frmMap1::TxtSrch1_Change()
{
    if (m_typeAheadGuard || !AutoComplete)
        return;
    const QString typed = TxtSrch1->text();
    if (typed.isEmpty())
        return;
    // The hub and the setText below both write to the box, which would start this method again
    // from inside itself.
    m_typeAheadGuard = true;
    const int row = airports.findCodePrefix(typed.toUpper());
    if (row >= 0) {
        selectIcaoRow(row);
        const QString code = airports.codes().at(row);
        TxtSrch1->setText(code);
        const int start = int(std::min(typed.size(), code.size()));
        TxtSrch1->setSelection(start, int(code.size()) - start);
    }
    m_typeAheadGuard = false;
}

bool frmMap1::TxtSrch1_KeyPress(int key)
{
    // Backspace must remove the completion along with a typed letter, or the type-ahead would put
    // the letter back. With "FK" highlighted in "KJFK" the text is cut to "KJ", and the Backspace,
    // let through by returning false, leaves "K". AutoComplete goes off first because setText
    // raises a change.
    if (key == Qt::Key_Backspace) {
        const int caret = TxtSrch1->hasSelectedText() ? TxtSrch1->selectionStart() : TxtSrch1->cursorPosition();
        if (caret > 0) {
            AutoComplete = false;
            // The highlighted completion goes; the Backspace itself then takes one typed character.
            TxtSrch1->setText(TxtSrch1->text().left(caret));
            TxtSrch1->setCursorPosition(int(TxtSrch1->text().size()));
            return false;
        }
    }
    AutoComplete = true;
    return false;
}

bool frmMap1::TxtSrch1_KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if ((modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0)
        return false;
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    // Up on the first row and Down on the last move nothing, yet the key is still consumed. Down
    // with no current row starts at row 0.
    const int row = icaoRow();
    if (key == Qt::Key_Up) {
        if (row > 0)
            selectIcaoRow(row - 1);
    } else if (row < 0) {
        if (airports.count() > 0)
            selectIcaoRow(0);
    } else if (row < airports.count() - 1) {
        selectIcaoRow(row + 1);
    }
    return true;
}

bool frmMap1::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == LstFMatch->viewport() || watched == LstName->viewport())
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick))
        m_resultPickedOnPress = false;
    if (watched == TxtSrch1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (TxtSrch1_KeyDown(key->key(), key->modifiers()))
            return true;
        // Keys that type something, and the Backspace, are the box's key presses.
        if (key->key() == Qt::Key_Backspace || !key->text().isEmpty())
            return TxtSrch1_KeyPress(key->key());
    }
    return Form::eventFilter(watched, event);
}

// Shows the current airport in one of two modes. Chosen by ICAO code, it fills the search box and
// draws the mark; picked from a result list (FromResultList), it hides the list and box and draws
// no mark. Without a current row it returns early, and the flight lines keep their earlier values.
void frmMap1::LstDepart_Click()
{
    const int row = icaoRow();
    const QString line = row >= 0 ? airports.lines().at(row) : QString();
    if (FromResultList) {
        LstDepart->hide();
        TxtSrch1->hide();
    } else {
        // The window's own write is not typing: no type-ahead from it.
        const bool guard = m_typeAheadGuard;
        // The earlier value is put back afterwards, not false, because TxtSrch1_Change may be
        // running and still needs the guard for its own setText.
        m_typeAheadGuard = true;
        TxtSrch1->setText(row >= 0 ? airports.codes().at(row) : QString());
        m_typeAheadGuard = guard;
        Picture1->clear();
        LblICAO->hide();
    }
    if (line.isEmpty())
        return;

    const AirportLineParts parts = cutAirportLine(line);
    FltLatitudeLine = flightLatitudeLine(parts);
    FltLongitudeLine = flightLongitudeLine(parts);
    FltAltitudeLine = flightAltitudeLine(parts);
    mLat11->setText(latitudeLabel(parts));
    mLong11->setText(longitudeLabel(parts));
    if (!FromResultList) {
        setShown({ LblM31, LblM41, mLat11, mLong11 }, true);
        Picture1->drawMark(mapscale::hubPoint(parts), kHubMark, markColour());
    }

    if (HasDatabase) {
        QString code = airports.codes().at(row);
        code.remove(QLatin1Char(' '));
        // The lookup uses the code without spaces. A negative result means there is no record, and
        // the four fields are then emptied so they don't go on showing the previous airport.
        const int record = recordForCode(code);
        if (record >= 0) {
            const AirportRecord fields = database.record(record);
            TxtA->setText(fields.country == QLatin1String("United States") ? QStringLiteral("USA") : fields.country);
            TxtB->setText(fields.state);
            TxtC->setText(fields.city);
            TxtD->setText(fields.name);
        } else {
            for (QLabel* label : { TxtA, TxtB, TxtC, TxtD })
                label->clear();
        }
        const bool showState = record >= 0 && !TxtB->text().isEmpty() && !FromResultList;
        TxtB->setVisible(showState);
        Label5->setVisible(showState);
    }

    if (HasDatabase && !FromResultList) {
        setShown({ LblM31, LblM41, TxtA, TxtC, TxtD, Label10, Label4, Label6, LstDepart, TxtSrch1 }, true);
    } else if (!HasDatabase) {
        LstDepart->show();
        TxtSrch1->show();
    }
    enableGoThere();
    FromResultList = false;
}

namespace {

// The highlighted line of a result list: its selected item. The current row alone, which the
// list sets when it takes the focus or Ctrl moves it, is no pick.
QListWidgetItem* pickedItem(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

} // namespace

void frmMap1::LstFMatch_Click()
{
    if (QListWidgetItem* item = pickedItem(LstFMatch))
        resultListClick(item->text(), LblSrchCount);
}

void frmMap1::LstName_Click()
{
    if (QListWidgetItem* item = pickedItem(LstName))
        resultListClick(item->text(), LblNameFlyNow);
}

void frmMap1::resultListClick(const QString& entry, QLabel* hint)
{
    // Must be set before selectIcaoRow, since the hub runs inside that call and reads it.
    FromResultList = true;
    if (hint)
        hint->hide();
    CmdFlyNow->setEnabled(true);
    SetButtonForeColor(CmdFlyNow, colours::Green);
    ResultICAO = entry.left(4);
    const int row = airports.findCodePrefix(ResultICAO);
    selectIcaoRow(row);
    if (row < 0) {
        // No airport behind the line: Go There! must not start at the airport chosen before.
        disableGoThere();
    }
    // The hub resets the flag only at its end, which it doesn't reach without a row; left set, it
    // would make the next ICAO choice look like a result pick.
    FromResultList = false;
}

void frmMap1::mnuPaint_Click()
{
    // The menu check marks are read here before the block below resets them; after it, both would
    // be found off.
    if (mnuICAO->isChecked() || mnuName->isChecked())
        disableGoThere();
    LblPaintNull->setVisible(!mnuMouse->isChecked());

    mnuPaint->setEnabled(false);
    mnuPaint->setChecked(true);
    mnuUnpaint->setEnabled(true);
    mnuUnpaint->setChecked(false);
    mnuICAO->setEnabled(true);
    mnuICAO->setChecked(false);
    mnuName->setEnabled(true);
    mnuName->setChecked(false);
    if (!HasDatabase) {
        mnuName->setEnabled(false);
        mnuMouse->setEnabled(false);
        mnuMouse->setChecked(false);
    }

    Picture1->clear();
    setShown({ LstDepart, TxtSrch1, Label7, LblICAO }, false);
    hideInfoLabels();
    hideLocationControls();
    setShown({ LblGrid, LblM3, mLat1, LblmTo1, mLat2, LblM4, mLong1, LblmTo2, mLong2 }, false);

    LblLoad->setText(QStringLiteral("Preparing to paint"));
    LblLoad->show();
    // No events are handled while the loop below runs, so show() alone would leave the label
    // unpainted; repaint() draws it at once.
    LblLoad->repaint();

    QList<QPointF> dots;
    dots.reserve(airports.count());
    for (const QString& line : airports.lines())
        dots.append(mapscale::paintPoint(cutAirportLineView(line)));
    Picture1->drawMarks(dots, kPaintDot, markColour());

    LblLoad->hide();
}

void frmMap1::mnuUnpaint_Click()
{
    if (!HasDatabase) {
        mnuUnpaint->setChecked(false);
        mnuUnpaint->setEnabled(false);
    }
    mnuPaint->setEnabled(true);
    mnuPaint->setChecked(false);
    Picture1->clear();
}
