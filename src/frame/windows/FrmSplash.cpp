/*
 * Shows a borderless window for three seconds, then decides which window comes next. Form_Load
 * starts Timer2 and the logo; when Timer2 fires, its handler calls runStartCheck, which tests
 * files and folders in turn and returns at the first failure. A pass opens frmSG. A failure leaves
 * its text in MsgText, opens the set-up window and then the notice, and on both paths the splash
 * unloads itself last.
 */
#include "frame/windows/FrmSplash.h"

#include <QFont>

#include "frame/util/Simulator.h"
#include "frame/util/FileUtils.h"
#include "frame/windows/FrmMsgBox.h"
#include "frame/windows/FrmSetup.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/Settings.h"
#include "frame/kit/VbColour.h"
#include "platform/Paths.h"
#include "frame/kit/WindowNames.h"
#include "frame/kit/Controls.h"

StartCheck runStartCheck()
{
    StartCheck check;
    const QString missing = QString::fromLatin1(kMsgConfigMissing);
    if (!PathExists(QString::fromLatin1(kGroupFile))) {
        check.message = missing;
        return check;
    }
    const QString settingsFile = QString::fromLatin1(kSettingsFile);
    // The conversion runs only when the file is missing, since && stops at the first false
    // operand.
    if (!PathExists(settingsFile) && !convertLegacySettings()) {
        check.message = missing;
        return check;
    }
    SettingsRecord settings;
    // A file too short to hold the folders is as good as none.
    const SettingsRead read = PathExists(settingsFile) ? readSettings(settings) : SettingsRead::Missing;
    // A read that stopped short still passes with five lines or more; with four, or when the file
    // is still absent after a conversion that reported success, the missing notice is given.
    if ((read != SettingsRead::Read && read != SettingsRead::TooShort) || settings.linesRead < 5) {
        check.message = missing;
        return check;
    }
    // The folders come from a file: a "?" or "*" in them is part of the name, not a wildcard.
    if (!PathExistsExactly(settings.plansFolder)) {
        check.message = QString::fromLatin1(kMsgPlansInvalid);
        return check;
    }
    if (!PathExistsExactly(settings.trafficFolder)) {
        check.message = QString::fromLatin1(kMsgTrafficInvalid);
        return check;
    }
    if (!PathExistsExactly(simulatorMarkerOf(settings.simFolder))) {
        check.message = QString::fromLatin1(kMsgNoSimFolder);
        check.noSimFolder = true;
        return check;
    }
    check.passed = true;
    return check;
}

FrmSplash::FrmSplash()
    : Form(QString::fromLatin1(kName))
{
    makeBorderless();
    setSizeTwips(3720, 2385);
    createWidgets();
    Timer2.setTimerType(Qt::PreciseTimer);
    Timer2.setInterval(3000);
    connect(&Timer2, &QTimer::timeout, this, &FrmSplash::Timer2_Timer);
}

void FrmSplash::createWidgets()
{
    const QFont small = tahoma(12, false, true);
    Label1 = makeLabel(this, "Label1", { 300, 150, 1800, 360 }, QStringLiteral("welcome to"), { .font = small });
    Label2 = makeLabel(this, "Label2", { 540, 480, 2850, 720 }, QStringLiteral("quenlo"),
        { .font = tahoma(26, true, true), .fore = 0x8C3C1C });
    Label3 = makeLabel(this, "Label3", { 600, 1560, 450, 360 }, QStringLiteral("by"), { .font = small });

    Logo = new AniLogo(this, QPoint(80, 88));
}

void FrmSplash::Form_Load()
{
    centre();
    setRoundedOutline(QColor(128, 128, 128));
    Timer2.start();
    Logo->start();
}

void FrmSplash::Form_Unload()
{
    // Needed when the window unloads before the three seconds are up and Timer2 is still running.
    Timer2.stop();
    Logo->Timer3.stop();
    Logo->Timer4.stop();
}

void FrmSplash::Timer2_Timer()
{
    // A QTimer repeats by default, so it is stopped before the checks to make them run once.
    Timer2.stop();
    const StartCheck check = runStartCheck();
    if (check.passed) {
        Forms::show(QString::fromLatin1(WindowNames::frmSG));
        Forms::unload(this);
        return;
    }
    if (check.noSimFolder) {
        ConfirmAnswer = 0;
        NoSimFlag = QStringLiteral("nosim");
    }
    MsgText = check.message;
    if (FrmSetup* setup = Forms::ref<FrmSetup>())
        setup->Show();
    if (FrmMsgBox* notice = Forms::ref<FrmMsgBox>())
        notice->Show();
    Forms::unload(this);
}
