#pragma once
// The reload window: a look-alike of the main window that stands in for it while it is unloaded
// and loaded again, and that keeps the state of this run in its hidden lists.

#include "traffic/window/cPopMenu.h"
#include "frame/kit/Form.h"
#include "frame/kit/HiddenList.h"
#include "frame/kit/WindowNames.h"

#include <QString>
#include <QTimer>

class QMenu;
class QMenuBar;

class frmRefresh : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = WindowNames::frmRefresh;

    frmRefresh();
    ~frmRefresh() override;

    void Form_Load() override;
    void Form_Paint() override;
    void Form_Unload() override;

    // 800 ms after a reload starts: loads and shows the main window, then hides this one.
    void TmrRefresh_Timer();

    // Menus without items, captions as the main window's.
    QMenuBar* menuBar = nullptr;
    QMenu* blank = nullptr;
    QMenu* blank2 = nullptr;
    QMenu* blank4 = nullptr;
    QMenu* blank7 = nullptr;
    QMenu* blank8 = nullptr;
    QMenu* blank9 = nullptr;
    cPopMenu ctlPopMenu;
    cImageList iLsIcons;

    // State lists of this run.
    HiddenList LstTxtPlans { true }; // text plans written or changed and not compiled since
    HiddenList LstBGLFiles { true }; // "Traffic<base>.bgl" compiled in this run
    HiddenList LstAssociate { true }; // "<group>,<base>.bgl" per filing of this run
    QString TxtTToolsLatest; // latest TTools result
    QString TxtLatestGroup; // group of the latest filing
    HiddenList LstFSRun; // scratch: names of the running processes

    QTimer TmrRefresh;

protected:
    void paintEvent(QPaintEvent* event) override;
};
