/*
 * Shows MsgText in a small notice whose look is settled when it loads and which a timer closes.
 * showMsgBox stores the text before it shows the form, because Form_Load copies MsgText into the
 * label of the look it picks. The timer's handler then empties MsgText and unloads the form. The
 * free functions for the window, the message look and the headings also serve the notice in
 * FrmMsgBox2.cpp.
 */
#include "frame/windows/FrmMsgBox.h"

#include "frame/kit/ModuleVars.h"
#include "frame/kit/VbColour.h"

FrmMsgBox::FrmMsgBox()
    : Form(QString::fromLatin1(kName))
{
    makeNoticeWindow(this, 3825);
    createWidgets();
    Timer2.setTimerType(Qt::PreciseTimer);
    Timer2.setInterval(4000);
    connect(&Timer2, &QTimer::timeout, this, &FrmMsgBox::Timer2_Timer);
}

void makeNoticeWindow(Form* notice, int widthTwips)
{
    notice->setWindowFrame(WindowFrames::notice);
    notice->setSizeTwips(widthTwips, 1230);
}

Look noticeTextLook(const QFont& font, quint32 colour)
{
    return { .font = font, .fore = colour, .alignment = Qt::AlignCenter, .wordWrap = true };
}

void makeNoticeHeadings(QWidget* parent, QLabel*& Label1, QLabel*& Label2, int label1WidthTwips)
{
    // Both headings end at 435 twips, above Label3, which starts at 510. Label1 starts at 1650, so
    // a width of 2055 ends at 3705 in a window 3825 wide.
    Label2 = makeLabel(parent, "Label2", { 150, 45, 1650, 390 }, QStringLiteral("bummer!"),
        { .font = tahoma(14.25, false, true), .fore = colours::DarkRed });
    Label1 = makeLabel(parent, "Label1", { 1650, 75, label1WidthTwips, 360 }, QStringLiteral("an error occured"),
        { .font = tahoma(12, false, true), .fore = colours::Black, .alignment = Qt::AlignRight | Qt::AlignVCenter });
}

void FrmMsgBox::createWidgets()
{
    makeNoticeHeadings(this, Label1, Label2, 2055);
    // Label4 starts at 180 and so overlaps the headings; Form_Load shows one or the other.
    Label4 = makeLabel(
        this, "Label4", { 90, 180, 3645, 870 }, QString(), noticeTextLook(tahoma(9.75, false, true), 0x404040));
    Label4->hide();

    // Yellow reads on the red of the error look's frame.
    Look yellowOnRed = noticeTextLook(tahoma(9.75), colours::Yellow);
    yellowOnRed.back = colours::Red;
    Label3 = makeLabel(this, "Label3", { 90, 510, 3645, 630 }, QString(), yellowOnRed);
}

void FrmMsgBox::Form_Load()
{
    centre();
    m_errorLook = ConfirmAnswer <= 0;
    if (m_errorLook) {
        setRoundedOutline(vbColour(colours::Red));
        Label1->show();
        Label2->show();
        Label3->show();
        Label4->hide();
        Label3->setText(MsgText);
    } else {
        setRoundedOutline(vbColour(colours::Green));
        Label1->hide();
        Label2->hide();
        Label3->hide();
        Label4->show();
        Label4->setText(MsgText);
    }
    Timer2.start();
}

void FrmMsgBox::Form_Unload()
{
    // An unloaded notice may outlive its unload for a moment; it must not clear a later text.
    Timer2.stop();
}

void FrmMsgBox::Timer2_Timer()
{
    // A QTimer repeats unless told otherwise, so it is stopped before the unload.
    Timer2.stop();
    MsgText.clear();
    if (NoSimFlag == QLatin1String("nosim"))
        NoSimFlag.clear();
    Forms::unload(this);
}

void showMsgBox(const QString& text)
{
    MsgText = text;
    Forms::ref<FrmMsgBox>()->Show();
}
