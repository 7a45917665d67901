#pragma once
// The aircraft finder: turns the title= lines of the simulator's description files into
// numbered aircraft lines (NewPlanes.txt) and a list of the titles under their files
// (NewPlanesList.txt), both in the program folder.

#include "FinderList.h"

#include "frame/kit/Form.h"
#include "frame/kit/HiddenList.h"
#include "frame/kit/WindowNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>

class QAction;
class QMenuBar;
struct DescriptionFile;

class FrmFinder : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = WindowNames::FrmFinder;

    FrmFinder();

    void Form_Load() override;
    bool Form_QueryUnload(UnloadMode mode) override;
    void Form_Unload() override;

    void Command1_Click();
    void Command2_Click();
    void mnuDocs_Click();
    void TxtSpeed_Change();
    void Timer1_Timer();
    void Timer2_Timer();

    bool running() const { return m_running; }

    QMenuBar* menuBar = nullptr;
    QAction* mnuDocs = nullptr;
    QLabel* LblTitle1 = nullptr; // "aircraft"
    QLabel* LblTitle2 = nullptr; // "finder"
    FinderList* List1 = nullptr; // full paths of the description files found
    QLabel* Label3 = nullptr; // "Files Found"
    QLabel* LblCount = nullptr;
    QLabel* LblFini = nullptr; // path of NewPlanes.txt
    QLabel* LblFini2 = nullptr; // path of NewPlanesList.txt
    FinderList* LstResult2 = nullptr; // the lines of NewPlanesList.txt
    FinderList* LstResult = nullptr; // the lines of NewPlanes.txt
    QLabel* LblReady = nullptr;
    QLabel* LblNoFiles = nullptr;
    QLabel* LblSuccess = nullptr;
    QLabel* LblDup = nullptr;
    QLabel* Label6 = nullptr; // "Aircraft Found"
    QLabel* LblAircraft = nullptr;
    QLabel* Label8 = nullptr; // "Result"
    QLabel* Label1 = nullptr; // "File Path"
    QLineEdit* Text1 = nullptr; // the folder to search
    QLabel* Label4 = nullptr; // "Aircraft # Start"
    QLineEdit* TxtStart = nullptr;
    QLabel* Label5 = nullptr; // "Increment AC # by"
    QComboBox* CmbIncrement = nullptr;
    QLabel* Label2 = nullptr; // "Cruise Speed"
    QLineEdit* TxtSpeed = nullptr;
    QPushButton* Command1 = nullptr; // "Go !"
    QPushButton* Command2 = nullptr; // "Return"
    QPushButton* CmdDummy = nullptr; // outside the visible area; takes the focus during a run
    QTimer Timer1;
    QTimer Timer2;

    // Working storage.
    QString Text2 = QStringLiteral("aircraft.cfg"); // the file pattern
    bool Check1 = true; // search subfolders

    QString CruiseSpeed;
    bool DuplicateFound = false;

private:
    // What the user had typed when a run started.
    struct TypedRun {
        QString folder;
        qint64 start = 0;
        qint64 step = 0;
        QString speed;
    };
    // The steps of a run (Command1_Click).
    TypedRun typedRun() const;
    void clearLastRun();
    void showNoFiles(bool cutShort);
    void showFound(const QList<DescriptionFile>& files, const TypedRun& typed, bool cutShort);

    void createWidgets();
    void connectWidgets();
    void releaseButtonColours();
    void showResults();
    void setProgressShown(bool shown);

    bool m_running = false;
    bool m_closeAfterRun = false;
};
