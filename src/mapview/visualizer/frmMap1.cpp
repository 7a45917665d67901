/*
 * Runs the airport visualizer window, in which the controls of the ICAO, location and rectangle
 * modes share the strip above the map and are shown in turn. The constructor builds everything
 * with the menus disabled. Form_Load starts Timer1, which reads the airport list and starts
 * TmrLoad2; that one loads the database, fills the countries and opens the menus. HasDatabase, set
 * by the second step, decides which modes can be chosen afterwards. Each mode's click handler
 * disables Go There!, hides the controls of the other modes and resets the checks in the menu.
 */
#include "frmMap1.h"

#include <QDebug>
#include <QDir>
#include <QTime>

#include <utility>

#include "CountryList.h"
#include "SimHour.h"
#include "frame/kit/CWaitCursor.h"
#include "frame/kit/Controls.h"
#include "frame/windows/Docs.h"
#include "frame/windows/FrmMsgBox2.h"
#include "frame/kit/VbColour.h"
#include "frame/kit/button.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace {

constexpr quint32 kBack = 0xE2DADA;
constexpr quint32 kText = 0x523C13;
constexpr quint32 kListText = 0x523918;
constexpr quint32 kTitle = 0x6C676D;

const char kNoDatabase[] = "Some modes not available ... see Docs";
const char kBadDatabase[] = "Airport database unreadable ... see Docs";
const char kNoAirports[] = "Airports file unreadable ... see Docs";

// The path is built from the current directory at the time of the call, so the process must still
// be in the program folder when the loaders run.
QString programFile(const QString& relative)
{
    return platform::joinPath(QDir::currentPath(), relative);
}

Look textLook(double points = 8, bool italic = false, Qt::Alignment align = Qt::AlignCenter)
{
    return { .font = tahoma(points, false, italic), .fore = kText, .alignment = align };
}

// setChecked emits toggled but not triggered, and the handlers are connected to triggered, so
// setting a check from code never starts a mode.
void enableItem(QAction* item, bool enabled, bool checked)
{
    item->setEnabled(enabled);
    item->setChecked(checked);
}

} // namespace

frmMap1::frmMap1()
    : Form(QString::fromLatin1(kName))
{
    setWindowTitle(QStringLiteral("quenlo airport visualizer"));
    // A fixed frame with a minimise button and no close box: the window is left through Return.
    setWindowFrame(WindowFrames::fixedWithMinimiseWithoutClose);
    setFont(tahoma());
    // The order matters: createWidgets measures the menu bar to size the window, and
    // connectWidgets uses both the menu items and the widgets.
    createMenus();
    createWidgets();
    connectWidgets();
}

frmMap1::~frmMap1() = default;

void frmMap1::createMenus()
{
    menuBar = makeMenuBar(this);
    // The blank spacers place the items across the bar as designed; without the items' own
    // padding the whole row, Return included, fits the window's width.
    menuBar->setStyleSheet(QStringLiteral("QMenuBar::item { padding: 2px 0px; }"));
    const auto spacer = [this](int blanks) {
        QAction* item = menuBar->addAction(QString(blanks, QLatin1Char(' ')));
        item->setEnabled(false);
    };
    for (int blanks : { 15, 22, 33, 23 })
        spacer(blanks);

    mnuSearch = menuBar->addMenu(QStringLiteral("  &Modes"));
    mnuSearch->setObjectName(QStringLiteral("mnuSearch"));
    mnuSearch->addAction(QString())->setVisible(false);
    const auto item = [](QMenu* menu, const char* name, const char* caption) {
        QAction* action = menu->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    mnuICAO = item(mnuSearch, "mnuICAO", "  Search by &ICAO");
    mnuName = item(mnuSearch, "mnuName", "  Search by &Location");
    mnuMouse = item(mnuSearch, "mnuMouse", "  Search by &Mouseover");
    // Qt flips the check of such an item before it emits triggered. The mode handlers therefore
    // set the checks of the items themselves through enableItem, and do not rely on the state the
    // click left.
    for (QAction* mode : { mnuICAO, mnuName, mnuMouse })
        mode->setCheckable(true);
    mnuPaintMain = mnuSearch->addMenu(QStringLiteral("  &Paint"));
    mnuPaintMain->setObjectName(QStringLiteral("mnuPaintMain"));
    mnuPaint = item(mnuPaintMain, "mnuPaint", "  Paint &All");
    mnuUnpaint = item(mnuPaintMain, "mnuUnpaint", "  &Unpaint All");
    mnuPaint->setCheckable(true);
    mnuUnpaint->setCheckable(true);

    mnuDocsMain = menuBar->addMenu(QStringLiteral("  &Docs and Info"));
    mnuDocsMain->setObjectName(QStringLiteral("mnuDocsMain"));
    mnuDocs = item(mnuDocsMain, "mnuDocs", "  Do&cs");
    mnuInfo = item(mnuDocsMain, "mnuInfo", "  Airport In&fo");
    mnusun = item(mnuDocsMain, "mnusun", "  &Sunlight Map");

    for (int blanks : { 7, 28, 26 })
        spacer(blanks);
    mnuReturn = menuBar->addAction(QStringLiteral("  &Return  "));
    mnuReturn->setObjectName(QStringLiteral("mnuReturn"));

    // As designed: everything waits for the loaders.
    mnuSearch->menuAction()->setEnabled(false);
    mnuICAO->setChecked(true);
    mnuICAO->setEnabled(false);
    mnuPaintMain->menuAction()->setEnabled(false);
    mnuUnpaint->setEnabled(false);
    mnuDocsMain->menuAction()->setEnabled(false);
    mnuReturn->setEnabled(false);
}

void frmMap1::createWidgets()
{
    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // Positions and sizes in this method are twips, as x, y, width, height; 12000 twips are the
    // 800 pixels of the map. A control placed at 8085 or lower lies outside the client area and
    // cannot be seen.
    client->setFixedSize(twipsToPixels(12000), twipsToPixels(8085));
    setBackColour(client, kBack);
    client->setAutoFillBackground(true);
    // The client area keeps its full height only if the menu bar's height is added. The height is
    // asked for after the style sheet with the item padding has been set, since the padding
    // changes it.
    setFixedSize(client->width(), client->height() + menuBar->sizeHint().height());
    placeMenuBar(this, menuBar, client);

    QWidget* c = client;
    Picture1 = new MapPicture(c);
    placeControl(Picture1, "Picture1", { 0, 2130, 12000, 6000 });

    LblTitle1 = makeLabel(c, "LblTitle1", { 10170, 60, 1700, 390 }, QStringLiteral("airport"),
        { .font = tahoma(14.25, false, true), .fore = kTitle, .alignment = Qt::AlignCenter });
    LblTitle2 = makeLabel(c, "LblTitle2", { 10170, 390, 1700, 390 }, QStringLiteral("visualizer"),
        { .font = tahoma(14.25, false, true), .fore = kTitle, .alignment = Qt::AlignCenter });
    LblLoad = makeLabel(c, "LblLoad", { 1920, 150, 8175, 375 }, QStringLiteral("Reading files"), textLook(13.5, true));

    // Below the visible area: Return's button and the holder of the focus.
    CmdReturn = makeButton(c, "CmdReturn", { 10200, 8400, 1215, 375 }, QStringLiteral("Return"));
    CmdDummy = makeButton(c, "CmdDummy", { 10200, 8900, 1215, 375 }, QString());
    CmdReturn->setEnabled(false);

    CboTime = makeCombo(
        c, "CboTime", { 10050, 1095, 1005, 315 }, ComboStyle::DropdownList, { .fore = kText, .back = kBack });
    // setSimHourNow selects by position with simHourIndex, so the captions must stay in this order
    // with nothing put before them.
    CboTime->addItems(simHourCaptions());
    LblTime = makeLabel(c, "LblTime", { 11100, 1140, 800, 255 }, QStringLiteral("Sim Hour"), textLook(8, false, {}));
    CmdFlyNow = makeButton(c, "CmdFlyNow", { 10050, 1560, 1815, 375 }, QStringLiteral("Go There!"));
    setShown({ CboTime, LblTime, CmdFlyNow }, false);
    CboTime->setEnabled(false);
    LblTime->setEnabled(false);
    CmdFlyNow->setEnabled(false);

    // ICAO mode
    LstDepart
        = makeListView(c, "LstDepart", { 315, 150, 1170, 1395 }, &LstDepartModel, { .fore = kText, .back = kBack });
    // One height is taken for all rows, so the view need not measure each of the thousands of
    // codes.
    LstDepart->setUniformItemSizes(true);
    LstDepart->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TxtSrch1 = makeTextBox(c, "TxtSrch1", { 570, 1650, 795, 315 }, QString(),
        { .fore = kListText, .back = kBack, .alignment = Qt::AlignCenter });
    Label7 = makeLabel(c, "Label7", { 570, 1950, 795, 195 }, QStringLiteral("Search"), textLook());
    LblICAO = makeLabel(c, "LblICAO", { 3375, 1050, 5280, 300 }, QStringLiteral("Select ICAO"), textLook(9.75, true));

    // Airport information
    TxtA = makeLabel(c, "TxtA", { 6255, 1440, 1980, 255 }, QString(), textLook());
    TxtB = makeLabel(c, "TxtB", { 4095, 1440, 1980, 255 }, QString(), textLook());
    TxtC = makeLabel(c, "TxtC", { 1965, 1440, 1980, 255 }, QString(), textLook());
    TxtD = makeLabel(c, "TxtD", { 4485, 735, 3000, 255 }, QString(), textLook());
    mLat11 = makeLabel(c, "mLat11", { 8910, 1275, 1100, 255 }, QString(), textLook(8, false, {}));
    mLong11 = makeLabel(c, "mLong11", { 8925, 1560, 1100, 255 }, QString(), textLook(8, false, {}));
    Label4 = makeLabel(c, "Label4", { 6795, 1710, 900, 255 }, QStringLiteral("Country"), textLook());
    Label5 = makeLabel(c, "Label5", { 4350, 1710, 1470, 255 }, QStringLiteral("State / Prov"), textLook());
    Label6 = makeLabel(c, "Label6", { 2490, 1710, 930, 255 }, QStringLiteral("City"), textLook());
    Label10 = makeLabel(c, "Label10", { 5430, 975, 1110, 255 }, QStringLiteral("Airport"), textLook());
    LblM31 = makeLabel(c, "LblM31", { 8355, 1275, 500, 255 }, QStringLiteral("Lat"), textLook());
    LblM41 = makeLabel(c, "LblM41", { 8235, 1545, 620, 255 }, QStringLiteral("Long"), textLook());
    LblPaintNull = makeLabel(c, "LblPaintNull", { 720, 915, 9000, 375 },
        QStringLiteral("Each dot represents an airport in the Airports file "),
        { .font = tahoma(12, false, true), .fore = kTitle });

    // Rectangle search
    CmdConvert = makeButton(c, "CmdConvert", { 840, 705, 1410, 315 }, QStringLiteral("Get Grid Info"));
    LblHelp = makeLabel(c, "LblHelp", { 3990, 960, 4800, 855 },
        QStringLiteral("Hold left mouse button down while dragging across map to make rectangle then release. Click "
                       "Get Info to search database for airports in target area."),
        { .font = tahoma(9.75, false, true), .fore = kText, .alignment = Qt::AlignCenter, .wordWrap = true });
    LblGrid = makeLabel(c, "LblGrid", { 900, 1155, 1500, 255 }, QStringLiteral("Grid Coordinates"), textLook());
    LblM3 = makeLabel(c, "LblM3", { 390, 1500, 500, 255 }, QStringLiteral("Lat"), textLook());
    mLat1 = makeLabel(c, "mLat1", { 915, 1500, 850, 255 }, QString(), textLook(8, false, {}));
    LblmTo1 = makeLabel(c, "LblmTo1", { 1770, 1485, 280, 255 }, QStringLiteral("to"), textLook());
    mLat2 = makeLabel(c, "mLat2", { 2055, 1500, 850, 255 }, QString(), textLook(8, false, {}));
    LblM4 = makeLabel(c, "LblM4", { 315, 1770, 600, 255 }, QStringLiteral("Long"), textLook());
    mLong1 = makeLabel(c, "mLong1", { 930, 1785, 850, 255 }, QString(), textLook(8, false, {}));
    LblmTo2 = makeLabel(c, "LblmTo2", { 1770, 1770, 280, 255 }, QStringLiteral("to"), textLook());
    mLong2 = makeLabel(c, "mLong2", { 2055, 1785, 850, 255 }, QString(), textLook(8, false, {}));
    LstFMatch = makeList(c, "LstFMatch", { 3690, 765, 5445, 1230 }, { .fore = kText, .back = kBack });
    // Thousands of lines after a search over the whole map: one line height for all, and the
    // widest line's width set by the search, not every line laid out at its own size.
    LstFMatch->setUniformItemSizes(true);
    LblSrchCount = makeLabel(c, "LblSrchCount", { 4260, 540, 4335, 255 }, QString(), textLook());
    LblmReady = makeLabel(
        c, "LblmReady", { 315, 435, 2000, 255 }, QStringLiteral("Ready for new search"), textLook(8, false, {}));

    // Location search
    const Look listLook { .fore = kListText, .back = kBack };
    LstCountry = makeCombo(c, "LstCountry", { 2190, 600, 1695, 315 }, ComboStyle::DropdownList, listLook);
    LblCountry = makeLabel(c, "LblCountry", { 3930, 675, 1500, 255 }, QStringLiteral("Select Country"), textLook());
    LstState = makeCombo(c, "LstState", { 2190, 1080, 1695, 315 }, ComboStyle::DropdownList, listLook);
    LblState = makeLabel(c, "LblState", { 3950, 1140, 1500, 255 }, QStringLiteral("Select State"), textLook());
    // Lies exactly over LblState, so only one of the two may be shown at a time.
    LblProvince = makeLabel(c, "LblProvince", { 3950, 1140, 1500, 255 }, QStringLiteral("Select Province"), textLook());
    LstCity = makeCombo(c, "LstCity", { 2205, 1560, 1695, 315 }, ComboStyle::DropdownList, listLook);
    LblCity = makeLabel(c, "LblCity", { 3930, 1650, 1500, 255 }, QStringLiteral("Select City"), textLook());
    LstName = makeList(c, "LstName", { 6045, 555, 3585, 1425 }, listLook);
    LblNameFlyNow = makeLabel(
        c, "LblNameFlyNow", { 6720, 360, 2500, 195 }, QStringLiteral("Click to enable Go There!"), textLook());
    mLat12 = makeLabel(c, "mLat12", { 870, 1035, 1100, 255 }, QString(), textLook(8, false, {}));
    mLong12 = makeLabel(c, "mLong12", { 885, 1320, 1100, 255 }, QString(), textLook(8, false, {}));
    LblM32 = makeLabel(c, "LblM32", { 360, 1035, 500, 255 }, QStringLiteral("Lat"), textLook());
    LblM42 = makeLabel(c, "LblM42", { 300, 1320, 600, 255 }, QStringLiteral("Long"), textLook());
    Picture2 = makeLabel(c, "Picture2", { 3855, 45, 4365, 120 }, QString(), { .back = 0xEAE1DE });
    // Stands below the client area's lower edge, so it is out of sight even when shown.
    TxtDerivedICAO = makeTextBox(c, "TxtDerivedICAO", { 315, 8500, 795, 315 });

    // The helpers use the widget pointers without a check, so they may run only once all the
    // widgets above have been made.
    hideRectangleControls();
    hideLocationControls();
    setShown({ LblPaintNull }, false);

    // Each loader holds up the event loop while it reads. The 100 ms before it let the window and
    // its notice be painted first, and a single shot keeps a loader from being started twice.
    Timer1.setInterval(100);
    Timer1.setSingleShot(true);
    TmrLoad2.setInterval(100);
    TmrLoad2.setSingleShot(true);
}

void frmMap1::connectWidgets()
{
    connect(&Timer1, &QTimer::timeout, this, &frmMap1::Timer1_Timer);
    connect(&TmrLoad2, &QTimer::timeout, this, &frmMap1::TmrLoad2_Timer);
    connect(mnuICAO, &QAction::triggered, this, &frmMap1::mnuICAO_Click);
    connect(mnuName, &QAction::triggered, this, &frmMap1::mnuName_Click);
    connect(mnuMouse, &QAction::triggered, this, &frmMap1::mnuMouse_Click);
    connect(mnuPaint, &QAction::triggered, this, &frmMap1::mnuPaint_Click);
    connect(mnuUnpaint, &QAction::triggered, this, &frmMap1::mnuUnpaint_Click);
    connect(mnuDocs, &QAction::triggered, this, &frmMap1::mnuDocs_Click);
    connect(mnuInfo, &QAction::triggered, this, &frmMap1::mnuInfo_Click);
    connect(mnusun, &QAction::triggered, this, &frmMap1::mnusun_Click);
    connect(mnuReturn, &QAction::triggered, this, &frmMap1::mnuReturn_Click);
    connect(CmdReturn, &QPushButton::clicked, this, &frmMap1::CmdReturn_Click);
    // activated is emitted only for a choice by the user, so setSimHourNow can set the hour
    // without running CboTime_Click.
    connect(CboTime, &QComboBox::activated, this, &frmMap1::CboTime_Click);
    connect(Picture1, &MapPicture::pressed, this, &frmMap1::Picture1_MouseDown);

    connect(TxtSrch1, &QLineEdit::textChanged, this, &frmMap1::TxtSrch1_Change);
    TxtSrch1->installEventFilter(this);
    // The connection belongs to the selection model the view has now. New codes go in through
    // LstDepartModel.setStringList, which keeps it; giving the view another model would replace
    // the selection model and leave this connection without effect.
    connect(LstDepart->selectionModel(), &QItemSelectionModel::currentChanged, this, &frmMap1::icaoCurrentChanged);
    connect(LstDepart, &QListView::clicked, this, [this] {
        // A press that changed the selection has run the hub already.
        if (m_hubRanOnPress) {
            m_hubRanOnPress = false;
            return;
        }
        // A click on the row that is already current changes no selection, so currentChanged stays
        // silent and the airport is picked from here.
        LstDepart_Click();
    });
    // A result line is picked when the selection moves to it, by the mouse or the keys, and when
    // the line already picked is clicked again; a press that moved the selection picks once.
    for (const auto& [list, click] :
        { std::pair { LstFMatch, &frmMap1::LstFMatch_Click }, std::pair { LstName, &frmMap1::LstName_Click } }) {
        // Mouse events of a list go to its viewport, so a filter on the list itself would not see
        // them.
        list->viewport()->installEventFilter(this);
        // Clearing a selection emits this signal as well, as mnuName_Click does when a line of
        // LstName is selected, so the click handler must cope with no line being selected.
        connect(list, &QListWidget::itemSelectionChanged, this, [this, click] {
            m_resultPickedOnPress = true;
            (this->*click)();
        });
        connect(list, &QListWidget::itemClicked, this, [this, click] {
            // exchange reads the flag and resets it in one step. A press that moved the selection
            // has set it, so the click that follows is swallowed; a second click on the same line
            // finds it false and picks the line again.
            if (!std::exchange(m_resultPickedOnPress, false))
                (this->*click)();
        });
    }
    connectSearchWidgets();
}

// Prepares the window for the two loading steps: the mode controls are hidden, the buttons greyed,
// and only the loading notice stands in the strip. The timer is started last, and the reading
// begins when the event loop runs again.
void frmMap1::Form_Load()
{
    centre();
    SetButtonForeColor(CmdFlyNow, colours::Grey);
    SetButtonForeColor(CmdReturn, colours::Grey);
    hideLocationControls();
    setShown({ LstDepart, TxtSrch1, Label7 }, false);
    hideInfoLabels();
    enableItem(mnuICAO, false, true);
    enableItem(mnuName, true, false);
    LblLoad->show();
    Timer1.start();
}

bool frmMap1::Form_QueryUnload(UnloadMode mode)
{
    // The frame has no close box; only Return leaves.
    return mode == UnloadMode::FormControlMenu;
}

void frmMap1::Form_Unload()
{
    // A loading step still waiting must not run on a window that is being unloaded.
    Timer1.stop();
    TmrLoad2.stop();
    RemoveButtonColor(CmdConvert);
    RemoveButtonColor(CmdReturn);
    RemoveButtonColor(CmdFlyNow);
}

// First loading step: reads the airport list, which needs no database, and hands over to TmrLoad2
// whether or not the list could be read.
void frmMap1::Timer1_Timer()
{
    CWaitCursor pointer;
    pointer.SetCursor(11);
    Timer1.stop();
    LblLoad->setText(QStringLiteral("Reading files"));
    LblLoad->show();
    LstDepart->hide();
    // repaint draws at once. An update would wait for the event loop, which does not run again
    // until the file has been read, and the notice would not be seen in time.
    LblLoad->repaint();

    // The message is kept for the second step, which shows the notice to the user; here it goes to
    // the debug log only.
    m_airportListError.clear();
    if (!airports.read(programFile(QStringLiteral("TXT_MyPlans\\Airports.txt")), &m_airportListError))
        qWarning().noquote() << "visualizer:" << m_airportListError;
    // Row i of the list is position i of airports.lines(), so a row number leads straight to the
    // whole line. After a failed read the codes are empty and so is the list.
    LstDepartModel.setStringList(airports.codes());

    LblLoad->hide();
    TmrLoad2.start();
    // Paint cannot be reached yet, as the Modes menu that holds it stays disabled until the second
    // step ends.
    mnuPaintMain->menuAction()->setEnabled(true);
    enableItem(mnuName, false, false);
    enableItem(mnuMouse, false, false);
}

// Second loading step, with three ways out. A missing archive and an unreadable one both end in
// finishWithoutDatabase with HasDatabase false; a database that loads opens all the modes.
void frmMap1::TmrLoad2_Timer()
{
    CWaitCursor pointer;
    pointer.SetCursor(11);
    TmrLoad2.stop();

    const QString archive = programFile(QString::fromLatin1(AirportDatabase::kArchiveName));
    if (!platform::pathExists(archive)) {
        HasDatabase = false;
        finishWithoutDatabase(QString::fromLatin1(kNoDatabase));
        return;
    }

    HasDatabase = true;
    LblLoad->setText(QStringLiteral("Building database"));
    LblLoad->show();
    LblLoad->repaint();
    QString error;
    // This runs on the window's own thread, so the window does not respond until the database is
    // loaded; the wait pointer and the notice painted above cover that time.
    if (!database.loadFromProgramFolder(QDir::currentPath(), &error)) {
        qWarning().noquote() << "visualizer: the airport database cannot be read:" << error;
        HasDatabase = false;
        // Drops what a load that failed partway may have left behind, so that no later lookup
        // works on half a database.
        database.clear();
        LblLoad->hide();
        finishWithoutDatabase(QString::fromLatin1(kBadDatabase));
        return;
    }
    // Needs the loaded records, as fillCountries does when it has to make the list anew, so both
    // come after the load.
    buildEmptyCountryIndex();
    LblLoad->hide();
    fillCountries();

    CmdReturn->setEnabled(true);
    SetButtonForeColor(CmdReturn, colours::White);
    mnuSearch->menuAction()->setEnabled(true);
    mnuPaintMain->menuAction()->setEnabled(true);
    mnuDocsMain->menuAction()->setEnabled(true);
    mnuReturn->setEnabled(true);
    showIcaoControls(true);
    enableItem(mnuName, true, false);
    enableItem(mnuMouse, true, false);
    setSimHourNow();
    TxtSrch1->setFocus();
    // The database can be there while the airport list is not. The window is opened all the same,
    // and the notice tells why the list of codes is empty.
    if (!m_airportListError.isEmpty()) {
        m_loadNotice = QString::fromLatin1(kNoAirports);
        showOneLineNotice(m_loadNotice);
    }
}

// Opens the window with what needs no database: ICAO search, Paint, the docs and Return. The
// location and rectangle searches stay disabled. `notice` is shown only when the airport list
// itself was read.
void frmMap1::finishWithoutDatabase(const QString& notice)
{
    mnuSearch->menuAction()->setEnabled(true);
    mnuPaintMain->menuAction()->setEnabled(true);
    mnuDocsMain->menuAction()->setEnabled(true);
    enableItem(mnuName, false, false);
    enableItem(mnuMouse, false, false);
    showIcaoControls(false);
    setSimHourNow();
    TxtSrch1->setFocus();
    mnuReturn->setEnabled(true);
    CmdReturn->setEnabled(true);
    SetButtonForeColor(CmdReturn, colours::White);
    // The airport list is the worse loss: every mode needs it.
    m_loadNotice = m_airportListError.isEmpty() ? notice : QString::fromLatin1(kNoAirports);
    showOneLineNotice(m_loadNotice);
}

// Fills LstCountry from the cache when it is current, else from the records in memory. A cache
// that counts as current but cannot be read leaves fromCache false, so the list is made anew and
// the file written again.
void frmMap1::fillCountries()
{
    const QString cache = programFile(QStringLiteral("Visualizer\\Country.txt"));
    const QString archive = programFile(QString::fromLatin1(AirportDatabase::kArchiveName));
    QStringList countries;
    bool fromCache = false;
    if (cacheState(cache, archive) == CacheState::Current)
        fromCache = platform::readLines(cache, countries);
    if (!fromCache) {
        countries = countriesFromRecords(LstICAOB());
        // Without a cache the window still works from the list in memory.
        writeCache(cache, countries);
    }
    LstCountry->clear();
    LstCountry->addItems(countries);
    // A combo box selects its first item by itself when items are added to an empty one; -1 brings
    // back the state with no country chosen.
    LstCountry->setCurrentIndex(-1);
}

// Indexes the records without a country for recordForCode. A later record replaces an earlier one
// under the same key: if records 3 and 9 both hold the field ABCD, the index gives 9.
void frmMap1::buildEmptyCountryIndex()
{
    m_emptyCountryLast.clear();
    const QStringList& records = LstICAOB();
    for (int i = 0; i < records.size(); ++i) {
        const QString& record = records.at(i);
        // Field 1 is empty when the record begins with "|" or has no "|" at all.
        if (!record.startsWith(QLatin1Char('|')) && record.contains(QLatin1Char('|')))
            continue;
        // Every field becomes a key, not only the code, so a text equal to any field of such a
        // record finds it. Empty fields are split off too and enter an empty key.
        for (const QString& field : record.split(QLatin1Char('|')))
            m_emptyCountryLast.insert(field, i);
    }
}

void frmMap1::setShown(std::initializer_list<QWidget*> widgets, bool shown)
{
    for (QWidget* w : widgets)
        w->setVisible(shown);
}

// Gives the position of a code's record, or -1 when there is none. A record found by the database
// wins; the index of records without a country is asked only after that.
int frmMap1::recordForCode(const QString& code) const
{
    // The index may hold an empty key from empty fields, so an empty code would otherwise find
    // some unrelated record.
    if (code.isEmpty())
        return -1;
    const int withCountry = database.findByIcao(code);
    if (withCountry >= 0)
        return withCountry;
    return m_emptyCountryLast.value(code, -1);
}

void frmMap1::setSimHourNow()
{
    CboTime->setCurrentIndex(simHourIndex(QTime::currentTime()));
}

// Go There! and the hour are shown here but stay disabled until enableGoThere runs. The mode
// handlers do not hide these three controls; they only disable them through disableGoThere.
// `withCaption` governs the caption under the search box alone.
void frmMap1::showIcaoControls(bool withCaption)
{
    setShown({ LstDepart, TxtSrch1, LblICAO, CboTime, LblTime, CmdFlyNow }, true);
    Label7->setVisible(withCaption);
    CboTime->setEnabled(false);
    LblTime->setEnabled(false);
    CmdFlyNow->setEnabled(false);
}

void frmMap1::hideLocationControls()
{
    setShown({ LstCountry, LblCountry, LstState, LblState, LblProvince, LstCity, LblCity, LstName, LblNameFlyNow,
                 mLat12, mLong12, LblM32, LblM42, Picture2, TxtDerivedICAO },
        false);
}

void frmMap1::hideRectangleControls()
{
    setShown({ CmdConvert, LblHelp, LblGrid, LblM3, mLat1, LblmTo1, mLat2, LblM4, mLong1, LblmTo2, mLong2, LstFMatch,
                 LblSrchCount, LblmReady },
        false);
}

void frmMap1::hideInfoLabels()
{
    setShown({ TxtA, TxtB, TxtC, TxtD, mLat11, mLong11, Label4, Label5, Label6, Label10, LblM31, LblM41 }, false);
}

// The button's text colour does not follow its enabled state, so both are changed together here
// and in enableGoThere. Code that disables the button by itself would leave it looking ready.
void frmMap1::disableGoThere()
{
    CboTime->setEnabled(false);
    LblTime->setEnabled(false);
    CmdFlyNow->setEnabled(false);
    SetButtonForeColor(CmdFlyNow, colours::Grey);
}

void frmMap1::enableGoThere()
{
    CmdFlyNow->setEnabled(true);
    SetButtonForeColor(CmdFlyNow, colours::Green);
    CboTime->setEnabled(true);
    LblTime->setEnabled(true);
}

// Returns to the ICAO search with an empty search box, no airport texts and a cleared map. Paint
// is unchecked as well, so the next press on the map clears drawings again.
void frmMap1::mnuICAO_Click()
{
    disableGoThere();
    setShown({ LblSrchCount, LblPaintNull, LblHelp, LblmReady }, false);
    // The item of the running mode is checked and disabled, so a second click can neither uncheck
    // it nor reset the mode.
    enableItem(mnuICAO, false, true);
    enableItem(mnuPaint, true, false);
    Picture1->clear();
    enableItem(mnuName, HasDatabase, false);
    enableItem(mnuMouse, HasDatabase, false);
    if (!HasDatabase)
        enableItem(mnuUnpaint, false, false);

    selectIcaoRow(-1);
    {
        // Clearing the box would emit textChanged and run TxtSrch1_Change, as if the user had
        // emptied it. An empty prefix matches the first entry of the list, so the search must stay
        // quiet here.
        const QSignalBlocker quiet(TxtSrch1);
        TxtSrch1->clear();
    }
    for (QLabel* label : { TxtA, TxtB, TxtC, TxtD })
        label->clear();

    hideLocationControls();
    hideInfoLabels();
    hideRectangleControls();
    setShown({ LstDepart, TxtSrch1, Label7, LblICAO }, true);
    TxtSrch1->setFocus();
}

// Starts the location search with nothing chosen. Only the country list is shown at first; the
// lists of states, cities and names are filled in sight later and are not shown from here.
void frmMap1::mnuName_Click()
{
    disableGoThere();
    enableItem(mnuICAO, true, false);
    enableItem(mnuMouse, HasDatabase, false);
    enableItem(mnuName, false, HasDatabase);
    enableItem(mnuPaint, true, false);
    setShown({ LblSrchCount, LblPaintNull, LblHelp, LblmReady }, false);
    Picture1->clear();
    {
        const QSignalBlocker quiet(TxtSrch1);
        TxtSrch1->clear();
    }
    for (QLabel* label : { TxtA, TxtB, TxtC, TxtD })
        label->clear();
    LstCountry->setCurrentIndex(-1);
    LstState->setCurrentIndex(-1);
    LstName->clearSelection();

    setShown({ LstDepart, TxtSrch1, Label7, LblICAO }, false);
    hideInfoLabels();
    hideRectangleControls();
    setShown({ mLat12, mLong12, LblM32, LblM42 }, false);
    setShown({ LstCountry, LblCountry }, true);
}

// Starts the rectangle search with its button and the help text; the coordinate labels stay
// hidden, as there is no rectangle yet.
void frmMap1::mnuMouse_Click()
{
    disableGoThere();
    LblPaintNull->hide();
    enableItem(mnuMouse, false, HasDatabase);
    enableItem(mnuICAO, true, false);
    enableItem(mnuName, HasDatabase, false);

    CmdConvert->show();
    setShown({ LstDepart, TxtSrch1, Label7, LblICAO }, false);
    hideInfoLabels();
    hideLocationControls();
    setShown({ LblGrid, LblM3, mLat1, LblmTo1, mLat2, LblM4, mLong1, LblmTo2, mLong2 }, false);
    // Unlike the other two modes, this one leaves Paint checked if it was, and then the painted
    // airports stay on the map to draw a rectangle over.
    if (!mnuPaint->isChecked())
        Picture1->clear();
    enableItem(mnuUnpaint, true, false);
    LblHelp->show();
}

// A press with any button starts from a clean map, unless Paint is checked; then the drawings are
// kept.
void frmMap1::Picture1_MouseDown(const QPointF&, Qt::MouseButton)
{
    if (!mnuPaint->isChecked())
        Picture1->clear();
}

void frmMap1::CboTime_Click()
{
    // Moves the focus to the button below the visible area, so that keys pressed next no longer
    // change the chosen hour. While Go There! is disabled the focus stays where it is.
    if (CmdFlyNow->isEnabled())
        CmdDummy->setFocus();
}

void frmMap1::mnuDocs_Click()
{
    openDocs(DocsPages::visualizer);
}

void frmMap1::mnusun_Click()
{
    openDocs(DocsPages::sunlight);
}

void frmMap1::mnuInfo_Click()
{
    FrmMsgBox2* notice = Forms::ref<FrmMsgBox2>();
    if (!notice)
        return;
    notice->Label1->hide();
    notice->Label2->hide();
    notice->LblVisi->setText(QStringLiteral("There are %1 airports in database").arg(airports.count()));
    notice->LblVisi->show();
    // The two numbers have different sources: the airports are the non-empty lines of
    // Airports.txt, the countries the entries of LstCountry. Without a database the second is
    // given as 0.
    notice->Label3->setText(QStringLiteral("located in %1 countries").arg(HasDatabase ? LstCountry->count() : 0));
    notice->Label3->show();
    notice->Show();
}

void frmMap1::mnuReturn_Click()
{
    // The next window is shown before this one goes, so the program is not without a window in
    // between.
    Forms::show(QString::fromLatin1(WindowNames::frmSG));
    RemoveButtonColor(CmdConvert);
    RemoveButtonColor(CmdReturn);
    RemoveButtonColor(CmdFlyNow);
    Forms::unload(QString::fromLatin1(WindowNames::frmBrowser));
    // Unloading this window is the last step, so no member is used after it.
    Forms::unload(this);
}
