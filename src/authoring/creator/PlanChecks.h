#pragma once
// The checks of Make New Plan, in their order, on the values of the creator's boxes, and the
// elevation check of the made legs. The first failing check is the one reported.

#include "PlanLine.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// One leg as its boxes hold it. Leg 1 is the head fields (its airport is the home airport).
struct LegForm {
    QString airport; // the chosen code of the leg's airport list; empty when none is chosen
    QString hour = QStringLiteral("00");
    QString minute = QStringLiteral("00");
    bool am = true;
    QString flightNumber;
    QString level;
    bool atcUsesTail = true;
    bool tng = false;
    QString tngHour = QStringLiteral("00");
    QString tngMinute = QStringLiteral("00");
    bool tngAm = true;
};

struct PlanForm {
    bool aircraftChosen = false;
    QString aircraftKey;
    QString tailNumber;
    QString frequency; // empty: nothing chosen
    QString percent; // empty: nothing chosen
    bool vfr = false;
    QString homeAirport; // empty: nothing chosen
    QList<LegForm> legs; // leg 1 (head) first
    QString comment;
};

// The field a failed check names: the window turns its label red and moves the focus.
enum class CheckField {
    Aircraft,
    TailNumber,
    Frequency,
    Percent,
    Home,
    Hour,
    Minute,
    Flight,
    Level,
    TngHour,
    TngMinute,
    Airport
};

struct CheckFailure {
    int leg = 1; // the leg number; 1 for the head fields
    CheckField field = CheckField::Aircraft;
    QString message;
    bool sendKeys = false; // select the last word of the field for retyping
};

// A text that reads as a number: blanks around it, a sign, digits with one decimal point, an
// exponent, or &H / &O numbers. Thousands separators are refused: a comma would split the
// plan line. An empty text is not numeric.
bool isNumeric(const QString& text);
// The number rounded down; 0 when not numeric.
qint64 wholePart(const QString& text);

std::optional<CheckFailure> checkPlanForm(const PlanForm& form);

// The plan line's values from a form that passed the checks; GMT with offsetSeconds.
PlanLineInput planLineInput(const PlanForm& form, int offsetSeconds);

// Elevation in feet of an airport by its code as the lists hold it; nothing when unknown.
using ElevationLookup = std::function<std::optional<int>(const QString& code)>;

struct ElevationFailure {
    int leg = 1;
    QString message;
};
// Each leg from leg 1: its departure airport, then its arrival airport; the first one higher
// than the leg's altitude (whole part of its level times 100) fails. Airports without a known
// elevation are not checked.
std::optional<ElevationFailure> checkElevations(const PlanForm& form, const ElevationLookup& elevation);
