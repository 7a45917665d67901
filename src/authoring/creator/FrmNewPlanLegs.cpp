// The leg panels of the plan creator: selecting, adding, deleting and re-sequencing legs.

#include "FrmNewPlan.h"

#include "frame/Controls.h"
#include "frame/ModuleVars.h"
#include "frame/VbColour.h"
#include "frame/button.h"

LegSlot FrmNewPlan::legSlot(int slot) const
{
    LegSlot leg;
    leg.TxtReturn = TxtReturn.find(slot);
    leg.TxtReturn2 = TxtReturn2.find(slot);
    leg.Frame4 = Frame4.find(slot);
    leg.OptAM2 = OptAM2.find(slot);
    leg.OptPM2 = OptPM2.find(slot);
    leg.TxtFlight2 = TxtFlight2.find(slot);
    leg.CmdRnd2 = CmdRnd2.find(slot);
    leg.TxtLevel2 = TxtLevel2.find(slot);
    leg.Frame5 = Frame5.find(slot);
    leg.OptCallsign2 = OptCallsign2.find(slot);
    leg.OptRegNum2 = OptRegNum2.find(slot);
    leg.ChkTNG2 = ChkTNG2.find(slot);
    leg.TxtTG2 = TxtTG2.find(slot);
    leg.TxtTG2B = TxtTG2B.find(slot);
    leg.Frame6 = Frame6.find(slot);
    leg.OptTNG2AM = OptTNG2AM.find(slot);
    leg.OptTNG2PM = OptTNG2PM.find(slot);
    leg.LstFlyTo = LstFlyTo.find(slot);
    leg.TxtSrch2 = TxtSrch2.find(slot);
    return leg;
}

void FrmNewPlan::loadSlot(int slot)
{
    QPushButton* button = CmdLeg.find(slot) ? CmdLeg.find(slot) : CmdLeg.load(slot);
    SetButtonForeColor(button, colours::Green);
    TxtReturn.load(slot);
    TxtReturn2.load(slot);
    QGroupBox* f4 = Frame4.load(slot);
    QGroupBox* f5 = Frame5.load(slot);
    QGroupBox* f6 = Frame6.load(slot);
    auto into = [](QRadioButton* option, QGroupBox* frame) {
        const QRect place = option->geometry();
        option->setParent(frame);
        option->setGeometry(place);
    };
    into(OptAM2.load(slot), f4);
    into(OptPM2.load(slot), f4);
    into(OptCallsign2.load(slot), f5);
    into(OptRegNum2.load(slot), f5);
    into(OptTNG2AM.load(slot), f6);
    into(OptTNG2PM.load(slot), f6);
    TxtFlight2.load(slot);
    SetButtonForeColor(CmdRnd2.load(slot), colours::Green);
    CmdRnd2.at(slot).setEnabled(true);
    TxtLevel2.load(slot);
    ChkTNG2.load(slot);
    TxtTG2.load(slot);
    TxtTG2B.load(slot);
    LstFlyTo.load(slot);
    TxtSrch2.load(slot);
    legSlot(slot).setDefaults(m_codes);
}

void FrmNewPlan::unloadSlot(int slot)
{
    // The options first: they live inside the slot's frames.
    for (auto* array : { &OptAM2, &OptPM2, &OptCallsign2, &OptRegNum2, &OptTNG2AM, &OptTNG2PM })
        if (array->isLoaded(slot))
            array->unload(slot);
    for (auto* array : { &TxtReturn, &TxtReturn2, &TxtFlight2, &TxtLevel2, &TxtTG2, &TxtTG2B, &TxtSrch2 })
        if (array->isLoaded(slot))
            array->unload(slot);
    for (auto* array : { &Frame4, &Frame5, &Frame6 })
        if (array->isLoaded(slot))
            array->unload(slot);
    if (CmdRnd2.isLoaded(slot)) {
        RemoveButtonColor(&CmdRnd2.at(slot));
        CmdRnd2.unload(slot);
    }
    if (ChkTNG2.isLoaded(slot))
        ChkTNG2.unload(slot);
    if (LstFlyTo.isLoaded(slot))
        LstFlyTo.unload(slot);
    if (CmdLeg.isLoaded(slot)) {
        RemoveButtonColor(&CmdLeg.at(slot));
        CmdLeg.unload(slot);
    }
}

void FrmNewPlan::showSlot(int slot, bool visible)
{
    legSlot(slot).show(visible);
}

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

    const int added = legs.addLeg(CurLeg, OptAddBefore->isChecked());
    for (int s = 1; s < added; ++s)
        CmdLeg.at(s).setText(QString::number(legs.number(s)));
    QPushButton* button = CmdLeg.load(added);
    button->setText(QString::number(legs.number(added)));
    setButton(CmdDelLeg, true, colours::DarkRed);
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
    if (left == 1)
        setButton(CmdDelLeg, false, colours::Grey);
}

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
    LegsChanged = false;
}
