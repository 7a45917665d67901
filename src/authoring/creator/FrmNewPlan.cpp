#include "FrmNewPlan.h"

#include "FrmLeavePlan.h"
#include "authoring/files/FrmSaveOld.h"

#include "frame/windows/Docs.h"
#include "frame/kit/CWaitCursor.h"
#include "frame/kit/Controls.h"
#include "frame/windows/FrmMsgBox2.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/QuestionDialog.h"
#include "frame/kit/Settings.h"
#include "frame/kit/VbColour.h"
#include "frame/kit/Wait.h"
#include "frame/kit/button.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QScreen>

namespace {
constexpr quint32 kLabelColour = 0x404040;
constexpr quint32 kBack = 0xF7D6BD;
constexpr int kPanelLeft = 4860;
} // namespace

FrmNewPlan::FrmNewPlan()
    : Form(QString::fromLatin1(kName))
    , client(new QWidget(this))
    , CmdLeg(QStringLiteral("CmdLeg"),
          makeButton(client, "CmdLeg", { kLegButtonLeft, 2075, 255, 255 }, QStringLiteral("2")))
    , TxtReturn(
          QStringLiteral("TxtReturn"), makeTextBox(client, "TxtReturn", { 6060, 1140, 375, 285 }, QStringLiteral("00")))
    , TxtReturn2(QStringLiteral("TxtReturn2"),
          makeTextBox(client, "TxtReturn2", { 6540, 1140, 375, 285 }, QStringLiteral("00")))
    , Frame4(QStringLiteral("Frame4"), makeFrame(client, "Frame4", { 7020, 1060, 700, 540 }))
    , Frame5(QStringLiteral("Frame5"), makeFrame(client, "Frame5", { 6060, 3230, 2000, 300 }))
    , Frame6(QStringLiteral("Frame6"), makeFrame(client, "Frame6", { 7020, 3820, 700, 540 }))
    , OptAM2(QStringLiteral("OptAM2"), makeOption(&Frame4.at(0), "OptAM2", { 30, 20, 640, 240 }, QStringLiteral("AM")))
    , OptPM2(QStringLiteral("OptPM2"), makeOption(&Frame4.at(0), "OptPM2", { 30, 280, 640, 240 }, QStringLiteral("PM")))
    , OptCallsign2(QStringLiteral("OptCallsign2"),
          makeOption(&Frame5.at(0), "OptCallsign2", { 30, 30, 900, 240 }, QStringLiteral("Tail #")))
    , OptRegNum2(QStringLiteral("OptRegNum2"),
          makeOption(&Frame5.at(0), "OptRegNum2", { 960, 30, 1000, 240 }, QStringLiteral("Flight #")))
    , OptTNG2AM(QStringLiteral("OptTNG2AM"),
          makeOption(&Frame6.at(0), "OptTNG2AM", { 30, 20, 640, 240 }, QStringLiteral("AM")))
    , OptTNG2PM(QStringLiteral("OptTNG2PM"),
          makeOption(&Frame6.at(0), "OptTNG2PM", { 30, 280, 640, 240 }, QStringLiteral("PM")))
    , TxtFlight2(QStringLiteral("TxtFlight2"), makeTextBox(client, "TxtFlight2", { 6060, 1900, 900, 285 }))
    , CmdRnd2(
          QStringLiteral("CmdRnd2"), makeButton(client, "CmdRnd2", { 7020, 1860, 855, 345 }, QStringLiteral("Random")))
    , TxtLevel2(QStringLiteral("TxtLevel2"), makeTextBox(client, "TxtLevel2", { 6060, 2620, 700, 285 }))
    , ChkTNG2(QStringLiteral("ChkTNG2"), makeCheckBox(client, "ChkTNG2", { 6060, 3600, 240, 240 }, QString()))
    , TxtTG2(QStringLiteral("TxtTG2"), makeTextBox(client, "TxtTG2", { 6060, 3900, 375, 285 }, QStringLiteral("00")))
    , TxtTG2B(QStringLiteral("TxtTG2B"), makeTextBox(client, "TxtTG2B", { 6540, 3900, 375, 285 }, QStringLiteral("00")))
    , LstFlyTo(QStringLiteral("LstFlyTo"), makeListView(client, "LstFlyTo", { kPanelLeft, 1460, 1080, 2160 }, nullptr))
    , TxtSrch2(QStringLiteral("TxtSrch2"), makeTextBox(client, "TxtSrch2", { kPanelLeft + 360, 1140, 720, 285 }))
{
    setWindowTitle(QStringLiteral("quenlo plan creator"));
    // Fixed single border without minimise and maximise; no Close in its system menu.
    setWindowFrame(WindowFrames::fixedWithoutClose);
    setFont(tahoma(8.25));
    m_codes = new AirportCodesModel(this);
    createWidgets();
    createLegTemplates();
    connectWidgets();
    Timer1.setInterval(200);
    Timer1.setSingleShot(true);
    Timer2.setInterval(200);
    Timer2.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &FrmNewPlan::Timer1_Timer);
    connect(&Timer2, &QTimer::timeout, this, &FrmNewPlan::Timer2_Timer);
    TimerChangeEnable.setInterval(2000);
    connect(&TimerChangeEnable, &QTimer::timeout, this, &FrmNewPlan::TimerChangeEnable_Timer);
    for (QTimer* timer : { &TmrICAO1, &TmrICAO2 })
        timer->setInterval(100);
    connect(&TmrICAO1, &QTimer::timeout, this, &FrmNewPlan::TmrICAO1_Timer);
    connect(&TmrICAO2, &QTimer::timeout, this, &FrmNewPlan::TmrICAO2_Timer);
}

FrmNewPlan::~FrmNewPlan() = default;

QLabel* FrmNewPlan::label(const char* name, const Twips& place, const QString& caption, quint32 fore)
{
    return makeLabel(client, name, place, caption, Look { .fore = fore });
}

QFrame* FrmNewPlan::line(const char* name, const Twips& place)
{
    auto* l = new QFrame(client);
    placeControl(l, name, place);
    l->setFrameShape(place.width > place.height ? QFrame::HLine : QFrame::VLine);
    l->setStyleSheet(QStringLiteral("color: #808080"));
    return l;
}

void FrmNewPlan::createWidgets()
{
    setAutoFillBackground(true);
    setBackColour(this, kBack);
    setSizeTwips(9015, 6420);

    menuBar = makeMenuBar(this);
    mnuDocs = menuBar->addAction(QStringLiteral("  &Docs  "));
    mnuDocs->setObjectName(QStringLiteral("mnuDocs"));
    mnuDocs->setEnabled(false);
    placeMenuBar(this, menuBar, client);

    Label4 = makeLabel(client, "Label4", { 120, 60, 3600, 330 }, QStringLiteral("flight plan creator"),
        Look { .font = tahoma(12, true, true), .fore = 0x6C676D });

    // Head fields: the aircraft and the whole line.
    Label7 = label("Label7", { 120, 420, 900, 210 }, QStringLiteral("Aircraft"));
    Label66 = label("Label66", { 1200, 420, 3000, 210 }, QStringLiteral("mouseover to see long names"), 0x808080);
    LstAircraft = makeList(client, "LstAircraft", { 120, 640, 4260, 1110 });
    LstAircraft->setMouseTracking(true);
    Label10 = label("Label10", { 120, 1830, 1000, 210 }, QStringLiteral("Tail #"));
    TextCall = makeTextBox(client, "TextCall", { 120, 2040, 1080, 285 });
    Label9 = label("Label9", { 1320, 1830, 1000, 210 }, QStringLiteral("Flight Freq"));
    CmbFreq = makeCombo(client, "CmbFreq", { 1320, 2040, 960, 315 }, ComboStyle::DropdownList);
    CmbFreq->addItems(
        { "1Hr", "2Hr", "4Hr", "6Hr", "8Hr", "12Hr", "24Hr", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun" });
    CmbFreq->setCurrentIndex(-1);
    Label19 = label("Label19", { 2400, 1830, 1000, 210 }, QStringLiteral("AI Traffic %"));
    CmbPercent = makeCombo(client, "CmbPercent", { 2400, 2040, 840, 315 }, ComboStyle::DropdownList);
    auto* rules = makeFrame(client, "FrameRules", { 3360, 1800, 1080, 540 });
    OptIFR = makeOption(rules, "OptIFR", { 30, 20, 1000, 240 }, QStringLiteral("IFR Only"));
    OptVFR = makeOption(rules, "OptVFR", { 30, 280, 1000, 240 }, QStringLiteral("VFR"));
    OptIFR->setChecked(true);
    OptVFR->setEnabled(false);

    // Leg 1: departure.
    Label51 = label("Label51", { 120, 2460, 3600, 240 }, QStringLiteral("Leg 1 Depart --> Leg 2"), 0x6C676D);
    Label51->setFont(tahoma(9.75, true, true));
    Label5 = label("Label5", { 120, 2740, 1800, 210 }, QStringLiteral("  Depart - Return Airport"));
    Label20 = label("Label20", { 120, 2960, 400, 210 }, QStringLiteral("Find"));
    TxtSrch1 = makeTextBox(client, "TxtSrch1", { 480, 2940, 1080, 285 });
    Label47 = label("Label47", { 1600, 2960, 200, 210 }, QStringLiteral("^"));
    Line4 = line("Line4", { 120, 3260, 1440, 15 });
    LstDepart = makeListView(client, "LstDepart", { 480, 3300, 1080, 1800 }, m_codes);
    Label11 = label("Label11", { 1920, 2740, 1200, 210 }, QStringLiteral("Local Time"));
    TxtStart = makeTextBox(client, "TxtStart", { 1920, 2960, 375, 285 }, QStringLiteral("00"));
    Label13 = label("Label13", { 2320, 2980, 100, 210 }, QStringLiteral(":"));
    TxtStart2 = makeTextBox(client, "TxtStart2", { 2400, 2960, 375, 285 }, QStringLiteral("00"));
    auto* ampm = makeFrame(client, "FrameAMPM", { 2880, 2900, 700, 540 });
    OptAM = makeOption(ampm, "OptAM", { 30, 20, 640, 240 }, QStringLiteral("AM"));
    OptPM = makeOption(ampm, "OptPM", { 30, 280, 640, 240 }, QStringLiteral("PM"));
    OptAM->setChecked(true);
    Label12 = label("Label12", { 1920, 3480, 1000, 210 }, QStringLiteral("Flight #"));
    TxtFlight = makeTextBox(client, "TxtFlight", { 1920, 3700, 900, 285 });
    CmdRnd1 = makeButton(client, "CmdRnd1", { 2880, 3660, 855, 345 }, QStringLiteral("Random"));
    CmdRnd1->setEnabled(false);
    Label14 = label("Label14", { 1920, 4080, 1200, 210 }, QStringLiteral("Flight Level"));
    TxtLevel = makeTextBox(client, "TxtLevel", { 1920, 4300, 700, 285 });
    TxtLevel->setMaxLength(4);
    label("LabelHeading", { 3000, 4080, 900, 210 }, QStringLiteral("Heading"));
    label("LabelOdd", { 3000, 4280, 1800, 210 }, QStringLiteral("0 - 179  > Odd"));
    label("LabelEven", { 3000, 4460, 1800, 210 }, QStringLiteral("180 - 359  > Even"));
    Label3 = label("Label3", { 3640, 2740, 900, 210 }, QStringLiteral("ATC Uses"));
    auto* atc = makeFrame(client, "FrameATC", { 3640, 2940, 1080, 540 });
    OptCallsign = makeOption(atc, "OptCallsign", { 30, 20, 1000, 240 }, QStringLiteral("Tail #"));
    OptRegNum = makeOption(atc, "OptRegNum", { 30, 280, 1000, 240 }, QStringLiteral("Flight #"));
    OptCallsign->setChecked(true);
    Label31 = label("Label31", { 1920, 4680, 1000, 210 }, QStringLiteral("TNG until"));
    ChkTNG1 = makeCheckBox(client, "ChkTNG1", { 1680, 4900, 240, 240 }, QString());
    TxtTG1 = makeTextBox(client, "TxtTG1", { 1920, 4900, 375, 285 }, QStringLiteral("00"));
    TxtTG1B = makeTextBox(client, "TxtTG1B", { 2400, 4900, 375, 285 }, QStringLiteral("00"));
    auto* tngAmpm = makeFrame(client, "FrameTNG1", { 2880, 4840, 700, 540 });
    OptTNG1AM = makeOption(tngAmpm, "OptTNG1AM", { 30, 20, 640, 240 }, QStringLiteral("AM"));
    OptTNG1PM = makeOption(tngAmpm, "OptTNG1PM", { 30, 280, 640, 240 }, QStringLiteral("PM"));
    OptTNG1AM->setChecked(true);
    for (QLineEdit* box : { TxtStart, TxtStart2, TxtTG1, TxtTG1B })
        box->setMaxLength(2);
    label("LabelComments", { 120, 5420, 1000, 210 }, QStringLiteral("Comments"));
    TxtComment = makeTextBox(client, "TxtComment", { 120, 5640, 4380, 285 }, QString::fromLatin1(kCommentBoxStart));

    // The leg panel's shared labels and the titles.
    Label8 = label("Label8", { kPanelLeft, 480, 3600, 240 }, QStringLiteral("Leg 2 --> Return"), 0x6C676D);
    Label50 = label("Label50", { kPanelLeft, 480, 3600, 240 }, QString(), 0x6C676D);
    for (QLabel* title : { Label8, Label50 })
        title->setFont(tahoma(9.75, true, true));
    Label50->hide();
    Label6 = label("Label6", { kPanelLeft, 900, 1080, 210 }, QStringLiteral("Leg Airport"));
    Label21 = label("Label21", { kPanelLeft, 1170, 360, 210 }, QStringLiteral("Find"));
    Label46 = label("Label46", { kPanelLeft + 1100, 1160, 200, 210 }, QStringLiteral("^"));
    Line5 = line("Line5", { kPanelLeft, 1440, 1080, 15 });
    Label28 = label("Label28", { 6060, 900, 1200, 210 }, QStringLiteral("Local Time"));
    Label15 = label("Label15", { 6450, 1160, 100, 210 }, QStringLiteral(":"));
    Label39 = label("Label39", { 7740, 1100, 300, 210 }, QStringLiteral("AM"));
    Label43 = label("Label43", { 7740, 1360, 300, 210 }, QStringLiteral("PM"));
    Label39->hide();
    Label43->hide();
    Label26 = label("Label26", { 6060, 1680, 1000, 210 }, QStringLiteral("Flight #"));
    Label17 = label("Label17", { 6060, 2400, 1200, 210 }, QStringLiteral("Flight Level"));
    Label22 = label("Label22", { 6840, 2660, 1600, 210 }, QStringLiteral("240 = 24,000 Ft"));
    Label25 = label("Label25", { 6060, 3020, 1000, 210 }, QStringLiteral("ATC Uses"));
    Label37 = label("Label37", { 6060, 3540, 10, 10 }, QStringLiteral("Tail #"));
    Label38 = label("Label38", { 6060, 3540, 10, 10 }, QStringLiteral("Flight #"));
    Label37->hide();
    Label38->hide();
    Label32 = label("Label32", { 6360, 3620, 1000, 210 }, QStringLiteral("TNG until"));
    Label24 = label("Label24", { 6450, 3920, 100, 210 }, QStringLiteral(":"));
    Label41 = label("Label41", { 7740, 3860, 300, 210 }, QStringLiteral("AM"));
    Label45 = label("Label45", { 7740, 4120, 300, 210 }, QStringLiteral("PM"));
    Label41->hide();
    Label45->hide();
    Line14 = line("Line14", { 4380, 1200, 15, 1600 });
    Line15 = line("Line15", { 4395, 1200, 420, 15 });
    Line16 = line("Line16", { 4395, 2800, 120, 15 });
    Line27 = line("Line27", { 4380, 2000, 15, 300 });
    Line14->hide();
    Line15->hide();
    Line16->hide();

    // Commands.
    CmdAdd = makeButton(client, "CmdAdd", { kPanelLeft, 4440, 1080, 375 }, QStringLiteral("Add Leg"));
    OptAddBefore = makeOption(client, "OptAddBefore", { 6060, 4420, 1500, 210 }, QStringLiteral("before selected"));
    OptAddAfter = makeOption(client, "OptAddAfter", { 6060, 4630, 1500, 210 }, QStringLiteral("after selected"));
    OptAddAfter->setChecked(true);
    CmdDelLeg = makeButton(client, "CmdDelLeg", { 7620, 4440, 1200, 375 }, QStringLiteral("Delete Leg"));
    CmdMakeLeg = makeButton(client, "CmdMakeLeg", { kPanelLeft, 4920, 1320, 375 }, QStringLiteral("Make New Plan"));
    CmdNewFile = makeButton(client, "CmdNewFile", { 6240, 4920, 1320, 375 }, QStringLiteral("Save New Plan"));
    CmdEdit = makeButton(client, "CmdEdit", { 7620, 4920, 1200, 375 }, QStringLiteral("Edit Existing"));
    CmdReturn = makeButton(client, "CmdReturn", { 7620, 5400, 1200, 375 }, QStringLiteral("Return"));
    TxtResult = makeTextArea(client, "TxtResult", { kPanelLeft, 5400, 2700, 600 });
    TxtResult->setReadOnly(false);
    // Tab moves the focus on, as in every single text box of the window; a tab character in
    // the plan text would end up in the saved plan.
    TxtResult->setTabChangesFocus(true);

    // Status labels and the progress display.
    Label53 = label("Label53", { 2160, 5160, 4620, 210 }, QStringLiteral("Reading files"), 0xDD5D5D);
    Label53->setAlignment(Qt::AlignCenter);
    Label53->hide();
    Picture1 = new ProgressBox(client);
    placeControl(Picture1, "Picture1", { 2160, 5385, 4620, 50 });
    Picture1->hide();
    Picture2 = new ProgressBox(client);
    placeControl(Picture2, "Picture2", { 2160, 5385, 4620, 50 });
    Picture2->hide();
    Label59 = label("Label59", { 7380, 4770, 1560, 180 }, QStringLiteral("use edit when first started"), 0x808080);
    Label59->setFont(tahoma(6.75));
    Label59->hide();
    Label61 = makeLabel(client, "Label61", { kPanelLeft, 1800, 3600, 330 }, QStringLiteral("Refreshing Data"),
        Look { .font = tahoma(12, true, true), .fore = 0x6C676D });
    Label61->hide();
    Label63 = label("Label63", { kPanelLeft, 3900, 1800, 210 }, QString());
    Label63->hide();
    Label68 = label("Label68", { 7200, 120, 1600, 210 }, QStringLiteral("Airport info avail"), colours::Green);
    Label68->hide();
    Line23 = line("Line23", { 7140, 90, 1700, 15 });
    Line24 = line("Line24", { 7140, 340, 1700, 15 });
    Line25 = line("Line25", { 7140, 90, 15, 250 });
    Line26 = line("Line26", { 8840, 90, 15, 250 });
    for (QFrame* l : { Line23, Line24, Line25 })
        l->hide();

    // Working controls beyond the visible width.
    CmdAppend = makeButton(client, "CmdAppend", { 9945, 4920, 615, 495 }, QStringLiteral("Apprnd"));
    CmdDummy = makeButton(client, "CmdDummy", { 9945, 5500, 615, 300 }, QStringLiteral("Dummy"));
    Label52 = label("Label52", { 9840, 600, 1200, 210 }, QStringLiteral("Number of Legs"));
    CboLegs = makeCombo(client, "CboLegs", { 9840, 840, 800, 315 }, ComboStyle::DropdownList);
    CboLegs->addItems({ " 2", " 3", " 4", " 5", " 6", " 7", " 8" });
    CboLegs->setCurrentIndex(-1);
    Label65 = label("Label65", { 9840, 1300, 2400, 210 }, QStringLiteral("Data change since last make"));
    Label65->hide();
    TxtDataChange = makeTextBox(client, "TxtDataChange", { 9840, 1600, 800, 285 });
}

void FrmNewPlan::createLegTemplates()
{
    for (QLineEdit* box : { &TxtReturn.at(0), &TxtReturn2.at(0), &TxtTG2.at(0), &TxtTG2B.at(0) })
        box->setMaxLength(2);
    TxtLevel2.at(0).setMaxLength(4);
    LstFlyTo.at(0).setEditTriggers(QAbstractItemView::NoEditTriggers);
    LstFlyTo.at(0).setUniformItemSizes(true);
    LstFlyTo.at(0).setModel(m_codes);
    LstDepart->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LstDepart->setUniformItemSizes(true);
    for (QGroupBox* frame : { &Frame4.at(0), &Frame5.at(0), &Frame6.at(0) }) {
        frame->setFlat(true);
        frame->setStyleSheet(QStringLiteral("QGroupBox { border: 0; margin: 0; padding: 0; }"));
    }
}

void FrmNewPlan::connectWidgets()
{
    connect(mnuDocs, &QAction::triggered, this, &FrmNewPlan::mnuDocs_Click);
    connect(CmdAdd, &QPushButton::clicked, this, &FrmNewPlan::CmdAdd_Click);
    connect(CmdDelLeg, &QPushButton::clicked, this, &FrmNewPlan::CmdDelLeg_Click);
    connect(CmdMakeLeg, &QPushButton::clicked, this, &FrmNewPlan::CmdMakeLeg_Click);
    connect(CmdReturn, &QPushButton::clicked, this, &FrmNewPlan::CmdReturn_Click);
    connect(CmdNewFile, &QPushButton::clicked, this, &FrmNewPlan::CmdNewFile_Click);
    connect(CmdAppend, &QPushButton::clicked, this, &FrmNewPlan::CmdAppend_Click);
    connect(CmdEdit, &QPushButton::clicked, this, &FrmNewPlan::CmdEdit_Click);
    connect(CboLegs, &QComboBox::activated, this, [this] { CboLegs_Click(); });
    connectTracking();
    connectPickers();
    CmdLeg.setOnLoaded([this](int index, QPushButton* button) {
        connect(button, &QPushButton::clicked, this, [this, index] {
            if (!commandsHeldBack())
                CmdLeg_Click(index);
        });
    });
}

bool FrmNewPlan::commandsHeldBack() const
{
    // Until both loading stages have run, the lists are not there to make or leave with. While
    // a save or append dialog is open, its plan is not changed or left behind under it.
    return m_busy > 0 || !m_ready || waitOpen() || Forms::isLoaded(QString::fromLatin1(WindowNames::FrmNewFile))
        || Forms::isLoaded(QString::fromLatin1(WindowNames::FrmAppend));
}

void FrmNewPlan::setButton(QPushButton* button, bool enabled, quint32 colour)
{
    button->setEnabled(enabled);
    SetButtonForeColor(button, colour);
}

// --- load ------------------------------------------------------------------------------------

void FrmNewPlan::Form_Load()
{
    ToolTipsReady = false;
    setButton(CmdEdit, false, colours::Grey);
    LstAircraft->hide();
    Label66->hide();
    setButton(CmdDelLeg, false, colours::Grey);
    setButton(CmdAdd, false, colours::Grey);
    centre();
    setButton(CmdNewFile, false, colours::Grey);
    setButton(CmdAppend, false, colours::Grey);

    CboLegs->setCurrentIndex(0);
    CboLegs_Click();
    SetButtonForeColor(&CmdLeg.at(0), colours::Green);
    CmdLeg.at(0).hide();
    CboLegs->setEnabled(true);

    legSlot(0).show(false);
    // The airport lists are hidden until the first stage has filled them.
    LstDepart->hide();
    TxtSrch1->hide();
    Label5->hide();
    Label20->hide();
    Label47->hide();
    Line4->hide();
    Label6->hide();
    Label46->hide();
    Line5->hide();
    Label21->hide();
    legs.reset(1);
    loadSlot(1);
    setButton(&CmdRnd2.at(1), false, colours::Grey);
    showSlot(1, true);
    LstFlyTo.at(1).hide();
    TxtSrch2.at(1).hide();
    CmdLeg.at(1).show();
    CmdLeg.at(1).setEnabled(true);
    CurLeg = 1;
    ExtraLegs = 0;
    if (CmdLeg.count() > 2)
        setButton(CmdDelLeg, true, colours::DarkRed);
    SetButtonForeColor(&CmdLeg.at(1), colours::DarkRed);
    Timer1.start();
}

void FrmNewPlan::CboLegs_Click()
{
    const int index = qMax(0, CboLegs->currentIndex());
    ExtraLegs = index;
    CboLegs->setEnabled(false);
    CmdLeg.at(0).move(twipsToPixels(kLegButtonLeft), twipsToPixels(templateLegButtonTop(index)));
    CmdLeg.at(0).show();
    // Only the first entry is chosen by the window; another one (from the keyboard) places the
    // template and changes no leg.
    if (index != 0)
        ExtraLegs = int(legs.slotCount()) - 1;
}

void FrmNewPlan::Timer1_Timer()
{
    Timer1.stop();
    if (m_stage1Done)
        return;
    m_stage1Done = true;
    Busy busy(*this);
    for (int i = 1; i <= 100; ++i)
        CmbPercent->addItem(QString::number(i));
    CmbPercent->setCurrentIndex(-1);
    Picture1->show();
    Picture1->clearBar();
    setButton(CmdMakeLeg, false, colours::Grey);
    setButton(CmdReturn, false, colours::Grey);
    Label53->setText(QStringLiteral("Reading files"));
    Label53->show();
    CWaitCursor hourglass;
    hourglass.SetCursor(11);

    if (const SettingsRead read = readSettings(settings);
        (read != SettingsRead::Read && read != SettingsRead::TooShort) || settings.linesRead < 4) {
        stage1Failed();
        return;
    }
    const QString plans = settings.plansFolder;
    QStringList lines;
    if (!platform::readLines(platform::joinPath(plans, QStringLiteral("Aircraft.txt")), lines)) {
        stage1Failed();
        return;
    }
    std::optional<AircraftLists> aircraft = readAircraftLists(lines);
    if (!aircraft) {
        stage1Failed();
        return;
    }
    m_aircraft = std::move(aircraft->entries);
    LstAircraft2 = std::move(aircraft->lines);
    LstAircraft3 = std::move(aircraft->keyItems);
    LstAircraft->setUniformItemSizes(true);
    LstAircraft->addItems(aircraft->titles);

    const QString airportsPath = platform::joinPath(plans, QStringLiteral("Airports.txt"));
    QByteArray bytes;
    if (!platform::readBytes(airportsPath, bytes) || bytes.isEmpty()) {
        stage1Failed();
        return;
    }
    m_airportLines = splitAirportLines(bytes);
    const double step = 1.69 / (double(bytes.size()) / 100000.0);
    const QStringList codes = airportLineCodes(m_airportLines, [this, step] { Picture1->lengthen(step); });
    if (codes.isEmpty()) {
        stage1Failed();
        return;
    }
    m_codes->setCodes(codes);
    Picture1->hide();
    Label53->hide();

    LstFlyTo.at(0).hide();
    CopyListBoxProgress(&LstFlyTo.at(1));
    for (QWidget* w : std::initializer_list<QWidget*> { LstDepart, Label5, Label47, Line4, TxtSrch1, Label20,
             &LstFlyTo.at(1), Label6, Label46, Line5, &TxtSrch2.at(1), Label21, LstAircraft, Label7, Label66, Label63 })
        w->show();
    Label63->setText(QString::number(m_codes->rowCount() - 1) + QStringLiteral(" Airports"));
    Line14->show();
    Line15->show();
    Line16->show();
    Line27->hide();
    Timer2.start();
}

void FrmNewPlan::stage1Failed()
{
    releaseButtonColours();
    QPointer<FrmNewPlan> self(this);
    Forms::show(QString::fromLatin1(WindowNames::frmSG));
    Forms::unload(QString::fromLatin1(WindowNames::frmBrowser));
    if (self)
        Forms::unload(this);
    showMsgBox2(QString::fromLatin1(kCreatorLoadFailed));
}

void FrmNewPlan::Timer2_Timer()
{
    Timer2.stop();
    if (!m_stage1Done || m_stage2Done || !Forms::isLoaded(QString::fromLatin1(kName)))
        return;
    m_stage2Done = true;
    Busy busy(*this);
    // The elevation of every airport code, for the elevation check.
    m_elevations.clear();
    m_elevations.addLines(m_airportLines);
    m_airportLines.clear();

    if (!platform::pathExists(
            platform::joinPath(QDir::currentPath(), QString::fromLatin1(AirportDatabase::kArchiveName)))) {
        AirportInfoAvail.clear();
        Label68->hide();
        Picture1->hide();
        Label53->hide();
        ready();
        return;
    }
    QCoreApplication::processEvents();
    Label53->setText(QStringLiteral("Building airport tooltip database"));
    Label53->show();
    Label53->repaint();
    Picture1->show();
    Picture1->clearBar();
    CWaitCursor hourglass;
    hourglass.SetCursor(11);
    if (!m_database.loadFromProgramFolder()) {
        // Silent: the window works without airport information.
        Picture1->hide();
        Label53->hide();
        ready();
        return;
    }
    Picture1->lengthen(5000);
    LstICAO = m_database.lines();
    Picture1->hide();
    Label53->hide();
    AirportInfoAvail = QStringLiteral("YES");
    Label68->show();
    for (QFrame* l : { Line23, Line24, Line25 })
        l->show();
    Line26->hide();
    mnuDocs->setEnabled(true);
    activateWindow();
    ToolTipsReady = true;
    ready();
}

void FrmNewPlan::ready()
{
    m_ready = true;
    setButton(CmdRnd1, true, colours::Green);
    if (QPushButton* random = CmdRnd2.find(1))
        setButton(random, true, colours::Green);
    setButton(CmdMakeLeg, true, colours::Green);
    setButton(CmdReturn, true, colours::Blue);
    setButton(CmdNewFile, false, colours::Grey);
    setButton(CmdAppend, false, colours::Grey);
    setButton(CmdAdd, true, colours::Green);
    setButton(CmdEdit, true, colours::Green);
}

int FrmNewPlan::CopyListBoxProgress(QListView* target)
{
    setButton(CmdMakeLeg, false, colours::Grey);
    setButton(CmdReturn, false, colours::Grey);
    if (target->model() != m_codes)
        target->setModel(m_codes);
    target->clearSelection();
    target->setCurrentIndex(QModelIndex());
    return target->model()->rowCount();
}

// --- repaint, close box, docs ----------------------------------------------------------------

void FrmNewPlan::Form_Paint()
{
    const QRect screen = this->screen() ? this->screen()->geometry() : QRect();
    if (screen.isEmpty())
        return;
    const int left = (pixelsToTwips(screen.width()) - widthTwips()) / 2 + LeftOffset;
    const int top = (pixelsToTwips(screen.height()) - heightTwips()) / 2 + TopOffset;
    if (qAbs(leftTwips() - left) > kTwipsPerPixel || qAbs(topTwips() - top) > kTwipsPerPixel)
        moveTwips(left, top);
}

void FrmNewPlan::Form_Unload()
{
    Timer1.stop();
    Timer2.stop();
    TimerChangeEnable.stop();
    TmrICAO1.stop();
    TmrICAO2.stop();
}

bool FrmNewPlan::Form_QueryUnload(UnloadMode mode)
{
    // The close box ends the program: every window goes, this one last.
    if (mode == UnloadMode::FormControlMenu)
        UnloadAllForms(this);
    return false;
}

void FrmNewPlan::mnuDocs_Click()
{
    openDocs(DocsPages::plan);
}

// --- leaving ---------------------------------------------------------------------------------

void FrmNewPlan::releaseButtonColours()
{
    for (QPushButton* b : { CmdRnd1, CmdMakeLeg, CmdNewFile, CmdAppend, CmdReturn, CmdEdit, CmdAdd, CmdDelLeg })
        RemoveButtonColor(b);
    for (const auto& entry : CmdLeg)
        RemoveButtonColor(entry.control);
    for (const auto& entry : CmdRnd2)
        RemoveButtonColor(entry.control);
}

void FrmNewPlan::CmdReturn_Click()
{
    if (commandsHeldBack())
        return;
    QPointer<FrmNewPlan> self(this);
    int answer = kAnswerNo;
    {
        Busy busy(*this);
        answer = askAndWait(QString::fromLatin1(FrmLeavePlan::kName), DlgAnswer);
    }
    DlgAnswer = 0;
    if (!self || isUnloading() || answer != kAnswerYes)
        return;
    closeCreator(CloseDocs::Too);
}

QString FrmNewPlan::resultText() const
{
    QString text = TxtResult->toPlainText();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return text;
}

bool FrmNewPlan::saveAnyway()
{
    if (!ResultStale())
        return true;
    CmdMakeLeg->setFocus();
    QPointer<FrmNewPlan> self(this);
    int answer = kAnswerNo;
    {
        Busy busy(*this);
        answer = askAndWait<FrmSaveOld>(DlgAnswer);
    }
    if (!self || isUnloading())
        return false;
    CmdMakeLeg->setFocus();
    return answer == kAnswerYes;
}

void FrmNewPlan::CmdNewFile_Click()
{
    if (commandsHeldBack() || !CmdNewFile->isEnabled() || !saveAnyway())
        return;
    Forms::show(QString::fromLatin1(WindowNames::FrmNewFile));
}

void FrmNewPlan::CmdAppend_Click()
{
    if (commandsHeldBack() || !CmdAppend->isEnabled() || !saveAnyway())
        return;
    Forms::show(QString::fromLatin1(WindowNames::FrmAppend));
}

void FrmNewPlan::closeCreator(CloseDocs docs)
{
    releaseButtonColours();
    QPointer<FrmNewPlan> self(this);
    Forms::show(QString::fromLatin1(WindowNames::frmSG));
    if (docs == CloseDocs::Too)
        Forms::unload(QString::fromLatin1(WindowNames::frmBrowser));
    if (self)
        Forms::unload(this);
}
