#pragma once
// One leg panel of the plan creator: the controls of one slot of the leg arrays, under the
// names the window gives them. The window lists its leg arrays with these members once
// (FrmNewPlan::forEachLegArray), which loads, unloads and binds a slot; it shows, reads,
// snapshots, restores and fills a leg through this object.

#include "PlanChecks.h"
#include "PlanReader.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QList>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

#include <functional>

class AirportCodesModel;

// The code chosen in an airport list; empty when none is chosen.
QString selectedCode(const QListView* list);

struct LegSlot {
    QLineEdit* TxtReturn = nullptr; // departure hour
    QLineEdit* TxtReturn2 = nullptr; // departure minutes
    QGroupBox* Frame4 = nullptr;
    QRadioButton* OptAM2 = nullptr;
    QRadioButton* OptPM2 = nullptr;
    QLineEdit* TxtFlight2 = nullptr;
    QPushButton* CmdRnd2 = nullptr;
    QLineEdit* TxtLevel2 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QRadioButton* OptCallsign2 = nullptr;
    QRadioButton* OptRegNum2 = nullptr;
    QCheckBox* ChkTNG2 = nullptr;
    QLineEdit* TxtTG2 = nullptr; // TNG until hour
    QLineEdit* TxtTG2B = nullptr; // TNG until minutes
    QGroupBox* Frame6 = nullptr;
    QRadioButton* OptTNG2AM = nullptr;
    QRadioButton* OptTNG2PM = nullptr;
    QListView* LstFlyTo = nullptr; // the leg's airport
    QLineEdit* TxtSrch2 = nullptr;

    // Whether the slot's controls are there (a slot that is not loaded binds none).
    bool isLoaded() const { return TxtReturn != nullptr; }
    // Every control of the slot that is there, in panel order.
    QList<QWidget*> controls() const;
    void show(bool visible) const;
    // The values of a fresh leg: "00" times, AM, no flight number or level, ATC by tail number,
    // TNG off, and no airport chosen in the leg's list of codes.
    void setDefaults(AirportCodesModel* codes) const;
    // The leg as its boxes hold it.
    LegForm read() const;
    // The leg's values as the leg commands keep them while they rebuild the panels, and back.
    QStringList snapshot() const;
    void restore(const QStringList& items, const AirportCodesModel& codes) const;
    // A leg read from a plan file; choose selects a code in the leg's list.
    void fill(const LoadedLeg& leg, const std::function<void(QListView*, const QString&)>& choose) const;
};

// Sets an hour box, a minute box and the AM or PM option from a local time.
void setClock(QLineEdit* hour, QLineEdit* minute, QRadioButton* am, QRadioButton* pm, const LocalClock& clock);
