#pragma once
// The splash window. 3000 ms after it loads it checks the group list and the settings
// (building the settings file from the files of older versions once) and opens the main
// window, or the set-up window with a notice that names what is wrong.

#include <QLabel>
#include <QString>
#include <QTimer>

#include "frame/windows/AniLogo.h"
#include "frame/kit/Form.h"
#include "frame/kit/StartNotices.h"
#include "frame/kit/WindowNames.h"

struct StartCheck {
    bool passed = false;
    QString message; // the notice for the first failed test
    bool noSimFolder = false; // the simulator folder lacks its scenery file
};

// The start-up tests on the current folder, in their order; the first failure decides. Runs the
// conversion of older settings files when the settings file is missing.
StartCheck runStartCheck();

class FrmSplash : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = WindowNames::FrmSplash;
    FrmSplash();

    void Form_Load() override;
    void Form_Unload() override;
    void Timer2_Timer();

    QLabel* Label1 = nullptr; // "welcome to"
    QLabel* Label2 = nullptr; // product name
    QLabel* Label3 = nullptr; // "by"
    AniLogo* Logo = nullptr; // Image1, Timer3 and Timer4
    QTimer Timer2;

private:
    void createWidgets();
};
