#pragma once
// The airport visualizer: the airports of TTools' airport list on a world map, found by ICAO code,
// by place or by a rectangle dragged over the map, all of them painted at once, and the simulator
// started at a chosen airport. Opened by the main window, left through Return only.
//
// The window shows first and reads its files afterwards, in two one-shot loaders: the airport list
// (Timer1), then the airport database and the country list (TmrLoad2). Without a readable
// database it stays usable in ICAO mode alone.
//
// Files: frmMap1.cpp (look, loaders, modes, the commands of the Docs and Info menu, Return),
// frmMap1Search.cpp (the ICAO search, the hub, the result-list click, Paint All),
// frmMap1Rectangle.cpp (the rubber band and Get Grid Info), frmMap1Location.cpp (the country,
// state and city choices) and frmMap1GoThere.cpp (Go There!).

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStringList>
#include <QStringListModel>
#include <QTimer>

#include <functional>
#include <memory>

#include "AirportLines.h"
#include "MapPicture.h"
#include "frame/kit/Form.h"
#include "frame/kit/WindowNames.h"
#include "mapview/database/AirportDatabase.h"
#include "mapview/search/LocationSearch.h"
#include "mapview/search/RectangleSearch.h"
#include "mapview/search/SearchAccelerator.h"

struct FlyNowValues;

class frmMap1 : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = WindowNames::frmMap1;
    frmMap1();
    ~frmMap1() override;

    void Form_Load() override;
    bool Form_QueryUnload(UnloadMode mode) override;
    void Form_Unload() override;

    // Loaders
    void Timer1_Timer(); // the airport list
    void TmrLoad2_Timer(); // the airport database and the country list

    // Modes and the map
    void mnuICAO_Click();
    void mnuName_Click();
    void mnuMouse_Click();
    void mnuPaint_Click();
    void mnuUnpaint_Click();
    void Picture1_MouseDown(const QPointF& at, Qt::MouseButton button);

    // The ICAO search and the hub
    void TxtSrch1_Change();
    // Key press and key down of the search box; true when the key is swallowed.
    bool TxtSrch1_KeyPress(int key);
    bool TxtSrch1_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void LstDepart_Click();
    // Makes `row` the ICAO list's selection (-1 for none) and runs the hub, as a selection made
    // by the window does.
    void selectIcaoRow(int row);
    int icaoRow() const;

    // Result lists of the rectangle and the location search.
    void LstFMatch_Click();
    void LstName_Click();
    void resultListClick(const QString& entry, QLabel* hint);

    // Docs and Info, Return
    void mnuDocs_Click();
    void mnuInfo_Click();
    void mnusun_Click();
    void mnuReturn_Click();
    void CmdReturn_Click() { mnuReturn_Click(); }
    void CboTime_Click();

    // Go There! off or on (caption grey or green), with the Sim Hour list and its label.
    void disableGoThere();
    void enableGoThere();

    // Menus
    QMenuBar* menuBar = nullptr;
    QMenu* mnuSearch = nullptr; // "  &Modes"
    QAction* mnuICAO = nullptr;
    QAction* mnuName = nullptr;
    QAction* mnuMouse = nullptr;
    QMenu* mnuPaintMain = nullptr;
    QAction* mnuPaint = nullptr;
    QAction* mnuUnpaint = nullptr;
    QMenu* mnuDocsMain = nullptr;
    QAction* mnuDocs = nullptr;
    QAction* mnuInfo = nullptr;
    QAction* mnusun = nullptr;
    QAction* mnuReturn = nullptr;

    // The client area: the control strip over the map
    QWidget* client = nullptr;
    MapPicture* Picture1 = nullptr;
    QLabel* LblTitle1 = nullptr; // "airport"
    QLabel* LblTitle2 = nullptr; // "visualizer"
    QLabel* LblLoad = nullptr; // the status line
    QPushButton* CmdReturn = nullptr;
    QPushButton* CmdDummy = nullptr;
    QPushButton* CmdFlyNow = nullptr; // Go There!
    QComboBox* CboTime = nullptr; // Sim Hour
    QLabel* LblTime = nullptr;

    // ICAO mode
    QListView* LstDepart = nullptr; // the ICAO list, on the model below
    QStringListModel LstDepartModel;
    QLineEdit* TxtSrch1 = nullptr;
    QLabel* Label7 = nullptr; // "Search"
    QLabel* LblICAO = nullptr; // "Select ICAO"

    // Airport information labels and their captions
    QLabel* TxtA = nullptr; // country
    QLabel* TxtB = nullptr; // state or province
    QLabel* TxtC = nullptr; // city
    QLabel* TxtD = nullptr; // airport name
    QLabel* mLat11 = nullptr;
    QLabel* mLong11 = nullptr;
    QLabel* Label4 = nullptr; // "Country"
    QLabel* Label5 = nullptr; // "State / Prov"
    QLabel* Label6 = nullptr; // "City"
    QLabel* Label10 = nullptr; // "Airport"
    QLabel* LblM31 = nullptr; // "Lat"
    QLabel* LblM41 = nullptr; // "Long"
    QLabel* LblPaintNull = nullptr; // the Paint All note

    // Rectangle search (Mouseover mode)
    QPushButton* CmdConvert = nullptr; // Get Grid Info
    QLabel* LblHelp = nullptr;
    QLabel* LblGrid = nullptr;
    QLabel* LblM3 = nullptr;
    QLabel* mLat1 = nullptr;
    QLabel* LblmTo1 = nullptr;
    QLabel* mLat2 = nullptr;
    QLabel* LblM4 = nullptr;
    QLabel* mLong1 = nullptr;
    QLabel* LblmTo2 = nullptr;
    QLabel* mLong2 = nullptr;
    QListWidget* LstFMatch = nullptr;
    QLabel* LblSrchCount = nullptr;
    QLabel* LblmReady = nullptr;

    // Location search
    QComboBox* LstCountry = nullptr;
    QLabel* LblCountry = nullptr;
    QComboBox* LstState = nullptr;
    QLabel* LblState = nullptr;
    QLabel* LblProvince = nullptr;
    QComboBox* LstCity = nullptr;
    QLabel* LblCity = nullptr;
    QListWidget* LstName = nullptr;
    QLabel* LblNameFlyNow = nullptr;
    QLabel* mLat12 = nullptr;
    QLabel* mLong12 = nullptr;
    QLabel* LblM32 = nullptr;
    QLabel* LblM42 = nullptr;
    QLabel* Picture2 = nullptr; // progress strip
    QLineEdit* TxtDerivedICAO = nullptr;

    // Data the window holds
    AirportLines airports; // LstDepart (codes) and LstDepart2 (lines)
    const QStringList& LstDepart2() const { return airports.lines(); }
    AirportDatabase database; // LstICAOB: database.lines(), record i at index i
    const QStringList& LstICAOB() const { return database.lines(); }
    QStringList LstICAOfast;
    QStringList LstConvert;
    QStringList LstMatch;
    QStringList LstFlyNow;
    QStringList List1;

    // Window state
    bool HasDatabase = false;
    bool AutoComplete = false;
    bool FromResultList = false;
    QString ResultICAO;
    QString FltLatitudeLine;
    QString FltLongitudeLine;
    QString FltAltitudeLine;

    QTimer Timer1;
    QTimer TmrLoad2;

    // The notice the database loader showed (for tests; empty when none).
    const QString& loadNotice() const { return m_loadNotice; }

    // Rectangle search (frmMap1Rectangle.cpp), location search (frmMap1Location.cpp) and
    // Go There! (frmMap1GoThere.cpp).
    void mnuMouse_Accelerator(); // the rest of entering Mouseover mode: the accelerator, the converted list
    void Picture1_BandDown(const QPointF& at, Qt::MouseButton button);
    void Picture1_MouseMove(const QPointF& at, Qt::MouseButtons buttons);
    void Picture1_MouseUp(const QPointF& at, Qt::MouseButton button);
    void CmdConvert_Click();
    void LstCountry_Click();
    void LstState_Click();
    void LstCity_Click();
    void CmdFlyNow_Click();
    // A location scan or the drive search of Go There! is running.
    bool scanRunning() const { return m_scanRunning; }
    bool driveSearchRunning() const { return m_driveSearchRunning; }

    SearchAccelerator accelerator; // LstICAOfast
    QList<search::ConvertedAirport> converted; // LstConvert
    QList<search::ConvertedAirport> matches; // LstMatch
    bool Dragging = false;
    int Corner1X = 0, Corner1Y = 0, Corner2X = 0, Corner2Y = 0;
    search::GridCorner GridCorner1, GridCorner2;
    std::unique_ptr<search::LocationSearch> location;
    QString FoundFltPath;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectSearchWidgets();
    // Runs a location choice now, or, while an earlier scan runs, stops that scan and runs the
    // choice once it has ended.
    void runChoice(std::function<void()> choice);
    // The yield of a location scan: the progress strip, the event loop now and then; false
    // when the scan is to stop.
    bool scanStep(int scanned, double unitsPerRecord);
    // One location scan, the strip filling unitsPerRecord twips a record (no strip at 0). False
    // when the scan was stopped or the window went or is unloading; then the caller stops too.
    bool runScan(double unitsPerRecord, const std::function<search::LocationSearch::Outcome()>& scan);
    void setProgress(double twips);
    static void setShown(std::initializer_list<QWidget*> widgets, bool shown);
    void holdBackCommands(bool held);
    void markLocationResult();
    // Fills the rectangle's result list with the sorted lines (Get Grid Info).
    void fillGridList(const QStringList& lines);
    // Go There!'s steps (frmMap1GoThere.cpp); the two that may stop say why first and give false.
    void showGoThereStarting(const QString& storedPath);
    bool takeGoThereValues(FlyNowValues& values);
    bool searchDrivesForSavedFlight(const QString& programFolder, QString& path);
    void endGoThere();

    bool m_scanRunning = false;
    bool m_stopScan = false;
    std::function<void()> m_pendingChoice;
    QElapsedTimer m_sinceYield;
    QWidget* m_progressFill = nullptr;
    bool m_driveSearchRunning = false;
    QList<std::pair<QObject*, bool>> m_heldBack;

    void createWidgets();
    void createMenus();
    void connectWidgets();
    void hideLocationControls();
    void hideRectangleControls();
    void hideInfoLabels();
    void showIcaoControls(bool withCaption);
    void setSimHourNow();
    void fillCountries();
    void finishWithoutDatabase(const QString& notice);
    void icaoCurrentChanged();
    // The record of `code` for the labels, as the hub finds it: the first record holding the code
    // with a country, else the last one holding it with an empty country; -1 when none holds it.
    int recordForCode(const QString& code) const;
    void buildEmptyCountryIndex();

    bool m_typeAheadGuard = false;
    bool m_hubRanOnPress = false;
    bool m_resultPickedOnPress = false; // the selection of a result list moved since the last press
    QString m_loadNotice;
    QString m_airportListError;
    QHash<QString, int> m_emptyCountryLast; // code -> last record holding it with no country
};
