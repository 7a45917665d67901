/*
 * Shows either an error notice with the text of MsgText or a single line in LblVisi, and closes on
 * a timer. Form_Load remembers the focused text box, and the timer's handler passes that box to
 * SendKeysToTextBox before the form unloads. The window, headings and message look come from the
 * helpers in FrmMsgBox.cpp.
 */
#include "frame/windows/FrmMsgBox2.h"

#include "frame/kit/FocusKeys.h"
#include "frame/windows/FrmMsgBox.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/VbColour.h"

FrmMsgBox2::FrmMsgBox2()
    : Form(QString::fromLatin1(kName))
{
    makeNoticeWindow(this, 3885);
    createWidgets();
    Timer2.setTimerType(Qt::PreciseTimer);
    Timer2.setInterval(4000);
    connect(&Timer2, &QTimer::timeout, this, &FrmMsgBox2::Timer2_Timer);
}

void FrmMsgBox2::createWidgets()
{
    makeNoticeHeadings(this, Label1, Label2, 2115);

    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->hide();

    // LblVisi covers 180 to 1050 twips, across the headings and most of Label3, so
    // showOneLineNotice hides those three when it shows this one.
    LblVisi = makeLabel(
        this, "LblVisi", { 90, 180, 3705, 870 }, QString(), noticeTextLook(tahoma(9.75, false, true), colours::Black));
    LblVisi->hide();

    Label3 = makeLabel(this, "Label3", { 90, 510, 3705, 630 }, QString(), noticeTextLook(tahoma(8.25), colours::Black));
}

void FrmMsgBox2::Form_Load()
{
    // Kept in a QPointer, which turns null if the box is destroyed before the timer fires.
    m_textBoxAtLoad = focusedTextBox();
    centre();
    setRoundedOutline(vbColour(colours::Red));
    Label1->show();
    Label2->show();
    Label3->show();
    Label4->hide();
    Label3->setText(MsgText);
    Timer2.start();
}

void FrmMsgBox2::Form_Unload()
{
    // An unloaded notice may outlive its unload for a moment; it must not clear a later text.
    Timer2.stop();
}

void FrmMsgBox2::Timer2_Timer()
{
    Timer2.stop();
    MsgText.clear();
    // The flag is only read here; FrmMsgBox::Timer2_Timer is the handler that clears it.
    if (NoSimFlag != QLatin1String("nosim"))
        SendKeysToTextBox(m_textBoxAtLoad, QString::fromLatin1(kNoticeClosingKeys));
    Forms::unload(this);
}

void showMsgBox2(const QString& text)
{
    MsgText = text;
    Forms::ref<FrmMsgBox2>()->Show();
}

void showOneLineNotice(const QString& text)
{
    FrmMsgBox2* notice = Forms::ref<FrmMsgBox2>();
    // Without a form the text is dropped, and the caller is not told.
    if (!notice)
        return;
    notice->LblVisi->setText(text);
    notice->LblVisi->show();
    notice->Label1->hide();
    notice->Label2->hide();
    // The one line is the whole notice: an older message text must not show under it.
    notice->Label3->hide();
    notice->Show();
}
