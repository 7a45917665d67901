#pragma once
// What the three delete confirmations share: a message, "Delete?" between a Yes and a No
// button, and the answer in ConfirmAnswer (1 Yes, 2 No). They differ in message and button places.

#include <QLabel>
#include <QPushButton>
#include <QRect>

#include "frame/Form.h"

class DeleteConfirmation : public Form {
    Q_OBJECT
public:
    // Places of the buttons in twips.
    struct Layout {
        QRect yes;
        QRect no;
    };

    DeleteConfirmation(const QString& formName, const QString& message, const Layout& layout);

    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    QLabel* Label2 = nullptr; // the message
    QLabel* Label1 = nullptr; // "Delete?"
    QPushButton* Command1 = nullptr; // Yes
    QPushButton* Command2 = nullptr; // No

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void answer(int value);
};
