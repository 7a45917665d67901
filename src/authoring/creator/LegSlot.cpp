/*
 * Moves one leg's values between its panel controls and the forms the creator works with: the form
 * to be checked, a text snapshot, and a leg loaded from a plan. The slot merely points at the
 * controls, so its const methods still change what the window shows. Reading and writing values
 * uses the pointers untested and needs a loaded slot.
 */
#include "LegSlot.h"

#include "CreatorLists.h"

#include <QItemSelectionModel>

QString selectedCode(const QListView* list)
{
    // A list that has no model yet has no selection model either, hence the test.
    const QModelIndexList chosen
        = list->selectionModel() ? list->selectionModel()->selectedIndexes() : QModelIndexList();
    return chosen.isEmpty() ? QString() : chosen.first().data().toString();
}

QList<QWidget*> LegSlot::controls() const
{
    QList<QWidget*> all;
    for (QWidget* w : std::initializer_list<QWidget*> { TxtReturn, TxtReturn2, Frame4, OptAM2, OptPM2, TxtFlight2,
             CmdRnd2, TxtLevel2, Frame5, OptCallsign2, OptRegNum2, ChkTNG2, TxtTG2, TxtTG2B, Frame6, OptTNG2AM,
             OptTNG2PM, LstFlyTo, TxtSrch2 })
        if (w)
            all << w;
    return all;
}

void LegSlot::show(bool visible) const
{
    for (QWidget* w : controls())
        w->setVisible(visible);
}

void LegSlot::setDefaults(AirportCodesModel* codes) const
{
    TxtReturn->setText(QStringLiteral("00"));
    TxtReturn2->setText(QStringLiteral("00"));
    OptAM2->setChecked(true);
    OptCallsign2->setChecked(true);
    OptTNG2AM->setChecked(true);
    TxtFlight2->clear();
    TxtLevel2->clear();
    ChkTNG2->setChecked(false);
    TxtTG2->setText(QStringLiteral("00"));
    TxtTG2B->setText(QStringLiteral("00"));
    LstFlyTo->setModel(codes);
    // Setting the model a list already has keeps its selection, so it is cleared separately.
    LstFlyTo->clearSelection();
    TxtSrch2->clear();
}

LegForm LegSlot::read() const
{
    LegForm leg;
    leg.airport = selectedCode(LstFlyTo);
    leg.hour = TxtReturn->text();
    leg.minute = TxtReturn2->text();
    leg.am = OptAM2->isChecked();
    leg.flightNumber = TxtFlight2->text();
    leg.level = TxtLevel2->text();
    // OptCallsign2 stands for the tail number and OptRegNum2 for the flight number; fill follows
    // the same pairing.
    leg.atcUsesTail = OptCallsign2->isChecked();
    leg.tng = ChkTNG2->isChecked();
    leg.tngHour = TxtTG2->text();
    leg.tngMinute = TxtTG2B->text();
    leg.tngAm = OptTNG2AM->isChecked();
    return leg;
}

QStringList LegSlot::snapshot() const
{
    auto truth
        = [](const QRadioButton* b) { return b->isChecked() ? QStringLiteral("True") : QStringLiteral("False"); };
    // The airport is kept as its row, -1 for none, so a snapshot is good only while the list of
    // codes keeps its order.
    const QModelIndexList chosen
        = LstFlyTo->selectionModel() ? LstFlyTo->selectionModel()->selectedIndexes() : QModelIndexList();
    return { truth(OptAM2), truth(OptPM2), truth(OptCallsign2), truth(OptRegNum2), truth(OptTNG2AM), truth(OptTNG2PM),
        QString::number(chosen.isEmpty() ? -1 : chosen.first().row()),
        ChkTNG2->isChecked() ? QStringLiteral("1") : QStringLiteral("0"), TxtReturn->text(), TxtReturn2->text(),
        TxtFlight2->text(), TxtLevel2->text(), TxtTG2->text(), TxtTG2B->text() };
}

void LegSlot::restore(const QStringList& items, const AirportCodesModel& codes) const
{
    // The positions below must match the order in snapshot; a list shorter than its 14 entries
    // changes nothing.
    if (items.size() < 14)
        return;
    auto set = [](QRadioButton* b, const QString& v) {
        // Only the chosen option of a pair is set; turning its partner off is left to radio button
        // exclusivity.
        if (v == QLatin1String("True"))
            b->setChecked(true);
    };
    set(OptAM2, items.at(0));
    set(OptPM2, items.at(1));
    set(OptCallsign2, items.at(2));
    set(OptRegNum2, items.at(3));
    set(OptTNG2AM, items.at(4));
    set(OptTNG2PM, items.at(5));
    const int row = items.at(6).toInt();
    // Row -1, or one past the end of the codes, leaves the selection and the search box as they
    // were.
    if (row >= 0 && row < codes.rowCount()) {
        LstFlyTo->setCurrentIndex(codes.index(row));
        TxtSrch2->setText(codes.codes().at(row));
    }
    ChkTNG2->setChecked(items.at(7) == QLatin1String("1"));
    TxtReturn->setText(items.at(8));
    TxtReturn2->setText(items.at(9));
    TxtFlight2->setText(items.at(10));
    TxtLevel2->setText(items.at(11));
    TxtTG2->setText(items.at(12));
    TxtTG2B->setText(items.at(13));
}

void LegSlot::fill(const LoadedLeg& leg, const std::function<void(QListView*, const QString&)>& choose) const
{
    choose(LstFlyTo, leg.airport);
    setClock(TxtReturn, TxtReturn2, OptAM2, OptPM2, leg.departure);
    TxtFlight2->setText(leg.flightNumber);
    TxtLevel2->setText(leg.level);
    (leg.flightNumberCalls ? OptRegNum2 : OptCallsign2)->setChecked(true);
    // Without a TNG time the TNG controls keep their present values, so a reused panel needs
    // setDefaults first.
    if (leg.tng) {
        ChkTNG2->setChecked(true);
        setClock(TxtTG2, TxtTG2B, OptTNG2AM, OptTNG2PM, *leg.tng);
    }
}

void setClock(QLineEdit* hour, QLineEdit* minute, QRadioButton* am, QRadioButton* pm, const LocalClock& clock)
{
    hour->setText(clock.hourText());
    minute->setText(clock.minuteText());
    (clock.am ? am : pm)->setChecked(true);
}
