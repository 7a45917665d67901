#pragma once
// What the three delete confirmations share: a message, "Delete?" between a Yes and a No
// button, and the answer in ConfirmAnswer (1 Yes, 2 No). They differ in message and button places.

#include <QLabel>
#include <QPushButton>

#include "frame/kit/QuestionDialog.h"

class DeleteConfirmation : public QuestionDialog {
    Q_OBJECT
public:
    // Places of the buttons in twips.
    struct Layout {
        Twips yes;
        Twips no;
    };

    DeleteConfirmation(const QString& formName, const QString& message, const Layout& layout);

    void Command1_Click() { answer(kAnswerYes); }
    void Command2_Click() { answer(kAnswerNo); }

    QLabel* Label2 = nullptr; // the message
    QLabel* Label1 = nullptr; // "Delete?"
    QPushButton* Command1 = nullptr; // Yes
    QPushButton* Command2 = nullptr; // No
};
