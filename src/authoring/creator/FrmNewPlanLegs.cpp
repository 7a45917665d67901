// The leg panels of the plan creator: selecting, adding, deleting and re-sequencing legs.

#include "FrmNewPlan.h"

#include "frame/kit/Controls.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/VbColour.h"
#include "frame/kit/button.h"

// Every leg array beside the member of LegSlot that names its control, in load order: the
// frames before the options that go into them. A control added to the leg panel is added here.
template <class Window, class Visit> void FrmNewPlan::forEachLegArray(Window& w, Visit&& visit)
{
    visit(w.Frame4, &LegSlot::Frame4);
    visit(w.Frame5, &LegSlot::Frame5);
    visit(w.Frame6, &LegSlot::Frame6);
    visit(w.OptAM2, &LegSlot::OptAM2);
    visit(w.OptPM2, &LegSlot::OptPM2);
    visit(w.OptCallsign2, &LegSlot::OptCallsign2);
    visit(w.OptRegNum2, &LegSlot::OptRegNum2);
    visit(w.OptTNG2AM, &LegSlot::OptTNG2AM);
    visit(w.OptTNG2PM, &LegSlot::OptTNG2PM);
    visit(w.TxtReturn, &LegSlot::TxtReturn);
    visit(w.TxtReturn2, &LegSlot::TxtReturn2);
    visit(w.TxtFlight2, &LegSlot::TxtFlight2);
    visit(w.CmdRnd2, &LegSlot::CmdRnd2);
    visit(w.TxtLevel2, &LegSlot::TxtLevel2);
    visit(w.ChkTNG2, &LegSlot::ChkTNG2);
    visit(w.TxtTG2, &LegSlot::TxtTG2);
    visit(w.TxtTG2B, &LegSlot::TxtTG2B);
    visit(w.LstFlyTo, &LegSlot::LstFlyTo);
    visit(w.TxtSrch2, &LegSlot::TxtSrch2);
}

// Looks the slot up in each leg array and gathers the results into one record. It shows what was
// loaded at that moment, so take a new one after loadSlot or unloadSlot.
LegSlot FrmNewPlan::legSlot(int slot) const
{
    LegSlot leg;
    forEachLegArray(*this, [&leg, slot](const auto& array, auto member) { leg.*member = array.find(slot); });
    return leg;
}

// Builds one slot's controls. The button is reused if it is there already: CmdAdd_Click loads it
// beforehand to give it its caption, while rebuildSlots leaves it to this method.
void FrmNewPlan::loadSlot(int slot)
{
    QPushButton* button = CmdLeg.find(slot) ? CmdLeg.find(slot) : CmdLeg.load(slot);
    SetButtonForeColor(button, colours::Green);
    forEachLegArray(*this, [slot](auto& array, auto) { array.load(slot); });
    const LegSlot leg = legSlot(slot);
    // A loaded option starts in the template's frame: it goes into its own slot's frame.
    const std::pair<QRadioButton*, QGroupBox*> options[]
        = { { leg.OptAM2, leg.Frame4 }, { leg.OptPM2, leg.Frame4 }, { leg.OptCallsign2, leg.Frame5 },
              { leg.OptRegNum2, leg.Frame5 }, { leg.OptTNG2AM, leg.Frame6 }, { leg.OptTNG2PM, leg.Frame6 } };
    // Qt radio buttons with the same parent exclude one another by default. With a frame for each
    // pair, choosing AM or PM leaves the choices in the other two frames alone.
    for (const auto& [option, frame] : options) {
        // setParent puts a widget at the origin of its new parent, so the position is read before
        // the move and set again after it.
        const QRect place = option->geometry();
        option->setParent(frame);
        option->setGeometry(place);
    }
    SetButtonForeColor(leg.CmdRnd2, colours::Green);
    leg.CmdRnd2->setEnabled(true);
    leg.setDefaults(m_codes);
}

// Accepts a slot that is partly loaded or not loaded, since each array is asked first.
// rebuildSlots relies on this when it clears a fixed range.
void FrmNewPlan::unloadSlot(int slot)
{
    if (QPushButton* random = CmdRnd2.find(slot))
        RemoveButtonColor(random);
    // In the reverse of the load order: the options before the frames they live in.
    QList<std::function<void()>> unloads;
    forEachLegArray(*this, [&unloads, slot](auto& array, auto) {
        if (array.isLoaded(slot))
            unloads.prepend([&array, slot] { array.unload(slot); });
    });
    for (const std::function<void()>& unload : std::as_const(unloads))
        unload();
    if (CmdLeg.isLoaded(slot)) {
        RemoveButtonColor(&CmdLeg.at(slot));
        CmdLeg.unload(slot);
    }
}

void FrmNewPlan::showSlot(int slot, bool visible)
{
    legSlot(slot).show(visible);
}

// Makes one slot the current leg: the panels are all hidden before the chosen one is shown, so two
// never overlap. It ends with the focus on CmdDummy, so a caller that wants the focus elsewhere
// must set it afterwards.
void FrmNewPlan::CmdLeg_Click(int index)
{
    if (!CmdLeg.isLoaded(index) || index == 0)
        return;
    CurLeg = index;
    if (CmdLeg.count() > 2)
        setButton(CmdDelLeg, true, colours::DarkRed);
    for (int i : CmdLeg.indexes()) {
        showSlot(i, false);
        SetButtonForeColor(&CmdLeg.at(i), colours::Green);
        CmdLeg.at(i).setEnabled(true);
    }
    showSlot(index, true);
    SetButtonForeColor(&CmdLeg.at(index), colours::DarkRed);
    Label8->hide();
    Label50->setText(legs.title(index));
    Label50->show();
    CmdDummy->setFocus();
}

void FrmNewPlan::CmdAdd_Click()
{
    if (commandsHeldBack() || legs.slotCount() >= kMaxSlots)
        return;
    Busy busy(*this);
    LegsChanged = true;
    setButton(CmdEdit, false, colours::Grey);
    Label59->show();
    setButton(CmdNewFile, false, colours::Grey);
    setButton(CmdAppend, false, colours::Grey);

    // The new leg takes the highest slot, wherever it stands in leg order, so slot and leg number
    // can differ, and the other captions may have to change. If new slot 4 is given leg number 3,
    // its button goes to place 3 - 2 = 1 below, counted from 0.
    const int added = legs.addLeg(CurLeg, OptAddBefore->isChecked());
    for (int s = 1; s < added; ++s)
        CmdLeg.at(s).setText(QString::number(legs.number(s)));
    QPushButton* button = CmdLeg.load(added);
    button->setText(QString::number(legs.number(added)));
    setButton(CmdDelLeg, true, colours::DarkRed);
    // Tested before the increment further down. ExtraLegs is one less than the number of leg
    // slots, so 5 here means six slots before this leg and seven with it.
    if (ExtraLegs >= 5)
        setButton(CmdAdd, false, colours::Grey);
    else
        setButton(CmdAdd, true, colours::Green);
    const int count = legs.legSetCount();
    for (int n = 2; n <= count + 1; ++n)
        if (QPushButton* b = CmdLeg.find(legs.slotOfLeg(n)))
            b->move(twipsToPixels(kLegButtonLeft), twipsToPixels(legButtonTop(LegColumn::Add, count, n - 2)));
    for (int s = 1; s <= added; ++s)
        CmdLeg.at(s).show();
    loadSlot(added);
    ++ExtraLegs;
    CopyListBoxProgress(&LstFlyTo.at(added));
    setButton(CmdMakeLeg, true, colours::Green);
    setButton(CmdReturn, true, colours::Blue);
    CmdLeg_Click(added);
}

// Reads the slots in leg order, without skippedSlot. With legs 2, 4 and 3 in slots 1, 2 and 3, the
// result holds slots 1, 3, 2. A skipped or absent leg leaves no gap in the result but is marked
// EMPTY in LstSnag, which is indexed by leg number up to 8.
QList<QStringList> FrmNewPlan::snapshotsByLegNumber(int skippedSlot)
{
    QList<QStringList> ordered;
    for (QStringList& list : LstSnag)
        list.clear();
    for (int n = 1; n <= 8; ++n) {
        const int slot = legs.slotOfLeg(n);
        QStringList& record = LstSnag[size_t(n)];
        if (slot < 1 || slot == skippedSlot || !TxtReturn.isLoaded(slot)) {
            record = { QStringLiteral("EMPTY") };
            continue;
        }
        record = legSlot(slot).snapshot();
        ordered << record;
    }
    return ordered;
}

void FrmNewPlan::setLegPanelLabelsVisible(bool visible)
{
    for (QWidget* w : std::initializer_list<QWidget*> {
             Label28, Label15, Label6, Label26, Label17, Label22, Label25, Label32, Label24, Label21, Line5, Label46 })
        w->setVisible(visible);
    Label61->setVisible(!visible);
    Label50->setVisible(visible);
    Label63->setVisible(visible);
}

// Replaces the loaded slots with new ones, so that slot s holds leg s + 1 again. The snapshots
// must be taken before the call, as unloading removes the controls they are read from. Values are
// restored last, because loadSlot puts in defaults.
void FrmNewPlan::rebuildSlots(const QList<QStringList>& snapshots, LegColumn column)
{
    const int count = int(snapshots.size());
    for (int s = 1; s <= 10; ++s)
        unloadSlot(s);
    for (int s = 1; s <= count; ++s)
        loadSlot(s);
    legs.reset(count);
    for (int s = 1; s <= count; ++s) {
        CmdLeg.at(s).setText(QString::number(s + 1));
        CmdLeg.at(s).move(twipsToPixels(kLegButtonLeft), twipsToPixels(legButtonTop(column, count, s - 1)));
    }
    for (int s = 1; s <= count; ++s)
        CopyListBoxProgress(&LstFlyTo.at(s));
    setLegPanelLabelsVisible(true);
    for (int s = 1; s <= count; ++s)
        CmdLeg.at(s).show();
    for (int s = 1; s <= count; ++s)
        legSlot(s).restore(snapshots.at(s - 1), *m_codes);
}

// A leg is deleted by keeping the others: their snapshots are taken without CurLeg and the slots
// are rebuilt from them. The refusal at one slot means that a leg remains to be selected at the
// end.
void FrmNewPlan::CmdDelLeg_Click()
{
    if (commandsHeldBack() || legs.slotCount() <= 1)
        return;
    Busy busy(*this);
    LegsChanged = true;
    setButton(CmdEdit, false, colours::Grey);
    Label59->show();
    setLegPanelLabelsVisible(false);
    for (int s = 1; s <= 8; ++s)
        if (QPushButton* b = CmdLeg.find(s))
            b->hide();
    setButton(CmdNewFile, false, colours::Grey);
    setButton(CmdAppend, false, colours::Grey);

    const QList<QStringList> kept = snapshotsByLegNumber(CurLeg);
    const int left = int(kept.size());
    if (left == 1)
        setButton(CmdDelLeg, false, colours::Grey);
    setButton(CmdAdd, true, colours::Green);
    rebuildSlots(kept, LegColumn::Delete);
    setButton(CmdMakeLeg, true, colours::Green);
    setButton(CmdReturn, true, colours::Blue);
    ExtraLegs = left - 1;
    CmdLeg_Click(1);
    // CmdLeg_Click may have switched the delete button on again, so it is switched off once more
    // after the call.
    if (left == 1)
        setButton(CmdDelLeg, false, colours::Grey);
}

// Brings slot order back in line with leg order after an add or a delete. currentForm reads the
// slots by ascending index, so CmdMakeLeg_Click calls this first.
void FrmNewPlan::ResequenceLegs()
{
    if (!LegsChanged)
        return;
    Busy busy(*this);
    const QList<QStringList> all = snapshotsByLegNumber(-1);
    setLegPanelLabelsVisible(false);
    for (int s = 1; s <= 8; ++s)
        if (QPushButton* b = CmdLeg.find(s))
            b->hide();
    for (QPushButton* b : { CmdMakeLeg, CmdReturn, CmdAdd, CmdDelLeg, CmdRnd1 })
        setButton(b, false, colours::Grey);
    rebuildSlots(all, LegColumn::Resequence);
    for (int s = 1; s <= 8; ++s)
        if (QPushButton* random = CmdRnd2.find(s))
            setButton(random, true, colours::Green);
    setButton(CmdMakeLeg, true, colours::Green);
    setButton(CmdReturn, true, colours::Blue);
    setButton(CmdAdd, legs.slotCount() < kMaxSlots, legs.slotCount() < kMaxSlots ? colours::Green : colours::Grey);
    setButton(CmdRnd1, true, colours::Green);
    if (legs.legSetCount() >= 2)
        setButton(CmdDelLeg, true, colours::DarkRed);
    else
        setButton(CmdDelLeg, false, colours::Grey);
    CmdLeg_Click(1);
    if (legs.legSetCount() < 2)
        setButton(CmdDelLeg, false, colours::Grey);
    // Lowered last, so later calls return at once until CmdAdd_Click or CmdDelLeg_Click raises it
    // again.
    LegsChanged = false;
}
