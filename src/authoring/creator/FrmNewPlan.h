#pragma once
// The plan creator: one plan line of two to eight legs. Leg 1 is edited in the head fields,
// every further leg in a leg panel, the controls of one slot of the per-leg control arrays
// (index 0 the hidden template, slots 1 to 7 holding legs 2 to 8). The window reads the
// aircraft and airport lists of the text plans folder in two timed stages after it loads, and
// the airport database when there is one. Make New Plan checks every field and puts the plan
// text into TxtResult; nothing is written to disk here.

#include "CreatorLists.h"
#include "frame/kit/Settings.h"
#include "LegModel.h"
#include "LegSlot.h"
#include "PlanChecks.h"
#include "PlanReader.h"
#include "ProgressBox.h"

#include "frame/kit/ControlArray.h"
#include "frame/kit/Controls.h"
#include "frame/kit/Form.h"
#include "frame/kit/WindowNames.h"
#include "mapview/database/AirportDatabase.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTimer>

#include <array>

inline constexpr const char* kCreatorLoadFailed = "Aircraft.txt file corrupted ... can't run plan creator";

class FrmNewPlan : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = WindowNames::FrmNewPlan;
    FrmNewPlan();
    ~FrmNewPlan() override;

    void Form_Load() override;
    bool Form_QueryUnload(UnloadMode mode) override;
    void Form_Unload() override;
    void Form_Paint() override;

    void Timer1_Timer();
    void Timer2_Timer();
    void CboLegs_Click();
    void CmdLeg_Click(int index);
    void CmdAdd_Click();
    void CmdDelLeg_Click();
    void ResequenceLegs();
    void CmdMakeLeg_Click();
    void CmdReturn_Click();
    void CmdNewFile_Click();
    void CmdAppend_Click();
    void CmdEdit_Click();
    void mnuDocs_Click();

    // Change tracking: every edit raises the data-changed mark through TxtDataChange; after a
    // successful Make the 2000 ms timer turns the mark into the stale result.
    void markDataChanged(QLabel* caption = nullptr);
    void TxtDataChange_Change();
    void TimerChangeEnable_Timer();
    QString PlanDataChanged;
    QTimer TimerChangeEnable;

    // Pickers: find-as-you-type, the list hovers and their airport tooltips, Random.
    void TxtSrch1_Change();
    void TxtSrch2_Change(int slot);
    void TmrICAO1_Timer();
    void TmrICAO2_Timer();
    void SetAirportToolTip(const QString& code);
    void CmdRnd1_Click();
    void CmdRnd2_Click(int slot);
    bool AutoComplete = false;
    int HoverIndex = -1;
    int HoverLeg = 0;
    QTimer TmrICAO1, TmrICAO2;

    // Copies the airport codes into a leg's list; returns its item count. The leg lists show
    // the one model of the departure list, so the copy is the model's attachment.
    int CopyListBoxProgress(QListView* target);

    // --- the window's state, as the other parts of the creator read it ---
    int CurLeg = 1;
    LegNumbering legs;
    bool ToolTipsReady = false;
    QString AirportInfoAvail;
    // True while a loading stage, a list copy, a leg command or a dialog's wait runs: other
    // commands are held back meanwhile.
    bool commandsHeldBack() const;

    const QList<AircraftEntry>& aircraft() const { return m_aircraft; }
    AirportCodesModel* airportCodes() const { return m_codes; }
    const ElevationIndex& elevations() const { return m_elevations; }
    // The plan form as the boxes hold it (leg k from slot k - 1).
    PlanForm currentForm() const;
    // The result box's text as Save New Plan writes it: its lines joined by CR LF.
    QString resultText() const;
    // Whether the result went stale: a field changed since the last successful Make.
    bool ResultStale() const { return !Label65->isHidden(); }
    // Closing the creator after a save, an append or Return: the caption colours released, the
    // main window shown and this window unloaded. Only Return takes the docs window with it; a
    // save or an append leaves it open.
    enum class CloseDocs { Kept, Too };
    void closeCreator(CloseDocs docs = CloseDocs::Kept);

    // --- controls ---
    QMenuBar* menuBar = nullptr;
    QAction* mnuDocs = nullptr;
    QWidget* client = nullptr;

    QLabel *Label4 = nullptr, *Label7 = nullptr, *Label66 = nullptr, *Label10 = nullptr, *Label9 = nullptr,
           *Label19 = nullptr, *Label51 = nullptr, *Label5 = nullptr, *Label20 = nullptr, *Label47 = nullptr,
           *Label11 = nullptr, *Label12 = nullptr, *Label14 = nullptr, *Label31 = nullptr, *Label13 = nullptr,
           *Label8 = nullptr, *Label50 = nullptr, *Label53 = nullptr, *Label59 = nullptr, *Label61 = nullptr,
           *Label63 = nullptr, *Label65 = nullptr, *Label68 = nullptr, *Label52 = nullptr, *Label3 = nullptr;
    // The labels of the leg panel, one for every slot.
    QLabel *Label28 = nullptr, *Label15 = nullptr, *Label39 = nullptr, *Label43 = nullptr, *Label6 = nullptr,
           *Label26 = nullptr, *Label17 = nullptr, *Label22 = nullptr, *Label25 = nullptr, *Label37 = nullptr,
           *Label38 = nullptr, *Label32 = nullptr, *Label24 = nullptr, *Label41 = nullptr, *Label45 = nullptr,
           *Label21 = nullptr, *Label46 = nullptr;
    QFrame *Line4 = nullptr, *Line5 = nullptr, *Line14 = nullptr, *Line15 = nullptr, *Line16 = nullptr,
           *Line23 = nullptr, *Line24 = nullptr, *Line25 = nullptr, *Line26 = nullptr, *Line27 = nullptr;

    QListWidget* LstAircraft = nullptr;
    QLineEdit* TextCall = nullptr;
    QComboBox* CmbFreq = nullptr;
    QComboBox* CmbPercent = nullptr;
    QRadioButton *OptIFR = nullptr, *OptVFR = nullptr;
    QListView* LstDepart = nullptr;
    QLineEdit* TxtSrch1 = nullptr;
    QLineEdit *TxtStart = nullptr, *TxtStart2 = nullptr;
    QRadioButton *OptAM = nullptr, *OptPM = nullptr;
    QLineEdit* TxtFlight = nullptr;
    QPushButton* CmdRnd1 = nullptr;
    QLineEdit* TxtLevel = nullptr;
    QRadioButton *OptCallsign = nullptr, *OptRegNum = nullptr;
    QCheckBox* ChkTNG1 = nullptr;
    QLineEdit *TxtTG1 = nullptr, *TxtTG1B = nullptr;
    QRadioButton *OptTNG1AM = nullptr, *OptTNG1PM = nullptr;
    QLineEdit* TxtComment = nullptr;
    QPlainTextEdit* TxtResult = nullptr;

    QPushButton *CmdAdd = nullptr, *CmdDelLeg = nullptr, *CmdMakeLeg = nullptr, *CmdNewFile = nullptr,
                *CmdAppend = nullptr, *CmdEdit = nullptr, *CmdReturn = nullptr, *CmdDummy = nullptr;
    QRadioButton *OptAddBefore = nullptr, *OptAddAfter = nullptr;
    QComboBox* CboLegs = nullptr;
    ProgressBox *Picture1 = nullptr, *Picture2 = nullptr;
    QLineEdit* TxtDataChange = nullptr;

    // The controls of one leg slot under their names; a slot that is not loaded binds none.
    LegSlot legSlot(int slot) const;

    // Per-leg control arrays.
    ControlArray<QPushButton> CmdLeg;
    ControlArray<QLineEdit> TxtReturn, TxtReturn2;
    ControlArray<QGroupBox> Frame4, Frame5, Frame6;
    ControlArray<QRadioButton> OptAM2, OptPM2, OptCallsign2, OptRegNum2, OptTNG2AM, OptTNG2PM;
    ControlArray<QLineEdit> TxtFlight2;
    ControlArray<QPushButton> CmdRnd2;
    ControlArray<QLineEdit> TxtLevel2;
    ControlArray<QCheckBox> ChkTNG2;
    ControlArray<QLineEdit> TxtTG2, TxtTG2B;
    ControlArray<QListView> LstFlyTo;
    ControlArray<QLineEdit> TxtSrch2;

    // Hidden lists and boxes that hold data.
    SettingsRecord settings; // the settings file, read at load
    QStringList LstAircraft2; // whole aircraft lines, sorted
    QStringList LstAircraft3; // "<title> ,<key>", sorted
    QStringList LstICAO; // airport database lines, in file order
    std::array<QStringList, 9> LstSnag; // leg snapshots by leg number
    QString TxtResultA;
    QStringList LstInput; // the fields of a plan being loaded, one a line
    QString TxtGMT, txtLocalTime;

    QTimer Timer1, Timer2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Busy {
        explicit Busy(FrmNewPlan& w)
            : window(w)
        {
            ++window.m_busy;
        }
        ~Busy() { --window.m_busy; }
        FrmNewPlan& window;
    };

    void createWidgets();
    void createLegTemplates();
    void connectWidgets();
    QLabel* label(const char* name, const Twips& place, const QString& caption, quint32 fore = 0x404040);
    QFrame* line(const char* name, const Twips& place);

    void stage1Failed();
    void ready();
    void setButton(QPushButton* button, bool enabled, quint32 colour);
    void releaseButtonColours();
    // The stale-result question when the result is stale; true when the save may go on.
    bool saveAnyway();

    // Leg slots.
    template <class Window, class Visit> static void forEachLegArray(Window& w, Visit&& visit);
    void loadSlot(int slot);
    void unloadSlot(int slot);
    void showSlot(int slot, bool visible);
    void setLegPanelLabelsVisible(bool visible);
    void rebuildSlots(const QList<QStringList>& snapshots, LegColumn column);
    QList<QStringList> snapshotsByLegNumber(int skippedSlot);

    void refuseLoad(const QString& notice);
    void fillFromPlan(const LoadedPlan& plan, int aircraftRow);
    void connectTracking();
    void connectPickers();
    void watchLegPicker(int slot);
    void listChosen(QListView* list, QLineEdit* box, QLabel* caption);
    void complete(QListView* list, QLineEdit* box);
    bool findBoxKey(QLineEdit* box, QListView* list, QKeyEvent* key, bool press);
    void hover(QListView* list, int slot, const QPoint& pos);
    void selectOnFocus(QLineEdit* box);
    bool m_srch1Guard = false;
    bool m_srch2Guard = false;
    bool m_copyingChoice = false;

    void reportFailure(int leg, CheckField field, const QString& message, bool sendKeys);
    void failureTail();

    QList<AircraftEntry> m_aircraft;
    AirportCodesModel* m_codes = nullptr;
    ElevationIndex m_elevations;
    QStringList m_airportLines;
    AirportDatabase m_database;
    int m_busy = 0;
    bool m_stage1Done = false;
    bool m_stage2Done = false;
    bool m_ready = false;
};
