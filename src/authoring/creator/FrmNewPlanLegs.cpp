// The leg panels of the plan creator: selecting, adding, deleting and re-sequencing legs.

#include "FrmNewPlan.h"

#include "frame/Controls.h"
#include "frame/ModuleVars.h"
#include "frame/VbColour.h"
#include "frame/button.h"

QList<QWidget*> FrmNewPlan::slotControls(int slot) const
{
    QList<QWidget*> controls;
    auto add = [&](QWidget* w) {
        if (w)
            controls << w;
    };
    add(TxtReturn.find(slot));
    add(TxtReturn2.find(slot));
    add(Frame4.find(slot));
    add(OptAM2.find(slot));
    add(OptPM2.find(slot));
    add(TxtFlight2.find(slot));
    add(CmdRnd2.find(slot));
    add(TxtLevel2.find(slot));
    add(Frame5.find(slot));
    add(OptCallsign2.find(slot));
    add(OptRegNum2.find(slot));
    add(ChkTNG2.find(slot));
    add(TxtTG2.find(slot));
    add(TxtTG2B.find(slot));
    add(Frame6.find(slot));
    add(OptTNG2AM.find(slot));
    add(OptTNG2PM.find(slot));
    add(LstFlyTo.find(slot));
    add(TxtSrch2.find(slot));
    return controls;
}

void FrmNewPlan::loadSlot(int slot)
{
    QPushButton* button = CmdLeg.find(slot) ? CmdLeg.find(slot) : CmdLeg.load(slot);
    SetButtonForeColor(button, colours::Green);
    TxtReturn.load(slot)->setText(QStringLiteral("00"));
    TxtReturn2.load(slot)->setText(QStringLiteral("00"));
    QGroupBox* f4 = Frame4.load(slot);
    QGroupBox* f5 = Frame5.load(slot);
    QGroupBox* f6 = Frame6.load(slot);
    auto into = [](QRadioButton* option, QGroupBox* frame) {
        const QRect place = option->geometry();
        option->setParent(frame);
        option->setGeometry(place);
        return option;
    };
    into(OptAM2.load(slot), f4)->setChecked(true);
    into(OptPM2.load(slot), f4);
    into(OptCallsign2.load(slot), f5)->setChecked(true);
    into(OptRegNum2.load(slot), f5);
    into(OptTNG2AM.load(slot), f6)->setChecked(true);
    into(OptTNG2PM.load(slot), f6);
    TxtFlight2.load(slot)->clear();
    SetButtonForeColor(CmdRnd2.load(slot), colours::Green);
    CmdRnd2.at(slot).setEnabled(true);
    TxtLevel2.load(slot)->clear();
    ChkTNG2.load(slot)->setChecked(false);
    TxtTG2.load(slot)->setText(QStringLiteral("00"));
    TxtTG2B.load(slot)->setText(QStringLiteral("00"));
    QListView* list = LstFlyTo.load(slot);
    list->setModel(m_codes);
    list->clearSelection();
    TxtSrch2.load(slot)->clear();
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
    for (QWidget* w : slotControls(slot))
        w->setVisible(visible);
}

QString FrmNewPlan::selectedCode(const QListView* list) const
{
    const QModelIndexList chosen
        = list->selectionModel() ? list->selectionModel()->selectedIndexes() : QModelIndexList();
    return chosen.isEmpty() ? QString() : chosen.first().data().toString();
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

QStringList FrmNewPlan::snapshot(int slot) const
{
    auto truth = [](const QRadioButton& b) { return b.isChecked() ? QStringLiteral("True") : QStringLiteral("False"); };
    const QListView& list = LstFlyTo.at(slot);
    const QModelIndexList chosen = list.selectionModel() ? list.selectionModel()->selectedIndexes() : QModelIndexList();
    return { truth(OptAM2.at(slot)), truth(OptPM2.at(slot)), truth(OptCallsign2.at(slot)), truth(OptRegNum2.at(slot)),
        truth(OptTNG2AM.at(slot)), truth(OptTNG2PM.at(slot)),
        QString::number(chosen.isEmpty() ? -1 : chosen.first().row()),
        ChkTNG2.at(slot).isChecked() ? QStringLiteral("1") : QStringLiteral("0"), TxtReturn.at(slot).text(),
        TxtReturn2.at(slot).text(), TxtFlight2.at(slot).text(), TxtLevel2.at(slot).text(), TxtTG2.at(slot).text(),
        TxtTG2B.at(slot).text() };
}

void FrmNewPlan::restore(int slot, const QStringList& items)
{
    if (items.size() < 14)
        return;
    auto set = [](QRadioButton& b, const QString& v) {
        if (v == QLatin1String("True"))
            b.setChecked(true);
    };
    set(OptAM2.at(slot), items.at(0));
    set(OptPM2.at(slot), items.at(1));
    set(OptCallsign2.at(slot), items.at(2));
    set(OptRegNum2.at(slot), items.at(3));
    set(OptTNG2AM.at(slot), items.at(4));
    set(OptTNG2PM.at(slot), items.at(5));
    const int row = items.at(6).toInt();
    QListView& list = LstFlyTo.at(slot);
    if (row >= 0 && row < m_codes->rowCount()) {
        list.setCurrentIndex(m_codes->index(row));
        TxtSrch2.at(slot).setText(m_codes->codes().at(row));
    }
    ChkTNG2.at(slot).setChecked(items.at(7) == QLatin1String("1"));
    TxtReturn.at(slot).setText(items.at(8));
    TxtReturn2.at(slot).setText(items.at(9));
    TxtFlight2.at(slot).setText(items.at(10));
    TxtLevel2.at(slot).setText(items.at(11));
    TxtTG2.at(slot).setText(items.at(12));
    TxtTG2B.at(slot).setText(items.at(13));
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
        record = snapshot(slot);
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
        restore(s, snapshots.at(s - 1));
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
