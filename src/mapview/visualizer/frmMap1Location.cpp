// The visualizer's location search: the country, state or province and city choices with the
// progress strip, the result list and the mark of the last airport found. A scan hands control
// back to the event loop as it goes, so the window paints and the strip moves; a choice made
// meanwhile stops that scan and runs once it has ended, so two scans never fill one list.
#include <QApplication>
#include <QDir>
#include <QPointer>

#include "frame/windows/FrmMsgBox2.h"
#include "frame/kit/VbColour.h"
#include "frmMap1.h"

using namespace search;

namespace {

// Divided by the record count, this gives the twips each record adds: with 24,000 records, 4350 /
// 24000 is about 0.18, so record 12,000 puts the strip at 2175. The constant is a double, as
// integer division would give 0 here.
constexpr double kCountryStrip = 4350; // twips the strip fills over a country scan
constexpr double kStateStrip = 7000; // ... and over a United States state scan
constexpr int kYieldEveryMs = 15;

} // namespace

// Entry point of the three location handlers. A click during a scan arrives from inside scanStep's
// processEvents, with that scan still on the call stack, so it is only stored here. The outermost
// call runs it after the scan has unwound. If B and then C are chosen while A scans, C replaces B
// and only C runs.
void frmMap1::runChoice(std::function<void()> choice)
{
    // Dropped, not queued: nothing runs this choice after the drive search.
    if (m_driveSearchRunning)
        return;
    if (m_scanRunning) {
        // The latest choice wins; the running scan ends at its next record.
        m_pendingChoice = std::move(choice);
        m_stopScan = true;
        return;
    }
    // A choice pumps events, so the window may be destroyed before it returns; members are reached
    // through this guarded pointer from here on.
    const QPointer<frmMap1> self(this);
    choice();
    while (self && !self->isUnloading() && self->m_pendingChoice) {
        // Taken out and reset before the call, because next() may scan and have a newer choice
        // stored in the same member. The loop then picks that one up.
        std::function<void()> next = std::move(self->m_pendingChoice);
        self->m_pendingChoice = nullptr;
        next();
    }
}

void frmMap1::setProgress(double twips)
{
    // Made on first use as a child of Picture2, which therefore owns it.
    if (!m_progressFill) {
        m_progressFill = new QWidget(Picture2);
        m_progressFill->setObjectName(QStringLiteral("Picture2Fill"));
        m_progressFill->setStyleSheet(QStringLiteral("background: %1;").arg(vbColour(0x523C13).name()));
        m_progressFill->move(0, 0);
    }
    const int width = std::min(Picture2->width(), twipsToPixels(twips));
    // One record seldom moves the strip by a whole pixel, so the resize is skipped while the size
    // stays the same.
    if (m_progressFill->width() != width || m_progressFill->height() != Picture2->height()) {
        m_progressFill->resize(width, Picture2->height());
        m_progressFill->setVisible(width > 0);
    }
}

// Called by the scan through the yield set in runScan. Stop and unload are tested on both sides of
// the event loop, because the click or close that sets them is delivered inside it.
bool frmMap1::scanStep(int scanned, double unitsPerRecord)
{
    if (m_stopScan || isUnloading())
        return false;
    if (unitsPerRecord > 0)
        setProgress(scanned * unitsPerRecord);
    // The event loop now and then, not after every record: 24,000 records stay quick.
    if (!m_sinceYield.isValid() || m_sinceYield.elapsed() >= kYieldEveryMs) {
        const QPointer<frmMap1> self(this);
        QCoreApplication::processEvents();
        // The window went during processEvents: return without touching a member.
        if (!self)
            return false;
        m_sinceYield.restart();
    }
    return !m_stopScan && !isUnloading();
}

// The flags set here make runChoice queue instead of starting a second scan. On false the window
// may no longer exist, so callers must return at once without using a member.
bool frmMap1::runScan(double unitsPerRecord, const std::function<LocationSearch::Outcome()>& scan)
{
    if (unitsPerRecord > 0) {
        setProgress(0);
        Picture2->show();
        Picture2->repaint();
    }
    m_scanRunning = true;
    m_stopScan = false;
    const QPointer<frmMap1> self(this);
    location->setYield([this, unitsPerRecord](int scanned) { return scanStep(scanned, unitsPerRecord); });
    const LocationSearch::Outcome outcome = scan();
    if (!self)
        return false;
    m_scanRunning = false;
    // Cleared so that the stop meant for this scan does not end the queued choice that follows.
    m_stopScan = false;
    Picture2->hide();
    if (outcome == LocationSearch::Outcome::Stopped || isUnloading()) {
        LblLoad->hide();
        return false;
    }
    return true;
}

void frmMap1::LstCountry_Click()
{
    const QString country = LstCountry->currentText();
    // The text is captured by value, since the choice may run after this handler has returned.
    runChoice([this, country] {
        disableGoThere();
        CmdDummy->setFocus();
        LblLoad->setText(QStringLiteral("searching database"));
        LblLoad->show();
        Picture1->clear();
        setShown({ LblM31, LblM41 }, false);
        mLat11->clear();
        mLong11->clear();
        LstState->clear();
        LstCity->clear();
        LstName->clear();
        setShown({ LstState, LstCity, LstName, LblState, LblProvince, LblCity, LblNameFlyNow, mLat12, mLong12, LblM32,
                  LblM42 },
            false);

        // At least 1, so an empty database does not divide by zero.
        const int records = std::max(1, database.recordCount());
        const double perRecord = kCountryStrip / records;
        if (!runScan(perRecord, [&] { return location->chooseCountry(country); }))
            return;
        LblLoad->hide();
        switch (location->next()) {
        case LocationSearch::Next::States:
            LstState->addItems(location->states());
            // Filling an empty combo box selects its first entry; -1 leaves none chosen. The
            // handlers hang on activated, which only the user's choice emits, so neither call
            // starts a scan.
            LstState->setCurrentIndex(-1);
            setShown({ LblState, LstState }, true);
            break;
        case LocationSearch::Next::Provinces:
            LstState->addItems(location->states());
            LstState->setCurrentIndex(-1);
            setShown({ LblProvince, LstState }, true);
            break;
        case LocationSearch::Next::Cities:
            LstCity->addItems(location->cities());
            LstCity->setCurrentIndex(-1);
            setShown({ LblCity, LstCity }, true);
            break;
        case LocationSearch::Next::Nothing:
            break;
        }
        CmdDummy->setFocus();
    });
}

void frmMap1::LstState_Click()
{
    const QString state = LstState->currentText();
    runChoice([this, state] {
        disableGoThere();
        CmdDummy->setFocus();
        LblLoad->setText(QStringLiteral("searching database"));
        LblLoad->show();
        Picture1->clear();
        LstCity->clear();
        LstName->clear();
        setShown({ LstCity, LstName, LblNameFlyNow, LblCity, LblM31, LblM41, mLat12, mLong12, LblM32, LblM42 }, false);
        mLat11->clear();
        mLong11->clear();

        // Only the United States' states show the strip.
        const bool strip = LstCountry->currentText() == kUnitedStates;
        // At 0, runScan does not show the strip and scanStep does not move it, but events are
        // still handled.
        const double perRecord = strip ? kStateStrip / std::max(1, database.recordCount()) : 0;
        if (!runScan(perRecord, [&] { return location->chooseState(state); }))
            return;
        LblLoad->hide();
        LstCity->addItems(location->cities());
        LstCity->setCurrentIndex(-1);
        setShown({ LblCity, LstCity }, true);
    });
}

void frmMap1::LstCity_Click()
{
    const QString city = LstCity->currentText();
    runChoice([this, city] {
        disableGoThere();
        LblLoad->setText(QStringLiteral("searching database"));
        LblLoad->show();
        CmdDummy->setFocus();
        Picture1->clear();
        LstName->clear();
        setShown({ LstName, LblNameFlyNow, mLat12, mLong12, LblM32, LblM42 }, false);

        if (!runScan(0, [&] { return location->chooseCity(city); }))
            return;
        LstName->addItems(location->results());
        setShown({ LstName, LblNameFlyNow }, true);
        // With several results only the last one added is marked. The code goes through
        // TxtDerivedICAO, where markLocationResult reads it, so the text must be set first.
        if (!location->lastAddedCode().isEmpty()) {
            TxtDerivedICAO->setText(location->lastAddedCode());
            markLocationResult();
        }
        LblLoad->hide();
    });
}

void frmMap1::markLocationResult()
{
    // A code without a line in the airport list gets a default mark, so the one test of ok covers
    // both that case and a line that yields no usable position.
    const int row = search::findAirportLine(airports.lines(), TxtDerivedICAO->text());
    const AirportMark mark = row < 0 ? AirportMark {} : locationMark(airports.lines().at(row));
    if (!mark.ok) {
        showMsgBox2(QStringLiteral("This item has invalid information"));
        return;
    }
    mLat12->setText(mark.latitudeText);
    mLong12->setText(mark.longitudeText);
    setShown({ mLat12, mLong12, LblM32, LblM42 }, true);
    Picture1->drawMark(QPointF(mark.x, mark.y), 10, vbColour(colours::Red));
}
