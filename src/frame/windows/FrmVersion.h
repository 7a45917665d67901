#pragma once
// The version box: the product name, the build label and the animated logo; it closes itself
// 4000 ms after it loads.

#include <QLabel>
#include <QTimer>

#include "frame/windows/AniLogo.h"
#include "frame/kit/Form.h"
#include "frame/kit/WindowNames.h"

class FrmVersion : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = WindowNames::FrmVersion;
    FrmVersion();

    void Form_Load() override;
    void Form_Unload() override;

    void Timer2_Timer();

    QLabel* Label1 = nullptr; // product name, shadow
    QLabel* Label2 = nullptr; // product name
    QLabel* Label3 = nullptr; // "by"
    QLabel* Label4 = nullptr; // build label
    AniLogo* Logo = nullptr; // Image1, Timer3 and Timer4
    QTimer Timer2;

private:
    void createWidgets();
};
