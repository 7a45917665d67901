/*
 * Shows a borderless notice that closes itself after four seconds, and supplies the builders for
 * such windows and their labels. The text travels through the global MsgText: showMsgBox sets it,
 * Form_Load copies it into a label, and Timer2_Timer clears it and unloads the window. Form_Load
 * also reads ConfirmAnswer to choose between the red error look and the plain green one.
 */
#include "FrmMsgBox.h"

#include "ModuleVars.h"
#include "VbColour.h"

// The parameter hides the function of the same name, hence the leading :: in the call. The rest of
// the label's palette is kept.
void setLabelColour(QLabel* label, quint32 vbColour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ::vbColour(vbColour));
    label->setPalette(palette);
}

FrmMsgBox::FrmMsgBox()
    : Form(QString::fromLatin1(kName))
{
    // The size must be set before createWidgets, which works out label widths from width().
    makeNoticeWindow(this, 3825);
    createWidgets();
    Timer2.setTimerType(Qt::PreciseTimer);
    Timer2.setInterval(4000);
    connect(&Timer2, &QTimer::timeout, this, &FrmMsgBox::Timer2_Timer);
}

void makeNoticeWindow(Form* notice, int widthTwips)
{
    notice->makeBorderless();
    // A notice is read, not answered: it leaves the keyboard focus where it was.
    notice->setAttribute(Qt::WA_ShowWithoutActivating);
    notice->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    notice->setSizeTwips(widthTwips, 1230);
}

QLabel* makeNoticeLabel(
    QWidget* parent, const char* name, double pointSize, bool italic, quint32 vbColour, const QRect& geometry)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(tahoma(pointSize, false, italic));
    setLabelColour(label, vbColour);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setGeometry(geometry);
    return label;
}

// The labels are returned through the pointer references, and parent owns them. Label1 starts at x
// = 110, so a width of 137 ends it at 247.
void makeNoticeHeadings(QWidget* parent, QLabel*& Label1, QLabel*& Label2, int label1Width)
{
    Label2 = new QLabel(QStringLiteral("bummer!"), parent);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(tahoma(14.25, false, true));
    setLabelColour(Label2, colours::DarkRed);
    Label2->setGeometry(10, 3, 110, 26);

    Label1 = new QLabel(QStringLiteral("an error occured"), parent);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(tahoma(12, false, true));
    setLabelColour(Label1, 0x000000);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setGeometry(110, 5, label1Width, 24);
}

void FrmMsgBox::createWidgets()
{
    makeNoticeHeadings(this, Label1, Label2, 137);
    Label4 = makeNoticeLabel(this, "Label4", 9.75, true, 0x404040, QRect(6, 12, width() - 12, 58));
    Label4->hide();

    // These colours have blue in the high byte and red in the low one, so 0x00FFFF is full green
    // plus full red: yellow.
    Label3 = makeNoticeLabel(this, "Label3", 9.75, false, 0x00FFFF, QRect(6, 34, width() - 12, 42));
    // Yellow reads on the red of the error look's frame.
    QPalette back = Label3->palette();
    back.setColor(QPalette::Window, vbColour(colours::Red));
    Label3->setPalette(back);
    Label3->setAutoFillBackground(true);
}

void FrmMsgBox::Form_Load()
{
    centre();
    // Zero or a negative value gives the error look, a positive one the green look. Each branch
    // sets the visibility of all four labels, so nothing depends on what was shown before.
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
    // Stopped at its first timeout, the repeating timer acts as a single shot.
    Timer2.stop();
    MsgText.clear();
    if (NoSimFlag == QLatin1String("nosim"))
        NoSimFlag.clear();
    Forms::unload(this);
}

void showMsgBox(const QString& text)
{
    // The text has to be in place before the window loads, since Form_Load reads it.
    MsgText = text;
    Forms::ref<FrmMsgBox>()->Show();
}
