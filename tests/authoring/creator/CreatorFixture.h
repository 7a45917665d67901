#pragma once
// A plan creator on a program folder of its own, with small aircraft and airport lists, and the
// steps a test takes in it: register its windows, start each test on a fresh folder and leave
// it clean, open the creator with both loading stages run, pick codes and titles, fill a plan
// and make it.

#include "authoring/AuthoringForms.h"
#include "authoring/creator/FrmNewPlan.h"
#include "frame/windows/FrameForms.h"
#include "frame/windows/FrmMsgBox2.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/WindowNames.h"

#include "support/ProgramFolder.h"
#include "support/StandInForm.h"
#include "support/Notices.h"

#include <QCoreApplication>

#include <QStringList>

#include <memory>

namespace creatorfixture {

inline const QStringList kAircraft { "AC#4000,450,\"Seattle Shuttle 737\"", "AC#12,250,\"Piper Cub\"",
    "AC#3,300,  \"Dash 8\"", "AC#10,300,\"Twin Otter\"", "AC#1010,300,\"Twin Otter\"" };
inline const QStringList kAirports { "KSEA,N47*26.94',W122*18.50',00433", "KPDX,N45*35.32',W122*35.83',00030",
    "KBOI,N43*33.87',W116*13.37',02871", "KDEN,N39*51.70',W104*40.38',05431", "KJFK,N40*38.42',W073*46.72',00013",
    "KLAX,N33*56.55',W118*24.48',00125", "EGLL,N51*28.65',W000*27.68',00083", "LFPG,N49*00.57',E002*32.87',00392",
    "LFPO,N48*43.38',E002*22.78',00291", "LFPB,N48*58.15',E002*26.52',00218" };

// The aircraft and airport lists of the folder's text plans folder.
inline void writeLists(
    const ProgramFolder& folder, const QStringList& aircraft = kAircraft, const QStringList& airports = kAirports)
{
    folder.writeLines(QStringLiteral("TXT_MyPlans/Aircraft.txt"), aircraft);
    folder.writeLines(QStringLiteral("TXT_MyPlans/Airports.txt"), airports);
}

// The frame's and the authoring windows, with empty stand-ins for the windows of other parts the
// creator opens; the last window gone ends nothing.
inline void registerCreatorWindows(
    std::initializer_list<const char*> standIns = { WindowNames::frmSG, WindowNames::frmBrowser })
{
    Forms::setOnLastFormGone([] {});
    registerFrameForms();
    registerAuthoringForms();
    registerStandIns(standIns);
}

// Before a test: a fresh program folder with the two lists, and fresh module variables.
inline std::unique_ptr<ProgramFolder> freshCreatorFolder()
{
    auto folder = std::make_unique<ProgramFolder>();
    writeLists(*folder);
    resetModuleVars();
    return folder;
}

// After a test: every window unloaded, then the folder gone.
inline void leaveCreatorFolder(std::unique_ptr<ProgramFolder>& folder)
{
    Forms::unloadAll();
    QCoreApplication::processEvents();
    folder.reset();
}

inline FrmNewPlan* openCreator()
{
    auto* w = qobject_cast<FrmNewPlan*>(Forms::show(QStringLiteral("FrmNewPlan")));
    if (w) {
        w->Timer1_Timer();
        if (Forms::get<FrmNewPlan>())
            w->Timer2_Timer();
    }
    return Forms::get<FrmNewPlan>();
}

inline void chooseCode(FrmNewPlan* w, QListView* list, const QString& code)
{
    list->setCurrentIndex(w->airportCodes()->index(int(w->airportCodes()->codes().indexOf(code))));
}

inline void chooseAircraft(FrmNewPlan* w, const QString& title)
{
    w->LstAircraft->setCurrentItem(w->LstAircraft->findItems(title, Qt::MatchExactly).value(0));
}

inline QString selected(FrmNewPlan* w, const QListView* list)
{
    const QModelIndex index = list->currentIndex();
    return index.isValid() && list->selectionModel()->isSelected(index) ? w->airportCodes()->codes().at(index.row())
                                                                        : QString();
}

// The head of the Seattle plans: the aircraft, its call sign, frequency and percentage, and
// the departure from Seattle at 7:30 AM.
inline void fillSeattleHead(FrmNewPlan* w)
{
    chooseAircraft(w, QStringLiteral("Seattle Shuttle 737"));
    w->TextCall->setText(QStringLiteral("N512RW"));
    w->CmbFreq->setCurrentText(QStringLiteral("24Hr"));
    w->CmbPercent->setCurrentText(QStringLiteral("50"));
    chooseCode(w, w->LstDepart, QStringLiteral("KSEA"));
    w->TxtStart->setText(QStringLiteral("7"));
    w->TxtStart2->setText(QStringLiteral("30"));
    w->TxtFlight->setText(QStringLiteral("101"));
    w->TxtLevel->setText(QStringLiteral("120"));
    w->TxtComment->setText(QStringLiteral("Morning shuttle"));
}

// A two-leg hourly plan, Seattle to Portland and back.
inline void fillShuttle(FrmNewPlan* w)
{
    fillSeattleHead(w);
    chooseCode(w, &w->LstFlyTo.at(1), QStringLiteral("KPDX"));
    w->TxtReturn.at(1).setText(QStringLiteral("10"));
    w->TxtReturn2.at(1).setText(QStringLiteral("15"));
    w->TxtLevel2.at(1).setText(QStringLiteral("240"));
    w->TxtFlight2.at(1).setText(QStringLiteral("102"));
}

// The plan line of the result box (its first line).
inline QString planLine(const FrmNewPlan* w)
{
    return w->resultText().section(QStringLiteral("\r\n"), 0, 0);
}

} // namespace creatorfixture
