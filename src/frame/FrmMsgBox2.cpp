/*
 * Shows a red-framed error notice for four seconds without taking the keyboard focus. Form_Load
 * fills Label3 from the global MsgText; Timer2_Timer clears that text, may send closing keys to
 * the focused control, and unloads the window. showOneLineNotice uses the same window with its own
 * label in place of the headings.
 */
#include "FrmMsgBox2.h"

#include "FocusKeys.h"
#include "FrmMsgBox.h"
#include "ModuleVars.h"
#include "VbColour.h"

FrmMsgBox2::FrmMsgBox2()
    : Form(QString::fromLatin1(kName))
{
    // The window takes its size before createWidgets runs, because the label widths there depend
    // on width().
    makeBorderless();
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    setSizeTwips(3885, 1230);
    createWidgets();
    Timer2.setInterval(4000);
    connect(&Timer2, &QTimer::timeout, this, &FrmMsgBox2::Timer2_Timer);
}

void FrmMsgBox2::createWidgets()
{
    Label2 = new QLabel(QStringLiteral("bummer!"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(noticeFont(14.25, true));
    setLabelColour(Label2, colours::DarkRed);
    Label2->setGeometry(10, 3, 110, 26);

    Label1 = new QLabel(QStringLiteral("an error occured"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(noticeFont(12, true));
    setLabelColour(Label1, 0x000000);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setGeometry(110, 5, 141, 24);

    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->hide();

    LblVisi = new QLabel(this);
    LblVisi->setObjectName(QStringLiteral("LblVisi"));
    LblVisi->setFont(noticeFont(9.75, true));
    setLabelColour(LblVisi, 0x000000);
    LblVisi->setAlignment(Qt::AlignCenter);
    LblVisi->setWordWrap(true);
    // This label spans y = 12 to 70 and so overlaps the headings and Label3, which starts at 34.
    // It stays hidden until showOneLineNotice needs it.
    LblVisi->setGeometry(6, 12, width() - 12, 58);
    LblVisi->hide();

    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(noticeFont(8.25, false));
    setLabelColour(Label3, 0x000000);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setWordWrap(true);
    Label3->setGeometry(6, 34, width() - 12, 42);
}

void FrmMsgBox2::Form_Load()
{
    centre();
    setRoundedOutline(vbColour(colours::Red));
    Label1->show();
    Label2->show();
    Label3->show();
    Label4->hide();
    Label3->setText(MsgText);
    Timer2.start();
}

void FrmMsgBox2::Timer2_Timer()
{
    Timer2.stop();
    MsgText.clear();
    // Since the notice does not accept the focus, the keys are meant for the control the user was
    // already in. They are held back while NoSimFlag is "nosim".
    if (NoSimFlag != QLatin1String("nosim"))
        SendKeysToFocus(QString::fromLatin1(kNoticeClosingKeys));
    Forms::unload(this);
}

void showOneLineNotice(const QString& text)
{
    FrmMsgBox2* notice = Forms::ref<FrmMsgBox2>();
    // Without a window the text is dropped silently.
    if (!notice)
        return;
    notice->LblVisi->setText(text);
    notice->LblVisi->show();
    // Form_Load shows both headings, so hiding them only lasts if it has already run.
    notice->Label1->hide();
    notice->Label2->hide();
    notice->Show();
}
