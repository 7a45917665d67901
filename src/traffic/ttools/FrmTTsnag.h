#pragma once
// Shown when TTools made no traffic file: the user runs TTools by hand to see its own error.

#include "frame/kit/Form.h"
#include "frame/kit/WindowNames.h"

#include <QLabel>
#include <QPushButton>

class FrmTTsnag : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = WindowNames::FrmTTsnag;

    FrmTTsnag();

    void Form_Load() override;
    // "Run TTools": runs TTools and waits until it is closed, then goes.
    void Command1_Click();

    QLabel* Label3 = nullptr; // "TTools had an error"
    QLabel* Label1 = nullptr; // what to do
    QPushButton* Command1 = nullptr;

    // The six lines of Label1.
    static QString bodyText();
};
