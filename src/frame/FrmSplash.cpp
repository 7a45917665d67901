/*
 * Shows a borderless welcome window for three seconds, then chooses the window that opens next.
 * Form_Load starts the timer and the logo; the first tick calls runStartCheck, which tests the
 * configuration files and folders. A pass opens frmSG; a failure opens the setup window and a
 * notice, with the reason handed over in MsgText. Either way the splash then unloads itself.
 */
#include "FrmSplash.h"

#include <QFont>

#include "Simulator.h"
#include "FileUtils.h"
#include "FrmMsgBox.h"
#include "FrmSetup.h"
#include "ModuleVars.h"
#include "Settings.h"
#include "VbColour.h"
#include "platform/Paths.h"
#include "WindowNames.h"
#include "Controls.h"

// Returns at the first failure, and the order matters: the folders are known only once the
// settings have been read. The check can also write, since a missing settings file makes
// convertLegacySettings build one.
StartCheck runStartCheck()
{
    StartCheck check;
    const QString missing = QString::fromLatin1(kMsgConfigMissing);
    if (!PathExists(QString::fromLatin1(kGroupFile))) {
        check.message = missing;
        return check;
    }
    const QString settingsFile = QString::fromLatin1(kSettingsFile);
    if (!PathExists(settingsFile) && !convertLegacySettings()) {
        check.message = missing;
        return check;
    }
    SettingsRecord settings;
    // A file too short to hold the folders is as good as none.
    const SettingsRead read = PathExists(settingsFile) ? readSettings(settings) : SettingsRead::Missing;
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
    // Looks for the marker file inside the folder, so a folder that exists but is not the
    // simulator's fails too.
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
    Label1 = new QLabel(QStringLiteral("welcome to"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(small);
    Label1->setGeometry(20, 10, 120, 24);

    const QFont name = tahoma(26, true, true);
    Label2 = new QLabel(QStringLiteral("quenlo"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(name);
    Label2->setStyleSheet(QStringLiteral("color: #1c3c8c;"));
    Label2->setGeometry(36, 32, 190, 48);

    Label3 = new QLabel(QStringLiteral("by"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(small);
    Label3->setGeometry(40, 104, 30, 24);

    Logo = new AniLogo(this, QPoint(80, 88));
}

void FrmSplash::Form_Load()
{
    centre();
    setRoundedOutline(QColor(128, 128, 128));
    Timer2.start();
    Logo->start();
}

// An unloaded window can outlive this call while a wait is open, so its timers are stopped here,
// not left to the destructor.
void FrmSplash::Form_Unload()
{
    Timer2.stop();
    Logo->Timer3.stop();
    Logo->Timer4.stop();
}

void FrmSplash::Timer2_Timer()
{
    Timer2.stop();
    const StartCheck check = runStartCheck();
    if (check.passed) {
        Forms::show(QString::fromLatin1(WindowNames::frmSG));
        Forms::unload(this);
        return;
    }
    // Set before the windows below are shown, so that their load code already finds the values.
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
