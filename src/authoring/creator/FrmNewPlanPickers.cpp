// Change tracking and the pickers of the plan creator: the edits that mark the result stale,
// find-as-you-type in the airport lists, the hover tooltips, Random and select-on-focus.

#include "FrmNewPlan.h"
#include "Pickers.h"

#include "frame/kit/Controls.h"
#include "frame/kit/VbColour.h"

#include <QCursor>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QTimer>
#include <QToolTip>

namespace {
constexpr quint32 kLabelColour = 0x404040;
constexpr quint32 kStaleColour = 0x808080;
} // namespace

// --- change tracking ---------------------------------------------------------------------------

void FrmNewPlan::markDataChanged(QLabel* caption)
{
    // Undoes the red that reportFailure gave the caption; null stands for a control without one.
    if (caption)
        setForeColour(caption, kLabelColour);
    // A new number every time, so that every edit passes through the box's change.
    const QString previous = TxtDataChange->text();
    // bounded leaves out its upper end, so the number is 1 to 5000. QLineEdit sends textChanged
    // only when the text differs: if the box holds 42 and 42 is drawn again, the mark would not be
    // set, hence the loop.
    QString next;
    do
        next = QString::number(QRandomGenerator::global()->bounded(1, 5001));
    while (next == previous);
    TxtDataChange->setText(next);
}

void FrmNewPlan::TxtDataChange_Change()
{
    PlanDataChanged = QStringLiteral("YES");
}

void FrmNewPlan::TimerChangeEnable_Timer()
{
    // Only the tracking state looks at the mark: between a successful Make and the stale result.
    if (!TimerChangeEnable.isActive() || PlanDataChanged != QLatin1String("YES"))
        return;
    // Greys the result and stops the timer, so one result is declared stale once. The next
    // successful CmdMakeLeg_Click clears the mark and starts the timer again.
    Label65->show();
    PlanDataChanged.clear();
    setForeColour(TxtResult, kStaleColour);
    TimerChangeEnable.stop();
}

// Ties the inputs to markDataChanged. The head controls are connected directly; leg controls come
// and go with loadSlot and unloadSlot, so their arrays carry a handler that connects a control
// when it is loaded.
void FrmNewPlan::connectTracking()
{
    connect(TxtDataChange, &QLineEdit::textChanged, this, &FrmNewPlan::TxtDataChange_Change);
    auto onEdit = [this](QLineEdit* box, QLabel* caption) {
        connect(box, &QLineEdit::textChanged, this, [this, caption] { markDataChanged(caption); });
    };
    auto onChoice = [this](QAbstractButton* option) {
        // Changing a radio choice toggles two buttons, one off and one on. Reacting to the on
        // alone makes it one change.
        connect(option, &QAbstractButton::toggled, this, [this](bool on) {
            if (on)
                markDataChanged();
        });
    };
    auto onTick = [this](QAbstractButton* box) {
        connect(box, &QAbstractButton::toggled, this, [this] { markDataChanged(); });
    };
    onEdit(TxtStart, Label11);
    onEdit(TxtStart2, Label11);
    onEdit(TxtFlight, Label12);
    onEdit(TxtLevel, Label14);
    onEdit(TxtTG1, Label31);
    onEdit(TxtTG1B, Label31);
    onEdit(TextCall, Label10);
    onEdit(TxtComment, nullptr);
    connect(LstAircraft, &QListWidget::currentRowChanged, this, [this] { markDataChanged(Label7); });
    // Clicking the row that is already current sends no currentRowChanged, so clicks are connected
    // too.
    connect(LstAircraft, &QListWidget::itemClicked, this, [this] { markDataChanged(Label7); });
    connect(CmbFreq, &QComboBox::currentIndexChanged, this, [this] { markDataChanged(Label9); });
    connect(CmbPercent, &QComboBox::currentIndexChanged, this, [this] { markDataChanged(Label19); });
    onTick(ChkTNG1);
    for (QRadioButton* option : { OptAM, OptPM, OptTNG1AM, OptTNG1PM, OptCallsign, OptRegNum, OptIFR, OptVFR })
        onChoice(option);

    const std::pair<ControlArray<QLineEdit>*, QLabel*> legBoxes[] = { { &TxtReturn, Label28 }, { &TxtReturn2, Label28 },
        { &TxtFlight2, Label26 }, { &TxtLevel2, Label17 }, { &TxtTG2, Label32 }, { &TxtTG2B, Label32 } };
    for (const auto& [array, caption] : legBoxes)
        array->setOnLoaded([this, caption](int, QLineEdit* box) {
            connect(box, &QLineEdit::textChanged, this, [this, caption] { markDataChanged(caption); });
            selectOnFocus(box);
        });
    for (auto* array : { &OptAM2, &OptPM2, &OptCallsign2, &OptRegNum2, &OptTNG2AM, &OptTNG2PM })
        array->setOnLoaded([onChoice](int, QRadioButton* option) { onChoice(option); });
    ChkTNG2.setOnLoaded([onTick](int, QCheckBox* box) { onTick(box); });
}

// --- pickers -----------------------------------------------------------------------------------

void FrmNewPlan::selectOnFocus(QLineEdit* box)
{
    // The property tells eventFilter to select the text when the box gets the focus. The same
    // filter gives the find boxes their Up, Down and Backspace handling, so they need this call
    // too.
    box->installEventFilter(this);
    box->setProperty("selectOnFocus", true);
}

// Connects the lists, find boxes and Random buttons. LstDepart must have its model by now, since
// setting a model on a Qt view replaces the selection model that is connected here.
void FrmNewPlan::connectPickers()
{
    for (QLineEdit* box : { TxtStart, TxtStart2, TxtTG1, TxtTG1B, TxtFlight, TxtLevel, TextCall, TxtComment, TxtSrch1 })
        selectOnFocus(box);
    connect(TxtSrch1, &QLineEdit::textChanged, this, &FrmNewPlan::TxtSrch1_Change);
    connect(LstDepart->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this] { listChosen(LstDepart, TxtSrch1, Label5); });
    connect(LstDepart, &QListView::clicked, this, [this] { listChosen(LstDepart, TxtSrch1, Label5); });
    for (QWidget* viewport : { LstDepart->viewport(), LstAircraft->viewport() }) {
        viewport->setMouseTracking(true);
        viewport->installEventFilter(this);
    }
    LstAircraft->setMouseTracking(true);
    connect(CmdRnd1, &QPushButton::clicked, this, &FrmNewPlan::CmdRnd1_Click);

    TxtSrch2.setOnLoaded([this](int slot, QLineEdit* box) {
        selectOnFocus(box);
        connect(box, &QLineEdit::textChanged, this, [this, slot] { TxtSrch2_Change(slot); });
    });
    LstFlyTo.setOnLoaded([this](int slot, QListView*) { watchLegPicker(slot); });
    CmdRnd2.setOnLoaded([this](int slot, QPushButton* button) {
        connect(button, &QPushButton::clicked, this, [this, slot] { CmdRnd2_Click(slot); });
    });
}

void FrmNewPlan::watchLegPicker(int slot)
{
    QListView* list = LstFlyTo.find(slot);
    if (!list || slot == 0)
        return;
    // The model is set before the connections below, because setModel gives the view a new
    // selection model.
    if (list->model() != m_codes)
        list->setModel(m_codes);
    auto chosen = [this, slot] {
        // LstFlyTo loads before TxtSrch2 and unloads after it, so the list can change its current
        // row while its box is absent.
        if (LstFlyTo.isLoaded(slot) && TxtSrch2.isLoaded(slot))
            listChosen(&LstFlyTo.at(slot), &TxtSrch2.at(slot), Label6);
    };
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this, chosen);
    connect(list, &QListView::clicked, this, chosen);
    list->viewport()->setMouseTracking(true);
    list->viewport()->installEventFilter(this);
    // eventFilter is handed just the viewport; this property tells it the slot.
    list->viewport()->setProperty("legSlot", slot);
}

// Copies the list's code into its find box and marks the plan changed, even when the box already
// shows the code. The old value of m_copyingChoice is put back instead of false, so a call made
// during another copy does not end that one's protection.
void FrmNewPlan::listChosen(QListView* list, QLineEdit* box, QLabel* caption)
{
    const QString code = selectedCode(list);
    if (!code.isEmpty() && box->text() != code) {
        // The list's choice goes into its box without a completion of its own.
        const bool wasCopying = m_copyingChoice;
        m_copyingChoice = true;
        box->setText(code);
        m_copyingChoice = wasCopying;
    }
    markDataChanged(caption);
}

void FrmNewPlan::complete(QListView* list, QLineEdit* box)
{
    // Kept before the list moves: setCurrentIndex leads to listChosen, which replaces the box text
    // with the whole code, and the length typed is needed at the end.
    const QString typed = box->text();
    const int row = m_codes->findPrefix(typed.toUpper());
    if (row < 0)
        return;
    list->setCurrentIndex(m_codes->index(row));
    list->scrollTo(m_codes->index(row));
    const QString code = m_codes->codes().at(row);
    if (box->text() != code) {
        const bool wasCopying = m_copyingChoice;
        m_copyingChoice = true;
        box->setText(code);
        m_copyingChoice = wasCopying;
    }
    // Selects the part the user did not type, so the next key replaces it. If KS is completed to
    // KSEA, EA is selected and typing F gives KSF. QLineEdit cuts 999 down to the end of the text.
    box->setSelection(int(typed.size()), 999);
}

// complete writes to the box whose change called it, so the guard stops a second round. Completion
// is also off while a list choice is being copied and after Backspace.
void FrmNewPlan::TxtSrch1_Change()
{
    if (m_srch1Guard || m_copyingChoice || !AutoComplete)
        return;
    m_srch1Guard = true;
    complete(LstDepart, TxtSrch1);
    m_srch1Guard = false;
}

void FrmNewPlan::TxtSrch2_Change(int slot)
{
    if (m_srch2Guard || m_copyingChoice || !AutoComplete || !LstFlyTo.isLoaded(slot) || !TxtSrch2.isLoaded(slot))
        return;
    m_srch2Guard = true;
    complete(&LstFlyTo.at(slot), &TxtSrch2.at(slot));
    m_srch2Guard = false;
}

// Returns true when the key is used up here and must not reach the box. Plain Up and Down are used
// up on press and release, even at the ends of the list, where the row stays put.
bool FrmNewPlan::findBoxKey(QLineEdit* box, QListView* list, QKeyEvent* key, bool press)
{
    // Up and Down walk the list only without Shift, Ctrl or Alt; every other key, a capital
    // letter typed with Shift included, goes on to the find rules below.
    const bool modified = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) && !modified) {
        if (!press)
            return true;
        const QModelIndex current = list->currentIndex();
        // A current row need not be selected. Without a selection Down starts at row 0 and Up does
        // nothing; with row 4 of a longer list chosen they go to 5 and 3.
        const bool chosen = current.isValid() && list->selectionModel()->isSelected(current);
        int row = -1;
        if (key->key() == Qt::Key_Up && chosen && current.row() > 0)
            row = current.row() - 1;
        else if (key->key() == Qt::Key_Down && !chosen && m_codes->rowCount() > 0)
            row = 0;
        else if (key->key() == Qt::Key_Down && chosen && current.row() + 1 < m_codes->rowCount())
            row = current.row() + 1;
        if (row >= 0) {
            list->setCurrentIndex(m_codes->index(row));
            list->scrollTo(m_codes->index(row));
        }
        return true;
    }
    if (!press || key->text().isEmpty())
        return false;
    // After a completion the caret counts as the start of the selected tail. With KS typed and EA
    // selected, Backspace cuts the text to KS here, then the box handles the key itself and leaves
    // K.
    const int caret = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    if (key->key() == Qt::Key_Backspace && caret > 0) {
        // Switched off before setText, whose textChanged would otherwise complete the code again.
        AutoComplete = false;
        box->setText(box->text().left(caret));
        box->setCursorPosition(int(box->text().size()));
    } else {
        AutoComplete = true;
    }
    return false;
}

// Copies a selection that its box does not show yet, then arms the tooltip timer. A running timer
// is not restarted, while HoverIndex follows the pointer, so the tip is for the row hovered last
// when it fires.
void FrmNewPlan::hover(QListView* list, int slot, const QPoint& pos)
{
    if (!ToolTipsReady)
        return;
    if (slot == 0) {
        if (const QString code = selectedCode(list); !code.isEmpty() && TxtSrch1->text() != code)
            listChosen(list, TxtSrch1, Label5);
    } else {
        HoverLeg = slot;
        if (const QString code = selectedCode(list);
            !code.isEmpty() && TxtSrch2.isLoaded(slot) && TxtSrch2.at(slot).text() != code)
            listChosen(list, &TxtSrch2.at(slot), Label6);
    }
    if (!list->viewport()->rect().contains(pos))
        return;
    const QModelIndex index = list->indexAt(pos);
    if (!index.isValid())
        return;
    HoverIndex = index.row();
    QTimer& timer = slot == 0 ? TmrICAO1 : TmrICAO2;
    if (!timer.isActive())
        timer.start();
}

void FrmNewPlan::TmrICAO1_Timer()
{
    // The timer is not stopped while AirportInfoAvail is empty, so the tip can wait for it.
    if (AirportInfoAvail.isEmpty())
        return;
    TmrICAO1.stop();
    // value yields an empty string for a row outside the list.
    SetAirportToolTip(m_codes->codes().value(HoverIndex));
}

void FrmNewPlan::TmrICAO2_Timer()
{
    if (AirportInfoAvail.isEmpty())
        return;
    TmrICAO2.stop();
    // The slot may have been unloaded between the hover and this tick.
    if (!LstFlyTo.isLoaded(HoverLeg) || HoverLeg == 0)
        return;
    SetAirportToolTip(m_codes->codes().value(HoverIndex));
}

void FrmNewPlan::SetAirportToolTip(const QString& code)
{
    const QString text = airportToolTipText(m_database, code);
    LstDepart->setToolTip(text);
    if (HoverLeg > 0 && LstFlyTo.isLoaded(HoverLeg))
        LstFlyTo.at(HoverLeg).setToolTip(text);
}

void FrmNewPlan::CmdRnd1_Click()
{
    if (commandsHeldBack())
        return;
    TxtFlight->setText(QString::number(randomNumber(9999, 1)));
    CmdDummy->setFocus();
}

void FrmNewPlan::CmdRnd2_Click(int slot)
{
    if (commandsHeldBack() || !TxtFlight2.isLoaded(slot))
        return;
    // The box's textChanged marks the plan as changed, as if the number had been typed.
    TxtFlight2.at(slot).setText(QString::number(randomNumber(9999, 1)));
    CmdDummy->setFocus();
}

bool FrmNewPlan::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::FocusIn && box->property("selectOnFocus").toBool()) {
        QPointer<QLineEdit> target(box);
        // The selection waits until the current event is done, because a mouse press that gave the
        // focus would place the cursor and clear it. The box may be unloaded by then, hence the
        // QPointer.
        QTimer::singleShot(0, this, [target] {
            if (target)
                target->selectAll();
        });
    }
    if (box && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        QListView* list = nullptr;
        if (box == TxtSrch1)
            list = LstDepart;
        else
            for (const auto& entry : TxtSrch2)
                if (entry.control == box && entry.index > 0)
                    list = LstFlyTo.find(entry.index);
        if (list && findBoxKey(box, list, static_cast<QKeyEvent*>(event), event->type() == QEvent::KeyPress))
            return true;
    }
    auto* viewport = qobject_cast<QWidget*>(watched);
    if (!viewport || box)
        return Form::eventFilter(watched, event);
    if (viewport == LstAircraft->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
            if (QListWidgetItem* item = LstAircraft->itemAt(pos); item && viewport->rect().contains(pos))
                LstAircraft->setToolTip(item->text());
        } else if (event->type() == QEvent::ToolTip) {
            // The text is kept on the list but the ToolTip event reaches its viewport, so the tip
            // is shown by hand.
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), LstAircraft->toolTip(), LstAircraft);
            return true;
        }
        return Form::eventFilter(watched, event);
    }
    QListView* list = nullptr;
    int slot = 0;
    if (viewport == LstDepart->viewport()) {
        list = LstDepart;
    } else if (viewport->property("legSlot").isValid()) {
        slot = viewport->property("legSlot").toInt();
        list = LstFlyTo.find(slot);
        // The slot may have been rebuilt with another list since the property was set, so the
        // viewport must still belong to the list found.
        if (!list || list->viewport() != viewport)
            list = nullptr;
    }
    if (!list)
        return Form::eventFilter(watched, event);
    if (event->type() == QEvent::MouseMove)
        hover(list, slot, static_cast<QMouseEvent*>(event)->position().toPoint());
    else if (event->type() == QEvent::MouseButtonPress)
        QTimer::singleShot(0, this, [this, list = QPointer<QListView>(list), slot] {
            // The filter runs before the list handles the press, so the choice is read afterwards,
            // when the selection is up to date. The list may be gone by then.
            if (!list)
                return;
            if (slot == 0)
                listChosen(list, TxtSrch1, Label5);
            else if (TxtSrch2.isLoaded(slot))
                listChosen(list, &TxtSrch2.at(slot), Label6);
        });
    else if (event->type() == QEvent::ToolTip && !list->toolTip().isEmpty()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), list->toolTip(), list);
        return true;
    }
    return Form::eventFilter(watched, event);
}
