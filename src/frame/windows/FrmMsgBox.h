#pragma once
// The self-closing notice: the error look (headings, message in Label3, red frame) while
// ConfirmAnswer is 0 or less, the plain look (message in Label4, green frame) otherwise. It
// closes itself 4000 ms after it loaded and clears MsgText; a second show while it is up keeps
// the first text.

#include <QLabel>
#include <QTimer>

#include "frame/kit/Controls.h"
#include "frame/kit/Form.h"
#include "frame/kit/WindowNames.h"

class FrmMsgBox : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = WindowNames::FrmMsgBox;
    FrmMsgBox();

    void Form_Load() override;
    void Form_Unload() override;
    void Timer2_Timer();

    bool errorLook() const { return m_errorLook; }

    QLabel* Label1 = nullptr; // "an error occured"
    QLabel* Label2 = nullptr; // "bummer!"
    QLabel* Label3 = nullptr; // the message, error look
    QLabel* Label4 = nullptr; // the message, plain look
    QTimer Timer2;

private:
    void createWidgets();
    bool m_errorLook = true;
};

// Puts the text into MsgText and shows the notice (its look follows ConfirmAnswer).
void showMsgBox(const QString& text);

// The window of a notice: borderless, 1230 twips high, shown without taking the focus.
void makeNoticeWindow(Form* notice, int widthTwips);
// The look of a notice's message: centred and wrapping.
Look noticeTextLook(const QFont& font, quint32 colour);
// The two headings, "bummer!" at the top left and "an error occured" at the top right.
void makeNoticeHeadings(QWidget* parent, QLabel*& Label1, QLabel*& Label2, int label1WidthTwips);
