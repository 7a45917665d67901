// Make New Plan: every check in its order, the plan text and its appended form, the elevation
// check. Nothing is written to disk here; the result box hands the plan to the save dialogs.

#include "FrmNewPlan.h"

#include "frame/kit/Controls.h"
#include "frame/kit/FocusKeys.h"
#include "frame/windows/FrmMsgBox2.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/VbColour.h"
#include "frame/kit/button.h"
#include "traffic/filing/FiledPlanInfo.h"
#include "traffic/window/PlayWAV.h"

#include <QDateTime>

namespace {
// In SendKeys notation ^ is Ctrl and + is Shift: Ctrl+Right, then Shift+Ctrl+Left. That selects
// the word the cursor has passed, so new typing replaces the rejected entry.
constexpr const char* kRetypeKeys = "^{RIGHT}+^{LEFT}";
}

// Copies the controls into a plain form without judging them; checkPlanForm does that. The head
// leg goes in first and slot s becomes legs[s], which is leg s + 1. The order is right only if
// ResequenceLegs has run since the last add or delete.
PlanForm FrmNewPlan::currentForm() const
{
    PlanForm form;
    const int aircraftRow = LstAircraft->currentRow();
    // A list can have a current row that is not selected, so the selection is asked for as well.
    // Without it aircraftKey is left unset.
    form.aircraftChosen = aircraftRow >= 0 && aircraftRow < m_aircraft.size() && LstAircraft->currentItem()
        && LstAircraft->currentItem()->isSelected();
    if (form.aircraftChosen)
        form.aircraftKey = m_aircraft.at(aircraftRow).key; // the key of the chosen title's own line
    form.tailNumber = TextCall->text();
    form.frequency = CmbFreq->currentIndex() >= 0 ? CmbFreq->currentText() : QString();
    form.percent = CmbPercent->currentIndex() >= 0 ? CmbPercent->currentText() : QString();
    form.vfr = OptVFR->isChecked();
    form.homeAirport = selectedCode(LstDepart);
    form.comment = TxtComment->text();

    LegForm head;
    head.hour = TxtStart->text();
    head.minute = TxtStart2->text();
    head.am = OptAM->isChecked();
    head.flightNumber = TxtFlight->text();
    head.level = TxtLevel->text();
    head.atcUsesTail = OptCallsign->isChecked();
    head.tng = ChkTNG1->isChecked();
    head.tngHour = TxtTG1->text();
    head.tngMinute = TxtTG1B->text();
    head.tngAm = OptTNG1AM->isChecked();
    form.legs << head;
    // ExtraLegs + 1 is the number of leg slots; the loop also ends at the first slot that is not
    // loaded.
    for (int slot = 1; slot <= ExtraLegs + 1 && TxtReturn.isLoaded(slot); ++slot)
        form.legs << legSlot(slot).read();
    return form;
}

// Resequences, reads the form and composes the text only when both the form check and the
// elevation check pass. The first failure ends the run through reportFailure, which also clears
// the previous result.
void FrmNewPlan::CmdMakeLeg_Click()
{
    if (commandsHeldBack())
        return;
    ResequenceLegs();
    Busy busy(*this);

    const PlanForm form = currentForm();
    if (const std::optional<CheckFailure> failure = checkPlanForm(form)) {
        reportFailure(failure->leg, failure->field, failure->message, failure->sendKeys);
        return;
    }
    const PlanLineInput input = planLineInput(form, currentGmtOffsetSeconds());
    TxtGMT = input.legs.isEmpty() ? QString() : input.legs.first().departure.text();
    const ElevationLookup lookup = [this](const QString& code) { return m_elevations.elevation(code); };
    if (const std::optional<ElevationFailure> failure = checkElevations(form, lookup)) {
        reportFailure(failure->leg, CheckField::Level, failure->message, true);
        return;
    }

    const PlanText text = composePlanText(input, form.comment, generalDateTime(QDateTime::currentDateTime()));
    TxtResultA = text.appendedText;
    TxtResult->setPlainText(text.planText);
    NoCommentsNote = text.noComments ? QStringLiteral("True") : QStringLiteral("False");

    setButton(CmdNewFile, true, colours::Green);
    setButton(CmdAppend, true, colours::Green);
    TimerChangeEnable.start();
    Label65->hide();
    // Earlier edits and the rebuilding of the legs may have set this mark. It is cleared now so
    // that TimerChangeEnable_Timer reacts to edits made after this result.
    PlanDataChanged.clear();
    setForeColour(TxtResult, colours::Black);
    playCompletionSound(settings);
    CmdDummy->setFocus();
}

// Leads the user to the field that failed. Leg 1 is the head form and later legs are slots, so a
// failure in leg 3 opens slot 2. Plan-wide fields such as the tail number have one label and box
// whatever the leg.
void FrmNewPlan::reportFailure(int leg, CheckField field, const QString& message, bool sendKeys)
{
    const int slot = leg - 1;
    // The leg is opened first because CmdLeg_Click moves the focus to CmdDummy and would undo the
    // focus set below.
    if (slot >= 1)
        CmdLeg_Click(slot);
    const LegSlot panel = legSlot(qMax(slot, 0));
    QLabel* red = nullptr;
    QWidget* focus = nullptr;
    const bool head = slot < 1;
    switch (field) {
    case CheckField::Aircraft:
        red = Label7;
        focus = CmdDummy;
        break;
    case CheckField::TailNumber:
        red = Label10;
        focus = TextCall;
        break;
    case CheckField::Frequency:
        red = Label9;
        break;
    case CheckField::Percent:
        red = Label19;
        break;
    case CheckField::Home:
        red = Label5;
        focus = TxtSrch1;
        break;
    case CheckField::Hour:
        red = head ? Label11 : Label28;
        focus = head ? TxtStart : panel.TxtReturn;
        break;
    case CheckField::Minute:
        red = head ? Label11 : Label28;
        focus = head ? TxtStart2 : panel.TxtReturn2;
        break;
    case CheckField::Flight:
        red = head ? Label12 : Label26;
        focus = head ? TxtFlight : panel.TxtFlight2;
        break;
    case CheckField::Level:
        red = head ? Label14 : Label17;
        focus = head ? TxtLevel : panel.TxtLevel2;
        break;
    case CheckField::TngHour:
        red = head ? Label31 : Label32;
        focus = head ? TxtTG1 : panel.TxtTG2;
        break;
    case CheckField::TngMinute:
        red = head ? Label31 : Label32;
        focus = head ? TxtTG1B : panel.TxtTG2B;
        break;
    case CheckField::Airport:
        red = Label6;
        focus = panel.TxtSrch2;
        break;
    }
    // The caption stays red until an edit of its field calls markDataChanged, which puts the
    // normal colour back.
    if (red)
        setForeColour(red, colours::Red);
    if (focus)
        focus->setFocus();
    if (sendKeys)
        SendKeysToTextBox(focus, QString::fromLatin1(kRetypeKeys));
    showMsgBox2(message);
    failureTail();
}

// Drops both texts and turns the save buttons off, so the plan of an earlier Make is not left on
// offer after one that failed.
void FrmNewPlan::failureTail()
{
    TxtResult->clear();
    TxtResultA.clear();
    setButton(CmdNewFile, false, colours::Grey);
    setButton(CmdAppend, false, colours::Grey);
}
