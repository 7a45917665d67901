#pragma once
// The error notice, and the one-line notice in LblVisi. It closes itself 4000 ms after it
// loaded, clears MsgText and selects the word at the caret of the text box that had the focus
// when it loaded, if that box has the focus still (and start-up's simulator-folder notice is not
// up). A user who moved on to another field meanwhile keeps every character typed there.

#include <QLabel>
#include <QPointer>
#include <QTimer>

#include "frame/kit/Form.h"
#include "frame/kit/WindowNames.h"

class FrmMsgBox2 : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = WindowNames::FrmMsgBox2;
    FrmMsgBox2();

    void Form_Load() override;
    void Form_Unload() override;
    void Timer2_Timer();

    QLabel* Label1 = nullptr; // "an error occured"
    QLabel* Label2 = nullptr; // "bummer!"
    QLabel* Label3 = nullptr; // the message
    QLabel* Label4 = nullptr; // not used
    QLabel* LblVisi = nullptr; // the one-line notice
    QTimer Timer2;

private:
    void createWidgets();
    // The text box that had the focus when the notice loaded (the field a failed check
    // focused); null when the focus was elsewhere.
    QPointer<QWidget> m_textBoxAtLoad;
};

// The keys the notice sends when it closes: Ctrl+Left, then Shift+Ctrl+Right.
inline constexpr const char* kNoticeClosingKeys = "^{LEFT}+^{RIGHT}";

// Shows a one-line notice: the text in LblVisi, the headings hidden.
// Puts the text into MsgText and shows the error notice.
void showMsgBox2(const QString& text);

void showOneLineNotice(const QString& text);
