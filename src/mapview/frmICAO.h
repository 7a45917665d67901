#pragma once
// The airport information utility: finds the outside airport index on the fixed drives and packs
// a copy of it into the airport database archive QL.ql of the program folder. Opened by the
// set-up window's "Get Airport Info", which it leaves standing and marks when it has succeeded.

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include "frame/kit/Form.h"
#include "frame/kit/WindowNames.h"

class frmICAO : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = WindowNames::frmICAO;
    frmICAO();

    void Form_Load() override;
    bool Form_QueryUnload(UnloadMode mode) override;
    void Form_Unload() override;

    // Handlers
    void Command1_Click(); // Get Info
    void Command2_Click(); // Return
    void Timer1_Timer(); // closes the window after a success
    void Timer2_Timer(); // the still-working text

    bool running() const { return m_running; }

    QLabel* Label2 = nullptr; // title
    QLabel* Label4 = nullptr; // what the utility is for
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* Label1 = nullptr; // "Please wait ... this takes a while"
    QLabel* Label5 = nullptr; // "Please wail ... still working"
    QLabel* Label3 = nullptr; // "Success !!"
    QTimer Timer1;
    QTimer Timer2;
    QStringList List1; // roots of the fixed drives, in the system's order
    QStringList List2; // full path of the file found

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void createWidgets();
    void connectWidgets();
    void markSetupWindow();

    bool m_running = false;
};
