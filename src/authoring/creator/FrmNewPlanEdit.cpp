// Edit Existing: a plan the creator wrote, loaded back into its controls.

#include "FrmNewPlan.h"
#include "PlanReader.h"

#include "authoring/files/FrmOldFile.h"
#include "frame/windows/FrmMsgBox2.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/QuestionDialog.h"
#include "frame/kit/VbColour.h"
#include "frame/kit/button.h"

#include "frame/kit/Wait.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>

namespace {
// While it lives, every input event aimed at the window, its controls, menus and pop-ups is
// dropped; the window still paints.
class InputDrop : public QObject {
public:
    // The filter sits on the application, so it sees each event before the object it is meant for;
    // eventFilter then picks out the ones that belong to this window.
    explicit InputDrop(QWidget* window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }
    ~InputDrop() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!isInput(event->type()))
            return false;
        // Climbs the parent chain, so an event for a control deep inside the window, or for a menu
        // or pop-up it owns, is caught as well. Input for objects outside that chain passes on.
        for (QObject* o = watched; o; o = o->parent())
            if (o == m_window)
                return true;
        return false;
    }

private:
    // Types not listed here are delivered as usual, among them paint, timer and close events. The
    // window can therefore still be closed during the pause, which is why CmdEdit_Click tests for
    // it afterwards.
    static bool isInput(QEvent::Type type)
    {
        switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
            return true;
        default:
            return false;
        }
    }

    QWidget* m_window;
};

// The pause between the open dialog and the reading of the plan.
constexpr int kLoadPauseMs = 1000;
} // namespace

// Undoes what CmdEdit_Click did before its checks: the greyed button and leg box come back, and
// the text and fields already put in are emptied. The notice comes last, so the controls are
// restored by the time it shows.
void FrmNewPlan::refuseLoad(const QString& notice)
{
    CmdDummy->setFocus();
    setButton(CmdEdit, true, colours::Green);
    CboLegs->setEnabled(true);
    setButton(CmdReturn, true, colours::Green);
    SaveAsName.clear();
    TxtResult->clear();
    LstInput.clear();
    showMsgBox2(notice);
}

void FrmNewPlan::CmdEdit_Click()
{
    if (commandsHeldBack() || !CmdEdit->isEnabled())
        return;
    // The dialog and the pause both let events run, so the window may be gone when they return.
    // The pointer turns null in that case and must be tested before any member is used.
    QPointer<FrmNewPlan> self(this);
    QString name, text;
    int answer = kAnswerNo;
    {
        Busy busy(*this);
        answer = askForPlan(&name, &text);
    }
    if (!self || isUnloading() || answer != kAnswerYes)
        return;

    {
        // A window closed meanwhile goes when the scope ends, after the last use of it here.
        WaitScope scope;
        // Declared after scope and so destroyed before it: the input filter is removed and the
        // busy count lowered while the window still exists.
        Busy busy(*this);
        InputDrop drop(this);
        waitMs(kLoadPauseMs);
    }
    if (!self || isUnloading())
        return;

    Busy busy(*this);
    setButton(CmdEdit, false, colours::Grey);
    CboLegs->setEnabled(false);
    TxtResult->setPlainText(text);
    // The fields of the plan line; the lines below it hold no field that is read.
    LstInput = firstLine(text).split(QLatin1Char(','));

    // Every field is read and checked before a control changes, so a refused plan leaves no
    // leg panel or half-filled field behind and the next load starts from a clean creator.
    const std::optional<LoadedPlan> plan = readCreatorPlan(text, currentGmtOffsetSeconds());
    if (!plan) {
        refuseLoad(QString::fromLatin1(kNotQuenloFile));
        return;
    }
    // The row found in m_aircraft is later used as the row in LstAircraft, so both must keep the
    // same order. -1 means that no key matched.
    int aircraftRow = -1;
    for (int i = 0; i < m_aircraft.size(); ++i) {
        if (m_aircraft.at(i).key.compare(plan->aircraftKey, Qt::CaseInsensitive) == 0) {
            aircraftRow = i;
            break;
        }
    }
    if (aircraftRow < 0) {
        refuseLoad(QString::fromLatin1(kAircraftInvalid));
        return;
    }
    fillFromPlan(*plan, aircraftRow);
}

// Expects a checked plan with at least two legs and a valid aircraft row. The first leg goes to
// the head fields, the others to the slots.
void FrmNewPlan::fillFromPlan(const LoadedPlan& plan, int aircraftRow)
{
    // A plan of five legs gives 4: slots 1 to 4 hold legs 2 to 5, their buttons read 2 to 5, and
    // ExtraLegs ends as 3.
    const int legSlots = int(plan.legs.size()) - 1;
    for (QPushButton* b : { CmdMakeLeg, CmdReturn, CmdAdd, CmdRnd1 })
        setButton(b, false, colours::Grey);
    for (int s = 1; s <= 8; ++s)
        if (QPushButton* random = CmdRnd2.find(s))
            setButton(random, false, colours::Grey);
    CmdLeg.at(1).hide();
    setButton(CmdEdit, false, colours::Grey);
    Label59->show();

    // The leg legSlots the plan needs, from a creator with slot 1 only.
    for (int s = 2; s <= 10; ++s)
        unloadSlot(s);
    legs.reset(legSlots);
    const int base = legSlots <= 2 ? 2075 : legColumnBase(LegColumn::Load, legSlots);
    for (int m = 1; m <= legSlots; ++m) {
        if (m >= 2)
            loadSlot(m);
        CmdLeg.at(m).setText(QString::number(m + 1));
        // Buttons stand 1.2 button heights apart: slot 1 at base, slot 3 at 2.4 heights below it.
        // Adding 0.5 rounds to the nearest twip.
        CmdLeg.at(m).move(
            twipsToPixels(kLegButtonLeft), twipsToPixels(base + int((m - 1) * 1.2 * kLegButtonHeight + 0.5)));
        SetButtonForeColor(&CmdLeg.at(m), colours::Green);
        // Must come before the legs are filled, because choose selects by an index of m_codes and
        // a view accepts only indexes of its own model.
        CopyListBoxProgress(&LstFlyTo.at(m));
    }
    CurLeg = legSlots;

    TxtComment->setText(plan.comment.isEmpty() ? QString::fromLatin1(kCommentBoxStart) : plan.comment);
    LstAircraft->setCurrentRow(aircraftRow);
    TextCall->setText(plan.tailNumber);
    CmbPercent->setCurrentIndex(plan.percentIndex);
    CmbFreq->setCurrentIndex(plan.frequencyIndex);
    OptIFR->setChecked(true);
    auto choose = [this](QListView* list, const QString& code) {
        const int row = m_codes->findPrefix(code);
        // The empty code is tested separately, since it is a prefix of every airport code and
        // could otherwise select a row.
        if (row >= 0 && !code.isEmpty())
            list->setCurrentIndex(m_codes->index(row));
        else
            list->clearSelection();
    };
    choose(LstDepart, plan.homeAirport);
    const LoadedLeg& head = plan.legs.first();
    TxtLevel->setText(head.level);
    TxtFlight->setText(head.flightNumber);
    (head.flightNumberCalls ? OptRegNum : OptCallsign)->setChecked(true);
    setClock(TxtStart, TxtStart2, OptAM, OptPM, head.departure);
    if (head.tng) {
        ChkTNG1->setChecked(true);
        setClock(TxtTG1, TxtTG1B, OptTNG1AM, OptTNG1PM, *head.tng);
    }
    // Index 0 of the plan's legs is leg 1, already in the head fields, so slot m takes entry m,
    // which is leg m + 1.
    for (int m = 1; m <= legSlots; ++m)
        legSlot(m).fill(plan.legs.at(m), choose);

    Label50->show();
    Label51->show();
    Label8->hide();
    SetButtonForeColor(&CmdLeg.at(1), colours::DarkRed);
    for (int i = 1; i <= 8; ++i) {
        if (QPushButton* b = CmdLeg.find(i))
            b->show();
        if (QPushButton* random = CmdRnd2.find(i))
            setButton(random, true, colours::Green);
    }
    setButton(CmdMakeLeg, true, colours::Green);
    setButton(CmdReturn, true, colours::Blue);
    setButton(CmdRnd1, true, colours::Green);
    // Counts the legs beyond the required two. One slot gives 0 and greys CmdDelLeg; seven slots
    // give 6, the full eight legs, and grey CmdAdd.
    ExtraLegs = legSlots - 1;
    if (ExtraLegs > 0)
        setButton(CmdDelLeg, true, colours::DarkRed);
    else
        setButton(CmdDelLeg, false, colours::Grey);
    if (ExtraLegs < 6)
        setButton(CmdAdd, true, colours::Green);
    else
        setButton(CmdAdd, false, colours::Grey);
    CmdLeg_Click(1);
    setForeColour(TxtResult, colours::Black);
    CmdDummy->setFocus();
}
