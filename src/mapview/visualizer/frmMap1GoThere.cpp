// Go There!: the simulator's saved flight found (from Visualizer\Lastinfo.txt or by a search of
// the fixed drives), made into Visualizer\flynow.flt at the chosen airport and hour, and opened
// through its file association while the window goes to the task bar. While the drive search
// runs, the commands that would leave the window or start another search are held back.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QPointer>
#include <QScopeGuard>

#include "frame/kit/CWaitCursor.h"
#include "frame/windows/FrmMsgBox.h"
#include "frame/windows/FrmMsgBox2.h"
#include "frame/kit/VbColour.h"
#include "frame/kit/Wait.h"
#include "frame/kit/button.h"
#include "frmMap1.h"
#include "mapview/gothere/GoThere.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "platform/System.h"
#include "frame/util/Simulator.h"

using namespace gothere;

void frmMap1::holdBackCommands(bool held)
{
    if (held) {
        m_heldBack.clear();
        for (QWidget* w : std::initializer_list<QWidget*> { menuBar, CmdConvert, LstCountry, LstState, LstCity, LstName,
                 LstFMatch, LstDepart, TxtSrch1, Picture1 }) {
            m_heldBack.append({ w, w->isEnabled() });
            w->setEnabled(false);
        }
        return;
    }
    for (const auto& [object, enabled] : std::as_const(m_heldBack))
        static_cast<QWidget*>(object)->setEnabled(enabled);
    m_heldBack.clear();
}

void frmMap1::endGoThere()
{
    LblLoad->hide();
    CmdReturn->setEnabled(true);
    SetButtonForeColor(CmdReturn, colours::White);
    if (!HasDatabase)
        LblICAO->show();
}

void frmMap1::showGoThereStarting(const QString& storedPath)
{
    CmdReturn->setEnabled(false);
    SetButtonForeColor(CmdReturn, colours::Grey);
    CboTime->setEnabled(false);
    LblTime->setEnabled(false);
    LblLoad->setText(!storedPath.isEmpty()
            ? QStringLiteral("Getting last flight information from FS9 for ") + userPartOfPath(storedPath)
            : QStringLiteral("Getting last flight information from FS9 for first time"));
    LblNameFlyNow->hide();
    LblSrchCount->hide();
    LblLoad->show();
    repaint();
    CmdDummy->setFocus();
    disableGoThere();
}

bool frmMap1::takeGoThereValues(FlyNowValues& values)
{
    const int row = icaoRow();
    values.latitudeLine = FltLatitudeLine;
    values.longitudeLine = FltLongitudeLine;
    values.altitudeLine = FltAltitudeLine;
    values.icao = row >= 0 ? airports.codes().at(row) : QString();
    values.hour = simHourOfItem(CboTime->currentIndex());
    // Day, year, minute and second are the clock's at the command, not after the drive search.
    values.now = QDateTime::currentDateTime();
    if (values.icao.isEmpty() || values.latitudeLine.isEmpty()) {
        showOneLineNotice(QStringLiteral("Select an airport first"));
        return false;
    }
    return true;
}

bool frmMap1::searchDrivesForSavedFlight(const QString& programFolder, QString& path)
{
    List1 = platform::fixedDriveRoots();
    m_driveSearchRunning = true;
    holdBackCommands(true);
    const QPointer<frmMap1> self(this);
    const auto stillHere = [self] { return self && !self->isUnloading(); };
    FoundFltPath = searchSavedFlight([stillHere] {
        QCoreApplication::processEvents();
        return stillHere();
    });
    if (!stillHere())
        return false;
    m_driveSearchRunning = false;
    holdBackCommands(false);
    if (FoundFltPath.isEmpty()) {
        showMsgBox(QStringLiteral("Unable to do this ... Please see help"));
        return false;
    }
    writeStoredFlight(programFolder, FoundFltPath);
    path = FoundFltPath;
    return true;
}

namespace {

// Writes Visualizer\flynow.flt from the saved flight; false after the notice that says why not.
bool writeGoThereFlight(const QString& programFolder, const QString& path, const FlyNowValues& values)
{
    QString detail;
    switch (writeFlyNowFile(programFolder, path, values, &detail)) {
    case FlyNowFile::Written:
        return true;
    case FlyNowFile::Unreadable:
        // Looked for again next time, rather than asked for at a place it has left.
        forgetStoredFlight(programFolder);
        showMsgBox(QStringLiteral("Unable to read ") + path + QStringLiteral(" ... Go There! will search again"));
        return false;
    case FlyNowFile::Empty:
        showMsgBox(QStringLiteral("The saved flight is empty ... save a flight in FS9 first"));
        return false;
    case FlyNowFile::MissingSection:
    case FlyNowFile::ShortSection:
        showMsgBox(
            QStringLiteral("The saved flight lacks ") + detail + QStringLiteral(" ... save a flight in FS9 again"));
        return false;
    case FlyNowFile::WriteFailed:
        showMsgBox(QStringLiteral("Unable to write ") + kFlyNowFile);
        return false;
    }
    return false;
}

} // namespace

void frmMap1::CmdFlyNow_Click()
{
    // A second Go There! or one inside another handler's wait would walk the drives twice.
    if (m_driveSearchRunning || m_scanRunning || waitOpen() || !CmdFlyNow->isEnabled())
        return;
    CWaitCursor pointer;
    pointer.SetCursor(11);
    // However Go There! stops, the status line goes and Return can be used again; a window
    // closed meanwhile is left alone.
    const QPointer<frmMap1> self(this);
    const auto end = qScopeGuard([self] {
        if (self && !self->isUnloading())
            self->endGoThere();
    });

    const QString programFolder = QDir::currentPath();
    // A Lastinfo.txt without a path is no stored path: the drives are searched as the first time.
    StoredFlight stored = readStoredFlight(programFolder);
    stored.present = stored.present && !stored.path.trimmed().isEmpty();
    showGoThereStarting(stored.present ? stored.path : QString());

    // What was chosen, taken now: the window may change while the drives are walked.
    FlyNowValues values;
    if (!takeGoThereValues(values))
        return;
    QString path = stored.path;
    if (!stored.present && !searchDrivesForSavedFlight(programFolder, path))
        return;
    if (!writeGoThereFlight(programFolder, path, values))
        return;
    CmdDummy->setFocus();
    CboTime->setEnabled(false);
    disableGoThere();

    switch (simulatorState()) {
    case SimulatorState::Running:
        showOneLineNotice(QString::fromLatin1(kSimulatorRunsNotice));
        return;
    case SimulatorState::Unknown:
        return;
    case SimulatorState::NotRunning:
        break;
    }

    if (mnuName->isChecked())
        LblNameFlyNow->show();
    if (mnuMouse->isChecked())
        LblSrchCount->show();
    LblLoad->hide();
    showMinimized();
    const bool opened = platform::openThroughAssociation(platform::joinPath(programFolder, kFlyNowFile));
    if (self && !opened)
        showOneLineNotice(QStringLiteral("Unable to start .flt file check associations"));
}
